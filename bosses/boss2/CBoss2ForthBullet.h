// The lobbed bullets of Petra's fourth attack (and of the last stage of her
// sixth): thrown with a velocity, they fall back under gravity. The four
// motion fields hold vx, vy, ax, ay.
#pragma once

#include "bosses/boss2/CBoss2Bullet.h"

class CBoss2ForthBullet : public CBoss2Bullet {
public:
    // Kind 33; `variant` is the owner phase.
    CBoss2ForthBullet(double x, double y, double vx, double vy, double ax, double ay, int variant);
    bool Move() override;
};
VELMORA_FITS_SLOT(CBoss2ForthBullet, kBulletSlot);
