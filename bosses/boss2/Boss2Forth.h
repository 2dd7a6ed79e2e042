// Petra's fourth attack: two options go down to the lower corners as turrets
// that throw arcs of bullets upward under gravity while she dashes about.
#pragma once

#include "bosses/boss2/Boss2.h"

class Boss2Forth : public Boss2 {
public:
    // The inner ring carries on; the turrets (4 and 5) start on the boss.
    Boss2Forth(const Boss2& previous, double x, double y);
    bool Move() override;
    void Draw() override;
    void Collide() override { CollideBy({6, true, true, false}); }

private:
    void Turrets();
    void Throw(int i, double side);
};
VELMORA_FITS_SLOT(Boss2Forth, kBossSlot);
