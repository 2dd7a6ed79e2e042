// The window tests' fed run (VELMORA_RUN_INPUT): a live run that takes its
// words and seeds from a file must be the very run those words make when held
// on the keyboard with those seeds, whatever the keyboard holds meanwhile and
// however fresh the game's own seeds, and only that one run.
#include <gtest/gtest.h>

#include <vector>

#include "core/CRand.h"
#include "core/Input.h"
#include "core/ReplaySeeds.h"
#include "core/Scene.h"
#include "game/PlaybackSource.h"
#include "game/scGame.h"
#include "player/CMyShip.h"
#include "support/GameFixture.h"
#include "tools/fed/RunInputFeed.h"
#include "tools/sim/Sim.h"
#include "tools/sim/StateDump.h"

namespace {

constexpr int kFrames = 700;

// Firing and weaving, with two bomb presses: one tapped for a frame, one held
// through a press the ship must not see twice.
std::vector<int> Words() {
    std::vector<int> words;
    for (int f = 0; f < kFrames; ++f) {
        int w = BtnShot | ((f / 40) % 2 ? BtnLeft : BtnRight);
        if (f == 200 || (f >= 500 && f < 560)) w |= BtnBomb;
        words.push_back(w);
    }
    return words;
}

class RunFeed : public ::testing::Test {
protected:
    void SetUp() override { InitHeadlessPlatform(); }
    void TearDown() override {
        delete game;
        game = nullptr;
        CurrentGame = nullptr;
        PlaybackSlot = 0;
        ResetRunGlobals();
    }
    // A fresh live run from a fresh start, as the title starts it, but past
    // the opening conversation (into the first waves).
    void NewRun() {
        delete game;
        CurrentGame = nullptr;
        ResetRunGlobals();
        CSRand(1);
        game = StartRun(SceneGame);
        game->stageFrame = 1399;
    }
    scGame* game = nullptr;
};

TEST_F(RunFeed, TheFedRunIsTheRunItsWordsMakeThenTheKeyboardHasIt) {
    const std::vector<int> words = Words();
    std::vector<uint64_t> held;
    int heldBombs = 0;
    NewRun();
    for (int w : words) {
        HoldKeysFor(w);
        StepFrame(*game);
        held.push_back(StateHash(*game));
        if (game->ship && game->ship->stateTimer == -300) ++heldBombs;   // bombed this frame
    }
    const std::vector<int32_t> heldSeeds = game->seedLog;
    ASSERT_EQ(heldBombs, 2) << "the words must bomb twice, or presses are not tested";

    // The fed run draws fresh seeds as the game does, but takes the file's.
    NewRun();
    UseFreshSeeds();
    RunInputFeed feed(words, std::vector<int>(heldSeeds.begin(), heldSeeds.end()));
    const auto fed = [&] {
        feed.Feed(*game);
        return true;
    };
    for (int f = 0; f < kFrames; ++f) {
        // The keyboard holds bomb all along: were it the previous word, no fed
        // bomb press would be seen.
        HoldKeysFor(BtnBomb | BtnUp);
        StepFrame(*game, nullptr, fed);
        ASSERT_EQ(StateHash(*game), held[f]) << "frame " << f + 1;
        EXPECT_EQ(feed.Feeding(), f + 1 < kFrames);
    }
    EXPECT_EQ(game->seedLog, heldSeeds);

    HoldKeysFor(BtnUp);
    StepFrame(*game, nullptr, fed);
    EXPECT_EQ(game->inputLog.back(), BtnUp) << "after the last word the keyboard is read again";
}

TEST_F(RunFeed, OnlyTheFirstLiveRunIsFed) {
    RunInputFeed feed(Words());
    // A replay watched first is played from its own record.
    NewRun();
    PlaybackSlot = 1;
    EXPECT_FALSE(feed.Feed(*game));
    EXPECT_FALSE(feed.Feeding());
    PlaybackSlot = 0;

    NewRun();
    EXPECT_TRUE(feed.Feed(*game));
    EXPECT_TRUE(feed.Feeding());
    // The run ends early (a game over, the title): the next run is played by hand.
    NewRun();
    class Title : public Scene {
        void Update() override {}
    } title;
    EXPECT_FALSE(feed.Feed(title));
    EXPECT_FALSE(feed.Feed(*game));
    EXPECT_FALSE(feed.Feeding());
}

TEST(RunFeedFile, NoVariableMeansNoFeed) {
    // The test process runs without VELMORA_RUN_INPUT: the game's own feed
    // gives nothing to any run.
    InitHeadlessPlatform();
    ResetRunGlobals();
    scGame* game = StartRun(SceneGame);
    EXPECT_FALSE(RunInputFeed::FromEnvironment().Feed(*game));
    EXPECT_FALSE(RunInputFeed::FromEnvironment().Feeding());
    delete game;
    CurrentGame = nullptr;
}

}  // namespace
