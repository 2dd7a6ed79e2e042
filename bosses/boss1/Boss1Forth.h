// Boss 1's fourth attack (H and EX only): dashes with fans, a wind-up in the
// middle of the field, then a charge at the ship that leaves a trail of
// bullets bursting into rings, off the field and back.
#pragma once

#include "bosses/boss1/Boss1.h"

class Boss1Forth : public Boss1Attack {
public:
    Boss1Forth(double x, double y);
    bool Move() override;
    void Draw() override { DrawAttack(Body::B); }

private:
    void DashesWithFans(uint32_t r);
    void WindUp(uint32_t c, uint32_t r);
    void Charge(uint32_t c);
    void Fan();
    void Trail();
};
VELMORA_FITS_SLOT(Boss1Forth, kBossSlot);
