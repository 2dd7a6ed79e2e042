/*
 * Runs an enemy that sets y from GlideY over its first 100 frames, holds still until frame 300 and
 * then adds 2 to y each frame, firing from a script chosen by difficulty. Each script has two
 * windows of turning fans, built arm by arm, and up to three timed rings. All of them start from
 * the base angle drawn into state on frame 1.
 */
#include "enemies/CEnemy_s_r.h"

#include "bullets/BulletVariants.h"
#include "core/Assets.h"
#include "enemies/CEnemy_m_b.h"
#include "enemies/EnemySprites.h"
#include "platform/Platform.h"
#include "run/GameState.h"

namespace {
// One arm of a fan: count bullets `step` degrees apart.
struct Arm {
    int kind, count;
    double step;
};
// The fan bullets: kind, speed-floor group and launch speed.
struct FanBullet {
    int kind, variant;
    double speed;
};
constexpr FanBullet kFanBullets[] = {{114, 0, 5}, {112, 1, 9}, {113, 2, 4}};

const FanBullet& FanBulletOf(int kind) {
    for (const FanBullet& b : kFanBullets)
        if (b.kind == kind) return b;
    // A kind not in the table gets kind 114's speed and variant. FireArm then fires kind 114 as
    // well, since it passes b.kind.
    return kFanBullets[0];
}

struct Ring {
    int at, count;
    double step, speed;
};

struct Script {
    int fanAFirst, fanALast, fanBFirst, fanBLast;
    int turnRate;          // the fans turn 1 or 2 degrees per frame
    Arm armsA[2];
    Arm armsB[3];
    Ring rings[3];
    int ringCount;
};

// Difficulty 0 turns its fans 2 degrees a frame over frames 60 to 84 and 120 to 144, with no
// rings. The others use frames 60 to 90 and 120 to 150, and fire rings at frames 390, 405 and 420.
constexpr Script kScripts[3] = {
    {60, 84, 120, 144, 2, {{114, 7, 51}, {112, 6, 60}}, {{114, 7, 51}, {112, 6, 60}, {113, 5, 72}}, {}, 0},
    {60, 90, 120, 150, 1, {{114, 9, 40}, {112, 8, 45}}, {{114, 9, 40}, {112, 8, 45}, {113, 6, 60}},
     {{390, 12, 30, 2}, {405, 13, 27, 1.8}, {420, 14, 25, 1.6}}, 3},
    {60, 90, 120, 150, 1, {{114, 14, 25}, {112, 9, 40}}, {{114, 14, 25}, {112, 9, 40}, {113, 10, 36}},
     {{390, 16, 22, 2}, {405, 15, 24, 1.8}, {420, 18, 20, 1.6}}, 3},
};

void FireArm(const CEnemy& e, const Arm& arm, double base) {
    const FanBullet& b = FanBulletOf(arm.kind);
    for (int j = 0; j < arm.count; ++j) new CBullet_r(e.x, e.y, base + arm.step * j, 0, b.speed, -0.2, b.kind, b.variant);
}
}  // namespace

CEnemy_s_r::CEnemy_s_r(double x0, double y0) : CEnemy(x0, y0, EnemyHp(EnemyClass::s_r)) {}
CEnemy_s_r::~CEnemy_s_r() { DeathDrop(EnemyClass::s_r); }

bool CEnemy_s_r::Move() {
    frame += 1;
    StepHitFlash();
    if (frame == 1) state = Random(30);   // the base angle of its fans and rings
    if (frame <= 100) y = GlideY(100 - static_cast<int>(frame));
    else if (frame >= 300) y += 2;
    Fire();
    return !(CheckHits() || IsOutsideField(40));
}

void CEnemy_s_r::Fire() {
    const Script& s = kScripts[Difficulty == 2 ? 2 : Difficulty == 1 ? 1 : 0];
    const int t = static_cast<int>(frame);
    const int f = state;
    const bool inA = s.fanAFirst <= t && t <= s.fanALast && t % 6 == 0;
    const bool inB = s.fanBFirst <= t && t <= s.fanBLast && t % 6 == 0;
    if (inA || inB) {
        // Fans fire on multiples of 6, and the sound plays on every other volley.
        if (t % 12 == 0) PlaySe(SeShot3);
        // Fan A turns clockwise from f, fan B back counter-clockwise.
        if (inA) {
            // With f = 10 on difficulty 1, fan A at frame 72 starts at 10 + 72 - 60 = 22 degrees.
            const double base = f + s.turnRate * t - s.turnRate * s.fanAFirst;
            for (const Arm& arm : s.armsA) FireArm(*this, arm, base);
        } else {
            const double base = f - s.turnRate * t + s.turnRate * s.fanBFirst;
            for (const Arm& arm : s.armsB) FireArm(*this, arm, base);
        }
    }
    for (int i = 0; i < s.ringCount; ++i) {
        const Ring& r = s.rings[i];
        if (t != r.at) continue;
        // Bullets spread r.step apart starting from f: 12 bullets at 30 degrees apart on
        // difficulty 1's first ring.
        for (int k = 0; k < r.count; ++k) new CBullet(110, 0, x, y, r.step * k + f, 0.09, r.speed, 0);
    }
}

void CEnemy_s_r::Draw() {
    const int img = CycleBImage(frame);
    SetFilterMode(0);
    if (hitFlash != 0) {
        SetBlendMode(BlendAdd, 128);
        DrawCorner(*this, img);
        SetBlendMode(BlendNone, 255);
    }
    DrawCorner(*this, img);
}
