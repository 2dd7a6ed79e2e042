// Figures for judging the generated assets by ear and eye: loudness of the
// sound effects and music, and how well bullets stand out in a game frame.
#pragma once

#include <cstdint>
#include <string>

// Prints a table of every effect and track under dataDir (peak, RMS, the
// loudest 100 ms, dynamics over 2 s windows, share above 5 kHz) and the
// player's shot stream against the stage-1 music. Returns 0 on success.
int MeasureSounds(const std::string& dataDir);
// Plays replay slot `slot` of a save file to `frame`, saves that frame as a
// PNG and prints, per bullet class and kind, the luminance contrast of each
// bullet's core against the ring of screen just outside its picture.
// Returns 0 on success.
int MeasureContrast(const std::string& savePath, int slot, int64_t frame, const std::string& screenshotPng);
