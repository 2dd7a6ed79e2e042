// The pieces laid over the first stage's sky: what drifts past far below
// (the lamplit town, later the clock district) and the near wisps of cloud,
// the fields behind the two first fights, and the dawn of the ending.
#pragma once

#include "Canvas.h"

// A patch of the town seen far below through the haze, feathered to nothing
// at its edges. Variants 1-4 are the outer streets, 5-8 the clock district.
void PaintFarPiece(Canvas& c, int variant);
// A wisp of near cloud, translucent: 1-3 moonlit, 4-6 lit from below by
// the lanterns of the clock district.
void PaintNearWisp(Canvas& c, int variant);
// Translucent, and only as big as their shapes (what a fight's densest
// frames can spare): a great cat-clock dial under Tabby, and Petra's orbits
// of frozen midnights under her.
void PaintTabbyField(Canvas& c);
void PaintPetraField(Canvas& c);
// The dawn sky, opaque and tiling top to bottom like the night it replaces,
// and the sunrise glow laid still over the top of the field.
void PaintDawn(Canvas& c);
void PaintDawnGlow(Canvas& c);
