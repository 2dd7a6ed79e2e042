// Petra, the second and third boss: her figure and blink frame, her option
// orbs, the beam, charge glows, the magic circles, lights and effects.
#pragma once

#include "Canvas.h"

void PaintPetra(Canvas& c, bool blink);
void PaintPetraOption(Canvas& c, int frame);
void PaintLaser(Canvas& c);
void PaintCharge(Canvas& c, int n);
void PaintMagicSquare(Canvas& c, int ring, int frame);
// A magic circle of any colour; strength scales every line's opacity.
void PaintMagicCircle(Canvas& c, int ring, int frame, Rgba line, double strength);
void PaintBossLight(Canvas& c, int n);
void PaintBossEffect(Canvas& c, int n);
void PaintBossBack(Canvas& c);
