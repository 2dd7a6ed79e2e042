// The hovering spinner: drops in, sweeps two rotating fans of slowing
// bullets, fires slow curling rings (H and EX) and sinks out.
#pragma once

#include "enemies/CEnemy.h"

class CEnemy_s_r : public CEnemy {
public:
    CEnemy_s_r(double x, double y);
    ~CEnemy_s_r() override;
    bool Move() override;
    void Draw() override;
    bool HitTest(const CMover* other) const override { return HitTestMedium(other); }

private:
    void Fire();
};
VELMORA_FITS_SLOT(CEnemy_s_r, kEnemySlot);
