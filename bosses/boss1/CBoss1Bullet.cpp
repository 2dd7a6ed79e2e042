/*
 * Shared base of boss 1's bullets: contact and graze tests against margins beyond the other
 * mover's radius, the common end of each Move that settles a hit, keeps the bullet or turns it
 * into a score item, and motion, aiming and drawing helpers. Subclasses call one of the motion
 * helpers in Move, then return Tail, whose result decides whether the bullet stays.
 */
#include "bosses/boss1/CBoss1Bullet.h"

#include <cmath>

#include "core/Angles.h"
#include "core/Assets.h"
#include "items/CItem.h"
#include "platform/Platform.h"
#include "player/CMyShip.h"
#include "run/FieldScreen.h"
#include "run/GameState.h"

CBoss1Bullet::CBoss1Bullet(double x0, double y0, double a, double w, double v, double dv, int var, int k)
    : CBullet(k, var, x0, y0, a, w, v, dv) {}

// A strict comparison: a mover exactly at the reach does not touch, and a null mover never does.
bool CBoss1Bullet::Touches(const CMover* other, Boss1Contact contact) const {
    if (!other) return false;
    const double dx = x - other->x, dy = y - other->y;
    const double reach = other->radius + contact.hit;
    return dx * dx + dy * dy < reach * reach;
}

// The hit test runs first and returns at once, so a hitting bullet never also grazes on that
// frame; the `grazed` flag makes the graze reward happen at most once per bullet.
bool CBoss1Bullet::ShipHit(Boss1Contact contact) {
    CMyShip* ship = CurrentGame ? CurrentGame->ship : nullptr;
    if (!ship) return false;
    if (Touches(ship, contact)) return true;
    const double dx = x - ship->x, dy = y - ship->y;
    const double reach = ship->radius + contact.graze;
    if (dx * dx + dy * dy < reach * reach && grazed == 0) {
        grazed = 1;
        PlaySe(SeGraze);
        CurrentGame->score += 50;
        CurrentGame->grazeCount += 1;
    }
    return false;
}

// The order matters: a hit ends the bullet before the phase test. Without a current game the phase
// test fails and the bullet also turns into a score item.
bool CBoss1Bullet::Tail(Boss1Contact contact, PhaseId phaseId, double margin) {
    if (ShipHit(contact)) {
        CurrentGame->ship->armor -= 1;
        return false;
    }
    if (CurrentGame && CurrentGame->bossPhaseId == phaseId) return !IsOutsideField(margin);
    new CScoreItem(x, y, kCancelledBulletWorth);   // skipped when the item pool is full
    return false;
}

void CBoss1Bullet::AgeAndSound() {
    age += 1;
    if (age == 1) PlaySe(SeShot3);
}

// Position moves first with the old speed and angle; e.g. speed 1 and accel 0.02 move 1 this frame
// and 1.02 the next.
void CBoss1Bullet::StraightMotion() {
    const SinCosMemo::Pair t = trig.Of(Radians(angle));
    x += t.cos * speed;
    y += t.sin * speed;
    speed += accel;
    angle += angularVelocity;
}

void CBoss1Bullet::Step() {
    const SinCosMemo::Pair t = trig.Of(Radians(angle));
    x += t.cos * speed;
    y += t.sin * speed;
}

// atan2 of the field offsets converted to degrees, the same unit as `angle`.
double CBoss1Bullet::AimAtShip() const {
    const CMyShip* ship = CurrentGame ? CurrentGame->ship : nullptr;
    if (!ship) return angle;
    return Degrees(std::atan2(ship->y - y, ship->x - x));
}

int CBoss1Bullet::ScreenX() const { return FieldScreenX(x); }
int CBoss1Bullet::ScreenY() const { return FieldScreenY(y); }

void CBoss1Bullet::DrawCorner(ImageSlot& img, int h) const {
    DrawImage(ScreenX() - h, ScreenY() - h, GetImage(img), 1);
}
