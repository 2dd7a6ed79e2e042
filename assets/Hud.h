// The HUD: the frames and panel around the field, the life and bomb icons,
// the boss HP bar textures and its frame.
#pragma once

#include "Canvas.h"

void PaintBankLeft(Canvas& c);
void PaintBankRightFront(Canvas& c);
void PaintBankRightBack(Canvas& c);
void PaintBombIcon(Canvas& c);
void PaintLifeIcon(Canvas& c);
void PaintHpBar(Canvas& c, int stage);
void PaintHpBarFrame(Canvas& c);
// Shared small drawings (also used by items and the bomb item).
void DrawBombShape(cairo_t* cr, double cx, double cy, double r);
void DrawWingedHeart(cairo_t* cr, double cx, double cy, double s);
