// Bullets of the third boss's last attack: the bursting shell and its timed
// mines, the ring bullet that slows to a steady drift, and the orbiting orbs.
#pragma once

#include "bosses/boss3/CBBullet.h"

// Shell (degrees, silent): at age 60 it bursts into 25 timed mines of kind
// 22 (variant 0) or 24.
class CBBullet_8 : public CBBullet {
public:
    CBBullet_8(double x, double y, double angle, double angularVelocity, double speed, double accel, int variant);
    bool Move() override;
};
VELMORA_FITS_SLOT(CBBullet_8, kBulletSlot);

// Timed mine: gone at age delay + 10 (EX), 15 (H) or 20 (N). The delay is
// kept in `variant`.
class CBBullet_8a : public CBBullet {
public:
    CBBullet_8a(double x, double y, double angle, double angularVelocity, double speed, double accel, int kind,
                int delay);
    bool Move() override;
};
VELMORA_FITS_SLOT(CBBullet_8a, kBulletSlot);

// Ring bullet that brakes to 1.2 and keeps that speed; a quarter as fast in
// slow time.
class CBBullet_8b : public CBBullet {
public:
    CBBullet_8b(double x, double y, double angle, double angularVelocity, double speed, double accel);
    bool Move() override;
};
VELMORA_FITS_SLOT(CBBullet_8b, kBulletSlot);

// Orbiting orb (radians), made in pairs (an even variant and the next odd
// one, mirrored): `accel` is the orbit size and `speed` the degrees turned
// per frame. Lays arcs of mines (variants 0 and 1), answers shots (variants
// 0-5) and stays after touching the ship.
class CBBullet_8e : public CBBullet {
public:
    CBBullet_8e(double x, double y, double angle, double angularVelocity, double speed, double accel, int kind,
                int variant);
    bool Move() override;

private:
    void LayMines();
};
VELMORA_FITS_SLOT(CBBullet_8e, kBulletSlot);
