// The third attack: Petra stands still and sweeps rotating spokes of turning
// bullets back and forth, with charges and aimed ring bursts that grow more
// numerous as her HP falls or her time runs low.
#pragma once

#include "bosses/boss3/Boss3.h"

class Boss3Third : public Boss3Attack {
public:
    Boss3Third(double x, double y);
    bool Move() override;
    void Inspect(Inspector& out) const override;

    int Stage() const { return stage; }

private:
    void Spoke(uint32_t k);
    void Burst();

    int32_t stage = 0;          // 0 to 2, re-judged every 32 frames
    uint8_t nextCharge = 1;     // the charge effects alternate kinds 1 and 2
};
VELMORA_FITS_SLOT(Boss3Third, kBossSlot);
