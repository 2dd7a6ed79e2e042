// Enemy bullets with a motion of their own: the gunship's mine, the dasher's
// stop-and-re-aim ring bullet, the mid-boss's bouncing bullet and the
// spinner's fan bullet with a speed floor. Each replaces only Move.
#pragma once

#include "bullets/CBullet.h"

// Mine left by the gunship: lies still (silent) for 50 frames, then turns
// into a slowly accelerating bullet heading for the field's centre.
class CBullet_g : public CBullet {
public:
    CBullet_g(double x, double y, double angle, double angularVelocity, double speed, double accel);
    bool Move() override;
};
VELMORA_FITS_SLOT(CBullet_g, kBulletSlot);

// Ring bullet of the dasher; its angle is held in radians. It slows to a
// stop, and at age 90 turns towards the ship at a speed set by difficulty.
class CBullet_n : public CBullet {
public:
    CBullet_n(double x, double y, double angleRadians, double angularVelocity, double speed, double accel);
    bool Move() override;
};
VELMORA_FITS_SLOT(CBullet_n, kBulletSlot);

// The mid-boss's bullet: bounces off a side wall (kind 104), then off the
// floor (kind 105), and may re-enter from the top (variant + 100). Once the
// mid-boss has released the timeline it turns into a score item.
class CBullet_q : public CBullet {
public:
    CBullet_q(double x, double y, double angle, double angularVelocity, double speed, double accel,
              int variant);
    bool Move() override;
};
VELMORA_FITS_SLOT(CBullet_q, kBulletSlot);

// Fan bullet of the spinner: slows down to a floor speed chosen by its
// variant (0 and 1 fast, 2 slow) and the difficulty.
class CBullet_r : public CBullet {
public:
    CBullet_r(double x, double y, double angle, double angularVelocity, double speed, double accel, int kind,
              int variant);
    bool Move() override;
    // The floor for a variant on the current difficulty; 0 for variants
    // without one.
    static double SpeedFloor(int variant);
};
VELMORA_FITS_SLOT(CBullet_r, kBulletSlot);
