#include "core/Save.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/FileRead.h"
#include "core/Input.h"
#include "core/SaveLock.h"
#include "core/Settings.h"

HighScoreEntry HighScoreTable[3][9];
ReplaySlot ReplaySlots[5];
std::string SavePath = "global.sav";
long SaveWriteFailAfter = -1;
bool SaveWritesOff = false;
std::function<void(const std::string&)> SaveNotice = [](const std::string& text) {
    std::fprintf(stderr, "velmora: %s\n", text.c_str());
};


namespace {
struct Writer {
    std::vector<uint8_t> out;
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void U8(uint8_t v) { out.push_back(v); }
};

// Reads fields in order; a field past the end of the data is not read and
// the caller's variable keeps its value.
struct Reader {
    const uint8_t* p;
    size_t left;
    bool cutShort = false;
    bool U32(uint32_t& v) {
        if (left < 4) { left = 0; cutShort = true; return false; }
        v = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
        p += 4;
        left -= 4;
        return true;
    }
    bool I32(int32_t& v) {
        uint32_t u;
        if (!U32(u)) return false;
        v = static_cast<int32_t>(u);
        return true;
    }
    bool U8(uint8_t& v) {
        if (left < 1) { cutShort = true; return false; }
        v = *p++;
        --left;
        return true;
    }
};

constexpr int kSavedButtons[3] = {IndexShot, IndexBomb, IndexSlow};

// The field lists shared by SerializeSave (io = Writer) and ParseSave
// (io = Reader), so the two can never disagree on the order.
template <class IO, class Record>
void ScoreAndDateFields(IO& io, Record& e) {
    io.U32(e.score);
    io.I32(e.year);
    io.I32(e.month);
    io.I32(e.day);
}

template <class IO, class Entry>
void HighScoreFields(IO& io, Entry& e) {
    ScoreAndDateFields(io, e);
    io.U8(e.cleared);
}

// A replay slot's header: what follows its input count when that is not 0.
template <class IO, class Slot>
void ReplayHeaderFields(IO& io, Slot& s) {
    ScoreAndDateFields(io, s);
    io.I32(s.difficultyCode);
    io.U8(s.cleared);
    io.U8(s.stage2Start);
}
}  // namespace

std::vector<uint8_t> SerializeSave() {
    Writer w;
    w.I32(FullScreen);
    for (int b : kSavedButtons) w.I32(PadBitToNumber(Input.config.padBit[b]));
    w.I32(BgmVolume);
    w.I32(SeVolume);
    w.I32(StorySeen);
    for (const auto& table : HighScoreTable)
        for (const auto& e : table) HighScoreFields(w, e);
    for (const ReplaySlot& s : ReplaySlots) {
        // Never longer than a loader accepts: a longer replay keeps its start.
        uint32_t n = static_cast<uint32_t>(std::min<size_t>(s.inputs.size(), kMaxReplayFrames));
        w.U32(n);
        if (n == 0) continue;
        ReplayHeaderFields(w, s);
        for (uint32_t i = 0; i < n; ++i) {
            w.I32(s.inputs[i]);
            w.I32(i < s.seeds.size() ? s.seeds[i] : 0);
        }
    }
    return w.out;
}

std::string ParseSave(const uint8_t* data, size_t size) {
    Reader r{data, size};
    int32_t v;
    if (r.I32(v)) FullScreen = v;
    for (int b : kSavedButtons) {
        int32_t number;
        if (r.I32(number)) AssignPadButton(number, b);
    }
    if (r.I32(v)) BgmVolume = v;
    if (r.I32(v)) SeVolume = v;
    if (r.I32(v)) StorySeen = v;
    for (auto& table : HighScoreTable)
        for (auto& e : table) HighScoreFields(r, e);
    int overlong = -1;
    for (ReplaySlot& s : ReplaySlots) {
        uint32_t n = 0;
        if (!r.U32(n) || n == 0) continue;
        // More than the game writes: its next save would cut the replay short.
        if (n > kMaxReplayFrames && overlong < 0) overlong = static_cast<int>(&s - ReplaySlots);
        ReplayHeaderFields(r, s);
        s.inputs.clear();
        s.seeds.clear();
        // The stored count is not trusted: read only the pairs the file holds.
        const size_t pairs = std::min<size_t>(n, r.left / 8);
        s.inputs.reserve(pairs);
        s.seeds.reserve(pairs);
        for (uint32_t i = 0; i < n && r.left >= 8; ++i) {
            int32_t input = 0, seed = 0;
            r.I32(input);
            r.I32(seed);
            s.inputs.push_back(input);
            s.seeds.push_back(seed);
        }
        if (s.inputs.size() < n) r.cutShort = true;
    }
    if (r.cutShort) return "is cut short at byte " + std::to_string(size);
    if (overlong >= 0)
        return "holds a replay longer than " + std::to_string(kMaxReplayFrames) + " frames in slot " +
               std::to_string(overlong);
    if (r.left > 0) return "has " + std::to_string(r.left) + " bytes after its last replay slot";
    return "";
}

