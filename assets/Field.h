// The playfield's backdrop: the scrolling background, six fog layers (all
// tiling top to bottom), the falling petals and the slow-time overlay.
#pragma once

#include "Canvas.h"

void PaintBackground(Canvas& c);
void PaintFog(Canvas& c, int layer);
void PaintBackEffect(Canvas& c);
void PaintSlowEffect(Canvas& c);
