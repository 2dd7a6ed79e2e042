// The title screen: background and glows, the game's title, the menu words
// with their board and cursor.
#pragma once

#include "Canvas.h"

void PaintTitleMenu(Canvas& c);
void PaintSpriteBoard(Canvas& c);
void PaintStar(Canvas& c);
void PaintMenuCursor(Canvas& c, int frame);
void PaintTitleBack(Canvas& c);
void PaintTitleGlow(Canvas& c, int which);
void PaintTitleLogo(Canvas& c);
// Night sky with clockwork towers, shared by the title and the story picture.
void PaintSkyline(cairo_t* cr, int w, int h, uint32_t seed, double dusk);
