/*
 * Implements the shared bullet: both constructors join BulletPool through CMover and take their
 * hit radius from the kind table. Move moves the bullet and applies turn and acceleration, plays
 * the fire sound once and ends with the field and contact tests. Derived classes combine HitTest,
 * CheckShipContact, HitsShip and PhaseEnding into their own Move.
 */
#include "bullets/CBullet.h"

#include <cmath>

#include "core/Angles.h"
#include "core/Assets.h"
#include "items/CItem.h"
#include "player/CMyShip.h"
#include "run/GameState.h"

CBullet::CBullet(int k, int v, double x0, double y0, double a, double av, double s, double acc)
    : CMover(BulletPool), kind(k), variant(v), angle(a), angularVelocity(av), speed(s), accel(acc) {
    x = x0;
    y = y0;
    // The radius is set only here, so a bullet that later changes its kind keeps the radius of the
    // kind it was made with.
    radius = KindRadius(k);
    frameCount = 0;
}

CBullet::CBullet(int k, int se, int period, double x0, double y0, double a, double av, double s, double acc)
    : CMover(BulletPool), kind(k), fireSe(se), fireSePeriod(period), angle(a), angularVelocity(av),
      speed(s), accel(acc) {
    x = x0;
    y = y0;
    radius = KindRadius(k);
    frameCount = 0;
}

bool CBullet::Move() {
    // Slow time moves bullets a quarter as far and ages them every fourth frame.
    if (SlowTimeCounter % 4 == 0) age += 1;
    const SinCosMemo::Pair t = trig.Of(Radians(angle));
    // One factor scales the step, the turn and the acceleration alike.
    const double f = SlowTimeCounter != 0 ? 0.25 : 1.0;
    x += t.cos * speed * f;
    y += t.sin * speed * f;
    angle += angularVelocity * f;
    speed += accel * f;

    // With a period of 3, only bullets whose age reaches 1 on a stage frame divisible by 3 play
    // the sound, which thins the sound of a large volley.
    if (age == 1 && CurrentGame->stageFrame % fireSePeriod == 0 && fireSe != 0 && SlowTimeCounter == 0)
        PlaySe(fireSe);

    const bool outside = IsOutsideField(radius + 20);
    const bool alive = CheckShipContact();   // also for a bullet already outside
    return !outside && alive;
}

bool CBullet::HitTest(const CMover* other) const {
    // A missing mover or one with a radius of zero or less never hits.
    if (!other || other->radius <= 0 || radius <= 0) return false;
    const double dx = x - other->x, dy = y - other->y;
    const double reach = radius + other->radius;
    // The test is strict, so circles that exactly touch do not count, and a NaN distance gives no
    // hit.
    if (!(reach * reach > dx * dx + dy * dy)) return false;
    if (const CMyShip* ship = dynamic_cast<const CMyShip*>(other))
        return ship->stateTimer < 200 && ship->lives >= 0;
    return true;
}

bool CBullet::ShipContact(bool piercing) {
    CMyShip* ship = CurrentGame->ship;
    // With no ship there is nothing to hit, so the bullet stays.
    if (!ship) return true;
    if (HitTest(ship)) {
        ship->armor -= 1;
        // A piercing bullet stays after its hit, and no graze is counted on a hit.
        return piercing;
    }
    const double dx = x - ship->x, dy = y - ship->y;
    // The graze reach is 15 wider than the hit reach: 4.05 + 15 + the ship's radius for an unnamed
    // kind.
    const double reach = radius + 15 + ship->radius;
    // `grazed` limits each bullet to one graze, which adds 50 points and one to the graze count.
    if (grazed == 0 && reach * reach > dx * dx + dy * dy) {
        grazed = 1;
        PlaySe(SeGraze);
        CurrentGame->score += 50;
        CurrentGame->grazeCount += 1;
    }
    return true;
}

bool CBullet::CheckShipContact() { return ShipContact(false); }

bool CBullet::CheckShipContactPiercing() { return ShipContact(true); }

bool CBullet::HitsShip() {
    CMyShip* ship = CurrentGame->ship;
    // Unlike CheckShipContact, this never grants a graze.
    if (!ship || !HitTest(ship)) return false;
    ship->armor -= 1;
    return true;
}

bool CBullet::PhaseEnding(bool phaseGoesOn, bool wideField, bool piercing) {
    if (phaseGoesOn) {
        const double margin = radius + 20;
        const bool outside = wideField ? IsOutsideWideField(margin) : IsOutsideField(margin);
        const bool alive = piercing ? CheckShipContactPiercing() : CheckShipContact();
        return !outside && alive;
    }
    new CScoreItem(x, y, kCancelledBulletWorth);   // skipped when the item pool is full
    return false;
}

// `trig` is left out because it holds no state.
void CBullet::Inspect(Inspector& out) const {
    CMover::Inspect(out);
    out.Int("age", age);
    out.Int("kind", kind);
    out.Int("fireSe", fireSe);
    out.Int("fireSePeriod", fireSePeriod);
    out.Int("variant", variant);
    out.Real("angle", angle);
    out.Real("angularVelocity", angularVelocity);
    out.Real("speed", speed);
    out.Real("accel", accel);
    out.Int("grazed", grazed);
}
