// Watching a replay faster or slower. The speed only decides how often the
// window presents and how long the runner sleeps: every frame still runs its
// whole Update, drawing included, so a replay watched at any speed reaches
// the very same states. Nothing here is game state.
#pragma once

class scGame;

// Frames per presented picture: 4 or 8 fast-forward, 1 normal; -2 is half speed.
enum WatchSpeed : int { WatchHalf = -2, WatchNormal = 1, WatchFast4 = 4, WatchFast8 = 8 };

// The speed of the frame being played (WatchNormal outside a playback).
extern int WatchSpeedNow;

// The watching keys, read from the raw keyboard and pad 1: a playback
// overwrites the logical word with the recorded one. Hold Ctrl (pad: right
// shoulder) for 4x; Tab (pad: Y) toggles 8x; hold Shift (pad: left shoulder)
// for half speed.
struct WatchKeys {
    bool fast = false;
    bool toggle8 = false;   // pressed this frame
    bool slow = false;
};
WatchKeys ReadWatchKeys();

// The speed for these keys, with the 8x toggle carried in `fast8`.
int ChooseWatchSpeed(const WatchKeys& keys, bool& fast8);

// Beside the replay marker, while not at normal speed: the speed and the
// recorded frame of the total.
void DrawWatchStatus(const scGame& game);
