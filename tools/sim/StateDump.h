// Reading the whole game state out of a running scene: JSON snapshots for
// people and a 64-bit hash for comparing two runs frame by frame.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "core/Task.h"

class scGame;

// The demangled class name of a pooled object ("CEnemy_s_a").
const std::string& ClassName(const CTask& task);

// FNV-1a over values only: each Int or Real adds a byte for its kind and its
// 64 bits (a real's exact bits), and the marks of a pool (by its number) and
// of an object add a byte each. Names are not hashed: renaming a field or a
// class leaves every hash alone, while a value, its kind, its order or the
// pool it lies in changes it.
class StateHasher : public Inspector {
public:
    void Int(const char* name, int64_t v) override;
    void Real(const char* name, double v) override;
    void BeginPool(int index);
    void BeginObject();
    uint64_t Value() const { return h_; }

private:
    void Bytes(const void* data, size_t n);
    void Mark(unsigned char mark);
    uint64_t h_ = 14695981039346656037ull;
};

// The state hash of the game logic after a frame, in a fixed order: the
// scene's fields, the run globals, the recordable part of the input word and
// of the previous word, every object of every pool in list order (its
// Inspect fields; an object's class shows through its fields and what they
// do next, not through its name), and both generators' states.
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
