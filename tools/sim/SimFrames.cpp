#include "tools/sim/SimFrames.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "core/FileRead.h"
#include "core/Input.h"
#include "platform/Platform.h"
#include "platform/TestHooks.h"
#include "tools/sim/Sim.h"
#include "tools/sim/StateDump.h"

bool LoadInputScript(const std::string& path, std::vector<InputStep>& steps, std::ostream& err) {
    if (path.empty()) return true;
    std::vector<uint8_t> bytes;
    std::string why;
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
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string error;
    if (!ParseInputScript(text, steps, error)) {
        err << "velmora-sim: " << path << ": " << error << '\n';
        return false;
    }
    return true;
}

namespace {
// What keeps a screenshot from being written at `file`, or "".
std::string ScreenshotProblem(const std::string& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return "it is a directory";
        // A device or FIFO takes the picture without a word when it is lost.
        if (!S_ISREG(st.st_mode)) return "it is not a regular file";
        return "";
    }
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
        return "there is no folder '" + folder.string() + "'";
    return "";
}

// A PNG written whole ends with its IEND chunk; one cut short by a full disk
// does not, and the picture library does not report the failed flush.
bool EndsLikeAPng(const std::string& file) {
    static const unsigned char kEnd[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    unsigned char tail[12] = {};
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 12 &&
                    ::pread(fd, tail, sizeof tail, st.st_size - 12) == 12 && std::memcmp(tail, kEnd, 12) == 0;
    ::close(fd);
    return ok;
}
}  // namespace

bool CheckScreenshotTargets(const SimOptions& o, std::ostream& err) {
    for (const auto& shot : o.screenshots) {
        const std::string problem = ScreenshotProblem(shot.second);
        if (!problem.empty()) {
            err << "velmora-sim: cannot write screenshot '" << shot.second << "': " << problem << '\n';
            return false;
        }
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
    for (const std::string& file : shot->second) {
        if (SaveScreenPng(file.c_str()) == 0 && EndsLikeAPng(file)) continue;
        err_ << "velmora-sim: could not write screenshot '" << file << "'\n";
        failed_ = true;
    }
}

void FrameOutput::Print(int64_t frame, const scGame& game) {
    while (nextSnapshot_ != o_.snapshots.end() && *nextSnapshot_ < frame) ++nextSnapshot_;
    if (nextSnapshot_ != o_.snapshots.end() && *nextSnapshot_ == frame) WriteSnapshot(out_, frame, game);
    if (o_.hashEvery > 0 && frame % o_.hashEvery == 0)
        out_ << "{\"type\":\"hash\",\"frame\":" << frame << ",\"hash\":\"" << HexHash(StateHash(game)) << "\"}\n";
}
