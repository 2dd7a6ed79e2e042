// Stage enemies (clockwork fairies, beetles, rotor drones, the mid-boss
// lantern-owl and a side-flying bird), their effects, and the items.
#pragma once

#include "Canvas.h"

void PaintEnemy(Canvas& c, int family, int cel);
void PaintEnemyEffect(Canvas& c, int n);
void PaintItem(Canvas& c, int n);
