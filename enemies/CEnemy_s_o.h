// The crossers of stage 2: fly across the field on one of eight curves while
// scattering bullets. CEnemy_s_o_ flies the same curves with heavier, partly
// aimed fire.
#pragma once

#include "enemies/CEnemy.h"

class CEnemy_s_o : public CEnemy {
public:
    CEnemy_s_o(int pattern, double x, double y);
    ~CEnemy_s_o() override;
    bool Move() override;
    void Draw() override;
    bool HitTest(const CMover* other) const override { return HitTestSmall(other); }

    // The flight shared by both classes: one step along the pattern's curve.
    static void Fly(CEnemy& e);

private:
    void Fire();
};
VELMORA_FITS_SLOT(CEnemy_s_o, kEnemySlot);

class CEnemy_s_o_ : public CEnemy {
public:
    CEnemy_s_o_(int pattern, double x, double y);
    ~CEnemy_s_o_() override;
    bool Move() override;
    void Draw() override;
    bool HitTest(const CMover* other) const override { return HitTestSmall(other); }

private:
    void FireEx();
    void FireHard();
    void FireNormal();
};
VELMORA_FITS_SLOT(CEnemy_s_o_, kEnemySlot);
