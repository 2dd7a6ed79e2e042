// The small divers: drop in, bend aside and leave sideways, firing aimed lines
// of bullets. CEnemy_s_a bends left, its twin CEnemy_s_a_ bends right.
#pragma once

#include "enemies/CEnemy.h"

class CEnemy_s_a : public CEnemy {
public:
    CEnemy_s_a(int pattern, double x, double y);
    ~CEnemy_s_a() override;
    bool Move() override;
    void Draw() override;
    bool HitTest(const CMover* other) const override { return HitTestSmall(other); }
};
VELMORA_FITS_SLOT(CEnemy_s_a, kEnemySlot);

class CEnemy_s_a_ : public CEnemy {
public:
    CEnemy_s_a_(int pattern, double x, double y);
    ~CEnemy_s_a_() override;
    bool Move() override;
    void Draw() override;
    bool HitTest(const CMover* other) const override { return HitTestSmall(other); }
};
VELMORA_FITS_SLOT(CEnemy_s_a_, kEnemySlot);
