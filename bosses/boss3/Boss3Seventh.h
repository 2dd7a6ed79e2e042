// The survival phase (H and EX): Petra is gone from the field. For 4800
// frames rings spawn around the heroine, fly out, stop and drift back toward
// where she was; a few bullets of the early rings can be shot down to open a
// way out. Nothing can hit the boss; only the time ends it.
#pragma once

#include "bosses/boss3/Boss3.h"

class Boss3Seventh : public Boss3 {
public:
    Boss3Seventh(double x, double y);
    bool Move() override;
    void Draw() override;         // only the timer
    void Collide() override {}    // she is absent
    bool HitTest(const CMover*) const override { return false; }
    void Inspect(Inspector& out) const override;

private:
    // A ring of n whose bullets at the four gap indices wake shootable.
    void GapRing(int n, const int (&gaps)[4], double turn, double accel);
    // A ring of m that wakes to drift back (w counts the waves).
    void Wave(int m);
    void SpinningRing();
    void Pattern();

    int32_t wave = 0;   // w
    int32_t spin = 0;   // q
    int32_t gaps[4] = {0, 0, 0, 0};
};
VELMORA_FITS_SLOT(Boss3Seventh, kBossSlot);
