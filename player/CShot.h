// The player's shot: a straight projectile at 15 units per frame. Enemies and
// bosses find shots touching them in their own Move and consume them.
#pragma once

#include <cstdint>

#include "core/Task.h"
#include "run/Pools.h"

class CShot : public CMover {
    VELMORA_TASK_FAMILY(ShotPool)
public:
    int32_t damage = 1;
    double vx = 0, vy = 0;
    double heading = 0;   // degrees (90 = straight down), kept for drawing

    CShot(double x, double y, double heading);

    bool Move() override;   // false once the shot has left the field
    void Draw() override;
    void Inspect(Inspector& out) const override;
};
VELMORA_FITS_SLOT(CShot, kShotSlot);
