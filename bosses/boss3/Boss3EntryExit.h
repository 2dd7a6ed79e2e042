// The last fight's entry and exit. Petra descends during the conversation
// before the fight; after the last attack she stays on the field, still,
// through the ending conversation, which hides and shows her through `hp`.
#pragma once

#include "bosses/boss3/Boss3.h"

class Boss3Start : public Boss3Interlude {
public:
    Boss3Start(double x, double y);
    bool Move() override;
    // The ship first, then the shots (absorbed for 1 point each).
    void Collide() override;
};
VELMORA_FITS_SLOT(Boss3Start, kBossSlot);

class Boss3End : public Boss3 {
public:
    Boss3End();
    bool Move() override;
    void Draw() override;
    void Collide() override {}   // nothing touches her any more
};
VELMORA_FITS_SLOT(Boss3End, kBossSlot);
