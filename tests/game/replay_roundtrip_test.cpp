// Runs recorded live, stored through the replay-save screen and played back:
// the playback matches the recording frame by frame, without the pauses and
// the end-of-run screens, and Esc ends it at once.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/Scene.h"
#include "core/Input.h"
#include "core/Save.h"
#include "game/EndScreens.h"
#include "game/scGame.h"
#include "player/CMyShip.h"
#include "run/Pools.h"
#include "support/EndScreenFixture.h"
#include "tools/sim/StateDump.h"

namespace {

class ReplayRoundTrip : public EndScreenFixture {
protected:
    // The buttons of live frame f (1 = the first): through the opening, then
    // flying, firing and bombing, with two pauses.
    static int Script(int f) {
        if (f == 3 || f == 5) return BtnShot;            // the two opening lines
        if (f < 8) return 0;
        if (f == 200 || f == 215 || f == 400 || f == 441) return BtnPause;
        if (f == 300) return BtnBomb | BtnShot;
        if (f < 150) return BtnShot | BtnLeft;
        if (f < 350) return BtnShot | (f % 60 < 30 ? BtnRight : BtnUp | BtnSlow);
        return BtnShot | BtnDown;
    }

    // Plays `frames` live frames; hashes every recorded frame. `tweak` runs
    // after each recorded frame with its number (the same in the playback).
    std::vector<uint64_t> PlayLive(int frames, const std::function<void(size_t)>& tweak = nullptr) {
        std::vector<uint64_t> hashes;
        for (int f = 1; f <= frames && !game->Finished; ++f) {
            const size_t before = game->inputLog.size();
            Frame(Script(f));
            if (game->inputLog.size() == before) continue;
            if (tweak) tweak(game->inputLog.size());
            hashes.push_back(StateHash(*game));
        }
        return hashes;
    }

    // Plays slot 0 back to its end with nothing held; hashes every frame.
    std::vector<uint64_t> PlayBack(int& framesRun, const std::function<void(size_t)>& tweak = nullptr,
                                   const std::function<void()>& atStart = nullptr) {
        PlaybackSlot = 1;
        NewGame();
        if (atStart) atStart();
        std::vector<uint64_t> hashes;
        framesRun = 0;
        while (!game->Finished && framesRun < 100000) {
            Frame();
            ++framesRun;
            EXPECT_EQ(game->pauseCount, 0);
            if (game->Finished) break;
            if (tweak) tweak(static_cast<size_t>(game->replayFrame) + 1);
            hashes.push_back(StateHash(*game));
        }
        return hashes;
    }
};

TEST_F(ReplayRoundTrip, PausedRunPlaysBackWithoutItsPauses) {
    Difficulty = 1;
    const std::vector<uint64_t> live = PlayLive(600);
    ASSERT_LT(live.size(), 600u) << "the pause frames were not recorded";
    ASSERT_GT(live.size(), 500u);
    game->SaveReplay(0);

    int framesRun = 0;
    const std::vector<uint64_t> played = PlayBack(framesRun);
    EXPECT_EQ(framesRun, static_cast<int>(live.size()) + 1) << "ends on the frame after the last one";
    EXPECT_EQ(NextScene, SceneTitle);
    EXPECT_EQ(PlaybackSlot, 0);
    ASSERT_EQ(played.size(), live.size());
    for (size_t i = 0; i < live.size(); ++i) ASSERT_EQ(played[i], live[i]) << "recorded frame " << i + 1;
}

TEST_F(ReplayRoundTrip, EscEndsThePlaybackAtOnce) {
    PlayLive(300);
    game->SaveReplay(0);
    for (int escAt : {1, 2, 120}) {
        PlaybackSlot = 1;
        NewGame();
        for (int f = 1; f < escAt; ++f) Frame();
        ASSERT_FALSE(game->Finished);
        const int replayFrame = game->replayFrame;
        const double x = game->ship->x, y = game->ship->y;
        const int shots = ShotPool->Count();
        const size_t draws = static_cast<size_t>(game->drawCount);
        Frame(BtnEsc);
        EXPECT_TRUE(game->Finished) << escAt;
        EXPECT_EQ(NextScene, SceneTitle);
        EXPECT_EQ(PlaybackSlot, 0);
        // The frame Esc ends is neither played nor drawn.
        EXPECT_EQ(game->replayFrame, replayFrame + 1);
        EXPECT_EQ(game->ship->x, x);
        EXPECT_EQ(game->ship->y, y);
        EXPECT_EQ(ShotPool->Count(), shots);
        EXPECT_EQ(static_cast<size_t>(game->drawCount), draws);
    }
}

TEST_F(ReplayRoundTrip, LostRunSavedFromTheGameOverEndsRightAfterItsLastLife) {
    // The ship is hit on recorded frame 40 with no life to spare, in the run
    // and, at the same point, in its playback.
    auto hit = [&](size_t recordedFrame) {
        if (recordedFrame == 40) game->ship->armor = 0;
    };
    game->ship->lives = 0;
    PlayLive(45, hit);
    for (int i = 0; i < 400 && game->mode != ModeGameOver; ++i) {
        const size_t before = game->inputLog.size();
        Frame(BtnShot);
        ASSERT_EQ(game->inputLog.size(), before + 1);
    }
    ASSERT_EQ(game->mode, ModeGameOver);
    const std::vector<int32_t> inputs = game->inputLog;
    const uint32_t shown = game->score / 10 * 10;

    // Fire stays held into the game-over menu: replay save on frame 201.
    RunTo(201, BtnShot);
    Frames(kChoiceFadeFrames, BtnShot);
    ASSERT_EQ(game->mode, ModeSaveAfterGameOver);
    RunTo(51);
    Frame(BtnShot);
    ASSERT_EQ(ReplaySlots[0].inputs, inputs) << "the end-of-run screens were not recorded";
    EXPECT_EQ(ReplaySlots[0].score, shown);
    EXPECT_EQ(ReplaySlots[0].cleared, 0);

    int framesRun = 0;
    int lastMode = -1;
    PlayBack(
        framesRun, [&](size_t n) { hit(n); lastMode = game->mode; },
        [&] { game->ship->lives = 0; });
    EXPECT_EQ(framesRun, static_cast<int>(inputs.size()) + 1);
    EXPECT_EQ(lastMode, ModeGameOver) << "the last played frame is the one that lost the run";
}

}  // namespace
