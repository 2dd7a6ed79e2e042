// Where a playfield point draws: the field starts 230 pixels from the left
// and moves with the screen shake.
#pragma once

// The screen pixel, truncated.
int FieldScreenX(double fieldX);
int FieldScreenY(double fieldY);
// The same point before truncation, for draws that add to it first.
double FieldScreenXReal(double fieldX);
double FieldScreenYReal(double fieldY);
