// Bullets bound to one attack of the third boss (radians): they turn into
// score items as soon as any other phase follows their own.
#pragma once

#include "bosses/boss3/CBBullet.h"

// The second attack's figures: waits until age 120 - variant, then flies
// (angularVelocity 0: straight, accelerating) or turns a quarter circle
// one degree a frame (the sign of angularVelocity, which counts the turn).
class CBBullet_2 : public CBullet {
public:
    CBBullet_2(double x, double y, double angle, double angularVelocity, double speed, double accel, int kind,
               int variant);
    bool Move() override;
};
VELMORA_FITS_SLOT(CBBullet_2, kBulletSlot);

// The third attack's spokes: turn a quarter circle, two degrees a frame
// (clockwise for variant 0), at constant speed.
class CBBullet_3 : public CBullet {
public:
    CBBullet_3(double x, double y, double angle, double angularVelocity, double speed, double accel, int kind,
               int variant);
    bool Move() override;
};
VELMORA_FITS_SLOT(CBBullet_3, kBulletSlot);

// The fourth attack's fan: sways sideways in a 40-frame cycle (variants 0
// and 1 mirror each other) while flying straight.
class CBBullet_4 : public CBullet {
public:
    CBBullet_4(double x, double y, double angle, double angularVelocity, double speed, double accel, int kind,
               int variant);
    bool Move() override;
};
VELMORA_FITS_SLOT(CBBullet_4, kBulletSlot);
