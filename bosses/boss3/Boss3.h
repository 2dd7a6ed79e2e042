// Boss 3, "Petra2": what every phase of the last fight shares. The body with
// its flash after a hit, the contact rules (shots meet a wider circle once an
// attack has opened), the magic circle of the attacks and the refilling bar
// of the entry and the transitions.
#pragma once

#include "bosses/CBoss.h"
#include "run/PhaseIds.h"

class Boss3 : public CBoss {
public:
    // 1 when a shot hit; the next Move makes it 2, the one after clears it.
    uint32_t flash = 0;

    Boss3(double x, double y, PhaseId id);

    // The body against the ship: centres closer than its radius + 25. Silent.
    bool HitTest(const CMover* other) const override;
    bool HitTestOption(const CMover*, int) const override { return false; }
    void Inspect(Inspector& out) const override;

    // Whether a shot meets the boss: within 50 (plus its radius) once an
    // attack is 45 frames old, else within 25; sounds "shot2" outside slow
    // time.
    bool ShotHits(const CMover* shot) const;
    // Height below the boss where a shot of reach e strikes, dx to the side:
    // sqrt(e^2 - dx^2), never NaN (0 when the shot is wider off than e).
    static double StrikeDrop(double e, double dx);

protected:
    PhaseId Id() const { return phase; }
    // The phase clock with the flash.
    void Beat() {
        Tick();
        AdvanceFlash();
    }
    void AdvanceFlash();
    void Flashed() {
        if (flash == 0) flash = 1;
    }

    // Entry and transitions: shots are absorbed for `points` each (no damage)
    // with a spark where they strike; the ship touching the body loses armor.
    // The entry tests the ship first, the transitions last.
    void AbsorbShots(int points, bool flashes);

    // The body, blinking (boss2_2 for 6 frames in 86) unless told not to,
    // and flashing after a hit unless told not to.
    void DrawBody(bool blink = true, bool flashes = true) const;
    int ScreenX() const;
    int ScreenY() const;
};
VELMORA_FITS_SLOT(Boss3, kBossSlot);

// The sideways dashes of the first, fifth and sixth attacks: in the second
// half of every `cycle` frames, three targets `every` frames apart (two at
// random, the third near the ship), each slid toward for `frames` frames.
struct DashTiming {
    uint32_t cycle, start, every, frames;
    double speedDiv;   // speed = distance / speedDiv
    double accelDiv;   // accel = -distance / accelDiv
};

// An attack: shots do damage, the magic circle turns behind the body and the
// HUD shows bar and timer. Ends with the row's bonus, the successor and a
// burst where the boss stands.
class Boss3Attack : public Boss3 {
public:
    using Boss3::Boss3;
    void Collide() override;
    void Draw() override;

protected:
    // The Move tail: contacts, the end test, and the end when it is over.
    bool GoOnOrEnd();
    // One frame of the dash rule: a new target on its frames, then the slide
    // (x only: she keeps her height).
    void Dashes(const DashTiming& t);
    // Where the ship is (the boss itself without a ship).
    double ShipX() const;
    double ShipY() const;
};
VELMORA_FITS_SLOT(Boss3Attack, kBossSlot);

// Entry and transitions: the bar refills, shots are absorbed.
class Boss3Interlude : public Boss3 {
public:
    using Boss3::Boss3;
    void Draw() override {
        DrawBody();
        PublishBar();
    }
};
VELMORA_FITS_SLOT(Boss3Interlude, kBossSlot);
