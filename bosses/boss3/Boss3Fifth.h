// The fifth attack: Petra drifts sideways in short dashes while rows of 23
// bomblets appear along the top of the field, hang still, then all fall
// together; three of every row are tough and burst into shards when shot
// open. A faint sprite rises from the bottom of the screen every frame.
#pragma once

#include "bosses/boss3/Boss3.h"

class Boss3Fifth : public Boss3Attack {
public:
    Boss3Fifth(double x, double y);
    bool Move() override;
    void Inspect(Inspector& out) const override;

    // The variant of the row's bomblet on cycle frame c, with `tough` the
    // tough ones chosen so far in the row (raised when this one is tough).
    static int ChooseVariant(uint32_t c, int32_t& tough);

private:
    void Rows();

    int32_t rowCount = 0;   // bomblets laid in this row
    double rowBase = 0;     // playfield x of the row's first bomblet, + 230
    double rowTilt = 0;     // radians
};
VELMORA_FITS_SLOT(Boss3Fifth, kBossSlot);
