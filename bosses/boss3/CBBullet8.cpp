/*
 * Runs the bullets of a boss attack built from a shell, mines, a braking ring bullet and orbiting
 * orbs. CBBullet_8 moves through CBullet::Move and at age 60 bursts into 25 CBBullet_8a mines.
 * Each mine stores its random delay in `variant` and is removed at delay plus a difficulty fuse.
 * CBBullet_8b steps itself in degrees and settles at speed 1.2. CBBullet_8e moves as an orb whose
 * orbit size comes from `accel` and whose turn rate comes from `speed`; it lays CBBullet_1b mines
 * in timed arcs and answers shots. Each class except the shell and the expiring mine ends through
 * BBEnding.
 */
#include "bosses/boss3/CBBullet8.h"

#include <algorithm>
#include <cmath>

#include "bosses/boss3/CBBullet1.h"
#include "core/Angles.h"
#include "core/Assets.h"
#include "platform/Platform.h"
#include "run/GameState.h"

namespace {

// Makes one mine of the shell's burst; the delay is drawn whether or not the
// pool has room.
void Mine(double x, double y, int kind) {
    const int delay = Random(80);
    new CBBullet_8a(x, y, 0, 0, 0, 0, kind, delay);
}
}  // namespace

// ---- CBBullet_8 ----

CBBullet_8::CBBullet_8(double x0, double y0, double a, double av, double s, double acc, int v)
    : CBBullet(2, 0, 1, x0, y0, a, av, s, acc) {
    // The base constructor used here takes no variant, so it is set afterwards; it picks the mine
    // kind at the burst.
    variant = v;
}

bool CBBullet_8::Move() {
    // The base step ages and moves the shell; its keep-or-remove result is ignored and BBEnding
    // decides instead.
    CBullet::Move();
    if (age == 60) {
        if (SlowTimeCounter == 0) PlaySe(SePan1);
        // The 25 mines sit on three rings: 1 at the centre, 8 at radius 16 spaced 45 degrees
        // apart, and 16 at radius 30 spaced 22.5 degrees apart.
        const int c = variant != 0 ? 24 : 22;
        Mine(x, y, c);
        for (int i = 0; i < 8; ++i) Mine(x + 16 * std::cos(45 * i * kDegree), y + 16 * std::sin(45 * i * kDegree), c);
        for (int i = 0; i < 16; ++i)
            Mine(x + 30 * std::cos(22.5 * i * kDegree), y + 30 * std::sin(22.5 * i * kDegree), c);
        return false;
    }
    return BBEnding(*this, BBAttackGoesOn(), BBField::Normal, true);
}

// ---- CBBullet_8a ----

CBBullet_8a::CBBullet_8a(double x0, double y0, double a, double av, double s, double acc, int k, int delay)
    : CBBullet(k, delay, x0, y0, a, av, s, acc) {}

bool CBBullet_8a::Move() {
    CBullet::Move();
    static constexpr int kFuse[3] = {20, 15, 10};
    // Age comes from CBullet::Move. A mine with delay 30 on Difficulty 0 is removed at age 50, and
    // on Difficulty 2 at age 40.
    if (age == variant + kFuse[std::clamp(Difficulty, 0, 2)]) return false;
    return BBEnding(*this, BBAttackGoesOn(), BBField::Normal, true);
}

// ---- CBBullet_8b ----

CBBullet_8b::CBBullet_8b(double x0, double y0, double a, double av, double s, double acc)
    : CBBullet(78, 0, x0, y0, a, av, s, acc) {}

bool CBBullet_8b::Move() {
    age += 1;
    if (age == 1 && SlowTimeCounter == 0) PlaySe(SeShot3);
    const double f = SlowTimeCounter != 0 ? 4 : 1;
    // The speed is read before it is updated, so this frame moves at the old speed.
    const double s = speed;
    x += std::cos(angle * kDegree) * s / f;
    y += std::sin(angle * kDegree) * s / f;
    // A ring bullet starting at 3 brakes 0.05 per frame and reaches 1.2 in about 36 frames. A
    // value that lands below 1.2 is raised back to exactly 1.2.
    if (s < 1.2) speed = 1.2;
    if (s > 1.2) speed = s - 0.05 / f;
    // The family's ending, which these steps would otherwise lack: without it
    // the ring never leaves the field and fills the pool.
    return BBEnding(*this, BBAttackGoesOn(), BBField::Normal, true);
}

