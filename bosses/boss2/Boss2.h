// Boss 2, "Petra": a figure hanging in the upper field with up to ten
// option orbs that circle her, fly off, hunt the ship or act as gun turrets.
// What every phase shares: the option records and how a phase takes them
// over from the one before, the body and option contact, the beam test of the
// fifth and sixth attacks, the dash, and the drawing.
#pragma once

#include <cstdint>

#include "bosses/CBoss.h"
#include "core/Angles.h"
#include "run/PhaseIds.h"

// One option orb. Options are the boss's own data: they move only in the
// phase's Move and pass to the next phase through its constructor.
struct Boss2Option {
    double x = 0, y = 0;
    double speed = 0;       // distance per frame when it flies on its own
    double accel = 0;
    double angle = 0;       // orbit place, flight or beam direction (degrees)
    double shotAngle = 0;   // direction of the bullets it drops (sixth attack)
    uint8_t active = 0;     // 1: drawn and, where the phase says, touchable
};

class Boss2 : public CBoss {
public:
    static constexpr int kOptions = 10;
    Boss2Option option[kOptions];

    // Name, bar, time limit and phase id from the phase table; the options
    // start at the boss's position, inactive.
    Boss2(double x, double y, PhaseId id);

    // Two circles 10 above and below the centre; radius becomes 30.
    bool HitTest(const CMover* other) const override;
    // Option i, whatever its active flag.
    bool HitTestOption(const CMover* other, int i) const override;
    void Inspect(Inspector& out) const override;

protected:
    // Which options a phase's Collide tests and how shots count.
    struct ContactRule {
        int options;         // options 0 .. options-1 are tested
        bool inactiveToo;    // false: inactive options are skipped
        bool damage;         // shots lower hp
        bool untilInactive;  // stop at the first inactive option (the exit)
    };
    // Ship contact (body, then one armor per touching option), then every
    // shot against the body or else the first option it touches.
    void CollideBy(const ContactRule& rule);
    // Hooks of the attacks that bend the contact rules.
    virtual bool ShipContactOpen() const { return true; }
    virtual int32_t ShotDamage(int32_t damage) const { return damage; }
    virtual void AfterHit(int32_t /*hpBefore*/) {}

    // ---- Options ----
    // Every option on the boss: angle and speed 0, inactive.
    void OptionsOnBoss();
    void CopyOptions(const Boss2& from);
    // Option i at distance r from (cx, cy) along its angle.
    void OptionAround(int i, double cx, double cy, double r);
    // Option i one step of its speed along its angle.
    void OptionFly(int i);
    // The beam test of option i: a hit within 10 of the ray ahead of it, a
    // graze within 25 when gate is 0.
    void BeamContact(int i, uint32_t gate) const;

    // DashTo(Random(220) - 110, Random(80) + 100, D, K), x drawn first.
    void StandardDash(double D, double K);
    // Direction from (px, py) to the ship (straight down without a ship).
    static double AimFrom(double px, double py);

    // ---- Drawing ----
    void DrawBackdrop() const;
    void DrawBody() const;
    // Options 0 .. count-1; only the active ones if activeOnly.
    void DrawOptions(int count, bool activeOnly) const;
    // From option i along its angle: a harmless guide line of the given
    // length, or the beam picture.
    void DrawGuide(int i, int length) const;
    void DrawBeam(int i) const;
};

// The largest phase objects of the game: each phase class checks again
// beside its definition.
VELMORA_FITS_SLOT(Boss2, kBossSlot);
