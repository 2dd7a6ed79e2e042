// Bullets of boss 1's first and second attacks: the hopping black bullets
// that split over three generations, the stopping black bullets that split
// and fall, and the red bullets the fallen ones throw back up.
#pragma once

#include "bosses/boss1/CBoss1Bullet.h"

// Fired by Boss1First. variant = generation 0..3; kind = the wake-up delay
// of generation 0 (0 for the later ones).
class CBoss1BulKuro : public CBoss1Bullet {
public:
    using CBoss1Bullet::CBoss1Bullet;
    bool Move() override;
    void Draw() override;
    bool HitTest(const CMover* other) const override { return Touches(other, NearContact); }

private:
    void FirstGeneration();
    // Random hops of 10 frames every 40, counted from `delay`.
    void Hop(int delay);
    // count children of generation `generation` spread evenly from a random
    // angle, then aim at the ship at speed 1.
    void Split(int count, double childSpeed, int generation);
};
VELMORA_FITS_SLOT(CBoss1BulKuro, kBulletSlot);

// Fired by Boss1Second. variant = generation 0..3; kind = the split delay of
// generation 0.
class CBoss1BulKuroB : public CBoss1Bullet {
public:
    using CBoss1Bullet::CBoss1Bullet;
    bool Move() override;
    void Draw() override;
    bool HitTest(const CMover* other) const override { return Touches(other, NearContact); }
};
VELMORA_FITS_SLOT(CBoss1BulKuroB, kBulletSlot);

// Made by a falling CBoss1BulKuroB at the bottom edge: rises and falls back.
class CBoss1BulKomeAka : public CBoss1Bullet {
public:
    CBoss1BulKomeAka(double x, double y, double angle, double angularVelocity, double speed, double accel)
        : CBoss1Bullet(x, y, angle, angularVelocity, speed, accel, 0, 0) {}
    bool Move() override;
    void Draw() override;
    bool HitTest(const CMover* other) const override { return Touches(other, NearContact); }
};
VELMORA_FITS_SLOT(CBoss1BulKomeAka, kBulletSlot);
