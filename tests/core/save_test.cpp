#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/Input.h"
#include "core/Save.h"
#include "core/Settings.h"

namespace fs = std::filesystem;

namespace {
struct SaveFixture : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("velmora-save-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        SavePath = (dir / "global.sav").string();
        SaveWriteFailAfter = -1;
        Defaults();
    }
    void TearDown() override {
        SavePath = "global.sav";
        SaveWriteFailAfter = -1;
        Defaults();
        fs::remove_all(dir);
    }
    static void Defaults() {
        BgmVolume = 30;
        SeVolume = 40;
        FullScreen = 0;
        StorySeen = 0;
        ResetKeyConfig();
        for (auto& t : HighScoreTable)
            for (auto& e : t) e = HighScoreEntry{};
        for (auto& s : ReplaySlots) s = ReplaySlot{};
    }
    std::vector<uint8_t> FileBytes() {
        std::ifstream in(SavePath, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void WriteBytes(const std::vector<uint8_t>& b) {
        std::ofstream out(SavePath, std::ios::binary);
        out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    static void FillReplay(ReplaySlot& s, int frames, uint32_t score) {
        s.score = score;
        s.year = 2026;
        s.month = 12;
        s.day = 13;
        s.difficultyCode = 3;
        s.cleared = 1;
        s.stage2Start = 1;
        for (int i = 0; i < frames; ++i) {
            s.inputs.push_back(i & 0x43F);
            s.seeds.push_back((i * 7919) & 0x7FFF);
        }
    }
};
}  // namespace

TEST_F(SaveFixture, FirstStartWithoutAFileKeepsTheDefaults) {
    FullScreen = 1;
    HighScoreTable[1][3].score = 99;
    LoadSave();
    EXPECT_EQ(0, FullScreen);
    EXPECT_EQ(30, BgmVolume);
    EXPECT_EQ(40, SeVolume);
    EXPECT_EQ(0, StorySeen);
    EXPECT_EQ(0u, HighScoreTable[1][3].score);
    EXPECT_EQ(0x0010, Input.config.padBit[IndexShot]);
    EXPECT_TRUE(ReplaySlots[0].Empty());
}

TEST_F(SaveFixture, LayoutOfAnEmptyFileAndTheSlotSizes) {
    ASSERT_EQ(0, WriteSave());
    auto b = FileBytes();
    ASSERT_EQ(487u + 5 * 4, b.size());
    EXPECT_EQ(4, b[4]);    // shot on pad button 4
    EXPECT_EQ(5, b[8]);    // bomb
    EXPECT_EQ(11, b[12]);  // slow
    EXPECT_EQ(30, b[16]);
    EXPECT_EQ(40, b[20]);

    // Slot 2 empty and slot 3 with 5000 frames: 4 bytes, then 26 + 40000.
    FillReplay(ReplaySlots[3], 5000, 1234567);
    ASSERT_EQ(0, WriteSave());
    EXPECT_EQ(487u + 4 + 4 + 4 + (26 + 40000) + 4, FileBytes().size());
}

TEST_F(SaveFixture, RoundTripIsByteForByte) {
    FullScreen = 1;
    BgmVolume = 77;
    SeVolume = 0;
    StorySeen = 1;
    AssignPadButton(9, IndexShot);
    HighScoreTable[0][0] = {123451, 2026, 12, 13, 1};
    HighScoreTable[2][8] = {4000000000u, 1999, 1, 31, 0};
    FillReplay(ReplaySlots[1], 3, 10);
    FillReplay(ReplaySlots[4], 100, 4294967295u);
    ASSERT_EQ(0, WriteSave());
    auto first = FileBytes();

    Defaults();
    LoadSave();
    EXPECT_EQ(1, FullScreen);
    EXPECT_EQ(77, BgmVolume);
    EXPECT_EQ(0x0200, Input.config.padBit[IndexShot]);
    EXPECT_EQ(4000000000u, HighScoreTable[2][8].score);
    EXPECT_EQ(100u, ReplaySlots[4].inputs.size());
    EXPECT_EQ(ReplaySlots[4].seeds[99], (99 * 7919) & 0x7FFF);
    ASSERT_EQ(0, WriteSave());
    EXPECT_EQ(first, FileBytes());
}

TEST_F(SaveFixture, ShortAndDamagedFilesReadWhatTheyHold) {
    FillReplay(ReplaySlots[0], 10, 5);
    BgmVolume = 55;
    ASSERT_EQ(0, WriteSave());
    auto full = FileBytes();

    struct Case { size_t keep; int bgm; size_t frames; };
    const Case cases[] = {
        {0, 30, 0},                 // empty file: every field keeps its value
        {18, 30, 0},                // cut inside BgmVolume
        {20, 55, 0},
        {487 + 4 + 26 + 8 * 4 + 3, 55, 4},   // cut inside the fifth frame record
        {full.size(), 55, 10},
    };
    for (const Case& c : cases) {
        Defaults();
        WriteBytes(std::vector<uint8_t>(full.begin(), full.begin() + static_cast<long>(c.keep)));
        LoadSave();
        EXPECT_EQ(c.bgm, BgmVolume) << c.keep;
        EXPECT_EQ(c.frames, ReplaySlots[0].inputs.size()) << c.keep;
        EXPECT_EQ(ReplaySlots[0].inputs.size(), ReplaySlots[0].seeds.size());
    }

    // A hostile frame count must not make the reader allocate by it.
    std::vector<uint8_t> hostile(full.begin(), full.begin() + 487);
    for (uint8_t v : {0xFF, 0xFF, 0xFF, 0xFF}) hostile.push_back(v);
    hostile.resize(hostile.size() + 22 + 16, 0);
    Defaults();
    WriteBytes(hostile);
    LoadSave();
    EXPECT_EQ(2u, ReplaySlots[0].inputs.size());
}

TEST_F(SaveFixture, OutOfRangePadNumberBindsButton0x10) {
    ASSERT_EQ(0, WriteSave());
    auto b = FileBytes();
    b[8] = 0xFF; b[9] = 0xFF; b[10] = 0xFF; b[11] = 0xFF;   // bomb = -1
    WriteBytes(b);
    LoadSave();
    EXPECT_EQ(0x0010, Input.config.padBit[IndexBomb]);
    EXPECT_EQ(0x0020, Input.config.padBit[IndexShot]);    // swapped away
}

TEST_F(SaveFixture, InterruptedWriteLeavesThePreviousFileWhole) {
    FillReplay(ReplaySlots[2], 50, 77);
    ASSERT_EQ(0, WriteSave());
    auto before = FileBytes();
    FillReplay(ReplaySlots[3], 500, 88);
    for (long cut : {0L, 1L, 486L, 1000L, 4000L}) {
        SaveWriteFailAfter = cut;
        EXPECT_EQ(-1, WriteSave()) << cut;
        EXPECT_EQ(before, FileBytes()) << cut;
        EXPECT_FALSE(fs::exists(SavePath + ".tmp"));
    }
}

TEST_F(SaveFixture, UnwritablePlaceKeepsTheStateInMemory) {
    SavePath = (dir / "missing-dir" / "global.sav").string();
    HighScoreTable[0][0].score = 42;
    EXPECT_EQ(-1, WriteSave());
    EXPECT_EQ(42u, HighScoreTable[0][0].score);
}
