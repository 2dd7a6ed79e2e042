// Every enemy and boss bullet. The base owns the kind table (look and hit
// radius of every bullet kind), the straight/curving motion most bullets
// share, the once-per-bullet graze, the hit on the ship and the field tests.
// Derived bullet classes replace Move and reuse the rest.
#pragma once

#include <cstdint>

#include "core/SinCosMemo.h"
#include "core/Task.h"
#include "run/Pools.h"

class CBullet : public CMover {
    VELMORA_TASK_FAMILY(BulletPool)
public:
    int age = 0;               // frames lived (a quarter rate in slow time)
    int kind = 0;              // selects image, hit radius, draw style and blend
    int fireSe = 29;           // sound played when the bullet starts; 0 = silent
    int fireSePeriod = 1;      // ... only on stage frames that are multiples of this (>= 1)
    int variant = 0;           // free for derived classes; the base never reads it
    double angle = 0;          // degrees; 0 = +x, 90 = straight down
    double angularVelocity = 0;
    double speed = 0;
    double accel = 0;          // may be negative; the base never clamps speed
    uint8_t grazed = 0;        // 1 once the ship has grazed it
    // Not state: the sine and cosine of the last heading stepped along, for
    // every class's step (never inspected or hashed).
    SinCosMemo trig;

    // Standard form: fires with "shot3".
    CBullet(int kind, int variant, double x, double y, double angle, double angularVelocity,
            double speed, double accel);
    // Sound form: its own fire sound (0 = silent) and period; variant 0.
    CBullet(int kind, int fireSe, int fireSePeriod, double x, double y, double angle,
            double angularVelocity, double speed, double accel);

    // Hit radius of a bullet kind; codes the table does not name get 4.05.
    static double KindRadius(int kind);

    bool Move() override;
    void Draw() override;
    // Circle test; against the ship it also needs the ship to be touchable
    // (not dying or gliding in, run not lost).
    bool HitTest(const CMover* other) const override;
    void Inspect(Inspector& out) const override;

    // Outside the far wider area some bullets survive in (the edge is inside).
    bool IsOutsideWideField(double margin) const {
        return x < -510 - margin || x > 510 + margin || y < -300 - margin || y > 780 + margin;
    }

    // Ship contact: false when the bullet hit the ship (it is spent; the ship
    // loses one armor), true otherwise; grants the graze once per bullet.
    bool CheckShipContact();
    // The same, but the bullet stays after a hit (true).
    bool CheckShipContactPiercing();

    // True (and the ship loses one armor) when the bullet touches the ship;
    // for classes that test the ship before anything else.
    bool HitsShip();
    // The ending shared by boss bullets: while their phase goes on, alive
    // unless outside the field (wide or normal, margin radius + 20) or spent
    // on the ship; once the phase is over, the bullet becomes a score item
    // worth 10 (if the item pool has room) and is removed.
    bool PhaseEnding(bool phaseGoesOn, bool wideField, bool piercing = false);

private:
    bool ShipContact(bool piercing);
};
VELMORA_FITS_SLOT(CBullet, kBulletSlot);
