// The fifth attack's bomblets and their shards, and the survival phase's
// ring bullet (all radians).
#pragma once

#include "bosses/boss3/CBBullet.h"

// Bomblet: hangs until age + angularVelocity reaches 60 (the row's stagger),
// then falls and bounces back up off the bottom. A tough one (variant 1)
// soaks up `accel` shots and bursts into shards away from the ship.
class CBBullet_5 : public CBullet {
public:
    CBBullet_5(double x, double y, double angle, double angularVelocity, double speed, double accel, int variant);
    bool Move() override;
};
VELMORA_FITS_SLOT(CBBullet_5, kBulletSlot);

// Shard of a burst bomblet: brakes to a stop, gone at age 360.
class CBBullet_5a : public CBullet {
public:
    CBBullet_5a(double x, double y, double angle, double angularVelocity, double speed, double accel);
    bool Move() override;
};
VELMORA_FITS_SLOT(CBBullet_5a, kBulletSlot);

// Ring bullet of the survival phase: slows to a stop by age 60, wakes at 120
// (kind 8 for the shootable gap bullets, 7 or 2 by its wave's `accel`) and
// drifts back along its line toward the ring's centre.
class CBBullet_7a : public CBullet {
public:
    CBBullet_7a(double x, double y, double angle, double angularVelocity, double speed, double accel, int variant);
    bool Move() override;
};
VELMORA_FITS_SLOT(CBBullet_7a, kBulletSlot);
