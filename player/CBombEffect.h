// One blast of the player's bomb: an expanding circle that destroys enemy
// bullets and enemies, wears bosses down and shakes the screen. Each blast
// starts the next one 60 units higher until the chain runs out.
#pragma once

#include "effects/CEffect.h"

class CBombEffect : public CEffect {
public:
    // `param` holds the chain: how many further blasts this one will start.
    CBombEffect(int chain, double x, double y);

    bool Move() override;   // false after its 66th frame
    void Draw() override;

    int Chain() const { return param; }
    // Blast radius squared on the blast's frame c (0 on the first frame).
    static double RadiusSquared(unsigned c) { return c * 24025 / 7.29; }
};
VELMORA_FITS_SLOT(CBombEffect, kEffectSlot);
