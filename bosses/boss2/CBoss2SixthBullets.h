// The two bullet classes of Petra's sixth attack (phase 112): the slow drops
// of the launched options, and the spiral shells that burst into rings.
#pragma once

#include "bosses/boss2/CBoss2Bullet.h"

// Kind 105: waits 59 frames where it was dropped (still dangerous), then
// moves as a CBoss2Bullet.
class CBoss2SixthBullet_A : public CBoss2Bullet {
public:
    CBoss2SixthBullet_A(double x, double y, double angle, double angularVelocity, double speed, double accel);
    bool Move() override;
};
VELMORA_FITS_SLOT(CBoss2SixthBullet_A, kBulletSlot);

// Kind 2: flies straight for 39 frames and on its 40th bursts into a ring of
// kind-32 bullets. angularVelocity holds the ring's offset in degrees and
// accel the ring's bullet count.
class CBoss2SixthG : public CBoss2Bullet {
public:
    CBoss2SixthG(double x, double y, double angle, double ringOffset, double speed, double ringCount);
    bool Move() override;
};
VELMORA_FITS_SLOT(CBoss2SixthG, kBulletSlot);
