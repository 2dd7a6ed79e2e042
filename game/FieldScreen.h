// Where a playfield point draws: the field starts 230 pixels from the left
// and moves with the screen shake; the result is truncated.
#pragma once

int FieldScreenX(double fieldX);
int FieldScreenY(double fieldY);
