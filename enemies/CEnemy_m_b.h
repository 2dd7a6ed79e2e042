// The grenade thrower: glides in (or materialises in place for patterns
// above 9), circles, throws one grenade and fires rings, then leaves.
#pragma once

#include "core/Assets.h"
#include "enemies/CEnemy.h"

class CEnemy_m_b : public CEnemy {
public:
    CEnemy_m_b(int pattern, double x, double y);
    ~CEnemy_m_b() override;
    bool Move() override;
    void Draw() override;
    bool HitTest(const CMover* other) const override { return HitTestMedium(other); }
    int DeathSe() const override { return SeGekiha2; }

private:
    void Fly();
    void Loop();
    void ThrowGrenade();
    void FireRings();
};
VELMORA_FITS_SLOT(CEnemy_m_b, kEnemySlot);

// The glide shared by the medium enemies: y along (10000 - t^2) * 0.009 - 30,
// which is -30 at t = -100 (or 100) and 60 at t = 0.
double GlideY(int t);
