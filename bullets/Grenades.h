// The grenade family thrown by the medium enemies: the grenade itself (kind
// 120, bursts at age 60 in one of four patterns by difficulty), and its three
// kinds of fragment: accelerating shards, timed mines and chiming shards.
#pragma once

#include "bullets/CBullet.h"

class CGrenade : public CBullet {
public:
    // variant: the burst pattern 0-3.
    CGrenade(double x, double y, double angle, double angularVelocity, double speed, double accel, int variant);
    bool Move() override;

private:
    void Burst();
};
VELMORA_FITS_SLOT(CGrenade, kBulletSlot);

// Burst fragment: speeds up to a cap set by difficulty. Kinds 10, 11, 130, 131;
// drawn by its own routine.
class CGrenade2 : public CBullet {
public:
    CGrenade2(int kind, double x, double y, double angle, double angularVelocity, double speed, double accel);
    bool Move() override;
    void Draw() override;
    // Fragments accelerate while their speed is at most this.
    static double SpeedCap();
};
VELMORA_FITS_SLOT(CGrenade2, kBulletSlot);

// Mine of the EX grenadier's burst: rests until age delay + 540 (EX) or
// delay + 480, then vanishes. The delay is kept in `variant`.
class CGrenade3 : public CBullet {
public:
    CGrenade3(double x, double y, double angle, double angularVelocity, double speed, double accel, int delay);
    bool Move() override;
    int Lifetime() const;   // the age at which it is removed
};
VELMORA_FITS_SLOT(CGrenade3, kBulletSlot);

// Chiming fragment: silent at the start, rings every sixth frame, speeds up
// without limit.
class CGrenade4 : public CBullet {
public:
    CGrenade4(double x, double y, double angle, double angularVelocity, double speed, double accel);
    bool Move() override;
};
VELMORA_FITS_SLOT(CGrenade4, kBulletSlot);
