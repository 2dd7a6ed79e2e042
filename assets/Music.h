// The eight music tracks: composed here as note data and rendered through
// FluidSynth with a General MIDI soundfont, looping seamlessly.
#pragma once

#include <cstdint>
#include <vector>

inline constexpr int kTrackCount = 8;

// File name under sound/BGM/ for track 0..7.
const char* TrackFile(int track);
// Exact loop length in frames at kMusicSampleRate.
int64_t TrackFrames(int track);
// Interleaved stereo samples of one loop; the release and reverb tail of the
// loop's end are folded into its start so that it repeats without a seam.
std::vector<float> RenderTrack(int track);
