// Petra's first attack: two counter-rotating rings of five options spray
// slow curving needles while the body fires aimed streams that grow denser
// as her hp falls.
#pragma once

#include "bosses/boss2/Boss2.h"

class Boss2First : public Boss2 {
public:
    // Takes the options' positions over from the entry, all active.
    Boss2First(const Boss2& previous, double x, double y);
    bool Move() override;
    void Draw() override;
    void Collide() override { CollideBy({10, true, true, false}); }

protected:
    void AfterHit(int32_t hpBefore) override;

private:
    void Rings(uint32_t elapsed);
    void Stream();
};
VELMORA_FITS_SLOT(Boss2First, kBossSlot);
