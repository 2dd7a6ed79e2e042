// Where a playback reads its frames: a replay slot of global.sav, or a
// replay file opened on the command line (PlaybackSlot = kFilePlaybackSlot).
#pragma once

#include <string>

#include "core/ReplayFile.h"

inline constexpr int kFilePlaybackSlot = 6;

// The replay file being watched; only read while PlaybackSlot is kFilePlaybackSlot.
extern ReplayFile PlaybackFile;

// The record the current playback reads, nullptr when none.
const ReplaySlot* PlaybackRecord();
// Makes `file` the playback (its difficulty, and the practice it starts
// when it is one) and returns the scene number that plays it.
int BeginFilePlayback(const ReplayFile& file);
// Frames the current playback holds (0 when none).
int PlaybackFrameCount();
// One line about a replay file for a file list: difficulty, score, length
// and what it plays ("EX  1,234,560  24:38  clear", "H  5,320  0:41  Petra 3").
std::string DescribeReplayFile(const ReplayFile& file);
