/*
 * Converts between ReplayFile and the .vrp byte layout, and reads and writes such files.
 * EncodeReplayFile lays out the header and frames little-endian and appends a CRC-32.
 * DecodeReplayFile checks size, version, checksum and every field before filling anything.
 * ReadReplayFile and WriteReplayFile wrap these around the bounded reader and the replace-whole
 * writer and add the path to each error. The start-point helpers map attack practices to numbers
 * and back, and they validate a file's start point.
 */
#include "core/ReplayFile.h"

#include <algorithm>
#include <zlib.h>

#include "core/FileRead.h"
#include "core/FileWrite.h"
#include "core/Input.h"

namespace {
constexpr uint8_t kMagic[4] = {'V', 'L', 'R', 'P'};
// The largest valid file, 48 + 8 x 4,000,000 + 4 = 32,000,052 bytes, which is also the read limit.
constexpr size_t kMaxFileSize = kReplayFileHeaderSize + 8 * size_t{kMaxReplayFileFrames} + 4;

// Least significant byte first, matching Get32.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint32_t Get32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint32_t Crc(const uint8_t* data, size_t size) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes at most a uInt per call.
    while (size > 0) {
        // Chunks of 1 GiB keep each length within uInt. crc32 continues from the previous value,
        // so the result equals a single call over all the bytes.
        const uInt chunk = size > 0x40000000u ? 0x40000000u : static_cast<uInt>(size);
        crc = crc32(crc, data, chunk);
        data += chunk;
        size -= chunk;
    }
    return static_cast<uint32_t>(crc);
}

// An attack practice names an attack the boss has on the file's difficulty.
bool KnownStart(int32_t start, int32_t difficultyCode) {
    int boss = 0, attack = 0;
    AttackOfStart(start, boss, attack);
    // Codes 1..3 become difficulties 0..2. Example: start 104 with code 1 passes AttackOfStart,
    // whose bound is boss 1's 4 attacks, but N has 3, so it is refused.
    if (boss != 0) return attack <= BossAttackCount(boss, difficultyCode - 1);
    // A start that is not an attack practice must be a stage or a whole-boss practice.
    return start == StartStage1 || start == StartStage2 || (start >= StartPracticeBoss1 && start <= StartPracticeMidBoss);
}

bool Fail(std::string& error, std::string what) {
    error = std::move(what);
    return false;
}
}  // namespace

int BossAttackCount(int boss, int difficulty) {
    if (difficulty < 0 || difficulty > 2) return 0;
    switch (boss) {
        case 1: return difficulty == 0 ? 3 : 4;
        case 2: return 6;
        case 3: return difficulty == 0 ? 7 : 8;
        default: return 0;
    }
}

// Example: boss 2, attack 3 gives 203.
int32_t StartOfAttackPractice(int boss, int attack) { return StartPracticeAttacks * boss + attack; }

void AttackOfStart(int32_t start, int& boss, int& attack) {
    boss = attack = 0;
    const int b = start / StartPracticeAttacks;
    const int a = start % StartPracticeAttacks;
    // Attacks are bounded by difficulty 1's count, the largest for each boss, so 308 is the last
    // valid start. A start of 150 (attack 50), or any start at or below 0, leaves both at zero.
    if (start <= 0 || b < 1 || b > 3 || a < 1 || a > BossAttackCount(b, 1)) return;
    boss = b;
    attack = a;
}

ReplayFile ReplayFileFromSlot(const ReplaySlot& slot) {
    ReplayFile f;
    // Only a stage2Start of exactly 1 marks a stage 2 run.
    f.start = slot.stage2Start == 1 ? StartStage2 : StartStage1;
    f.record = slot;
    return f;
}

std::vector<uint8_t> EncodeReplayFile(const ReplayFile& f) {
    const ReplaySlot& r = f.record;
    // Frames are written in pairs, so the longer of inputs and seeds is cut to the shorter one's
    // length.
    const size_t n = std::min(r.inputs.size(), r.seeds.size());
    std::vector<uint8_t> out(kMagic, kMagic + 4);
    out.reserve(kReplayFileHeaderSize + 8 * n + 4);
    Put32(out, kReplayFileVersion);
    Put32(out, static_cast<uint32_t>(f.start));
    Put32(out, static_cast<uint32_t>(r.difficultyCode));
    Put32(out, r.score);
    Put32(out, static_cast<uint32_t>(r.year));
    Put32(out, static_cast<uint32_t>(r.month));
    Put32(out, static_cast<uint32_t>(r.day));
    // Offsets 32 to 35 hold cleared, the hash flag and two zero bytes, all of which the reader
    // checks.
    out.push_back(r.cleared ? 1 : 0);
    out.push_back(f.hasFinalHash ? 1 : 0);
    out.insert(out.end(), 2, 0);
    Put32(out, static_cast<uint32_t>(n));
    // An absent hash is written as zero, because the reader refuses a nonzero hash marked absent.
    const uint64_t hash = f.hasFinalHash ? f.finalHash : 0;
    Put32(out, static_cast<uint32_t>(hash));
    Put32(out, static_cast<uint32_t>(hash >> 32));
    for (size_t i = 0; i < n; ++i) {
        Put32(out, static_cast<uint32_t>(r.inputs[i]));
        Put32(out, static_cast<uint32_t>(r.seeds[i]));
    }
    Put32(out, Crc(out.data(), out.size()));
    return out;
}

