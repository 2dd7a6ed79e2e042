// Where a playfield point draws: the field starts 230 pixels from the left
// and moves with the screen shake. Inline: every bullet and item asks twice a
// frame.
#pragma once

#include "run/GameState.h"

// The same point before truncation, for draws that add to it first.
inline double FieldScreenXReal(double fieldX) { return fieldX + 230 + (CurrentGame ? CurrentGame->shakeX : 0.0f); }
inline double FieldScreenYReal(double fieldY) { return fieldY + (CurrentGame ? CurrentGame->shakeY : 0.0f); }

// The screen pixel, truncated.
inline int FieldScreenX(double fieldX) { return static_cast<int>(FieldScreenXReal(fieldX)); }
inline int FieldScreenY(double fieldY) { return static_cast<int>(FieldScreenYReal(fieldY)); }
