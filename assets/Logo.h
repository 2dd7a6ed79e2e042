// The logo scene: the maker's logo, its background and the letters of
// "presented by".
#pragma once

#include "Canvas.h"

void PaintLogo(Canvas& c);
void PaintLoadBack(Canvas& c);
void PaintPresentedBy(Canvas& c);
