// The 46 sound effects, synthesised from oscillators, noise, envelopes,
// filters and a little echo. Numbered as the game plays them (1..46).
#pragma once

#include <cstdint>
#include <vector>

inline constexpr int kEffectCount = 46;

const char* EffectName(int number);
// Exact length in frames at kSeSampleRate.
int64_t EffectFrames(int number);
// Mono samples, peak-normalised, with clean starts and ends.
std::vector<float> SynthesiseEffect(int number);