bool DecodeReplayFile(const uint8_t* data, size_t size, ReplayFile& out, std::string& error) {
    // The magic comes first, then the smallest possible header and CRC (44 bytes), before the
    // version and frame count at offsets 4 and 36 are read.
    if (size < 4 || std::equal(kMagic, kMagic + 4, data) == false)
        return Fail(error, "not a Velmora replay file (no VLRP mark at its start)");
    if (size < kReplayFileV1HeaderSize + 4) return Fail(error, "damaged replay file: cut short in its header");
    const uint32_t version = Get32(data + 4);
    if (version < 1 || version > kReplayFileVersion)
        return Fail(error, "replay file of format version " + std::to_string(version) + "; this game reads versions 1 to " +
                               std::to_string(kReplayFileVersion));
    // Version 1 has no final state hash.
    const size_t header = version == 1 ? kReplayFileV1HeaderSize : kReplayFileHeaderSize;
    if (size < header + 4) return Fail(error, "damaged replay file: cut short in its header");
    const uint32_t n = Get32(data + 36);
    if (n == 0 || n > kMaxReplayFileFrames)
        return Fail(error, "damaged replay file: " + std::to_string(n) + " frames (1 to " +
                               std::to_string(kMaxReplayFileFrames) + " allowed)");
    // Example: 2 frames need 48 + 16 + 4 = 68 bytes in version 3, and 40 + 16 + 4 = 60 in version
    // 1. One byte more or less is refused.
    const size_t expected = header + 8 * size_t{n} + 4;
    if (size != expected)
        return Fail(error, "damaged replay file: " + std::to_string(size) + " bytes where its " + std::to_string(n) +
                               " frames need " + std::to_string(expected));
    // The checksum is checked before any field value is used.
    if (Crc(data, size - 4) != Get32(data + size - 4)) return Fail(error, "damaged replay file: checksum mismatch");

    const int32_t start = static_cast<int32_t>(Get32(data + 8));
    const int32_t difficulty = static_cast<int32_t>(Get32(data + 12));
    if (difficulty < 1 || difficulty > 3)
        return Fail(error, "replay file with an unknown difficulty code " + std::to_string(difficulty));
    if (!KnownStart(start, difficulty)) return Fail(error, "replay file with an unknown start point " + std::to_string(start));
    const uint8_t hashFlag = data[33];
    // Version 1 allows only a zero hash flag.
    if (data[32] > 1 || hashFlag > (version == 1 ? 0 : 1) || data[34] || data[35])
        return Fail(error, "damaged replay file: bad flag bytes");
    // Version 1 has no hash bytes, so its hash is zero.
    const uint64_t hash = header == kReplayFileHeaderSize ? Get32(data + 40) | uint64_t{Get32(data + 44)} << 32 : 0;
    if (hashFlag == 0 && hash != 0) return Fail(error, "damaged replay file: a final state hash marked absent");

    ReplayFile f;
    f.start = start;
    ReplaySlot& r = f.record;
    r.difficultyCode = difficulty;
    r.score = Get32(data + 16);
    r.year = static_cast<int32_t>(Get32(data + 20));
    r.month = static_cast<int32_t>(Get32(data + 24));
    r.day = static_cast<int32_t>(Get32(data + 28));
    r.cleared = data[32];
    r.stage2Start = start == StartStage2 ? 1 : 0;
    // A hash of the older kind cannot be checked: the file reads without it.
    f.hasFinalHash = hashFlag == 1 && version > kReplayFileNamedHashVersion;
    f.finalHash = f.hasFinalHash ? hash : 0;
    r.inputs.resize(n);
    r.seeds.resize(n);
    for (uint32_t i = 0; i < n; ++i) {
        // Frames begin right after the header, 8 bytes each.
        const uint8_t* p = data + header + 8 * size_t{i};
        const int32_t input = static_cast<int32_t>(Get32(p));
        const int32_t seed = static_cast<int32_t>(Get32(p + 4));
        // The game records only these buttons and draws only 15-bit seeds.
        if (input & ~kRecordedButtons)
            return Fail(error, "replay file with an unrecorded button at frame " + std::to_string(i));
        if (seed < 0 || seed > 32767) return Fail(error, "replay file with a bad seed at frame " + std::to_string(i));
        r.inputs[i] = input;
        r.seeds[i] = seed;
    }
    // out is assigned only here, so every failure above leaves it as it was.
    out = std::move(f);
    return true;
}

bool ReadReplayFile(const std::string& path, ReplayFile& out, std::string& error) {
    std::vector<uint8_t> bytes;
    std::string why;
    // Bounded and non-blocking: a FIFO, a device or a huge file is refused, not waited on.
    if (ReadRegularFile(path, kMaxFileSize, bytes, why) != FileRead::Ok)
        return Fail(error, "cannot read replay file '" + path + "': it " + why);
    if (!DecodeReplayFile(bytes.data(), bytes.size(), out, error)) {
        // Puts the path in front of the decoder's message.
        error = "'" + path + "': " + error;
        return false;
    }
    return true;
}

bool WriteReplayFile(const std::string& path, const ReplayFile& file, std::string& error,
                     const std::vector<std::string>& keep) {
    // A replay with no inputs would encode zero frames, which the decoder refuses.
    if (file.record.inputs.empty()) return Fail(error, "an empty replay makes no file");
    FileWriteOptions o;
    o.keep = keep;
    std::string why;
    if (!WriteWholeFile(path, EncodeReplayFile(file), why, o))
        return Fail(error, "cannot write replay file '" + path + "': " + why);
    return true;
}
