// Seeking while watching a replay: pause, step a frame, jump 10 s back or
// forward, jump to the next or previous boss attack. A jump forward plays
// the frames between headless; a jump back plays the replay again from its
// start up to the frame. Headless frames run whole, drawing included, with
// only the drawing output and the sound effects off, so a jump reaches the
// very state the frames would have reached on screen. Nothing here is game
// state.
#pragma once

#include <cstdint>
#include <set>

class scGame;

struct WatchSeek {
    bool paused = false;
    bool seeking = false;          // headless frames are being played
    // A jump for the app to carry out: up to frame `target`, or up to the
    // start of the next attack.
    bool pending = false;
    int32_t target = -1;
    bool nextAttack = false;
    // Frames on which a boss attack began, as far as this replay was played.
    std::set<int32_t> attackStarts;
    int32_t lastPhase = 0;
};
extern WatchSeek Seek;

// Frames of a 10-second jump.
inline constexpr int32_t kSeekStep = 600;

// What the keys ask for this frame. Keyboard: P or Q pause / go on, period
// one frame on while paused, Left / Right 10 s, Page Up / Page Down the
// previous / next attack.
struct SeekKeys {
    bool pause = false, step = false, back = false, forward = false, previousAttack = false, nextAttack = false;
};
SeekKeys ReadSeekKeys();

// The frame a jump to the previous attack lands on from `frame`: the start
// of the current attack, or of the one before when the current one began
// less than two seconds ago; 0 when none.
int32_t PreviousAttackTarget(const std::set<int32_t>& starts, int32_t frame);

// Forgets everything of the last watched replay.
void ResetWatchSeek();

// Carries out a pending jump on `game` (a playback). Returns the frames
// played headless.
int CarryOutSeek(scGame& game);
