// The 46 sound effects, synthesised from oscillators, noise, envelopes,
// filters and a little echo. Numbered as the game plays them (1..46).
#pragma once

#include <cstdint>
#include <vector>

inline constexpr int kEffectCount = 46;

const char* EffectName(int number);
// Exact length in frames at kSeSampleRate.
int64_t EffectFrames(int number);
// How many takes of the effect there are (1 for most). Takes 2.. are the
// files "name.2.ogg", ...: the same sound struck again, a little higher or
// lower and louder or softer, which the platform plays in turn.
int EffectTakes(int number);
// Mono samples at the effect's level, with clean starts and ends.
std::vector<float> SynthesiseEffect(int number, int take = 1);
// The effect's level: the RMS of its loudest 50 ms in dBFS. Effects whose
// peak would pass -1 dBFS at that level are held at -1 dBFS peak instead.
double EffectLevelDb(int number);
// The RMS of the loudest 50 ms window of `s`, in dBFS.
double LoudestRmsDb(const std::vector<float>& s, double rate);
