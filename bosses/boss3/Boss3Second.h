// The second attack: Petra stands still and, every 150 frames, traces a
// pentagram of bullets aimed at the ship and two or four circles of turning
// bullets around herself; all of a cycle's bullets start together.
#pragma once

#include "bosses/boss3/Boss3.h"

class Boss3Second : public Boss3Attack {
public:
    Boss3Second(double x, double y);
    bool Move() override;

    // Where bullet n of pentagram edge e lies (single precision), for a star
    // of circumradius r around (cx, cy).
    static void PentagramPoint(double cx, double cy, double r, double spacing, int edge, int n, float& px,
                               float& py);

private:
    void Pentagram(uint32_t c);
    void Circles(uint32_t c);
};
VELMORA_FITS_SLOT(Boss3Second, kBossSlot);
