// Boss 1, "Tabby": a cat that dashes about the upper field. What every phase
// shares: the poses with their sprites and hit shapes, the dash with its side
// pose, and the body drawing (aura, sparkle, sprite).
#pragma once

#include "bosses/CBoss.h"
#include "bosses/PhaseTable.h"
#include "run/PhaseIds.h"

// The aura behind the body follows x: one set at alpha 128, or two at 64
// each while the boss is between two places.
enum Boss1AuraSet { AuraCentre, AuraRight, AuraLeft, AuraRightCentre, AuraLeftCentre };
struct Boss1Aura {
    int sets[2];   // in drawing order
    int count;
    int alpha;
};
Boss1Aura Boss1AuraAt(double x);

class Boss1 : public CBoss {
public:
    // Begins phase `id` with its row of boss 1's table (Boss1Phases.cpp).
    Boss1(double x, double y, PhaseId id);

    // The body by pose; sets radius to the pose's and plays "shot2" on contact.
    bool HitTest(const CMover* other) const override;
    bool HitTestOption(const CMover*, int) const override { return false; }

protected:
    // This phase's row of boss 1's table.
    const PhaseRow& TableRow() const;
    // Creates the phase that follows this one at the boss's position, as
    // the fight's chain says (Boss1Chain.cpp).
    void HandOver() const;

    // The two looks of the body: A draws the aura with bilinear filtering,
    // B with the filter as it stands.
    enum class Body { A, B };

    // After a dash heading is chosen: face left, right, or front (pose 0).
    void SidePose(int leftPose, int rightPose);
    // DashTo with the side pose (4/5 unless the phase says 2/3).
    void DashWithPose(double tx, double ty, double D, double K, int leftPose = 4, int rightPose = 5);
    // Aura, sparkle (on frames that are multiples of sparkleEvery), sprite.
    void DrawBody(Body body, uint32_t sparkleEvery);
    // The sprite of the current pose alone.
    void DrawSprite() const;

private:
    void DrawAura(Body body) const;
};
VELMORA_FITS_SLOT(Boss1, kBossSlot);

// Attack phases: shots do damage; the HUD shows bar and timer.
class Boss1Attack : public Boss1 {
public:
    using Boss1::Boss1;
    void Collide() override { CollideOrdinary(true); }

protected:
    void DrawAttack(Body body) {
        DrawBody(body, 2);
        PublishBarAndTimer();
    }
};
VELMORA_FITS_SLOT(Boss1Attack, kBossSlot);

// Entry and transition phases: shots are absorbed for 1 point each; the HUD
// shows the refilling bar.
class Boss1Interlude : public Boss1 {
public:
    using Boss1::Boss1;
    void Collide() override { CollideOrdinary(false); }

protected:
    // The start of a transition frame: the clock, the start sound on frame 2,
    // the refill.
    void TransitionFrame(int32_t refill);
    void DrawInterlude(Body body) {
        DrawBody(body, 5);
        PublishBar();
    }
};
VELMORA_FITS_SLOT(Boss1Interlude, kBossSlot);
