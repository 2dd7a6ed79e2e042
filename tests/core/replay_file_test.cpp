// Replay files: the stored layout, and a loader that refuses every damaged
// or foreign file without taking anything from it.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/ReplayFile.h"

namespace {

// stage2Start follows the start point. Inputs alternate 0x0021 and 0x0410, and seeds count down
// from 32767.
ReplayFile Sample(int32_t start = StartStage1, size_t frames = 3) {
    ReplayFile f;
    f.start = start;
    ReplaySlot& r = f.record;
    r.score = 123450;
    r.year = 2026;
    r.month = 12;
    r.day = 13;
    r.difficultyCode = 2;
    r.cleared = 1;
    r.stage2Start = start == StartStage2 ? 1 : 0;
    for (size_t i = 0; i < frames; ++i) {
        r.inputs.push_back(static_cast<int32_t>(i % 2 ? 0x0410 : 0x0021));
        r.seeds.push_back(static_cast<int32_t>(32767 - i));
    }
    return f;
}

// Reads four bytes as a little-endian 32-bit value.
uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

// Writes v little-endian into four existing bytes.
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A change that keeps the checksum right: the loader must find it by itself.
void Reseal(std::vector<uint8_t>& b) {
    // Stores the CRC-32 of everything before the last four bytes in those bytes, as the encoder
    // does. An edited file therefore gets past the checksum to the check under test.
    Put32(b, b.size() - 4, static_cast<uint32_t>(crc32(0L, b.data(), static_cast<uInt>(b.size() - 4))));
}

// Compares every stored field except the final hash and its flag.
bool SameRecord(const ReplayFile& a, const ReplayFile& b) {
    const ReplaySlot &x = a.record, &y = b.record;
    return a.start == b.start && x.score == y.score && x.year == y.year && x.month == y.month && x.day == y.day &&
           x.difficultyCode == y.difficultyCode && x.cleared == y.cleared && x.stage2Start == y.stage2Start &&
           x.inputs == y.inputs && x.seeds == y.seeds;
}

}  // namespace

// Two frames make a 48-byte header, 8 bytes per frame and a 4-byte checksum: 68 bytes in all.
TEST(ReplayFile, LayoutIsTheDocumentedOne) {
    ReplayFile f = Sample(StartStage2, 2);
    f.hasFinalHash = true;
    f.finalHash = 0x0123456789abcdefull;
    const std::vector<uint8_t> b = EncodeReplayFile(f);
    ASSERT_EQ(b.size(), 48u + 2 * 8 + 4);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "VLRP");
    EXPECT_EQ(Get32(b, 4), 3u);
    EXPECT_EQ(Get32(b, 8), uint32_t(StartStage2));
    EXPECT_EQ(Get32(b, 12), 2u);
    EXPECT_EQ(Get32(b, 16), 123450u);
    EXPECT_EQ(Get32(b, 20), 2026u);
    EXPECT_EQ(Get32(b, 24), 12u);
    EXPECT_EQ(Get32(b, 28), 13u);
    // Byte 32 is the cleared flag and byte 33 the hash flag. The frame count follows at offset 36.
    EXPECT_EQ(b[32], 1);
    EXPECT_EQ(b[33], 1);                // the hash is there
    EXPECT_EQ(Get32(b, 36), 2u);
    EXPECT_EQ(Get32(b, 40), 0x89abcdefu);   // the hash, low word first
    EXPECT_EQ(Get32(b, 44), 0x01234567u);
    EXPECT_EQ(Get32(b, 48), 0x0021u);   // frame 0: input, then seed
    EXPECT_EQ(Get32(b, 52), 32767u);
    EXPECT_EQ(Get32(b, 56), 0x0410u);
    EXPECT_EQ(Get32(b, b.size() - 4), static_cast<uint32_t>(crc32(0L, b.data(), static_cast<uInt>(b.size() - 4))));

    ReplayFile back;
    std::string error;
    ASSERT_TRUE(DecodeReplayFile(b.data(), b.size(), back, error)) << error;
    EXPECT_TRUE(back.hasFinalHash);
    EXPECT_EQ(back.finalHash, f.finalHash);
}

// Files written before the final state hash: 40 bytes of header, the flag
// byte zero. They read as before, without a hash.
TEST(ReplayFile, VersionOneFilesStillRead) {
    // Turns a version 3 encoding into version 1: it drops the eight hash bytes at 40 to 47, writes
    // version 1, clears the hash flag and reseals.
    ReplayFile f = Sample(StartPracticeBoss2, 4);
    f.hasFinalHash = true;
    f.finalHash = 77;
    std::vector<uint8_t> v1 = EncodeReplayFile(f);
    v1.erase(v1.begin() + 40, v1.begin() + 48);
    Put32(v1, 4, 1);
    v1[33] = 0;
    Reseal(v1);
    ReplayFile back;
    std::string error;
    ASSERT_TRUE(DecodeReplayFile(v1.data(), v1.size(), back, error)) << error;
    EXPECT_TRUE(SameRecord(back, f));
    EXPECT_FALSE(back.hasFinalHash);

    // A version 1 file has no hash to mark.
    v1[33] = 1;
    // The resealed checksum ensures that the flag check alone refuses this file.
    Reseal(v1);
    EXPECT_FALSE(DecodeReplayFile(v1.data(), v1.size(), back, error));
    EXPECT_NE(error.find("flag"), std::string::npos) << error;
}

