// Every bullet image: bright, glowing, told apart by shape family and colour,
// with dark rims so they read against the clouds and fog.
#pragma once

#include "Canvas.h"

enum class BulletSize { Tiny, Small, Medium, Large };

void PaintShot(Canvas& c, int n);
void PaintRoundBullet(Canvas& c, int n, BulletSize size);
void PaintDiamondBullet(Canvas& c, int n);
void PaintTinyStarBullet(Canvas& c, int n);
void PaintTinyRingBullet(Canvas& c, int n);
void PaintRiceBullet(Canvas& c, int n, bool large);
void PaintSpinBullet(Canvas& c, int n);
void PaintGlowBullet(Canvas& c, int set, int frame);
void PaintDropBullet(Canvas& c, int n);
void PaintGrenade(Canvas& c, int n);
void PaintBulletFlash(Canvas& c);
void PaintBigBullet(Canvas& c, int n);
void PaintShurikenBullet(Canvas& c, int n);
// The colour of bullet n (1-based) of a family.
Rgba BulletColour(int n);
