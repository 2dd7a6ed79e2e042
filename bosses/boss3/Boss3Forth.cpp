/*
 * From frame 120 on, the fourth attack runs its ring, side streams and fan every frame, each held
 * back by its own period. Before frame 120 only GoOnOrEnd runs. Rings also wait until frame 240.
 * Side streams wait until hp falls to 2100, and the second, opposite stream waits until hp reaches
 * a lower threshold set per difficulty. All per-difficulty tables are indexed with Difficulty
 * clamped to 0..2.
 */
#include "bosses/boss3/Boss3Forth.h"

#include <algorithm>
#include <cmath>

#include "bosses/boss3/CBBullet2.h"
#include "core/Angles.h"
#include "platform/Platform.h"
#include "run/GameState.h"

namespace {

struct RingLook {
    uint32_t every;
    int count;
    double speed;
};
constexpr RingLook kRings[3] = {{40, 16, 2.3}, {30, 24, 2}, {27, 32, 1}};
constexpr uint32_t kStreamEvery[3] = {20, 12, 10};
constexpr int32_t kSecondStreamHp[3] = {1200, 1300, 1800};
constexpr double kFanSpread[3] = {30, 25.714, 18};

int Level() { return std::clamp(Difficulty, 0, 2); }

// A side stream's speed from its draw.
double StreamSpeed(int r) { return Difficulty == 2 ? r * 0.8 / 1000 + 0.5 : r / 1000.0 + 0.8; }
}  // namespace

Boss3Forth::Boss3Forth(double x0, double y0) : Boss3Attack(x0, y0, kBoss3Forth) {}

bool Boss3Forth::Move() {
    Beat();
    if (frame >= 120) {
        Ring();
        SideStreams();
        Fan();
    }
    return GoOnOrEnd();
}

void Boss3Forth::Ring() {
    const RingLook& ring = kRings[Level()];
    if (frame < 240 || frame % ring.every != 0) return;
    const int r = Random(1000);
    // Each ring is turned by r * 0.015 degrees, so successive rings do not line up.
    for (int j = 0; j < ring.count; ++j)
        new CBBullet(20, 0, 1, x, y, 360.0 / ring.count * j + r * 0.015, 0, ring.speed, 0);
}

void Boss3Forth::SideStreams() {
    if (hp > 2100 || frame % kStreamEvery[Level()] != 0) return;
    const int r1 = Random(1000);
    const int r2 = Random(1000);
    // The right stream starts at x 220 at a random height and flies at angle 180, toward the left.
    // The left stream mirrors it from -220 at angle 0.
    new CBBullet(21, 0, 1, 220, r1 * 480 / 1000.0, 180, 0, StreamSpeed(r2), 0);
    if (hp > kSecondStreamHp[Level()]) return;
    const int r3 = Random(1000);
    const int r4 = Random(1000);
    new CBBullet(21, 0, 1, -220, r3 * 480 / 1000.0, 0, 0, StreamSpeed(r4), 0);
    // Every 360th frame an extra left-side bullet is fired at the ship's current height. It reuses
    // the speed drawn from r4.
    if (frame % 360 == 0) new CBBullet(21, 0, 1, -220, ShipY(), 0, 0, StreamSpeed(r4), 0);
}

void Boss3Forth::Fan() {
    if (frame % 4 != 0) return;
    const double a = std::atan2(static_cast<float>(ShipY() - y), static_cast<float>(ShipX() - x));
    // The fan works in radians, while Ring works in degrees.
    const double d = kFanSpread[Level()] * kDegree;
    // Each direction carries two bullets with opposite sways; the last four
    // fly away from the ship and curve back through the sway.
    struct Shot {
        double angle;
        int kind, sway;
    };
    const Shot fan[10] = {
        {a + d, 102, 0},          {a - d, 101, 0},          {a + d, 101, 1},          {a - d, 102, 1},
        {a + 60 * kDegree, 102, 0},  {a - 60 * kDegree, 101, 0},  {a + 210 * kDegree, 101, 1}, {a + 150 * kDegree, 102, 1},
        {a + 210 * kDegree, 101, 0}, {a + 150 * kDegree, 102, 0},
    };
    // All ten bullets share speed 2.5; only their direction, kind and sway differ.
    for (const Shot& s : fan) new CBBullet_4(x, y, s.angle, 0, 2.5, 0, s.kind, s.sway);
}
