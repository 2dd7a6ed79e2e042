/*
 * Runs boss 1's first attack on a 400-frame cycle: it fires on early cycle frames, dashes later,
 * and ends through EndAttack and HandOver once AttackGoesOn says no.
 */
#include "bosses/boss1/Boss1First.h"

#include <algorithm>

#include "bosses/boss1/CBoss1BulKuro.h"
#include "platform/Platform.h"
#include "run/GameState.h"

namespace {
constexpr uint32_t kCycle = 400;
constexpr uint32_t kFireEnd = 180;    // fires on cycle frames 0..180
constexpr uint32_t kWake = 200;       // every bullet of a cycle wakes here
constexpr uint32_t kInterval[3] = {15, 12, 10};
constexpr int kAngleBase[3] = {240, 246, 250};
}  // namespace

Boss1First::Boss1First(double x0, double y0) : Boss1Attack(x0, y0, kBoss1First) {}

void Boss1First::Fire(uint32_t c) {
    const int level = std::clamp(Difficulty, 0, 2);
    if (c > kFireEnd || c % kInterval[level] != 0) return;
    // Each bullet sleeps for kWake minus its cycle frame, so one fired at cycle frame 30 sleeps
    // 170 frames and wakes at 200 with all the others.
    const int delay = static_cast<int>(kWake - c);
    new CBoss1BulKuro(x, y, 2.0 * c + kAngleBase[level], 0, 4, 0, 0, delay);
}

void Boss1First::Manoeuvre(uint32_t c) {
    if (c < kWake) {
        pose = 0;   // stands while firing
        return;
    }
    // As 400 is a multiple of 100, r equals c mod 100: dashes start at cycle frames 200 and 300,
    // move for 50 frames, and then it stands.
    const uint32_t r = frame % 100;
    if (r == 0) {
        const int tx = Random(200);
        const int ty = Random(80);
        DashWithPose(tx - 110, ty + 100, 25, 50);
    } else if (r <= 50) {
        DashFrame();
    } else {
        pose = 0;
    }
}

bool Boss1First::Move() {
    Tick();
    const uint32_t c = frame % kCycle;
    Fire(c);
    Manoeuvre(c);
    if (AttackGoesOn(AttackOrder::CollideThenTest)) return true;
    EndAttack(TableRow().Bonus(Difficulty));
    HandOver();
    return false;
}
