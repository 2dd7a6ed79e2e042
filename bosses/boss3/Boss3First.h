// The first attack: Petra hovers with short sideways dashes; columns of
// swaying bullets fall from random points above the field along a line aimed
// at the ship, each led by a mine-laying orb; rings burst from her body.
#pragma once

#include "bosses/boss3/Boss3.h"

class Boss3First : public Boss3Attack {
public:
    Boss3First(double x, double y);
    bool Move() override;
    void Inspect(Inspector& out) const override;

private:
    void Aura();
    void Column();
    void Rings();

    // The column being fired: where it starts and its line (radians).
    double columnX = 0;
    float columnAngle = 0;
};
VELMORA_FITS_SLOT(Boss3First, kBossSlot);
