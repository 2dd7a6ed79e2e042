// Sheets the game cuts into equal cells: digit fonts, glyph fonts,
// difficulty labels, the letters of GAME OVER / GAME CLEAR, stage names.
#pragma once

#include "Canvas.h"

void PaintDigits(Canvas& c, bool boss);
void PaintScoreGlyphs(Canvas& c, bool small);
void PaintDifficultySheet(Canvas& c, bool small);
void PaintGameOverLetters(Canvas& c);
void PaintGameClearLetters(Canvas& c);
void PaintStageNames(Canvas& c);