// Version 2 files carry a final hash of the earlier kind, which hashed
// names; the runner cannot compute it any more, so the file reads as it
// was without it (verified by its score alone) instead of failing every
// check. The same bytes as version 3 keep the hash.
TEST(ReplayFile, VersionTwoFilesReadWithoutTheirHash) {
    // The same bytes are stamped as version 2 and then as version 3, with a reseal after each
    // rewrite.
    ReplayFile f = Sample(StartStage1, 3);
    f.hasFinalHash = true;
    f.finalHash = 0xfeedull;
    std::vector<uint8_t> b = EncodeReplayFile(f);
    struct Case {
        uint32_t version;
        bool hashKept;
    };
    for (const Case c : {Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE(c.version);
        Put32(b, 4, c.version);
        Reseal(b);
        ReplayFile back;
        std::string error;
        ASSERT_TRUE(DecodeReplayFile(b.data(), b.size(), back, error)) << error;
        EXPECT_TRUE(SameRecord(back, f));
        EXPECT_EQ(back.hasFinalHash, c.hashKept);
        EXPECT_EQ(back.finalHash, c.hashKept ? f.finalHash : 0u);
    }
}

TEST(ReplayFile, EveryStartPointReadsBackAsWritten) {
    // Sample is on H, where boss 1 has four attacks and boss 3 eight.
    for (int32_t start : std::initializer_list<int32_t>{StartStage1, StartStage2, StartPracticeBoss1, StartPracticeBoss2,
                                                        StartPracticeBoss3, StartPracticeMidBoss, 101, 104, 203, 206,
                                                        301, 308}) {
        SCOPED_TRACE(start);
        const ReplayFile f = Sample(start, 5);
        const std::vector<uint8_t> bytes = EncodeReplayFile(f);
        ReplayFile back;
        std::string error;
        ASSERT_TRUE(DecodeReplayFile(bytes.data(), bytes.size(), back, error)) << error;
        EXPECT_TRUE(SameRecord(f, back));
        // Start points from StartPracticeBoss1 up count as practice.
        EXPECT_EQ(back.IsPractice(), start >= StartPracticeBoss1);
    }
}

// The start point names the boss in its hundreds and the attack in its last digits. It must name
// an attack that exists on the file's difficulty.
TEST(ReplayFile, AttackStartPointsNameAnAttackOfTheirDifficulty) {
    struct Case {
        int32_t start;
        int32_t difficultyCode;
        bool reads;
    };
    const Case cases[] = {
        {104, 1, false},   // boss 1 has three attacks on N
        {103, 1, true},  {104, 3, true},  {206, 1, true},  {207, 2, false},
        {307, 1, true},    // boss 3 on N: seven (no survival phase)
        {308, 1, false}, {308, 3, true},  {100, 2, false}, {109, 2, false},
        {400, 2, false}, {401, 2, false}, {15, 2, false},  {-101, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        ReplayFile f = Sample(StartStage1, 2);
        f.start = c.start;
        f.record.difficultyCode = c.difficultyCode;
        const std::vector<uint8_t> bytes = EncodeReplayFile(f);
        // Preset to a different sample, so that a refused decode can be seen to leave it
        // unchanged.
        ReplayFile back = Sample(StartStage2, 1);
        std::string error;
        EXPECT_EQ(DecodeReplayFile(bytes.data(), bytes.size(), back, error), c.reads) << error;
        if (c.reads) {
            EXPECT_TRUE(back.IsPractice());
            int boss = 0, attack = 0;
            AttackOfStart(back.start, boss, attack);
            // A readable attack start survives the round trip through AttackOfStart and
            // StartOfAttackPractice.
            EXPECT_EQ(StartOfAttackPractice(boss, attack), c.start);
        } else {
            EXPECT_NE(error.find("start point"), std::string::npos) << error;
            EXPECT_EQ(back.start, StartStage2) << "a refused file takes nothing";
        }
    }
}

// A slot's stage2Start alone decides whether the exported file starts at stage 1 or stage 2.
TEST(ReplayFile, SlotExportKeepsTheSlotAndItsStage) {
    ReplaySlot slot = Sample(StartStage2).record;
    const ReplayFile f = ReplayFileFromSlot(slot);
    EXPECT_EQ(f.start, StartStage2);
    slot.stage2Start = 0;
    EXPECT_EQ(ReplayFileFromSlot(slot).start, StartStage1);
}

TEST(ReplayFile, DamagedAndForeignFilesAreRefusedAndTakeNothing) {
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
        const char* message;   // part of the error
    };
    // Each damage hits a fresh three-frame encoding. Edits other than bit flips are resealed so
    // the checksum does not catch them first. Offset 52 is frame 0's seed, 56 is frame 1's input,
    // and 41 lies in the hash bytes of a file with no hash.
    const Case cases[] = {
        {"empty", [](auto& b) { b.clear(); }, "not a Velmora replay"},
        {"foreign magic", [](auto& b) { b[0] = 'P'; }, "not a Velmora replay"},
        {"a save file", [](auto& b) { b.assign(487 + 20, 0); }, "not a Velmora replay"},
        {"newer version", [](auto& b) { Put32(b, 4, 4); Reseal(b); }, "version 4"},
        {"version 0", [](auto& b) { Put32(b, 4, 0); Reseal(b); }, "version 0"},
        {"cut in the header", [](auto& b) { b.resize(30); }, "cut short"},
        {"cut in the frames", [](auto& b) { b.resize(b.size() - 5); }, "bytes where"},
        {"a byte too many", [](auto& b) { b.push_back(0); }, "bytes where"},
        {"no frames", [](auto& b) { Put32(b, 36, 0); Reseal(b); }, "0 frames"},
        {"too many frames", [](auto& b) { Put32(b, 36, kMaxReplayFileFrames + 1); Reseal(b); }, "frames"},
        {"count beyond the data", [](auto& b) { Put32(b, 36, 4); Reseal(b); }, "bytes where"},
        {"flipped bit", [](auto& b) { b[53] ^= 0x10; }, "checksum"},
        {"flipped checksum", [](auto& b) { b.back() ^= 1; }, "checksum"},
        {"unknown start", [](auto& b) { Put32(b, 8, 3); Reseal(b); }, "start point"},
        {"empty-slot difficulty", [](auto& b) { Put32(b, 12, 0); Reseal(b); }, "difficulty"},
        {"cleared flag 2", [](auto& b) { b[32] = 2; Reseal(b); }, "flag"},
        {"padding set", [](auto& b) { b[34] = 1; Reseal(b); }, "flag"},
        {"hash flag 2", [](auto& b) { b[33] = 2; Reseal(b); }, "flag"},
        {"hash marked absent", [](auto& b) { b[41] = 1; Reseal(b); }, "marked absent"},
        {"pause button recorded", [](auto& b) { Put32(b, 56, 0x2000); Reseal(b); }, "unrecorded button at frame 1"},
        {"seed beyond 15 bits", [](auto& b) { Put32(b, 52, 32768); Reseal(b); }, "bad seed at frame 0"},
    };
    const ReplayFile kept = Sample(StartPracticeMidBoss, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = EncodeReplayFile(Sample(StartStage1, 3));
        c.damage(bytes);
        // Every refused file must leave this copy exactly as it was.
        ReplayFile out = kept;
        std::string error;
        EXPECT_FALSE(DecodeReplayFile(bytes.data(), bytes.size(), out, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_TRUE(SameRecord(out, kept)) << "a refused file changed the record";
    }
}

// Each process gets its own temporary directory, removed after every test.
class ReplayFileOnDisk : public ::testing::Test {
protected:
    std::filesystem::path dir;
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("velmora-vrp-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(ReplayFileOnDisk, WritesAndReadsBackWithoutLeavingATemporary) {
    const std::string path = (dir / "run.vrp").string();
    std::string error;
    // Writing goes through path + ".tmp", which must be gone once the write succeeds.
    ASSERT_TRUE(WriteReplayFile(path, Sample(StartPracticeBoss1, 100), error)) << error;
    ReplayFile back;
    ASSERT_TRUE(ReadReplayFile(path, back, error)) << error;
    EXPECT_TRUE(SameRecord(back, Sample(StartPracticeBoss1, 100)));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    EXPECT_FALSE(WriteReplayFile((dir / "none" / "x.vrp").string(), Sample(), error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
    // A zero-frame file is refused and not created.
    EXPECT_FALSE(WriteReplayFile((dir / "empty.vrp").string(), Sample(StartStage1, 0), error));
    EXPECT_FALSE(std::filesystem::exists(dir / "empty.vrp"));
}

TEST_F(ReplayFileOnDisk, ReaderStopsAtTheLargestPossibleFile) {
    // Beyond the largest valid file the reader gives up without reading on.
    const std::string path = (dir / "huge.vrp").string();
    {
        std::ofstream out(path, std::ios::binary);
        const std::vector<uint8_t> head = EncodeReplayFile(Sample());
        out.write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(head.size()));
    }
    // The largest valid file is the header, 8 bytes per frame for the frame limit, and 4 checksum
    // bytes. Adding 5 makes this file one byte too large.
    std::filesystem::resize_file(path, kReplayFileHeaderSize + 8ull * kMaxReplayFileFrames + 5);
    ReplayFile out = Sample(StartStage2, 1);
    std::string error;
    EXPECT_FALSE(ReadReplayFile(path, out, error));
    EXPECT_NE(error.find("it is larger than"), std::string::npos) << error;
    EXPECT_EQ(out.start, StartStage2);
    // The error for a missing file quotes its path.
    EXPECT_FALSE(ReadReplayFile((dir / "missing.vrp").string(), out, error));
    EXPECT_NE(error.find("cannot read replay file '" + (dir / "missing.vrp").string() + "': it does not exist"),
              std::string::npos)
        << error;
}
