// Boss 1's second attack: fans of black bullets that stop, split twice,
// rain down and bounce back up as red bullets; three dashes a cycle, the
// last one near the ship.
#pragma once

#include "bosses/boss1/Boss1.h"

class Boss1Second : public Boss1Attack {
public:
    Boss1Second(double x, double y);
    bool Move() override;
    void Draw() override { DrawAttack(Body::B); }

private:
    void Manoeuvre(uint32_t c);
    void Fire(uint32_t c);
};
VELMORA_FITS_SLOT(Boss1Second, kBossSlot);