namespace {
// A file LoadSave could not read whole, to be kept aside before the first
// write over it; empty when there is none.
std::string pendingBackup;

// `stem`, then "stem.1", "stem.2" ...
std::string NumberedName(const std::string& stem, int k) {
    std::string name = stem;
    if (k > 0) name.append(".").append(std::to_string(k));
    return name;
}

// Keeps the file at `path` beside itself under a name nothing holds yet
// ("global.sav.bak", then ".bak.1" ...) and returns that name, or "" when
// it cannot. A hard link keeps its bytes without reading them (it may be
// unreadable) and never leaves a moment without the save file.
std::string KeepAside(const std::string& path) {
    for (int k = 0; k < 100; ++k) {
        const std::string bak = NumberedName(path + ".bak", k);
        if (::link(path.c_str(), bak.c_str()) == 0) return bak;
        if (errno == EEXIST) continue;
        if (errno == ENOENT) return path;   // gone already: nothing to keep (told by returning `path`)
        // No hard links here (a directory, some file systems): move it aside.
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return "";
        if (::lstat(bak.c_str(), &st) == 0) continue;
        return ::rename(path.c_str(), bak.c_str()) == 0 ? bak : "";
    }
    return "";
}

// A temporary name of our own beside the save, created here: never a file or
// link someone else put there.
int OpenFreshTemp(std::string& tmp) {
    const std::string stem = SavePath + ".tmp." + std::to_string(::getpid());
    for (int k = 0; k < 100; ++k) {
        tmp = NumberedName(stem, k);
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

SaveLock sessionLock;
}  // namespace

SaveLoadReport LoadSave() {
    SaveLoadReport report;
    pendingBackup.clear();
    std::vector<uint8_t> bytes;
    // Bounded: a link to /dev/zero, a FIFO or a huge file must not hang the
    // start-up or take all memory.
    const FileRead read = ReadRegularFile(SavePath, kMaxSaveBytes, bytes, report.problem);
    if (read != FileRead::Ok) {
        FullScreen = 0;
        for (auto& table : HighScoreTable)
            for (auto& e : table) e = HighScoreEntry{};
        if (read == FileRead::Missing) return report;
        report.kind = SaveLoadReport::Refused;
        // Guards against overwriting scores and replays the game could not read.
        pendingBackup = SavePath;
        return report;
    }
    report.problem = ParseSave(bytes.data(), bytes.size());
    report.kind = report.problem.empty() ? SaveLoadReport::Read : SaveLoadReport::Damaged;
    if (!report.problem.empty()) pendingBackup = SavePath;
    return report;
}

int WriteSave() {
    if (SaveWritesOff) return -1;
    std::vector<uint8_t> bytes = SerializeSave();
    // Write beside the file and rename over it, so that a crash or a full disk
    // in the middle never costs the scores and replays already saved.
    std::string tmp;
    int fd = OpenFreshTemp(tmp);
    if (fd < 0) return -1;
    size_t done = 0;
    bool ok = true;
    while (done < bytes.size()) {
        size_t chunk = bytes.size() - done;
        if (SaveWriteFailAfter >= 0) {
            if (done >= static_cast<size_t>(SaveWriteFailAfter)) { ok = false; break; }
            chunk = std::min(chunk, static_cast<size_t>(SaveWriteFailAfter) - done);
        }
        ssize_t n = ::write(fd, bytes.data() + done, chunk);
        if (n <= 0) { ok = false; break; }
        done += static_cast<size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && !pendingBackup.empty() && pendingBackup == SavePath) {
        const std::string kept = KeepAside(SavePath);
        if (kept.empty()) ok = false;   // not kept: not written over either
        else {
            if (kept != SavePath) SaveNotice("kept the old '" + SavePath + "' as '" + kept + "'");
            pendingBackup.clear();
        }
    }
    if (!ok || std::rename(tmp.c_str(), SavePath.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return -1;
    }
    return 0;
}

SaveLoadReport BeginSaveSession() {
    SaveWritesOff = false;
    const SaveLock::Result lock = sessionLock.Acquire(SavePath, false);
    SaveLoadReport report = LoadSave();
    if (lock == SaveLock::Busy) {
        // The other instance's later saves must not be written over.
        SaveWritesOff = true;
        SaveNotice("another Velmora is running with '" + SavePath + "' (it holds '" + SaveLockPath(SavePath) +
                   "'): this one plays without saving");
    }
    if (report.kind == SaveLoadReport::Refused || report.kind == SaveLoadReport::Damaged)
        SaveNotice("'" + SavePath + "' " + report.problem + "; starting without what could not be read" +
                   (SaveWritesOff ? "" : "; the file is kept as a .bak file before anything is written over it"));
    return report;
}

void EndSaveSession() {
    sessionLock.Release();
    SaveWritesOff = false;
}
