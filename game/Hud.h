// The HUD over the playfield: boss HP bar and timer, side panels, gears,
// power gauge, stage name, scores, graze, power, lives, bombs, replay marker.
#pragma once

#include <cstdint>

class scGame;

void DrawHud(scGame& game);

// Small-font text at y = 20 from x: 18 pixels per character, '.' takes 10
// (drawn 4 further left), a space is skipped without advancing.
void DrawSmallString(int x, const char* text, int length);

// Alpha ramps on v between lo and hi, also used by other screens. Both return
// whether to draw; inside [lo, hi] they set the alpha blend themselves.
bool FadeInAlpha(float v, float lo, float hi);
bool FadeOutAlpha(float v, float lo, float hi);
// What those two do: -1 = do not draw, 0..255 = draw at that alpha,
// kKeepBlend = draw with the blend already in force.
constexpr int kKeepBlend = 256;
int FadeInLevel(float v, float lo, float hi);
int FadeOutLevel(float v, float lo, float hi);

// How the three HP bar textures show for the lost fraction of the boss's HP:
// for each, -1 (not drawn), an alpha, or kKeepBlend (opaque).
void HpBarTextureLevels(float lost, int levels[3]);

// Pieces of the scrolling boss HP bar: each copies `width` columns of the
// 392 x 6 texture from `srcX` to screen x `screenX` (y 11).
struct HpBarPiece {
    int srcX, width, screenX;
};
// Returns the number of pieces (0 to 2) for this frame's bar.
int HpBarPieces(int drawCount, int hp, int hpMax, HpBarPiece out[2]);

// The score as shown and recorded: the last digit is the stage-2 mark.
uint32_t ShownScore(uint32_t score, uint8_t stage2Start);

// Angle in radians of the power gauge gear.
double PowerGaugeAngle(float power);

// Text of the boss timer and its length and x ("%02d.%02d" at 352, or
// "%03d.%02d" at 334 for limits of 100 seconds or more: the last digit ends
// inside the field).
int BossTimerText(int timeLeft, int timeLimit, char out[32], int* x);
