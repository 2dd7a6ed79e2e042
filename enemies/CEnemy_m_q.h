// The mid-boss of stage 2: materialises at its creation point and stays
// there, holding the stage timeline, firing bursts of bouncing bullets from
// four emitters. It releases the timeline when it dies or at frame 3600 and
// fades out by frame 3660.
#pragma once

#include "core/Assets.h"
#include "enemies/CEnemy.h"

class CEnemy_m_q : public CEnemy {
public:
    // Directions of the four emitters (h = 1 left, h = 1 right, h = 2 left,
    // h = 2 right), drawn anew at the start of every burst.
    int directions[4] = {};
    // The last frame whose draw made the sparkles: a frame drawn again (the
    // pause screen redraws the field) makes no more effects.
    unsigned effectsFrame = 0;

    CEnemy_m_q(double x, double y);
    // The death drop, then the release of the timeline.
    ~CEnemy_m_q() override;
    bool Move() override;
    void Draw() override;
    bool HitTest(const CMover* other) const override { return HitTestMedium(other); }
    int DeathSe() const override { return SeGekiha3; }
    void Inspect(Inspector& out) const override;

private:
    void Fire();
    void DrawEffects();
};
VELMORA_FITS_SLOT(CEnemy_m_q, kEnemySlot);

// Lets the stage timeline run again from the frame it stopped at.
void ReleaseTimeline();
