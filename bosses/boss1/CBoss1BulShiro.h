// Bullets of boss 1's third attack: the white rows that cross the field and
// wrap at its sides, and the claw volleys that wait, then fly.
#pragma once

#include "bosses/boss1/CBoss1Bullet.h"

class CBoss1BulShiro : public CBoss1Bullet {
public:
    CBoss1BulShiro(double x, double y, double angle, double speed, double accel)
        : CBoss1Bullet(x, y, angle, 0, speed, accel, 0, 0) {}
    bool Move() override;
    void Draw() override;
    bool HitTest(const CMover* other) const override { return Touches(other, WideContact); }
};
VELMORA_FITS_SLOT(CBoss1BulShiro, kBulletSlot);

class CBoss1BulKagi : public CBoss1Bullet {
public:
    CBoss1BulKagi(double x, double y, double angle, double speed)
        : CBoss1Bullet(x, y, angle, 0, speed, 0, 0, 0) {}
    bool Move() override;
    void Draw() override;
    bool HitTest(const CMover* other) const override { return Touches(other, NearContact); }
};
VELMORA_FITS_SLOT(CBoss1BulKagi, kBulletSlot);
