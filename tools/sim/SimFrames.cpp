#include "tools/sim/SimFrames.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "core/Input.h"
#include "platform/Platform.h"
#include "platform/TestHooks.h"
#include "tools/sim/Sim.h"
#include "tools/sim/StateDump.h"

namespace {
bool ReadFile(const std::string& path, std::string& text, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read input script '" + path + "': " + std::strerror(errno);
        return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) {
        error = "cannot read input script '" + path + "'";
        return false;
    }
    text = s.str();
    return true;
}
}  // namespace

bool LoadInputScript(const std::string& path, std::vector<InputStep>& steps, std::ostream& err) {
    if (path.empty()) return true;
    std::string text, error;
    if (!ReadFile(path, text, error) || !ParseInputScript(text, steps, error)) {
        err << "velmora-sim: " << (error.rfind("cannot", 0) == 0 ? "" : path + ": ") << error << '\n';
        return false;
    }
    return true;
}

int64_t ScriptFrames(const std::vector<InputStep>& steps) {
    int64_t n = 0;
    for (const InputStep& s : steps) n += s.frames;
    return n;
}

void ResetSimInput() {
    ResetKeyConfig();
    std::memset(Input.keys, 0, sizeof Input.keys);
    std::memset(Input.prevKeys, 0, sizeof Input.prevKeys);
    Input.word = Input.prevWord = 0;
    HoldKeysFor(0);
}

std::string HexHash(uint64_t h) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

FrameOutput::FrameOutput(const SimOptions& o, std::ostream& out, std::ostream& err)
    : o_(o), out_(out), err_(err), nextSnapshot_(o.snapshots.begin()) {
    for (const auto& [frame, file] : o.screenshots) shots_[frame].push_back(file);
}

void FrameOutput::BeforeUpdate(int64_t frame) {
    if (shots_.count(frame)) SetOffscreenRendering(true);
}

void FrameOutput::SaveScreenshots(int64_t frame) {
    auto shot = shots_.find(frame);
    if (shot == shots_.end()) return;
    SetOffscreenRendering(false);
    for (const std::string& file : shot->second)
        if (SaveScreenPng(file.c_str()) != 0) err_ << "velmora-sim: could not write screenshot '" << file << "'\n";
}

void FrameOutput::Print(int64_t frame, const scGame& game) {
    while (nextSnapshot_ != o_.snapshots.end() && *nextSnapshot_ < frame) ++nextSnapshot_;
    if (nextSnapshot_ != o_.snapshots.end() && *nextSnapshot_ == frame) WriteSnapshot(out_, frame, game);
    if (o_.hashEvery > 0 && frame % o_.hashEvery == 0)
        out_ << "{\"type\":\"hash\",\"frame\":" << frame << ",\"hash\":\"" << HexHash(StateHash(game)) << "\"}\n";
}
