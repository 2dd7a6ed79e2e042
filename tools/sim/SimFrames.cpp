/*
 * Loads the input script, checks screenshot targets before a run, clears input, and produces each
 * frame's output. FrameOutput groups screenshot files by frame. BeforeUpdate turns on off-screen
 * rendering for a listed frame. SaveScreenshots turns it off, writes the picture and drops that
 * frame's entry, so AllTaken only finds frames the run never reached. Print walks one iterator
 * through the snapshot list, which relies on that list being in ascending order.
 */
#include "tools/sim/SimFrames.h"

#include <cstdio>
#include <cstring>

#include "core/FileRead.h"
#include "core/FileWrite.h"
#include "core/Input.h"
#include "platform/Platform.h"
#include "platform/TestHooks.h"
#include "tools/sim/Sim.h"
#include "tools/sim/StateDump.h"

bool LoadInputScript(const std::string& path, std::vector<InputStep>& steps, std::ostream& err) {
    if (path.empty()) return true;
    std::vector<uint8_t> bytes;
    std::string why;
    // A missing file and a refused one (too large, not a regular file) get separate messages, and
    // `why` explains the refusal.
    switch (ReadRegularFile(path, kMaxScriptBytes, bytes, why)) {
        case FileRead::Missing:
            err << "velmora-sim: cannot read input script '" << path << "': there is no such file\n";
            return false;
        case FileRead::Refused:
            err << "velmora-sim: cannot read input script '" << path << "': it " << why << '\n';
            return false;
        case FileRead::Ok:
            break;
    }
    // The view borrows `bytes` without copying, so it is only valid while `bytes` lives, which
    // covers the parse.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string error;
    if (!ParseInputScript(text, steps, error)) {
        err << "velmora-sim: " << path << ": " << error << '\n';
        return false;
    }
    return true;
}

namespace {
// Files a run reads: a screenshot never replaces one of them.
std::vector<std::string> ReadFiles(const SimOptions& o) {
    std::vector<std::string> files;
    if (!o.inputPath.empty()) files.push_back(o.inputPath);
    if (!o.savePath.empty()) files.push_back(o.savePath);
    return files;
}
}  // namespace

bool CheckScreenshotTargets(const SimOptions& o, std::ostream& err) {
    for (const auto& shot : o.screenshots) {
        std::string real, why;
        // Passing the files the run reads as the list to keep rejects a screenshot path that would
        // overwrite the script or the save file.
        if (!ResolveWriteTarget(shot.second, real, why, ReadFiles(o))) {
            err << "velmora-sim: cannot write screenshot '" << shot.second << "': " << why << '\n';
            return false;
        }
    }
    return true;
}

int64_t ScriptFrames(const std::vector<InputStep>& steps) {
    int64_t n = 0;
    // For example, steps of 10 and 5 frames give 15; past that, nothing is held.
    for (const InputStep& s : steps) n += s.frames;
    return n;
}

void ResetSimInput() {
    ResetKeyConfig();
    std::memset(Input.keys, 0, sizeof Input.keys);
    // Clearing the previous state too means the first frame sees no key as already held.
    std::memset(Input.prevKeys, 0, sizeof Input.prevKeys);
    Input.word = Input.prevWord = 0;
    HoldKeysFor(0);
}

std::string HexHash(uint64_t h) {
    char buf[17];
    // Always 16 zero-padded hex digits, for example 255 gives "00000000000000ff"; the 17th byte
    // holds the terminator.
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

FrameOutput::FrameOutput(const SimOptions& o, std::ostream& out, std::ostream& err)
    : o_(o), out_(out), err_(err), nextSnapshot_(o.snapshots.begin()) {
    // Several files may share one frame.
    for (const auto& [frame, file] : o.screenshots) shots_[frame].push_back(file);
}

void FrameOutput::BeforeUpdate(int64_t frame) {
    if (shots_.count(frame)) SetOffscreenRendering(true);
}

void FrameOutput::SaveScreenshots(int64_t frame) {
    auto shot = shots_.find(frame);
    if (shot == shots_.end()) return;
    SetOffscreenRendering(false);
    std::vector<uint8_t> png;
    // The picture is encoded once per frame; if encoding fails, every file for that frame is
    // reported with the default reason.
    const bool made = EncodeScreenPng(png);
    for (const std::string& file : shot->second) {
        std::string why = "the picture could not be made";
        FileWriteOptions keep;
        keep.keep = ReadFiles(o_);
        if (made && WriteWholeFile(file, png, why, keep)) continue;
        err_ << "velmora-sim: could not write screenshot '" << file << "': " << why << '\n';
        failed_ = true;
    }
    shots_.erase(shot);
}

bool FrameOutput::AllTaken(int64_t lastFrame) {
    // A picture asked for and never made is a failure, not a silent success.
    for (const auto& [frame, files] : shots_)
        for (const std::string& file : files)
            err_ << "velmora-sim: screenshot '" << file << "' not written: the run ended at frame " << lastFrame
                 << ", before frame " << frame << '\n';
    return shots_.empty();
}

void FrameOutput::Print(int64_t frame, const scGame& game) {
    while (nextSnapshot_ != o_.snapshots.end() && *nextSnapshot_ < frame) ++nextSnapshot_;
    // With `hashEvery` set to 100, hashes are printed at frames 100, 200 and so on.
    if (nextSnapshot_ != o_.snapshots.end() && *nextSnapshot_ == frame) WriteSnapshot(out_, frame, game);
    if (o_.hashEvery > 0 && frame % o_.hashEvery == 0)
        out_ << "{\"type\":\"hash\",\"frame\":" << frame << ",\"hash\":\"" << HexHash(StateHash(game)) << "\"}\n";
}
