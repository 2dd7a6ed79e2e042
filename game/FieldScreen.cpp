/*
 * Maps playfield coordinates to screen pixels, adding the current game's shake only when a game
 * exists.
 */
#include "game/FieldScreen.h"

#include "app/Scene.h"
#include "game/scGame.h"

int FieldScreenX(double fieldX) { return static_cast<int>(fieldX + 230 + (CurrentGame ? CurrentGame->shakeX : 0.0f)); }

int FieldScreenY(double fieldY) { return static_cast<int>(fieldY + (CurrentGame ? CurrentGame->shakeY : 0.0f)); }
