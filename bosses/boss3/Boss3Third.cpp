/*
 * Drives the third attack. Every 32 frames, Move judges the stage again from HP and time. From
 * frame 128 it fires a spoke every other frame, a charge effect 30 frames before each cycle ends,
 * aimed ring bursts at stage-dependent points of the cycle, and a shake at the cycle's start. The
 * stage picks the spoke look and how many bursts a cycle holds; the difficulty picks bullets per
 * spoke, speeds and the burst shape. The spoke angles are offset by mark, which is drawn again
 * every 32 frames.
 */
#include "bosses/boss3/Boss3Third.h"

#include <algorithm>
#include <cmath>

#include "bosses/boss3/CBBullet2.h"
#include "core/Angles.h"
#include "core/Assets.h"
#include "effects/CBossEffect.h"
#include "effects/Effects.h"
#include "platform/Platform.h"
#include "run/GameState.h"

namespace {

struct SpokeLook {
    int kind;
    int count[3];        // bullets per spoke, N / H / EX
    double out[3];       // speed while the spokes sweep out (k < 64)
    double back;         // speed on the way back
};
constexpr SpokeLook kSpokes[3] = {
    {22, {1, 2, 3}, {1.6, 1.6, 1.7}, 1.7},
    {21, {2, 3, 4}, {1.8, 1.8, 1.9}, 1.9},
    {20, {3, 4, 5}, {2.0, 2.0, 2.1}, 2.1},
};

struct BurstLook {
    int rings, bullets;
    double step;   // degrees between the bullets of a ring
};
constexpr BurstLook kBursts[3] = {{4, 8, 45}, {4, 10, 36}, {5, 12, 30}};

int Level() { return std::clamp(Difficulty, 0, 2); }
// On EX a cycle lasts 240 frames; on the other difficulties it lasts 300.
uint32_t Period() { return Difficulty == 2 ? 240 : 300; }

// Whether a burst leaves on cycle frame u at this stage.
bool BurstsAt(uint32_t u, int stage) {
    // N bursts once a cycle. H adds u = 30 from stage 1 and u = 60 at stage 2. EX always bursts
    // three times, and up to five times at stage 2.
    switch (Level()) {
        case 0: return u == 0;
        case 1: return u == 0 || (u == 30 && stage >= 1) || (u == 60 && stage == 2);
        default: return u == 0 || u == 30 || u == 60 || (u == 90 && stage >= 1) || (u == 120 && stage == 2);
    }
}
}  // namespace

Boss3Third::Boss3Third(double x0, double y0) : Boss3Attack(x0, y0, kBoss3Third) {}

bool Boss3Third::Move() {
    Beat();
    if (frame % 32 == 0) {
        const int low = Difficulty == 2 ? 700 : 200;
        if (low < hp && hp < 1800) stage = 1;
        // This test runs after the first, so low HP or low time wins. On N at hp 500, the first
        // test sets stage 1 and this one sets 2.
        if (hp < 701 || timeLeft < 901) stage = 2;
    }
    if (frame >= 128) {
        if (frame % 32 == 0) mark = Random(30);
        // Since frame is even here, k is even: 32 spokes go out (k 0 to 62) and 32 come back. They
        // are 22.5 degrees apart, so each sweep covers 720 degrees.
        if (frame % 2 == 0) Spoke(frame % 128);
        const uint32_t p = Period(), u = frame % p;
        if (u == p - 30) {
            new CBossEffect(nextCharge, 0, x, y);
            // The charge kind alternates 1, 2, 1, ... across cycles.
            nextCharge = nextCharge == 1 ? 2 : 1;
        }
        if (BurstsAt(u, stage)) Burst();
        if (u == 0) {
            // The shake strength is 45 on N. On H it is 35, 70 or 105 by stage, and on EX 65, 100
            // or 135.
            const int shake = Level() == 0 ? 45 : Level() == 1 ? 35 * stage + 35 : 35 * stage + 65;
            new CShakeEffect(shake, 5, x, y);
        }
    }
    return GoOnOrEnd();
}

void Boss3Third::Spoke(uint32_t k) {
    const SpokeLook& look = kSpokes[stage];
    const bool out = k < 64;
    const double t = (out ? mark + 90 + k * 11.25 : mark + 90 - (k - 64) * 11.25) * kDegree;
    const double speed = out ? look.out[Level()] : look.back;
    for (int i = 1; i <= look.count[Level()]; ++i)
        new CBBullet_3(x + 16 * i * std::cos(t), y + 16 * i * std::sin(t), t, 0, speed, 0, look.kind, out ? 0 : 1);
}

void Boss3Third::Burst() {
    const BurstLook& look = kBursts[Level()];
    const double aim =
        std::atan2(static_cast<float>(ShipY() - y), static_cast<float>(ShipX() - x)) * 180 / kPi;
    for (int r = 0; r < look.rings; ++r) {
        // Each ring but the last uses kind 7, and the last uses 121. Ring r accelerates by 0.01 r,
        // so ring 0 keeps speed 1.5 and the later rings pull ahead.
        const int kind = r == look.rings - 1 ? 121 : 7;
        for (int j = 0; j < look.bullets; ++j)
            new CBBullet(kind, SeShot8, 1, x, y, aim + j * look.step, 0, 1.5, 0.01 * r);
    }
}

void Boss3Third::Inspect(Inspector& out) const {
    Boss3Attack::Inspect(out);
    out.Int("stage", stage);
    out.Int("nextCharge", nextCharge);
}
