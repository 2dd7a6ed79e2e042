/*
 * Checks the name entry that opens after a game over whose score makes the high-score table. It
 * covers how held fire is ignored, how taps type and remove letters, and how a finished name lands
 * in HighScoreNames, in LastName and in the side settings file. It also covers the cases where no
 * entry opens. Setup and teardown both clear the names and remove the side file, so no test sees
 * another's name.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "core/Input.h"
#include "core/SideSettings.h"
#include "game/EndScreens.h"
#include "game/NameEntry.h"
#include "support/EndScreenFixture.h"

namespace {
class NameEntryTest : public EndScreenFixture {
protected:
    void SetUp() override {
        EndScreenFixture::SetUp();
        NameEntryOn = true;
        LastName.clear();
        for (auto& t : HighScoreNames)
            for (auto& n : t) n.clear();
        std::remove(SideSettingsPath().c_str());
    }
    void TearDown() override {
        LastName.clear();
        for (auto& t : HighScoreNames)
            for (auto& n : t) n.clear();
        std::remove(SideSettingsPath().c_str());
        EndScreenFixture::TearDown();
    }
    // A game over at difficulty N with `score`, run to its menu.
    void GameOverWith(uint32_t score, int held = 0, int playbackSlot = 0) {
        NewGame();
        Difficulty = 0;
        game->score = score;
        PlaybackSlot = playbackSlot;   // as a watched replay ends
        EnterMode(ModeGameOver);
        // Runs the game-over screen to frame 201 with `held` down, which is where the tests look
        // for the entry.
        RunTo(201, held);
        PlaybackSlot = 0;
    }
    void Tap(int buttons) {
        Frame(buttons);
        Frame();
    }
};

// The score of 5000 enters at index 1, below 9000. Fire held over from play types nothing for 60
// frames. Tap pairs each press with an empty frame, so that the next press is a new edge. Pause
// ends the entry, but the menu takes no choice on that frame.
TEST_F(NameEntryTest, ARunThatMakesTheTableIsNamedBeforeTheMenu) {
    HighScoreTable[0][0] = {9000, 2020, 1, 1, 0};
    HighScoreNames[0][0] = "OLD";
    GameOverWith(5000, BtnShot);
    ASSERT_TRUE(NameEntry.active);
    EXPECT_EQ(1, NameEntry.rank);
    Frames(60, BtnShot);   // fire held from play neither types nor picks
    EXPECT_EQ(game->stageFrame, 201 + 60);
    EXPECT_EQ("", NameEntry.name);
    Frame();

    Tap(BtnShot);          // A
    Tap(BtnDown);
    Tap(BtnShot);          // B
    Tap(BtnUp);
    Tap(BtnUp);
    Tap(BtnUp);            // "-" (back past A and OK)
    Tap(BtnShot);
    Tap(BtnBomb);          // takes the "-" back
    Frame(BtnPause);       // done
    EXPECT_FALSE(NameEntry.active);
    EXPECT_EQ("AB", HighScoreNames[0][1]);
    EXPECT_EQ("OLD", HighScoreNames[0][0]);
    EXPECT_EQ("AB", LastName);
    EXPECT_LT(game->stageFrame, kPathA) << "the menu has not been chosen from";

    // The side file keeps it beside its score.
    HighScoreNames[0][1].clear();
    LoadSideSettings();
    EXPECT_EQ("AB", HighScoreNames[0][1]);

    Frame(BtnShot);        // the menu takes fire again
    EXPECT_EQ(game->stageFrame, kPathB);
}

// A remembered LastName is written into the table as soon as entry opens. With the cursor on OK,
// one fire press ends the entry. That press held on does not pick from the menu; only a release
// followed by a new press does.
TEST_F(NameEntryTest, TheLastNameIsOfferedAndFireHeldAfterwardsWaitsForARelease) {
    LastName = "HIYORI";
    GameOverWith(100);
    ASSERT_TRUE(NameEntry.active);
    EXPECT_EQ("HIYORI", HighScoreNames[0][0]) << "named at once, in case the game is closed";
    Frame(BtnShot);        // on OK: done
    EXPECT_FALSE(NameEntry.active);
    Frames(10, BtnShot);   // still the same press
    EXPECT_LT(game->stageFrame, kPathA);
    Frame();
    Frame(BtnShot);
    EXPECT_EQ(game->stageFrame, kPathB);
}

// A score below all nine entries opens no entry. Neither does a game over while PlaybackSlot is
// set, even with a LastName to offer.
TEST_F(NameEntryTest, NoEntryOffTheTableOrWhileWatchingAReplay) {
    for (int i = 0; i < 9; ++i) HighScoreTable[0][i] = {1000000u - i, 2000, 1, 1, 1};
    GameOverWith(10);
    EXPECT_FALSE(NameEntry.active);

    ClearSaveState();
    LastName = "HIYORI";
    GameOverWith(10, 0, 1);
    EXPECT_FALSE(NameEntry.active);
    EXPECT_EQ("", HighScoreNames[0][0]);
}
}  // namespace
