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
    // "run" plays a run; "play" and "verify" play replay slot `slot` of the
    // save file `savePath` back.
    std::string command = "run";
    int difficulty = -1;             // 0 N, 1 H, 2 EX (required for a run)
    int stage = 1;                   // 1, or 2 for a run from stage 2
    uint32_t seed = 1;               // seeds the replay-seed generator
    bool freshSeeds = false;         // --seed fresh: draw seeds as the live game does
    std::string inputPath;           // empty: nothing held
    int64_t frames = -1;             // -1: until the run ends, at most kDefaultFrameLimit
    std::vector<int64_t> snapshots;  // frames after which to print a snapshot
    int64_t hashEvery = 0;           // 0: no hashes
    std::vector<std::pair<int64_t, std::string>> screenshots;
    int64_t startFrame = 0;          // 0: the timeline starts at its frame 1
    bool invincible = false;
    bool testEnemy = false;
    std::string bot;                 // --bot NAME: an automatic player instead of the script
    std::string savePath;            // --save FILE: the save file of --slot
    int slot = -1;                   // --slot K (0..4): run stores its replay there; play/verify play it
    bool fromLogo = false;           // --from-logo: the whole program from the logo, in ./global.sav

    // Not on the command line (tests): play back replay slot `playbackSlot - 1`
    // instead of a live run, and look at the scene after every frame.
    int playbackSlot = 0;
    std::function<void(int64_t frame, scGame& game)> afterFrame;
    // A practice of this fight (game/Practice.h) instead of a run; a live one
    // stops once the fight is over (tools/sim/SimReplayFile.cpp).
    int practice = 0;
    int practiceAttack = 0;          // from this attack of the boss (1..), 0 for the whole fight
    // Keep the state hash after the last recorded (live) or played
    // (playback) frame in SimResult::finalHash.
    bool wantFinalHash = false;
};

constexpr int64_t kDefaultFrameLimit = 100000;

struct SimResult {
    int64_t framesRun = 0;
    bool finished = false;           // the scene set Finished
    int nextScene = 0;
    std::vector<int32_t> inputLog, seedLog;   // the run's recording
    int mode = 0;                    // the scene's mode at the end
    int32_t replayFrame = -1;        // a playback's last frame index
    uint32_t finalScore = 0;         // the score as the end-of-run screen makes it
    bool exited = false;             // --from-logo: the program ended (NextScene -1)
    uint64_t finalHash = 0;          // with wantFinalHash, once such a frame has run
    bool hasFinalHash = false;
};

// Parses the arguments after the program name ("run", options). False with
// a message on anything it does not accept.
bool ParseSimArgs(int argc, char** argv, SimOptions& options, std::string& error);

// The start of a live run or playback for the options, as SimRun makes it:
// input cleared, run globals and the seed generator set, the game scene
// created (CurrentGame).
scGame* BeginRun(const SimOptions& options);

// Plays one run. Returns 0, or 2 with a message on `err` when the input
// script cannot be read or parsed.
int SimRun(const SimOptions& options, std::ostream& out, std::ostream& err, SimResult* result = nullptr);

// Plays replay slot `slot` of `savePath` back as the title starts it (its
// difficulty, from stage 2 when it began there) until it ends. 0, or 2 with a
// message when the file has no such replay.
int SimPlay(const SimOptions& options, std::ostream& out, std::ostream& err, SimResult* result = nullptr);

// Plays the slot back and checks that it reaches its recorded end with the
// recorded score: 0 when it does, 1 when not, 2 as SimPlay.
int SimVerify(const SimOptions& options, std::ostream& out, std::ostream& err);

// --from-logo: the scene loop from the logo through the story, the title and
// whatever the input script chooses there, with the save file `SavePath` read
// at the start and written by the game's own screens. A fake clock advances
// one frame's time per frame, so the logo's loading takes no time.
int SimRunProgram(const SimOptions& options, std::ostream& out, std::ostream& err, SimResult* result = nullptr);

// The whole command: 0 when it ran, 2 on bad arguments or an unreadable script
// (verify: 1 when the replay does not verify).
int SimMain(int argc, char** argv, std::ostream& out, std::ostream& err);

// Headless backend, InitPlatform, sounds, music and pictures, once per process.
void SimInitPlatform();
// The same without its once-only guard: brings a platform that was shut down
// back up, pictures, sounds and music loaded again.
void SimStartPlatform();

// Holds the given logical buttons on the default keyboard keys (what
// UpdateInput will read next), pads released.
void HoldKeysFor(int buttons);

extern const char* const SimUsage;

// Replay files (tools/sim/SimReplayFile.cpp): export, import, play --replay,
// verify --replay and run --practice. True when the command line is one of
// these; `rc` is then its exit code.
bool SimReplayFileCommand(int argc, char** argv, std::ostream& out, std::ostream& err, int& rc);
