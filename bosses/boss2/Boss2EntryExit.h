// Petra's entry and exit. The entry descends from above the field while the
// meeting conversation runs; the exit hands over to the escape conversation
// and then gives the stage back.
#pragma once

#include "bosses/boss2/Boss2.h"

class Boss2Start : public Boss2 {
public:
    // Holds the timeline, starts her music and the meeting conversation.
    Boss2Start(double x, double y);
    bool Move() override;
    void Draw() override;
    // The hidden options sit at the start and still absorb shots.
    void Collide() override { CollideBy({10, true, false, false}); }
};
VELMORA_FITS_SLOT(Boss2Start, kBossSlot);

class Boss2END : public Boss2 {
public:
    // Starts the escape conversation.
    Boss2END(double x, double y);
    bool Move() override;
    void Draw() override { DrawBody(); }
    void Collide() override { CollideBy({10, false, false, true}); }
};
VELMORA_FITS_SLOT(Boss2END, kBossSlot);
