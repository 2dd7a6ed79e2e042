// The heroine Hiyori, seen from behind as she flies up the field on
// clockwork wings, in three banking poses; and her option orb.
#pragma once

#include "Canvas.h"

void PaintHeroine(Canvas& c, int bank);   // 0 centre, 1 right, 2 left
void PaintOption(Canvas& c);
