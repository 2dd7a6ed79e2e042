// Petra2, the last boss: Petra come back from beyond the fog in midnight and
// silver, a clock face behind her head; her blink frame and her own circles.
#pragma once

#include "Canvas.h"

void PaintPetra2(Canvas& c, bool blink);
// ring 1 is the inner hexagram, ring 2 the outer square; cooler and fainter
// than Petra's gold, so the gold rain she pours over them stays on top.
void PaintPetra2Circle(Canvas& c, int ring);
