// Bullets of the third boss's first attack: the orb that lays arcs of mines
// and answers shots with shards, its mines, the swaying column bullet and
// the shard itself (also released by the last attack's orbs).
#pragma once

#include "bosses/boss3/CBBullet.h"

// Large orb (radians): flies straight, lays four arcs of mines around itself
// and answers every shot with a shard.
class CBBullet_1a : public CBullet {
public:
    CBBullet_1a(double x, double y, double angle, double angularVelocity, double speed, double accel);
    bool Move() override;

    // The arcs of a difficulty: the age before each arc's first mine and its
    // last, and the mines' distance from the orb.
    struct Arcs {
        double distance;
        int start[4];   // first mine of arc k at age start[k] + 1 (sound at start[k])
        int last[4];
    };
    static const Arcs& ArcsFor(int difficulty);
};
VELMORA_FITS_SLOT(CBBullet_1a, kBulletSlot);

// Mine of an arc: lies still for 30 frames.
class CBBullet_1b : public CBullet {
public:
    CBBullet_1b(double x, double y);
    bool Move() override;
};
VELMORA_FITS_SLOT(CBBullet_1b, kBulletSlot);

// Column bullet (degrees, silent): CBullet's motion with a sideways sway of
// strength `variant`.
class CBBullet_1c : public CBullet {
public:
    CBBullet_1c(double x, double y, double angle, double angularVelocity, double speed, double accel, int kind,
                int variant);
    bool Move() override;
};
VELMORA_FITS_SLOT(CBBullet_1c, kBulletSlot);

// Fast shard (radians): brakes to a stop in its first 60 frames, gone at 120.
class CBBullet_1d : public CBullet {
public:
    CBBullet_1d(int kind, double x, double y, double angle, double angularVelocity, double speed, double accel);
    bool Move() override;
};
VELMORA_FITS_SLOT(CBBullet_1d, kBulletSlot);
