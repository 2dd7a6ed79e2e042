// What the first stage's sky carries over the scrolling tile: a slow far
// layer of the town glimpsed below and a quick near layer of cloud wisps
// (the outer streets until Tabby's fight, the clock district after it), a
// field of its own behind Tabby and behind Petra, and the ending's dawn.
// Drawing only: everything here reads the run and draws no Random.
#pragma once

#include <cstdint>

class scGame;

// A layer of pictures drifting down the field, placed by their index alone
// (no Random): piece k enters at the top once the layer has travelled
// k x gap pixels; some indices are left empty so the rhythm never settles.
struct DriftLayer {
    int speedTenths;   // pixels a frame, x 10
    int gap;           // pixels of travel between two pieces' entries
    int width, height;
    int variants;      // pictures in each set; at least 2, better 3 or more
    int emptyPercent;  // share of indices without a piece
    uint32_t salt;
};
struct DriftPiece {
    int variant;   // 0 .. variants - 1; two neighbouring pieces never share one
    int x, y;      // screen position of the top-left corner
};
constexpr int kMaxDriftPieces = 4;
// The pieces of the layer on the field (x 20 to 440, y 0 to 480) at draw
// count d; returns how many were written (at most kMaxDriftPieces).
int DriftPieces(const DriftLayer& layer, int32_t d, DriftPiece* out);

enum class BossField { None, Tabby, Petra };
// The field behind the fight a phase belongs to (the stage-2 fight has fog).
BossField FieldOfPhase(int32_t phaseId);
// How much of it shows: rising over the entry's first 60 frames, falling
// over the exit's; 0 outside a fight. `phaseFrame` is the phase's own clock.
double BossFieldWeight(int32_t phaseId, uint32_t phaseFrame);
// The clock district replaces the outer streets once Tabby has come.
bool DistrictReached(int32_t stageFrame, int32_t phaseId);
// The ending's dawn over the night (0..1) at a dialogue step or after it:
// it rises as the light swell ebbs, holds through the farewell and comes
// full with the morning bell.
double DawnWeight(int32_t mode, int32_t dialogueCounter);

// The layers over the scrolling tile for the run's stage and moment, at
// brightness b (0..255) like the tile.
void DrawBackdropLayers(const scGame& game, int b);
