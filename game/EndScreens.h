// Pieces shared by the pause menu and the end-of-run screens (game over,
// clear, replay save, retry menu): the timer values of a choice, the fade
// that follows it, the dimming panel, the gear cursor pairs and the Esc hint.
#pragma once

#include <cstdint>

#include "core/FieldFit.h"

class scGame;

// The plate the fitted end screens sit on: the field, 6 pixels in.
constexpr int kPlateLeft = 26, kPlateRight = 434;

// After a choice the screen timer (stageFrame) jumps to one of two values and
// the screen fades out over the next 30 frames; no input is read meanwhile.
constexpr int32_t kPathA = 200000000;
constexpr int32_t kPathB = 200000100;
constexpr int32_t kChoiceFadeFrames = 30;
constexpr int32_t kPathAEnd = kPathA + kChoiceFadeFrames;
constexpr int32_t kPathBEnd = kPathB + kChoiceFadeFrames;
// The replay-save screen shows the saved row this long before its fade.
constexpr int32_t kSavedRowFrames = 60;

// Opacity factor of a screen's contents at timer t: 1 until a choice, then
// falling to 0 over the fade of path A or B.
double ChoiceFade(int32_t t);

// "ConfigBase.png" over the whole screen at the given alpha (clamped 0..255).
void DrawDim(int alpha);

// The pair of turning "gear40.png" cursors, centred on two points.
struct CursorPoints {
    int leftX, leftY, rightX, rightY;
};
// Points are layout points of the fit.
void DrawCursorPair(const CursorPoints& p, int32_t drawCount, const FieldFit& fit = kWholeScreen);
// The pair for an animated cursor (100 per item) over a menu whose items have
// these points: at rest on its item, gliding between two items while moving.
void DrawMenuCursor(int cursor, const CursorPoints* items, int itemCount, int32_t drawCount,
                    const FieldFit& fit = kWholeScreen);

// The pulsing "EscSprite.png" hint at layout point (420, 440), its alpha
// scaled by e.
void DrawEscHint(int32_t drawCount, double e, const FieldFit& fit = kWholeScreen);

// ---- Game-over and clear screens -------------------------------------------
// Everything that differs between the two; the screens share the rest.
struct ResultLook {
    const int* letters;   // the title's sheet cells
    int letterCount;
    int dimFrames;        // D: the dim reaches 100 after this many frames
    int letterX0, letterStart, letterStep, letterFadeFrames;
    int titleY0, titleRise, titleRiseFrame;   // Y0, R, U
    int scoreFrom, scoreFadeFrames, scoreSlideFrame;   // S, fade, T
    int menuFrom;         // M0
};
extern const ResultLook GameOverLook;
extern const ResultLook ClearLook;

// Draws the screen for the scene's current timer and mode (an "again" mode
// shows the intro finished and fades the whole screen in).
void DrawResultScreen(scGame& game, const ResultLook& look);
// Menu input of the two screens: from the given frame of the screen (timer
// above it) until a choice. Fire, up and down are read held, not pressed.
void ResultMenuInput(scGame& game, int32_t openFrame);

// The clear bonus for the ship's remaining lives, bombs and power at the
// run's difficulty.
double ClearBonus(int32_t lives, int32_t bombs, float power);

// The clear bonus taken apart for the clear screen: the clear itself and
// what the lives, bombs and power left over are worth at the run's
// difficulty, in whole points. The power's share is what the others leave of
// the whole bonus (the bonus sums its stock in single precision), so the
// parts always add up to the total shown.
struct ClearBonusPart {
    const char* label;
    int32_t count;    // lives, bombs or power left; 0 for the clear itself
    int64_t points;
};
constexpr int kClearBonusParts = 4;
struct ClearBonusBill {
    ClearBonusPart parts[kClearBonusParts];
    int64_t total;    // ClearBonus cut to whole points
};
ClearBonusBill ClearBonusParts(int32_t lives, int32_t bombs, float power);
// "1,234,567": points with their thousands marked.
void FormatPoints(int64_t points, char* out, int size);
// The bill under the clear screen's title while it comes in (drawing only).
void DrawClearBonus(const scGame& game, int t, double e, const FieldFit& fit);

class CMyShip;
// The score a run ends with, as the game-over or clear screen makes it on its
// first frame: a cleared run gets the clear bonus (cut to whole points and to
// 32 bits), then the last digit becomes the stage-2 mark.
uint32_t FinalScore(uint32_t score, bool cleared, const CMyShip& ship, uint8_t stage2Start);
