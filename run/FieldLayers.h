// How the playfield stacks, whatever order its objects draw in: the draws
// run in the frame's order (some draw Random or create effects), the picture
// is stacked by layer when the field is flushed, before the HUD.
#pragma once

#include "platform/Layers.h"

enum FieldLayer : int {
    LayerNow = 0,            // backdrop, bosses, ship, shots, enemies, items
    LayerUnderBullets = 1,   // enemy kill rings: wide, additive, under the bullets
    LayerBullets = 2,
    LayerEffects = 3,
    LayerHitMarker = 4,      // the ship's hit marker and focus aura, over everything
};
static_assert(LayerHitMarker < kDrawLayerCount, "every field layer is a draw layer");
