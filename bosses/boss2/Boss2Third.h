// Petra's third attack, one class per difficulty: she drifts in short dashes
// near the top while her inner ring sprays, and a chain of options detaches
// one by one and snakes after the ship, each segment following the one
// before it. H and EX add aimed fans from the body.
#pragma once

#include "bosses/boss2/Boss2.h"

class Boss2Third : public Boss2 {
public:
    // The inner ring carries on; the snake waits on the boss, pointing down.
    Boss2Third(const Boss2& previous, double x, double y);
    void Draw() override;
    void Collide() override { CollideBy({10, false, true, false}); }

protected:
    // The Move of every variant; level 0, 1, 2 for N, H, EX.
    bool Play(int level);

private:
    void Drift();
    void Snake(int level);
    void RingVolley(int i);
    void Fan(int groups, double first, const double* offsets, int count);
    void Volleys(int level);
};

class Boss2Third_N : public Boss2Third {
public:
    using Boss2Third::Boss2Third;
    bool Move() override { return Play(0); }
};
VELMORA_FITS_SLOT(Boss2Third_N, kBossSlot);

class Boss2Third_H : public Boss2Third {
public:
    using Boss2Third::Boss2Third;
    bool Move() override { return Play(1); }
};
VELMORA_FITS_SLOT(Boss2Third_H, kBossSlot);

class Boss2Third_EX : public Boss2Third {
public:
    using Boss2Third::Boss2Third;
    bool Move() override { return Play(2); }
};
VELMORA_FITS_SLOT(Boss2Third_EX, kBossSlot);
