/*
 * Moves three boss bullets, each advancing its own age, stepping in radians through BBStepRad and
 * leaving the keep-or-remove decision to BBEnding unless it returns early. CBBullet_5 hangs,
 * falls, bounces off the bottom edge, and in variant 1 counts hits down in `accel` until it bursts
 * into CBBullet_5a shards. The shards brake to a stop and are removed at age 360. CBBullet_7a
 * slows to rest, wakes at age 120, drifts backwards, and in kind 8 is removed by a single shot.
 */
#include "bosses/boss3/CBBullet5.h"

#include <algorithm>
#include <cmath>

#include "core/Angles.h"
#include "core/Assets.h"
#include "platform/Platform.h"
#include "run/GameState.h"

// ---- CBBullet_5 ----

CBBullet_5::CBBullet_5(double x0, double y0, double a, double av, double s, double acc, int v)
    : CBullet(33, v, x0, y0, a, av, s, acc) {}

bool CBBullet_5::Move() {
    age += 1;
    if (age == 1) PlaySe(SeShot9);
    // `angularVelocity` holds the stagger here, so with a value of 20 the bomblet wakes at age 40;
    // only one age matches, so this block runs once.
    if (age + angularVelocity == 60) {
        PlaySe(SeKin3);
        kind = variant == 1 ? 8 : 2;
        static constexpr double kFall[3] = {0.9, 0.8, 0.6};
        // The clamp keeps the table index within 0..2 for any Difficulty value.
        speed = kFall[std::clamp(Difficulty, 0, 2)];
    }
    BBStepRad(*this, angle, speed);
    // Adding pi reverses the heading, so the next steps carry it back up; kind 2 turns into 7 on
    // the bounce, while kind 8 keeps its kind.
    if (y >= 480) {
        if (kind == 2) kind = 7;
        angle += kPi;
    }
    if (variant == 1) {
        BBEachShot([&](CShot* shot) {
            if (!HitTest(shot)) return false;
            accel -= 1;
            return true;
        });
    }
    // Only a woken variant-1 bomblet has kind 8; hits taken before it wakes still lower `accel`.
    if (kind == 8 && accel <= 0) {
        const int shards = Difficulty == 2 ? 2 : 1;
        for (int i = 0; i < shards; ++i) {
            const int p = Random(1000);
            // With Random(1000) giving p, the offset is p/5 - 100 degrees, so p = 750 aims 50
            // degrees to one side of the away-from-ship line.
            new CBBullet_5a(x, y, BBAwayFromShip(*this) + (p * 200 / 1000.0 - 100) * kDegree, 0, 10, 0);
        }
        // A burst bomblet is removed without BBEnding, so it leaves no item.
        return false;
    }
    return BBEnding(*this, BBAttackGoesOn(), BBField::Normal, true);
}

// ---- CBBullet_5a ----

CBBullet_5a::CBBullet_5a(double x0, double y0, double a, double av, double s, double acc)
    : CBullet(56, 0, x0, y0, a, av, s, acc) {}

bool CBBullet_5a::Move() {
    age += 1;
    if (age == 1) PlaySe(SeShot9);
    // A shard made at speed 10 loses 0.5 per frame and stops after 20 frames.
    if (speed > 0) speed = std::max(0.0, speed - 0.5);
    BBStepRad(*this, angle, speed);
    // Expiry bypasses BBEnding, so an expired shard leaves no item.
    if (age == 360) return false;
    return BBEnding(*this, BBAttackGoesOn(), BBField::Normal, true);
}

// ---- CBBullet_7a ----

CBBullet_7a::CBBullet_7a(double x0, double y0, double a, double av, double s, double acc, int v)
    : CBullet(33, v, x0, y0, a, av, s, acc) {}

bool CBBullet_7a::Move() {
    age += 1;
    if (age == 1) PlaySe(SeYubi);
    if (age <= 60) speed -= 0.1;
    // Setting 0 here clears whatever the sixty 0.1 steps left behind, whatever the starting speed.
    if (age == 60) speed = 0;
    if (age == 120) {
        PlaySe(SeKin3);
        kind = variant != 0 ? 8 : 2;
        // Variant 1 stays kind 8. Any other variant whose whole `accel` is even and at least 1
        // becomes 7, so variant 2 with accel 4 is 7, not 8.
        if (variant != 1 && accel >= 1 && static_cast<int>(accel) % 2 == 0) kind = 7;
    }
    if (age >= 120) {
        // Speed goes negative, which moves the bullet back along its line; angularVelocity 0
        // drifts up to 2.5 and 1 drifts up to 1.5.
        if (angularVelocity == 0 && speed >= -2.5) speed -= 0.01;
        if (angularVelocity == 1 && speed >= -1.5) speed -= 0.015;
    }
    BBStepRad(*this, angle, speed);
    if (kind == 8) {
        bool shot = false;
        BBEachShot([&](CShot* s) {
            // The flag makes only the first hitting shot count.
            if (shot || !HitTest(s)) return false;
            shot = true;
            return true;
        });
        if (shot) {
            PlaySe(SeShot9);
            return false;
        }
    }
    // Before age 30 the ring is still leaving the ship: no field or contact test.
    if (age < 30) {
        // While the attack goes on a young ring bullet is simply kept; once the attack ends,
        // BBEnding is called with the phase over.
        if (BBAttackGoesOn()) return true;
        return BBEnding(*this, false, BBField::Wide, false);   // the item
    }
    return BBEnding(*this, BBAttackGoesOn(), BBField::Wide, true);
}
