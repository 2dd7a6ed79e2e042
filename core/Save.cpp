#include "core/Save.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/FileRead.h"
#include "core/FileWrite.h"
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
// The last write failure told, so a failing save is told once, not at every save.
std::string toldFailure;

// Keeps the file at `real` beside itself under a name nothing holds yet
// ("global.sav.bak", then ".bak.1" ...) and returns that name, or "" with
// `why`. A hard link keeps its bytes without reading them (it may be
// unreadable) and never leaves a moment without the save file.
std::string KeepAside(const std::string& real, std::string& why) {
    // However many earlier ones there are: a full set must not stop every save.
    for (long k = 0; k < 1000000; ++k) {
        std::string bak = real + ".bak";
        if (k > 0) bak.append(".").append(std::to_string(k));
        if (::link(real.c_str(), bak.c_str()) == 0) return bak;
        if (errno == EEXIST) continue;
        if (errno == ENOENT) return real;   // gone already: nothing to keep (told by returning `real`)
        // No hard links here (some file systems): move it aside.
        struct stat st {};
        if (::lstat(bak.c_str(), &st) == 0) continue;
        if (::rename(real.c_str(), bak.c_str()) == 0) return bak;
        why = "the old file could not be kept aside as '" + bak + "' (" + std::strerror(errno) + ")";
        return "";
    }
    why = "the old file could not be kept aside: every .bak name is taken";
    return "";
}

SaveLock sessionLock;
}  // namespace

SaveLoadReport LoadSave() {
    SaveLoadReport report;
    pendingBackup.clear();
    toldFailure.clear();   // a new file (or a new start): its first failure is told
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
    // Written beside the file and renamed over it, so that a crash or a full
    // disk in the middle never costs the scores and replays already saved.
    FileWriteOptions o;
    o.failAfter = SaveWriteFailAfter;
    o.beforeReplace = [](const std::string& real, std::string& why) {
        if (pendingBackup.empty()) return true;
        const std::string kept = KeepAside(real, why);
        if (kept.empty()) return false;   // not kept: not written over either
        if (kept != real) SaveNotice("kept the old '" + SavePath + "' as '" + kept + "'");
        pendingBackup.clear();
        return true;
    };
    std::string why;
    if (!WriteWholeFile(SavePath, SerializeSave(), why, o)) {
        // Guards against a save that silently never happens again.
        if (why != toldFailure) SaveNotice("could not save '" + SavePath + "': " + why);
        toldFailure = why;
        return -1;
    }
    toldFailure.clear();
    return 0;
}

SaveLoadReport BeginSaveSession(const std::string& noFolder) {
    SaveWritesOff = false;
    toldFailure.clear();
    if (!noFolder.empty()) {
        // Nowhere to keep anything: a first start that saves nothing, said once.
        SaveWritesOff = true;
        pendingBackup.clear();
        FullScreen = 0;
        for (auto& table : HighScoreTable)
            for (auto& e : table) e = HighScoreEntry{};
        SaveNotice(noFolder + "; nothing will be saved");
        return SaveLoadReport{};
    }
    // Where nothing can be written, the lock is no question: say why not instead.
    std::string real, cannotWrite;
    const bool writable = ResolveWriteTarget(SavePath, real, cannotWrite);
    const SaveLock::Result lock = writable ? sessionLock.Acquire(SavePath, false) : SaveLock::Held;
    SaveLoadReport report = LoadSave();
    if (lock == SaveLock::Busy) {
        // The other instance's later saves must not be written over.
        SaveWritesOff = true;
        SaveNotice("another Velmora is running with '" + SavePath + "' (it holds '" + SaveLockPath(SavePath) +
                   "'): this one plays without saving");
    } else if (lock == SaveLock::Unavailable) {
        // Without the lock another game could be writing the same file.
        SaveWritesOff = true;
        SaveNotice("cannot lock '" + SavePath + "' through '" + SaveLockPath(SavePath) + "': " +
                   sessionLock.Problem() + "; this one plays without saving");
    }
    if (report.kind == SaveLoadReport::Refused || report.kind == SaveLoadReport::Damaged) {
        std::string text = "'" + SavePath + "' " + report.problem + "; starting without what could not be read";
        // Promise a .bak only when a save can happen at all.
        if (!writable) text += "; it cannot be written over (" + cannotWrite + "), so nothing will be saved";
        else if (!SaveWritesOff) text += "; the file is kept as a .bak file before anything is written over it";
        SaveNotice(text);
    } else if (!writable) {
        SaveNotice("cannot save '" + SavePath + "': " + cannotWrite + "; nothing will be saved");
    }
    if (!writable) SaveWritesOff = true;
    return report;
}

void EndSaveSession() {
    sessionLock.Release();
    SaveWritesOff = false;
}
