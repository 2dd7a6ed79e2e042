// The sprite cycles the stage enemies share, their two ways of placing a
// sprite, the hit-flash copy, and the direction from a point to the ship.
#pragma once

#include "enemies/CEnemy.h"

// Picture handles of the cycles for an enemy's `frame`.
int CycleAImage(unsigned frame);      // enemy1_1..5, 0-1-2-3-4-3-2-1, a cel per 6 frames
int CycleBImage(unsigned frame);      // enemy2_1..5, the same cycle
int CycleCImage(unsigned frame);      // enemy3_1..7, a cel per 8 frames
int CycleDImage(unsigned frame);      // enemy4_1..7, a cel per 8 frames
int SideCycleImage(unsigned frame);   // enemy5_1, 2, 3, 2, a cel per 6 frames

// Top-left corner at the enemy's screen point minus (dx, dy).
void DrawCorner(const CEnemy& e, int img, int dx = 27, int dy = 24);
// Centred on the enemy's screen point, angle 0.
void DrawCentred(const CEnemy& e, int img, double scale = 1.0, int flip = 0);
// Centred, growing in (bilinear, scale 0.03 per frame) up to frame 32, then
// at full size.
void DrawGrowingIn(const CEnemy& e, int img);

// The flash copy of a hit frame: additive 128, bilinear; afterwards nearest
// filtering and additive 255, in which the normal sprite is drawn next.
void FlashCopyBegin();
void FlashCopyEnd();
template <class F>
void DrawFlashCopy(const CEnemy& e, F&& draw) {
    if (e.hitFlash == 0) return;
    FlashCopyBegin();
    draw();
    FlashCopyEnd();
}

// Direction from (x, y) to the ship in degrees, computed in single precision.
double AimedAngle(double x, double y);