// ---- CBBullet_8e ----

CBBullet_8e::CBBullet_8e(double x0, double y0, double a, double av, double s, double acc, int k, int v)
    : CBBullet(k, v, x0, y0, a, av, s, acc) {}

void CBBullet_8e::LayMines() {
    // Mines are laid at distance 50 from the orb's current position, or 60 on Difficulty 2.
    const double d = Difficulty == 2 ? 60 : 50;
    auto mine = [&](double degrees) {
        new CBBullet_1b(x + std::cos(degrees * kDegree) * d, y + std::sin(degrees * kDegree) * d);
    };
    if (variant == 0) {
        // The sound plays one frame before each of the four arcs starts.
        if (age == 119 || age == 153 || age == 187 || age == 221) PlaySe(SeBash1);
        // Each arc turns 10 degrees per frame. The first arc runs from 0 to 160 degrees over ages
        // 120 to 136, which gives 17 mines; each later arc gives 18.
        if (age >= 120 && age <= 136) mine((age - 120) * 10.0);
        if (age >= 154 && age <= 171) mine(270 - (age - 154) * 10.0);
        if (age >= 188 && age <= 205) mine(90 + (age - 188) * 10.0);
        if (age >= 222 && age <= 239) {
            // cos(pi - g) and -sin(g) equal cos and sin of pi + g, so the fourth arc sweeps from
            // 180 to 350 degrees.
            const double g = (age - 222) * 10.0 * kDegree;
            new CBBullet_1b(x + std::cos(kPi - g) * d, y - std::sin(g) * d);
        }
    } else if (variant == 1 && age >= 180 && age <= 359) {
        // Ages 180 to 359 span two 90-frame cycles. The angles use the full age, so the first arc
        // starts at 90 degrees at age 181 but at 270 degrees at age 271 (2790 mod 360).
        const int m = age % 90;
        if (m == 1 || m == 36) PlaySe(SeBash1);
        if (m >= 1 && m <= 18) mine(90 + (age - 1) * 10.0);
        if (m >= 36 && m <= 53) mine(270 - (age - 36) * 10.0);
    }
}

bool CBBullet_8e::Move() {
    age += 1;
    const double r = accel, w = speed;
    const double a = variant % 2 == 0 ? angle : angle + kPi;
    // The x step uses the heading flipped by pi for odd variants, while the y step does not, which
    // mirrors a pair left to right. The step is r*w/60 and the turn is w degrees, so a full turn
    // covers 6r and the path has a radius of about 0.95r.
    double dx = r * std::cos(a) * w / 60;
    double dy = r * std::sin(angle) * w / 60;
    if (kind == 21 || variant == 6 || variant == 7) {
        // The wobble amplitude is 0.3*k. Variants 6 and 7 give k = 2, an amplitude of 0.6;
        // variants 4 and 5 give 0.
        const int k = variant - 4 - (variant % 2 != 0 ? 1 : 0);
        const double q = std::cos(6.0 * (age % 360)) * 0.6 * k * 0.5;
        // A heading within 45 degrees of vertical takes the wobble on x, otherwise on y, so the
        // wobble always runs across the motion.
        if (std::fabs(std::sin(angle)) >= std::sqrt(2.0) / 2) dx += q;
        else dy += q;
    }
    // Age still advances during slow time, so arcs that fall in slow time are skipped, not
    // delayed.
    if (SlowTimeCounter == 0) LayMines();
    // An orb can leave only off the top and only after age 180.
    if (age > 180 && y < -40) return false;
    if (variant >= 0 && variant <= 5) BBAnswerShots(*this, {360, 4, 6});
    const double f = SlowTimeCounter != 0 ? 4 : 1;
    // Slow time divides the step and the turn alike, so the orbit keeps its shape and only its
    // pace drops to a quarter.
    x += dx / f;
    y += dy / f;
    angle += w * kDegree / f;
    return BBEnding(*this, BBAttackGoesOn(), BBField::Wide, true, true);
}
