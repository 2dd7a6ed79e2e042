/*
 * Two sixth-attack bullets: one that holds still and then moves straight, and a shell that bursts
 * into a ring.
 */
#include "bosses/boss2/CBoss2SixthBullets.h"

#include <cmath>

#include "core/Angles.h"
#include "core/Assets.h"
#include "run/PhaseIds.h"

CBoss2SixthBullet_A::CBoss2SixthBullet_A(double x0, double y0, double a, double av, double s, double acc)
    : CBoss2Bullet(x0, y0, a, av, s, acc, kBoss2Sixth, 105) {}

bool CBoss2SixthBullet_A::Move() {
    age += 1;
    // age reaches 60 on the 60th Move, so the first 59 leave it in place; Tail still runs every
    // frame.
    if (age >= 60) Straight();
    return Tail(variant);
}

CBoss2SixthG::CBoss2SixthG(double x0, double y0, double a, double ringOffset, double s, double ringCount)
    : CBoss2Bullet(x0, y0, a, ringOffset, s, ringCount, kBoss2Sixth, 2) {}

bool CBoss2SixthG::Move() {
    age += 1;
    const double a = Radians(angle);
    x += std::cos(a) * speed;
    y += std::sin(a) * speed;
    if (age < 40) return Tail(variant);
    // The burst: no score item and no ship test on this frame.
    for (int i = 0; i < accel; ++i) {
        // accel 12 and offset 5 give twelve bullets at 5, 35, 65 degrees and on. They share the
        // shell's variant, so they end with the same phase.
        auto* b = new CBoss2Bullet(x, y, 360.0 * i / accel + angularVelocity, 0, 1.44, 0, variant, 32);
        if (b) b->radius = 1.9;
        PlaySe(SePan1);
    }
    return false;
}
