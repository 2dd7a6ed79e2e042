/*
 * Tests how comfort options, key and pad bindings, high-score names and the last name entered go
 * to and come from a separate velmora.cfg placed beside the save path. Each test points SavePath
 * at its own temporary folder and resets these globals, so tests do not see each other's state.
 * Reading goes through LoadSideSettings or ApplySideSettingsText, writing through
 * WriteSideSettings, which returns -1 while SaveWritesOff is set.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/Input.h"
#include "core/Save.h"
#include "core/SideSettings.h"

namespace fs = std::filesystem;

namespace {
// The folder name holds the process id and the test name, so parallel runs and separate tests get
// distinct folders.
struct SideSettingsFixture : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("velmora-side-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        SavePath = (dir / "global.sav").string();
        Reset();
    }
    void TearDown() override {
        SavePath = "global.sav";
        // One test turns writes off; leaving the flag set would make WriteSideSettings fail in
        // every later test.
        SaveWritesOff = false;
        Reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    static void Reset() {
        Comfort = ComfortSettings{};
        ResetKeyConfig();
        LastName.clear();
        for (int d = 0; d < 3; ++d)
            for (int i = 0; i < 9; ++i) {
                HighScoreTable[d][i] = HighScoreEntry{};
                HighScoreNames[d][i].clear();
            }
    }
};

TEST_F(SideSettingsFixture, WrittenAndReadBackBesideTheSave) {
    Comfort = {3, false, false, 40, false};
    Input.config.keyCode[IndexShot] = 0x2D;
    Input.config.padBit[IndexPause] = 0x0200;
    Input.config.padNumber[IndexPause] = 1;
    HighScoreTable[1][0].score = 1234560;
    HighScoreNames[1][0] = "HIYORI";
    LastName = "HIYORI";
    ASSERT_EQ(0, WriteSideSettings());
    EXPECT_TRUE(fs::exists(dir / "velmora.cfg"));
    EXPECT_FALSE(fs::exists(dir / "global.sav"));   // global.sav is not touched

    Reset();
    // A name line is taken only when its score matches the table entry, so the score is put back
    // before loading.
    HighScoreTable[1][0].score = 1234560;
    LoadSideSettings();
    EXPECT_EQ(3, Comfort.scaling);
    EXPECT_FALSE(Comfort.shake);
    EXPECT_FALSE(Comfort.flashes);
    EXPECT_EQ(40, Comfort.dimPercent);
    EXPECT_FALSE(Comfort.showFps);
    EXPECT_EQ(0x2D, Input.config.keyCode[IndexShot]);
    EXPECT_EQ(0x0200, Input.config.padBit[IndexPause]);
    EXPECT_EQ(1, Input.config.padNumber[IndexPause]);
    EXPECT_EQ("HIYORI", HighScoreNames[1][0]);
    EXPECT_EQ("HIYORI", LastName);
}

TEST_F(SideSettingsFixture, BadLinesAreSkippedAndValuesKeptInRange) {
    // Every line is invalid, so only the clamp of dim 300 to kMaxDimPercent changes anything.
    ApplySideSettingsText(
        "scaling huge\n"
        "dim 300\n"
        "key 4 999\n"       // past the 256-byte keyboard array
        "key 99 44\n"       // no such button
        "pad 5 3 0\n"       // two bits at once
        "pad 5 32 7\n"      // no pad 8
        "shake maybe\n"
        "garbage line\n"
        "name 0 0 1000 <script>al\n");
    const ComfortSettings defaults;
    EXPECT_EQ(defaults.scaling, Comfort.scaling);
    EXPECT_EQ(kMaxDimPercent, Comfort.dimPercent);
    EXPECT_TRUE(Comfort.shake);
    // The loaded config is copied, then the defaults are restored, so each button can be compared
    // with them.
    KeyConfig fresh = Input.config;
    ResetKeyConfig();
    for (int b = 0; b < ButtonCount; ++b) {
        EXPECT_EQ(Input.config.keyCode[b], fresh.keyCode[b]) << b;
        EXPECT_EQ(Input.config.padBit[b], fresh.padBit[b]) << b;
        EXPECT_EQ(Input.config.padNumber[b], fresh.padNumber[b]) << b;
    }
    EXPECT_EQ("", HighScoreNames[0][0]);   // score 1000 is not the table's (0)
}

TEST_F(SideSettingsFixture, NamesFollowTheirEntries) {
    HighScoreTable[2][0].score = 900;
    ApplySideSettingsText("name 2 0 900 script-al!? 123456789\n");
    // "script-al" becomes upper case and is cut to eight characters: "SCRIPT-A".
    EXPECT_EQ("SCRIPT-A", HighScoreNames[2][0]);   // cleaned and cut to 8

    HighScoreNames[2][1] = "SECOND";
    // Inserting at rank 0 moves each lower name down one place.
    InsertHighScoreName(2, 0, "new one");
    EXPECT_EQ("NEW ONE", HighScoreNames[2][0]);
    EXPECT_EQ("SCRIPT-A", HighScoreNames[2][1]);
    EXPECT_EQ("SECOND", HighScoreNames[2][2]);
    // Rank 9 lies past the nine entries, ranks 0 to 8.
    InsertHighScoreName(2, 9, "X");   // not in the table: nothing moves
    EXPECT_EQ("NEW ONE", HighScoreNames[2][0]);
}

TEST_F(SideSettingsFixture, NotWrittenWhileAnotherGameHoldsTheSave) {
    SaveWritesOff = true;
    EXPECT_EQ(-1, WriteSideSettings());
    EXPECT_FALSE(fs::exists(dir / "velmora.cfg"));
}
}  // namespace
