// Petra's bullets. They keep the look, hit radius, Draw and ship contact of
// their kind and replace only Move. Each carries in `variant` the phase it
// belongs to and turns into a score item once that phase is over.
#pragma once

#include "bullets/CBullet.h"

// The general one: straight or curving, fired by every attack.
class CBoss2Bullet : public CBullet {
public:
    CBoss2Bullet(double x, double y, double angle, double angularVelocity, double speed, double accel,
                 int variant, int kind);
    bool Move() override;

protected:
    // Along angle at speed, then angle += angularVelocity, speed += accel.
    void Straight();
    // The end of every Move: a score item worth 10 once `ownPhase` is over
    // (even outside the field); otherwise alive unless outside the field or
    // spent on the ship.
    bool Tail(int ownPhase);
};
VELMORA_FITS_SLOT(CBoss2Bullet, kBulletSlot);

// The orbs of the second attack and the fan bullets of the sixth: fired with
// the owner's id + 1, so that the owner can tell them from its other bullets.
class CBoss2SecBullet : public CBoss2Bullet {
public:
    using CBoss2Bullet::CBoss2Bullet;
    bool Move() override;
};
VELMORA_FITS_SLOT(CBoss2SecBullet, kBulletSlot);
