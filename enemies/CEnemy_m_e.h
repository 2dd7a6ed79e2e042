// The fast crossers: sweep across the top of the field along a parabola and
// fire one big volley of aimed bullets and a ring on the way. CEnemy_m_e flies
// left to right, CEnemy_m_e_ right to left. The pattern has no effect.
#pragma once

#include "core/Assets.h"
#include "enemies/CEnemy.h"

class CEnemy_m_e : public CEnemy {
public:
    CEnemy_m_e(int pattern, double x, double y);
    ~CEnemy_m_e() override;
    bool Move() override;
    void Draw() override;
    bool HitTest(const CMover* other) const override { return HitTestMedium(other); }
    int DeathSe() const override { return SeGekiha2; }
};
VELMORA_FITS_SLOT(CEnemy_m_e, kEnemySlot);

class CEnemy_m_e_ : public CEnemy {
public:
    CEnemy_m_e_(int pattern, double x, double y);
    ~CEnemy_m_e_() override;
    bool Move() override;
    void Draw() override;
    bool HitTest(const CMover* other) const override { return HitTestMedium(other); }
    int DeathSe() const override { return SeGekiha2; }
};
VELMORA_FITS_SLOT(CEnemy_m_e_, kEnemySlot);

// The medium enemies' body draw: cycle B at the corner, with the flash copy
// from frame 31 on.
void DrawMediumBody(const CEnemy& e);
