// The first boss, Tabby: a clockwork-collared tabby cat in five poses, her
// flame aura in five leanings of three frames, and the bell she drops.
#pragma once

#include "Canvas.h"

void PaintCat(Canvas& c, int pose);            // cat_1..cat_5
void PaintCatAura(Canvas& c, int set, int frame);   // set 0 c, 1 r, 2 l, 3 rc, 4 lc
void PaintBombItem(Canvas& c);
void PaintBombItemGlow(Canvas& c);
