// What boss 1's bullet classes share: their own contact rule with fixed
// margins (not the kind table's radii), the common end of every Move, and
// drawing by a picture of their own. `kind` and `variant` carry class
// parameters (wake-up delay, generation, ring offset), not a look.
#pragma once

#include "bullets/CBullet.h"
#include "run/PhaseIds.h"

struct ImageSlot;

// Contact reach beyond the ship's radius: a hit inside `hit`, a graze
// between `hit` and `graze`.
struct Boss1Contact {
    double graze;
    double hit;
};
inline constexpr Boss1Contact NearContact{18, 3};
inline constexpr Boss1Contact WideContact{20, 5};

class CBoss1Bullet : public CBullet {
public:
    // Fire sound 29 is recorded in the bullet, but the classes sound it
    // themselves on their first Move.
    CBoss1Bullet(double x, double y, double angle, double angularVelocity, double speed, double accel,
                 int variant, int kind);

protected:
    // Hit test of a contact family: true inside the hit reach. No
    // vulnerability test: the ship's armor covers invincibility.
    bool Touches(const CMover* other, Boss1Contact contact) const;
    // The ship test of Move: grants the graze once per bullet (score 50),
    // true on a hit.
    bool ShipHit(Boss1Contact contact);
    // The end of every Move: a hit costs the ship one armor and removes the
    // bullet; while its phase goes on the bullet stays unless it left the
    // field enlarged by `margin`; once the phase is over it becomes a score
    // item worth 10.
    bool Tail(Boss1Contact contact, PhaseId phaseId, double margin);

    // First Move: sound 29.
    void AgeAndSound();
    // Straight motion: along angle at speed, then speed += accel, angle +=
    // angularVelocity.
    void StraightMotion();
    // Along angle at speed only (no acceleration, no turning).
    void Step();
    // Direction to the ship in degrees (the current angle without a ship).
    double AimAtShip() const;

    // The picture with its top-left corner h pixels up and left of the
    // bullet's (truncated) screen point.
    void DrawCorner(ImageSlot& img, int h) const;
    int ScreenX() const;
    int ScreenY() const;
};
VELMORA_FITS_SLOT(CBoss1Bullet, kBulletSlot);
