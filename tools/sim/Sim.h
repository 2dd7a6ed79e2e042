// velmora-sim: plays runs of the game without a window, frame by frame as the
// scene runner does (minus pacing), from an input script, and prints
// snapshots, state hashes and screenshots. main() only calls SimMain.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

class scGame;

struct SimOptions {
    int difficulty = -1;             // 0 N, 1 H, 2 EX (required)
    int stage = 1;                   // 1, or 2 for a run from stage 2
    uint32_t seed = 1;               // seeds the replay-seed generator
    std::string inputPath;           // empty: nothing held
    int64_t frames = -1;             // -1: until the run ends, at most kDefaultFrameLimit
    std::vector<int64_t> snapshots;  // frames after which to print a snapshot
    int64_t hashEvery = 0;           // 0: no hashes
    std::vector<std::pair<int64_t, std::string>> screenshots;
    int64_t startFrame = 0;          // 0: the timeline starts at its frame 1
    bool invincible = false;
    bool testEnemy = false;
    std::string bot;                 // --bot NAME: an automatic player instead of the script

    // Not on the command line (tests): play back replay slot `playbackSlot - 1`
    // instead of a live run, and look at the scene after every frame.
    int playbackSlot = 0;
    std::function<void(int64_t frame, scGame& game)> afterFrame;
};

constexpr int64_t kDefaultFrameLimit = 100000;

struct SimResult {
    int64_t framesRun = 0;
    bool finished = false;           // the scene set Finished
    int nextScene = 0;
    std::vector<int32_t> inputLog, seedLog;   // the run's recording
};

// Parses the arguments after the program name ("run", options). False with
// a message on anything it does not accept.
bool ParseSimArgs(int argc, char** argv, SimOptions& options, std::string& error);

// Plays one run. Returns 0, or 2 with a message on `err` when the input
// script cannot be read or parsed.
int SimRun(const SimOptions& options, std::ostream& out, std::ostream& err, SimResult* result = nullptr);

// The whole command: 0 when it ran, 2 on bad arguments or an unreadable script.
int SimMain(int argc, char** argv, std::ostream& out, std::ostream& err);

// Headless backend, InitPlatform, sounds, music and pictures, once per process.
void SimInitPlatform();

// Holds the given logical buttons on the default keyboard keys (what
// UpdateInput will read next), pads released.
void HoldKeysFor(int buttons);

extern const char* const SimUsage;
