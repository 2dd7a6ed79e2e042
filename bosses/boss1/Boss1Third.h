// Boss 1's third attack: dashes from side to side, claw volleys aimed at the
// ship, and white rows that sweep the field from below and above.
#pragma once

#include "bosses/boss1/Boss1.h"

class Boss1Third : public Boss1Attack {
public:
    Boss1Third(double x, double y);
    bool Move() override;
    void Draw() override { DrawAttack(Body::A); }

private:
    void ClawVolley();
    void Row();
};
VELMORA_FITS_SLOT(Boss1Third, kBossSlot);
