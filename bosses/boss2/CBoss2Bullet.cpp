/*
 * Moves the boss's bullets. Each Move ages the bullet, steps it with Straight, and ends with Tail,
 * which checks the owner phase against the game's current boss phase.
 */
#include "bosses/boss2/CBoss2Bullet.h"

#include <cmath>

#include "core/Angles.h"
#include "run/GameState.h"

CBoss2Bullet::CBoss2Bullet(double x0, double y0, double a, double av, double s, double acc, int var, int k)
    : CBullet(k, var, x0, y0, a, av, s, acc) {}

void CBoss2Bullet::Straight() {
    const SinCosMemo::Pair t = trig.Of(Radians(angle));
    x += t.cos * speed;
    y += t.sin * speed;
    angle += angularVelocity;
    speed += accel;
}

bool CBoss2Bullet::Tail(int ownPhase) {
    return PhaseEnding(CurrentGame && CurrentGame->bossPhaseId == ownPhase, false);
}

bool CBoss2Bullet::Move() {
    age += 1;
    Straight();
    return Tail(variant);
}

bool CBoss2SecBullet::Move() {
    age += 1;
    Straight();
    // Fired with the owner's id + 1, so the owner phase is variant - 1.
    return Tail(variant - 1);
}
