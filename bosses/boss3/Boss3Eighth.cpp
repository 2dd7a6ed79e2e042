#include "bosses/boss3/Boss3Eighth.h"

#include <algorithm>
#include <cmath>

#include "bosses/boss3/Boss3Chain.h"
#include "bosses/boss3/CBBullet8.h"
#include "core/Angles.h"
#include "effects/CBossEffect.h"
#include "effects/Effects.h"
#include "items/CItem.h"
#include "platform/Platform.h"
#include "run/AttackNote.h"
#include "run/GameState.h"

namespace {

int Level() { return std::clamp(Difficulty, 0, 2); }

// The release effect that marks a new stage.
void Release(double x, double y) { new CBossEffect(4, 0, x, y); }

struct RingLook {
    uint32_t every;   // stage 3: a ring every `every` frames (4 x in slow time)
    uint32_t phase;   // stages 0-2: f mod every = phase
    int count;
    double step, speed;
};
// [stage][difficulty N, H, EX]
const RingLook kRings[4][3] = {
    {{32, 1, 24, 15, 1.3}, {30, 1, 32, 11.25, 1.6}, {30, 1, 32, 11.25, 1.8}},
    {{30, 0, 26, 360.0 / 26, 1.5}, {27, 0, 32, 11.25, 2}, {25, 0, 36, 10, 2.4}},
    {{45, 0, 52, 360.0 / 52, 4}, {35, 0, 64, 5.625, 4}, {30, 0, 72, 5, 4}},
    {{28, 0, 28, 360.0 / 28, 2}, {22, 0, 32, 11.25, 2.5}, {20, 0, 40, 9, 3.2}},
};
constexpr int kRingKind[4] = {78, 77, 0, 76};   // stage 2 fires CBBullet_8b

struct OrbStep {
    uint32_t at;
    int kind;
    int fromLevel;   // the lowest difficulty that makes this pair
};
constexpr OrbStep kOrbs[12] = {
    {1, 1, 0},   {6, 1, 0},   {10, 11, 0}, {13, 11, 0}, {16, 21, 0}, {19, 21, 0},
    {22, 21, 0}, {25, 21, 0}, {28, 21, 1}, {31, 21, 1}, {34, 21, 2}, {37, 21, 2},
};
constexpr uint32_t kOrbCycle[3] = {480, 360, 300};

// The slow-motion particles: on which death frames, and their spread.
struct DeathSpark {
    int from, to, every;
    double sx, ox, sy, oy;   // dx = X x sx / 100 - ox, dy = Y x sy / 100 - oy
};
constexpr DeathSpark kDeathSparks[4] = {
    {1, 149, 20, 100, 50, 80, 50},
    {150, 199, 8, 120, 60, 100, 60},
    {200, 220, 3, 140, 70, 80, 70},
    {221, 1 << 30, 1, 200, 100, 120, 90},
};
constexpr int kDeathFrames = 240;   // the exit begins on the frame after the 240th
}  // namespace

Boss3Eighth::Boss3Eighth(double x0, double y0) : Boss3Attack(x0, y0, kBoss3Eighth) {}

bool Boss3Eighth::Move() {
    Beat();
    if (frame == 1) {
        stage = 0;
        orbGap = 0;
    }
    AdvanceStage();
    Volleys();
    Rings();
    Orbs();
    if (Ship()) Collide();
    if (hp > 0 && timeLeft > 0) return true;
    return DeathStep();
}

void Boss3Eighth::AdvanceStage() {
    // Once rule a's condition holds, b and c are not tried at all, even on
    // frames where a itself changes nothing: a boss held above 2600 HP goes
    // straight to stage 3 after frame 4200.
    if (hp < 1200 || frame >= 4200) {
        if (frame % 309 == 1 && stage <= 2) {
            Release(x, y);
            stage = 3;
        }
        return;
    }
    if (hp >= 1200 && hp < 2600) {
        if (frame % 700 == 1 && stage == 1) {
            Release(x, y);
            stage = 2;
        }
        return;
    }
    if (hp >= 2600 && hp < 4000 && frame % 420 == 1 && stage == 0) {
        stage = 1;
        Release(x, y);
    }
}

