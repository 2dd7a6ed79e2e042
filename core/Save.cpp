#include "core/Save.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "core/Input.h"
#include "core/Settings.h"

HighScoreEntry HighScoreTable[3][9];
ReplaySlot ReplaySlots[5];
std::string SavePath = "global.sav";
long SaveWriteFailAfter = -1;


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
    bool U32(uint32_t& v) {
        if (left < 4) { left = 0; return false; }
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
        if (left < 1) return false;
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
        uint32_t n = static_cast<uint32_t>(s.inputs.size());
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

void ParseSave(const uint8_t* data, size_t size) {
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
    for (ReplaySlot& s : ReplaySlots) {
        uint32_t n = 0;
        if (!r.U32(n) || n == 0) continue;
        ReplayHeaderFields(r, s);
        s.inputs.clear();
        s.seeds.clear();
        // The stored count is not trusted: read only the pairs the file holds.
        for (uint32_t i = 0; i < n && r.left >= 8; ++i) {
            int32_t input = 0, seed = 0;
            r.I32(input);
            r.I32(seed);
            s.inputs.push_back(input);
            s.seeds.push_back(seed);
        }
    }
}

void LoadSave() {
    FILE* f = std::fopen(SavePath.c_str(), "rb");
    if (!f) {
        FullScreen = 0;
        for (auto& table : HighScoreTable)
            for (auto& e : table) e = HighScoreEntry{};
        return;
    }
    std::vector<uint8_t> bytes;
    uint8_t buf[65536];
    size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + got);
    std::fclose(f);
    ParseSave(bytes.data(), bytes.size());
}

int WriteSave() {
    std::vector<uint8_t> bytes = SerializeSave();
    // Write beside the file and rename over it, so that a crash or a full disk
    // in the middle never costs the scores and replays already saved.
    std::string tmp = SavePath + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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
    if (!ok || std::rename(tmp.c_str(), SavePath.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return -1;
    }
    return 0;
}
