// The dasher: crosses the field at speed 9 and bursts one ring of stopping,
// re-aiming bullets on its eleventh frame.
#pragma once

#include "enemies/CEnemy.h"

class CEnemy_s_n : public CEnemy {
public:
    // pattern 0 flies left, 1 flies right.
    CEnemy_s_n(int pattern, double x, double y);
    ~CEnemy_s_n() override;
    bool Move() override;
    void Draw() override;
    bool HitTest(const CMover* other) const override { return HitTestSmall(other); }
};
VELMORA_FITS_SLOT(CEnemy_s_n, kEnemySlot);
