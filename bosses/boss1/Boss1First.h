// Boss 1's first attack: fans of black bullets that sleep, then all wake at
// once and hop about, splitting over three generations; two dashes a cycle.
#pragma once

#include "bosses/boss1/Boss1.h"

class Boss1First : public Boss1Attack {
public:
    Boss1First(double x, double y);
    bool Move() override;
    void Draw() override { DrawAttack(Body::A); }

private:
    void Fire(uint32_t c);
    void Manoeuvre(uint32_t c);
};
VELMORA_FITS_SLOT(Boss1First, kBossSlot);
