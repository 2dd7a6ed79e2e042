// What the runner's frame loops share: the input script, a clean input state,
// and the output after each frame (screenshots, snapshots, state hashes).
#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tools/sim/InputScript.h"

class scGame;
struct SimOptions;

// The longest input script read: 64 MiB hold a line for every frame of a run
// of a million frames even with every button on every line; a longer file is
// not a script (/dev/zero, a disk image) and must not fill the memory.
constexpr size_t kMaxScriptBytes = size_t(64) << 20;

// Reads and parses the script at `path` (an empty path: no steps). False
// with a message on `err` when it cannot be read or parsed.
bool LoadInputScript(const std::string& path, std::vector<InputStep>& steps, std::ostream& err);

// Before a run: false with a message on `err` when a --screenshot file could
// not be written (a directory, a device, no such folder, a file the run reads).
bool CheckScreenshotTargets(const SimOptions& options, std::ostream& err);
// Frames the script holds buttons for (after them nothing is held).
int64_t ScriptFrames(const std::vector<InputStep>& steps);

// No key or button held, now or before, and the default key configuration.
void ResetSimInput();

std::string HexHash(uint64_t h);

// The screenshots, snapshots and hashes the options ask for.
class FrameOutput {
public:
    FrameOutput(const SimOptions& options, std::ostream& out, std::ostream& err);
    // Before the frame's Update: renders off-screen when it is screenshotted.
    void BeforeUpdate(int64_t frame);
    // After it: saves the frame's screenshots.
    void SaveScreenshots(int64_t frame);
    // Prints the frame's snapshot and hash, for a frame of a run.
    void Print(int64_t frame, const scGame& game);
    // A screenshot could not be written (already told on `err`).
    bool Failed() const { return failed_; }
    // After the last frame: false, told on `err`, when a screenshot's frame
    // was never reached.
    bool AllTaken(int64_t lastFrame);

private:
    const SimOptions& o_;
    std::ostream& out_;
    std::ostream& err_;
    std::map<int64_t, std::vector<std::string>> shots_;
    std::vector<int64_t>::const_iterator nextSnapshot_;
    bool failed_ = false;
};
