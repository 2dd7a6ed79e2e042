// Reading the whole game state out of a running scene: JSON snapshots for
// people and a 64-bit hash for comparing two runs frame by frame.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

class CTask;
class scGame;

// The demangled class name of a pooled object ("CEnemy_s_a").
const std::string& ClassName(const CTask& task);

// FNV-1a over the game logic's state after a frame: the scene's fields, the
// run globals, the recordable part of the input word and of the previous
// word, every task of every pool in list order (class name and Inspect
// fields, reals by their bits), and both generators' states.
// Left out: what only drives drawing and advances on pause frames too
// (drawCount, gear angles, score rate, last score, the pause cursor, the ship's drawn-frame
// count) and the replay bookkeeping (replayFrame, PlaybackSlot, the
// logs), so that a run and its replay hash alike frame by frame.
uint64_t StateHash(const scGame& game);

// One line of JSON describing the state after `frame` frames.
void WriteSnapshot(std::ostream& out, int64_t frame, const scGame& game);

// Reals in JSON: the shortest text that reads back to the same double;
// non-finite values as the strings "nan", "inf", "-inf".
std::string JsonReal(double v);
