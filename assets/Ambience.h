// Scene sound that is not music: the ending's dawn (wind with distant bells,
// a seamless stereo loop) and the morning bell rung on its last lines.
#pragma once

#include <cstdint>
#include <vector>

inline constexpr int kAmbienceCount = 2;

// File name under sound/AMB/ for ambience 0 (the dawn) and 1 (the bell).
const char* AmbienceFile(int index);
// Exact length in frames at kSeSampleRate.
int64_t AmbienceFrames(int index);
// Interleaved stereo samples; the dawn loops without a seam.
std::vector<float> RenderAmbience(int index);
