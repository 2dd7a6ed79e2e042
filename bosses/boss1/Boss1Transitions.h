// Boss 1's transitions between attacks: the bar refills, shots are absorbed,
// and the cat moves to where the next attack starts.
#pragma once

#include "bosses/boss1/Boss1.h"

class Boss1FirstToSecond : public Boss1Interlude {
public:
    Boss1FirstToSecond(double x, double y);
    bool Move() override;
    void Draw() override { DrawInterlude(Body::A); }
};
VELMORA_FITS_SLOT(Boss1FirstToSecond, kBossSlot);

class Boss1SecondToThird : public Boss1Interlude {
public:
    Boss1SecondToThird(double x, double y);
    bool Move() override;
    void Draw() override { DrawInterlude(Body::B); }
};
VELMORA_FITS_SLOT(Boss1SecondToThird, kBossSlot);

class Boss1ThirdToForth : public Boss1Interlude {
public:
    Boss1ThirdToForth(double x, double y);
    bool Move() override;
    void Draw() override { DrawInterlude(Body::B); }
};
VELMORA_FITS_SLOT(Boss1ThirdToForth, kBossSlot);
