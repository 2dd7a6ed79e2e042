// Menu panels and their words: configuration, high scores, replays, the
// end-of-run menus, difficulty, dialogue window, pause, hints, story picture.
#pragma once

#include "Canvas.h"

enum class ReplayPanel { Title, Numbers };

void PaintConfigBase(Canvas& c, int part);   // 0 whole, 1 left half, 2 right half
void PaintPageArrow(Canvas& c, bool left);
void PaintConfigSprite(Canvas& c);
void PaintConfigBackHint(Canvas& c);
void PaintScoreSprite(Canvas& c);
void PaintReplaySprite(Canvas& c, ReplayPanel panel);
void PaintGameEndSprite(Canvas& c, int n);   // ReplaySprite1..5
void PaintDifficultyScreen(Canvas& c);
void PaintMessageWindow(Canvas& c);
void PaintPauseSprite(Canvas& c);
void PaintEscHint(Canvas& c);
void PaintScenarioPicture(Canvas& c);
