/*
 * Moves the bullets of the second, third and fourth attacks, all in radians. Each ends through
 * BBEnding against its own phase id, so it becomes a score item when any other phase is current.
 * CBBullet_2 waits and then accelerates or turns, CBBullet_3 turns a fixed arc at constant speed,
 * and CBBullet_4 sways sideways as it flies.
 */
#include "bosses/boss3/CBBullet2.h"

#include <cmath>

#include "core/Angles.h"
#include "core/Assets.h"
#include "run/PhaseIds.h"

// ---- CBBullet_2 ----

CBBullet_2::CBBullet_2(double x0, double y0, double a, double av, double s, double acc, int k, int v)
    : CBullet(k, v, x0, y0, a, av, s, acc) {}

bool CBBullet_2::Move() {
    age += 1;
    if (age == 1) PlaySe(SeShot3);
    // Variant shortens the wait; for example, variant 30 wakes the bullet at age 90.
    const int wake = 120 - variant;
    if (age == wake) PlaySe(SeKin2);
    if (age >= wake) {
        // A nonzero angularVelocity counts the degrees turned, one per frame, until it reaches 90
        // or -90, and the bullet then flies straight.
        if (angularVelocity == 0) {
            speed += accel;
        } else if (angularVelocity > 0 && angularVelocity < 90) {
            angularVelocity += 1;
            angle += kDegree;
        } else if (angularVelocity < 0 && angularVelocity > -90) {
            angularVelocity -= 1;
            angle -= kDegree;
        }
        // Every awake bullet flies: read literally, the negative turners and
        // the finished turners stood still forever and filled the pool.
        BBStepRad(*this, angle, speed);
    }
    // The second attack's bullets have no ship-first test.
    return BBEnding(*this, BBPhaseIs(kBoss3Second), BBField::Normal, false);
}

// ---- CBBullet_3 ----

CBBullet_3::CBBullet_3(double x0, double y0, double a, double av, double s, double acc, int k, int v)
    : CBullet(k, v, x0, y0, a, av, s, acc) {}

bool CBBullet_3::Move() {
    age += 1;
    if (age == 1) PlaySe(SeShot3);
    if (angularVelocity < 90) {
        angle += (variant == 0 ? 2 : -2) * kDegree;
        // Starting from 0, as the spokes pass it, the counter reaches 90 after 45 frames, which is
        // a 90-degree turn.
        angularVelocity += 2;
    }
    BBStepRad(*this, angle, speed);
    return BBEnding(*this, BBPhaseIs(kBoss3Third), BBField::Normal, true);
}

// ---- CBBullet_4 ----

CBBullet_4::CBBullet_4(double x0, double y0, double a, double av, double s, double acc, int k, int v)
    : CBullet(k, v, x0, y0, a, av, s, acc) {}

bool CBBullet_4::Move() {
    age += 1;
    if (age == 1) PlaySe(SeKin2);
    const int e = age % 40;
    // For variant 0, ages 1 to 19 of each cycle push x lower (5 units at e = 10) and ages 21 to 39
    // push it back, so the sway cancels over a cycle; variant 1 mirrors this.
    if (e != 0 && variant == 0) x += 5 * std::cos((90 + 9 * e) * kDegree);
    if (e != 0 && variant == 1) x += 5 * std::cos((90 - 9 * e) * kDegree);
    BBStepRad(*this, angle, speed);
    return BBEnding(*this, BBPhaseIs(kBoss3Forth), BBField::Normal, true);
}
