// The side formations: seven of them fly in from one side, line up, face down
// and fire, then leave the way they came. CEnemy_s_d enters from the right,
// CEnemy_s_d_ from the left (and leaves nothing while a boss is on the field).
#pragma once

#include "enemies/CEnemy.h"

class CEnemy_s_d : public CEnemy {
public:
    CEnemy_s_d(int pattern, double x, double y);
    ~CEnemy_s_d() override;
    bool Move() override;
    void Draw() override;
    bool HitTest(const CMover* other) const override { return HitTestSmall(other); }
};
VELMORA_FITS_SLOT(CEnemy_s_d, kEnemySlot);

class CEnemy_s_d_ : public CEnemy {
public:
    CEnemy_s_d_(int pattern, double x, double y);
    ~CEnemy_s_d_() override;
    bool Move() override;
    void Draw() override;
    bool HitTest(const CMover* other) const override { return HitTestSmall(other); }
};
VELMORA_FITS_SLOT(CEnemy_s_d_, kEnemySlot);
