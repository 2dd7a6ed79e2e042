// The gunship: flies one of six curves, sprays fast pairs around the centre
// of the field and drops mines.
#pragma once

#include "core/Assets.h"
#include "enemies/CEnemy.h"

class CEnemy_m_g : public CEnemy {
public:
    CEnemy_m_g(int pattern, double x, double y);
    ~CEnemy_m_g() override;
    bool Move() override;
    void Draw() override;
    bool HitTest(const CMover* other) const override { return HitTestMedium(other); }
    int DeathSe() const override { return SeGekiha2; }

private:
    void Fly();
    bool DropsMine() const;
};
VELMORA_FITS_SLOT(CEnemy_m_g, kEnemySlot);
