// The hovering grenadier of stage 2: materialises in place (shots pass
// through it for 30 frames), lobs grenades (EX) or fires fans and rings,
// then climbs out swaying.
#pragma once

#include "core/Assets.h"
#include "enemies/CEnemy.h"

class CEnemy_m_p : public CEnemy {
public:
    CEnemy_m_p(double x, double y);
    ~CEnemy_m_p() override;
    bool Move() override;
    void Draw() override;
    bool HitTest(const CMover* other) const override { return HitTestMedium(other); }
    int DeathSe() const override { return SeGekiha2; }

private:
    void Fire();
};
VELMORA_FITS_SLOT(CEnemy_m_p, kEnemySlot);
