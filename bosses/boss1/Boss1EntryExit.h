// Boss 1's entry and exit. The entry dives in diagonally, clears the field at
// its lowest point and climbs back to where the fight begins; the exit flies
// off the top, drops a bomb item on the way and hands the stage back.
#pragma once

#include "bosses/boss1/Boss1.h"

class Boss1Start : public Boss1Interlude {
public:
    Boss1Start(double x, double y);
    bool Move() override;
    void Draw() override { DrawInterlude(Body::A); }

private:
    // Every bullet and then every enemy gives way to a puff.
    static void ClearField();
};
VELMORA_FITS_SLOT(Boss1Start, kBossSlot);

class Boss1END : public Boss1 {
public:
    Boss1END(double x, double y);
    bool Move() override;
    void Draw() override { DrawSprite(); }
    // Shots pass through; only the ship can touch the body.
    void Collide() override { TouchShip(); }
};
VELMORA_FITS_SLOT(Boss1END, kBossSlot);
