/*
 * Maps field points to screen pixels: X gains 230, both gain the run's shake (none without
 * CurrentGame), and the int forms truncate.
 */
#include "run/FieldScreen.h"

#include "run/GameState.h"

double FieldScreenXReal(double fieldX) { return fieldX + 230 + (CurrentGame ? CurrentGame->shakeX : 0.0f); }

double FieldScreenYReal(double fieldY) { return fieldY + (CurrentGame ? CurrentGame->shakeY : 0.0f); }

int FieldScreenX(double fieldX) { return static_cast<int>(FieldScreenXReal(fieldX)); }

int FieldScreenY(double fieldY) { return static_cast<int>(FieldScreenYReal(fieldY)); }
