// Petra's fifth attack: planted at (0, 240), she turns her inner ring into
// four rotating beams while six outer options circle the field and fire
// inward in turn.
#pragma once

#include "bosses/boss2/Boss2.h"

class Boss2Fifth : public Boss2 {
public:
    // The inner ring carries on; the outer six start on the boss, spread
    // 60 degrees apart. Draws the turn of EX's body volleys.
    Boss2Fifth(const Boss2& previous, double x, double y);
    bool Move() override;
    void Draw() override;
    void Collide() override { CollideBy({10, true, true, false}); }

private:
    // The beams are guide lines while the outer options spread.
    bool BeamsLive() const;
    void Volleys();
};
VELMORA_FITS_SLOT(Boss2Fifth, kBossSlot);