void Boss3Eighth::Volleys() {
    static constexpr uint32_t kPeriod[3] = {180, 150, 120};
    static constexpr uint32_t kSecond[3] = {105, 90, 75};
    const uint32_t v = kPeriod[Level()] * (SlowTimeCounter != 0 ? 4 : 1);
    const uint32_t u = frame % v;
    if (u != 15 && u != kSecond[Level()]) return;
    const int variant = u == 15 ? 0 : 1;
    const double a = std::atan2(static_cast<float>(ShipY() - y), static_cast<float>(ShipX() - x)) * 180 / kPi;
    for (int i = 0; i < 5; ++i) new CBBullet_8(x, y, a + 72 * i + (variant ? 36 : 0), 0, 3, -0.05, variant);
    for (int i = 0; i < 12; ++i) new CBBullet_8(x, y, a + 30 * i + 15, 0, 6.8, -0.1, variant);
    for (int i = 0; i < 18; ++i) new CBBullet_8(x, y, a + 20 * i + 10, 0, 9.4, -0.1, variant);
}

void Boss3Eighth::Rings() {
    const RingLook& ring = kRings[stage][Level()];
    const bool due = stage == 3 ? frame % (ring.every * (SlowTimeCounter != 0 ? 4 : 1)) == 0
                                : frame % ring.every == ring.phase;
    if (!due) return;
    const int rho = Random(1000);
    if (stage == 2) {
        const float o = static_cast<float>(rho) * 5.0f / 1000.0f - 2.5f;
        for (int i = 0; i < ring.count; ++i) new CBBullet_8b(x, y, ring.step * i + o, 0, ring.speed, 0);
        return;
    }
    const float o = static_cast<float>(rho) * 10.0f / 1000.0f - 5.0f;
    for (int i = 0; i < ring.count; ++i)
        new CBBullet(kRingKind[stage], 0, x, y, ring.step * i + o, 0, ring.speed, 0);
}

void Boss3Eighth::Orbs() {
    if (SlowTimeCounter != 0 || frame < 120) return;
    const uint32_t c = frame % kOrbCycle[Level()];
    if (c == 1) orbGap = static_cast<float>(Random(10));
    for (int j = 0; j < 12; ++j) {
        const OrbStep& step = kOrbs[j];
        if (step.at != c || step.fromLevel > Level()) continue;
        // An orb without room takes its partner with it.
        if (!new CBBullet_8e(x, y - 185, 0, 0, 1, 185, step.kind, 2 * j)) continue;
        new CBBullet_8e(x, y - 360 - orbGap, 0, 0, 0.6, 360 + orbGap, step.kind, 2 * j + 1);
    }
}

int64_t Boss3Eighth::TimeBonus(int32_t t) {
    if (BombUsedFlag || MissFlag) return 0;
    return static_cast<int64_t>(DifficultyRate() * static_cast<double>(10 * static_cast<int64_t>(t)));
}

uint32_t Boss3Eighth::AddBonus(uint32_t score, int64_t bonus) {
    if (bonus >= 0) return score + static_cast<uint32_t>(bonus);
    const uint64_t penalty = static_cast<uint64_t>(-bonus);
    return penalty >= score ? 0 : score - static_cast<uint32_t>(penalty);
}

bool Boss3Eighth::DeathStep() {
    SlowTimeCounter += 1;
    const int n = SlowTimeCounter;
    if (n == 1) new CBackEffect(1, 0, 0);   // the slow-time overlay
    for (const DeathSpark& s : kDeathSparks) {
        if (n < s.from || n > s.to || n % s.every != 0) continue;
        const int px = Random(100);
        const int py = Random(100);
        const double h = Random(1000) * 360 / 1000.0 - 180;
        const double v = Random(1000) * 10 / 1000.0 + 4;
        new CBossEffect(6, x + (px * s.sx / 100 - s.ox), y + (py * s.sy / 100 - s.oy), h, 0, v, -0.05);
    }
    if (n <= kDeathFrames) return true;
    // The time left kept falling through the slow motion: the bonus is for
    // T - 240 frames, a penalty after a late kill or a time-out.
    const int64_t bonus = TimeBonus(timeLeft);
    CurrentGame->score = AddBonus(CurrentGame->score, bonus);
    LastAttackNote = {Id(), bonus, BombUsedFlag || MissFlag};   // for the result banner and the practice history
    CurrentGame->bossPhaseId = kBoss3End;
    SlowTimeCounter = 0;
    CurrentGame->mode = TalkEnding;
    Boss3NextPhase(Id(), *this);
    return false;
}

void Boss3Eighth::Draw() {
    Boss3Attack::Draw();
    // The timer keeps falling through the slow motion and below 0 after a
    // time-out; the HUD shows 0 rather than a negative time.
    if (CurrentGame && CurrentGame->bossTimeLeft < 0) CurrentGame->bossTimeLeft = 0;
}

void Boss3Eighth::Inspect(Inspector& out) const {
    Boss3Attack::Inspect(out);
    out.Int("stage", stage);
    out.Real("orbGap", orbGap);
}
