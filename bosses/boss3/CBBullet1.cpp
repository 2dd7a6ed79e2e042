/*
 * Implements the first attack's bullets. The orb CBBullet_1a flies along a radian angle and, at
 * ages kArcs sets per difficulty, lays CBBullet_1b mines one per frame on four arcs around its
 * current position. It also answers player shots, and each answered shot spawns a CBBullet_1d
 * shard. All four classes end through BBEnding with shipFirst set, so a touch removes them before
 * the phase test.
 */
#include "bosses/boss3/CBBullet1.h"

#include <algorithm>
#include <cmath>

#include "core/Angles.h"
#include "core/Assets.h"
#include "run/GameState.h"

namespace {

// The first and third arcs sweep clockwise from 0 degrees, the second and
// fourth counter-clockwise from 180.
constexpr CBBullet_1a::Arcs kArcs[3] = {
    {80, {24, 69, 156, 201}, {37, 82, 169, 214}},
    {100, {22, 67, 144, 189}, {37, 82, 159, 204}},
    {110, {19, 64, 134, 179}, {37, 82, 152, 198}},
};
}  // namespace

// ---- CBBullet_1a ----

CBBullet_1a::CBBullet_1a(double x0, double y0, double a, double av, double s, double acc)
    : CBullet(1, 0, x0, y0, a, av, s, acc) {
    radius = 3.0;
}

// Difficulties outside 0 to 2 are clamped to the nearest table row.
const CBBullet_1a::Arcs& CBBullet_1a::ArcsFor(int difficulty) { return kArcs[std::clamp(difficulty, 0, 2)]; }

bool CBBullet_1a::Move() {
    age += 1;
    BBStepRad(*this, angle, speed);

    const Arcs& arcs = ArcsFor(Difficulty);
    for (int k = 0; k < 4; ++k) {
        if (age == arcs.start[k]) PlaySe(SeBash1);
        const int first = arcs.start[k] + 1;
        // On N, arc 0 lays mines at ages 25 through 37: thirteen mines from 0 to 120 degrees in
        // 10-degree steps. Arc 1, at ages 70 to 82, lays them from 180 degrees down to 60.
        if (age < first || age > arcs.last[k]) continue;
        const double step = (age - first) * 10.0;
        const double theta = (k % 2 == 0 ? step : 180 - step) * kDegree;
        // Each mine is placed around the orb's position on that frame, so an arc trails the orb's
        // flight.
        new CBBullet_1b(x + std::cos(theta) * arcs.distance, y + std::sin(theta) * arcs.distance);
    }

    // The fan is 300 degrees wide on every difficulty. Shard speeds run from 9 to 11 on N, from 11
    // to 13 on H, and from 12 to 15 on EX.
    static constexpr ShardSpread kShards[3] = {{300, 2, 9}, {300, 2, 11}, {300, 3, 12}};
    BBAnswerShots(*this, kShards[std::clamp(Difficulty, 0, 2)]);
    return BBEnding(*this, BBAttackGoesOn(), BBField::Wide, true);
}

// ---- CBBullet_1b ----

CBBullet_1b::CBBullet_1b(double x0, double y0) : CBullet(20, 0, x0, y0, 0, 0, 0, 0) {}

bool CBBullet_1b::Move() {
    age += 1;
    // A mine is removed at age 30 without leaving a score item.
    if (age == 30) return false;
    return BBEnding(*this, BBAttackGoesOn(), BBField::Normal, true);
}

// ---- CBBullet_1c ----

CBBullet_1c::CBBullet_1c(double x0, double y0, double a, double av, double s, double acc, int k, int v)
    : CBullet(k, 0, 1, x0, y0, a, av, s, acc) {
    variant = v;
}

bool CBBullet_1c::Move() {
    CBullet::Move();
    // The sway scales with variant, so variant 0 does not sway.
    x += std::cos(6.0 * (age % 360)) * 0.6 * variant;   // the argument is radians as it stands
    return BBEnding(*this, BBAttackGoesOn(), BBField::Wide, true);
}

// ---- CBBullet_1d ----

CBBullet_1d::CBBullet_1d(int k, double x0, double y0, double a, double av, double s, double acc)
    : CBullet(k, 0, x0, y0, a, av, s, acc) {}

bool CBBullet_1d::Move() {
    age += 1;
    if (age == 1) PlaySe(SeShot9);
    if (age <= 60) {
        // The shard brakes by 0.5 each frame and never goes backward; speed 10 stops after 20
        // frames. It moves only through age 60.
        speed = std::max(0.0, speed - 0.5);
        BBStepRad(*this, angle, speed);
    }
    // At age 120 the shard is removed quietly, even while the phase goes on.
    if (age == 120) return false;
    return BBEnding(*this, BBAttackGoesOn(), BBField::Wide, true);
}
