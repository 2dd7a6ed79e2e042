// Bullets of boss 1's fourth attack: the trail the charging cat drops, which
// stops and bursts into rings, and the fans of the dashes.
#pragma once

#include "bosses/boss1/CBoss1Bullet.h"

// variant = the angular-velocity numerator of its ring (x 1/50 degree per
// frame); kind = the ring's angle offset.
class CBoss1Bul4thA : public CBoss1Bullet {
public:
    using CBoss1Bullet::CBoss1Bullet;
    bool Move() override;
    void Draw() override;
    bool HitTest(const CMover* other) const override { return Touches(other, WideContact); }
};
VELMORA_FITS_SLOT(CBoss1Bul4thA, kBulletSlot);

// A ring bullet of a CBoss1Bul4thA's burst.
class CBoss1Bul4thB : public CBoss1Bullet {
public:
    CBoss1Bul4thB(double x, double y, double angle, double angularVelocity, double speed)
        : CBoss1Bullet(x, y, angle, angularVelocity, speed, 0, 0, 0) {}
    bool Move() override;
    void Draw() override;
    bool HitTest(const CMover* other) const override { return Touches(other, NearContact); }
};
VELMORA_FITS_SLOT(CBoss1Bul4thB, kBulletSlot);

// The fans fired with each dash.
class CBoss1Bul4thC : public CBoss1Bullet {
public:
    CBoss1Bul4thC(double x, double y, double angle, double speed)
        : CBoss1Bullet(x, y, angle, 0, speed, 0, 0, 0) {}
    bool Move() override;
    void Draw() override;
    bool HitTest(const CMover* other) const override { return Touches(other, WideContact); }
};
VELMORA_FITS_SLOT(CBoss1Bul4thC, kBulletSlot);
