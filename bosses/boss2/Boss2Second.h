// Petra's second attack: an inner ring of four options shoots orbs that
// burst into rings of bullets when they touch one of the outer six.
#pragma once

#include "bosses/boss2/Boss2.h"

class Boss2Second : public Boss2 {
public:
    // Starts the options afresh on the boss, both rings spread out.
    Boss2Second(double x, double y);
    bool Move() override;
    void Draw() override;
    void Collide() override { CollideBy({10, true, true, false}); }

private:
    void Rings();
    void Orbs();
    void Bursts();
};
VELMORA_FITS_SLOT(Boss2Second, kBossSlot);
