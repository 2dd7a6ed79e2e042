// The order of one frame of a run: pre-step, timeline, pools, drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CRand.h"
#include "core/Input.h"
#include "core/Save.h"
#include "core/Scene.h"
#include "effects/Effects.h"
#include "game/scGame.h"
#include "platform/Platform.h"
#include "platform/TestHooks.h"
#include "player/CMyShip.h"
#include "run/Pools.h"
#include "support/GameFixture.h"

namespace {

// Helpers over the game the tests drive. Each test reads its results from the game's fields after
// calling Frame.
class GameFrame : public GameFixture {
protected:
    // Past the opening dialogue's start, so frames are plain play frames.
    void InPlay() { game->stageFrame = 100; }
    // Counts the played frames so far. A frame adds one word to inputLog only when it is recorded,
    // so an unchanged count shows a frame that was not recorded: pause, end-of-run screens or a
    // replay.
    size_t Recorded() const { return game->inputLog.size(); }
};

// NewGame must rebuild the run and clear the run-wide globals an earlier run left behind. The test
// dirties those globals first so that the reset is visible, and deletes the current game so
// construction starts from nothing.
TEST_F(GameFrame, ConstructionStartsACleanRun) {
    delete game;
    game = nullptr;
    TimelineResumeFrame = 5;
    SlowTimeCounter = 3;
    BombUsedFlag = MissFlag = 1;
    NewGame();

    // The expected capacity of each of the seven run pools, in RunPools order. Each pool is
    // checked for null before its MaxNumTask is read.
    const int capacities[7] = {1, 100, 2000, 100, 100, 1000, 2};
    for (int i = 0; i < 7; ++i) {
        ASSERT_NE(*RunPools[i].pool, nullptr);
        EXPECT_EQ((*RunPools[i].pool)->MaxNumTask, capacities[i]);
    }
    // The ship is the only task in its pool, and game->ship points at that task.
    EXPECT_EQ(ShipPool->Count(), 1);
    EXPECT_EQ(static_cast<CTask*>(game->ship), ShipPool->First());
    EXPECT_EQ(game->ship->x, 0);
    EXPECT_EQ(game->ship->y, 400);
    EXPECT_EQ(game->ship->radius, 4);
    EXPECT_EQ(game->stage, 1);
    EXPECT_EQ(game->stageFrame, 0);
    // A live run holds -1 here, while in playback the first replayed frame sets it to 0.
    EXPECT_EQ(game->replayFrame, -1);
    EXPECT_EQ(game->mode, ModePlay);
    EXPECT_EQ(TimelineResumeFrame, 0);
    EXPECT_EQ(SlowTimeCounter, 0);
    EXPECT_EQ(BombUsedFlag, 0);
    EXPECT_EQ(MissFlag, 0);
    EXPECT_EQ(CurrentGame, game);
}

// Starting from stage 2 sets the power and a score of 1 at once. The extra life and full fog come
// from stage 2's first-frame rule, which is seen only after one Frame moves stageFrame from 0 to
// 1.
TEST_F(GameFrame, RunFromStage2GetsItsPowerScoreAndExtraLife) {
    NewGame(true);
    EXPECT_EQ(game->stage, 2);
    EXPECT_EQ(game->stage2Start, 1);
    EXPECT_EQ(game->ship->power, 400.0f);
    EXPECT_EQ(game->score, 1u);
    Frame();
    EXPECT_EQ(game->stageFrame, 1);
    EXPECT_EQ(game->ship->lives, 4);
    EXPECT_EQ(game->fogLevel, 255);
}

// From stageFrame 16209, one Frame ends stage 1, so stage 2 starts with stageFrame reset to 0. The
// stage 2 rules that give a fourth life and full fog fire only on the following frame.
TEST_F(GameFrame, Stage2ScriptSeesFrameZeroWhenStage1Ends) {
    game->stageFrame = 16209;
    Frame();
    EXPECT_EQ(game->stage, 2);
    EXPECT_EQ(game->stageFrame, 0);
    EXPECT_EQ(game->ship->lives, 3);   // stage 2's first-frame rule has not run yet
    EXPECT_EQ(game->fogLevel, 0);
    Frame();
    EXPECT_EQ(game->stageFrame, 1);
    EXPECT_EQ(game->ship->lives, 4);
    EXPECT_EQ(game->fogLevel, 255);
}

// With TimelineResumeFrame set, the frame that would otherwise end stage 1 only advances
// stageFrame to 16210; the stage does not change while the timeline is suspended.
TEST_F(GameFrame, TimelineWaitsWhileSuspended) {
    game->stageFrame = 16209;
    TimelineResumeFrame = 500;
    Frame();
    EXPECT_EQ(game->stage, 1);
    EXPECT_EQ(game->stageFrame, 16210);
}

// A frame with BtnPause opens the pause and sets pauseCount to 1. Nothing is appended to inputLog,
// stageFrame stays put, and the BtnRight held on that frame does not move the ship.
TEST_F(GameFrame, PausePressIsNeitherRecordedNorCounted) {
    InPlay();
    Frame();
    size_t recorded = Recorded();
    int frame = game->stageFrame;
    double x = game->ship->x;

    Frame(BtnPause | BtnRight);
    EXPECT_EQ(game->pauseCount, 1);
    EXPECT_EQ(Recorded(), recorded);
    EXPECT_EQ(game->stageFrame, frame);
    EXPECT_EQ(game->ship->x, x);

    // The pause screen's own frames: still not recorded, not counted, frozen.
    Frame(BtnPause | BtnRight);
    EXPECT_EQ(Recorded(), recorded);
    EXPECT_EQ(game->stageFrame, frame);
    EXPECT_EQ(game->ship->x, x);
}

// A negative mode is a dialogue step here. Pausing takes priority over it, so mode stays -100 and
// the frame is neither recorded nor counted.
TEST_F(GameFrame, PauseWinsOverADialogueStep) {
    InPlay();
    game->mode = -100;
    size_t recorded = Recorded();
    Frame(BtnPause);
    EXPECT_EQ(game->mode, -100);
    EXPECT_EQ(game->pauseCount, 1);
    EXPECT_EQ(Recorded(), recorded);
    EXPECT_EQ(game->stageFrame, 100);
}

// During dialogue the word is still recorded, so the log grows to 1, but stageFrame and the ship
// stay frozen. A replay must therefore feed a word on that frame as well.
TEST_F(GameFrame, DialogueFrameIsRecordedButFreezesTimelineAndPools) {
    InPlay();
    game->mode = -100;
    double x = game->ship->x;
    Frame(BtnRight);
    EXPECT_EQ(Recorded(), 1u);
    EXPECT_EQ(game->stageFrame, 100);
    EXPECT_EQ(game->ship->x, x);
}

// Modes 2, 3 and 5 to 10 are end-of-run screens. None of them records input, accepts a pause or
// moves the ship. A NewGame per mode gives each one an empty log.
TEST_F(GameFrame, EndOfRunScreensAreNotRecordedAndFreezeThePools) {
    for (int mode : {2, 3, 5, 6, 7, 8, 9, 10}) {
        NewGame();
        InPlay();
        game->mode = mode;
        double x = game->ship->x;
        Frame(BtnRight | BtnPause);
        EXPECT_EQ(Recorded(), 0u) << "mode " << mode;
        EXPECT_EQ(game->pauseCount, 0) << "mode " << mode;   // no pausing on these screens
        EXPECT_EQ(game->ship->x, x) << "mode " << mode;
    }
}

// A played frame moves the ship right from x 0 and advances stageFrame from 100 to 101.
TEST_F(GameFrame, PlayFrameRunsTheShip) {
    InPlay();
    Frame(BtnRight);
    EXPECT_GT(game->ship->x, 0);
    EXPECT_EQ(game->stageFrame, 101);
}

// Only play buttons are logged: BtnC, BtnA, BtnS, BtnD, BtnSpace and BtnEsc are masked out of the
// stored word. Each frame's seed comes from a chain that starts at 77, where every seed is the
// first CRand draw after reseeding with the previous one.
TEST_F(GameFrame, RecordsMaskedWordAndChainsSeeds) {
    InPlay();
    CSRand(77);
    std::vector<int32_t> expected;
    {
        // Rebuilds the expected chain: seed with the state, draw once, then use that draw as the
        // next frame's state.
        uint32_t state = 77;
        for (int i = 0; i < 3; ++i) {
            CSRand(state);
            int seed = CRand();
            expected.push_back(seed);
            state = static_cast<uint32_t>(seed);
        }
    }
    // Reseeds with 77 so that the game's first frame starts the same chain.
    CSRand(77);
    Frame(BtnShot | BtnLeft | BtnC | BtnA | BtnS | BtnD | BtnSpace | BtnEsc);
    Frame(BtnSlow | BtnBomb | BtnUp | BtnDown | BtnRight);
    Frame();
    ASSERT_EQ(game->inputLog.size(), 3u);
    EXPECT_EQ(game->inputLog[0], BtnShot | BtnLeft);
    EXPECT_EQ(game->inputLog[1], BtnSlow | BtnBomb | BtnUp | BtnDown | BtnRight);
    EXPECT_EQ(game->inputLog[2], 0);
    EXPECT_EQ(game->seedLog, expected);
    // Every logged seed stays within 0 to 32767.
    for (int32_t s : game->seedLog) {
        EXPECT_GE(s, 0);
        EXPECT_LE(s, 32767);
    }
}

// Loads replay slot 0 with the given logs and starts a game in playback; PlaybackSlot 1 selects
// that slot. TearDown empties the slot again so later tests see no replay.
class GamePlayback : public GameFrame {
protected:
    void StartPlayback(std::vector<int32_t> inputs, std::vector<int32_t> seeds) {
        // Resetting the whole slot first drops any fields a previous test set.
        ReplaySlots[0] = ReplaySlot{};
        ReplaySlots[0].difficultyCode = 1;
        ReplaySlots[0].inputs = std::move(inputs);
        ReplaySlots[0].seeds = std::move(seeds);
        PlaybackSlot = 1;
        NewGame();
        InPlay();
    }
    void TearDown() override {
        ReplaySlots[0] = ReplaySlot{};
        GameFrame::TearDown();
    }
};

// Each playback frame replaces Input.word with the next logged word and reseeds CRand with the
// next logged seed. On the first frame prevWord is the live word; after that it is the previous
// logged word. With three entries, the fourth frame finds the index at the count: it finishes the
// game, sets NextScene to the title and clears PlaybackSlot.
TEST_F(GamePlayback, InjectsRecordedWordsAndSeedsThenEnds) {
    StartPlayback({BtnRight, BtnRight | BtnShot, 0}, {11, 22, 33});

    Frame(BtnBomb);   // live bomb: the first frame's previous word is the live one
    EXPECT_EQ(game->replayFrame, 0);
    EXPECT_EQ(Input.word, BtnRight);
    EXPECT_EQ(Input.prevWord, BtnBomb);
    EXPECT_EQ(CRandState(), 11u);

    // Live buttons are ignored (the pause key pauses the viewer instead:
    // tests/game/replay_seek_test.cpp).
    Frame(BtnBomb | BtnSlow);
    EXPECT_EQ(Input.word, BtnRight | BtnShot);
    EXPECT_EQ(Input.prevWord, BtnRight);
    EXPECT_EQ(CRandState(), 22u);
    EXPECT_EQ(game->pauseCount, 0);

    Frame();
    EXPECT_EQ(Input.word, 0);
    EXPECT_EQ(Input.prevWord, BtnRight | BtnShot);
    EXPECT_FALSE(game->Finished);
    EXPECT_GT(game->ship->x, 0);
    EXPECT_EQ(game->stageFrame, 103);
    EXPECT_TRUE(game->inputLog.empty());   // a replay records nothing

    Frame();   // the index reaches the count
    EXPECT_TRUE(game->Finished);
    EXPECT_EQ(NextScene, SceneTitle);
    EXPECT_EQ(PlaybackSlot, 0);
    // stageFrame still counts the ending frame, so 100 plus four frames gives 104.
    EXPECT_EQ(game->stageFrame, 104);
}

// Held Esc ends playback on that very frame, before the ship moves.
TEST_F(GamePlayback, HeldEscEndsItAtOnce) {
    StartPlayback({BtnRight, BtnRight}, {1, 2});
    double x = game->ship->x;
    Frame(BtnEsc);
    EXPECT_TRUE(game->Finished);
    EXPECT_EQ(NextScene, SceneTitle);
    EXPECT_EQ(PlaybackSlot, 0);
    EXPECT_EQ(game->ship->x, x);
}

// With no words at all, the first frame already finds the index at the count.
TEST_F(GamePlayback, EmptySlotEndsOnTheFirstFrame) {
    StartPlayback({}, {});
    Frame();
    EXPECT_TRUE(game->Finished);
    EXPECT_EQ(NextScene, SceneTitle);
}

// Playback runs for the shorter of the two logs: two seeds give two frames even though three words
// exist.
TEST_F(GamePlayback, SlotWithUnequalLogsPlaysWhatBothHold) {
    StartPlayback({BtnRight, BtnRight, BtnRight}, {1, 2});
    Frame();
    Frame();
    EXPECT_FALSE(game->Finished);
    Frame();   // no seed for a third frame: the replay ends instead of reading past it
    EXPECT_TRUE(game->Finished);
    EXPECT_EQ(NextScene, SceneTitle);
}

// Petals counts the CBackEffect tasks in EffectPool, which is where DrawField adds the backdrop
// petal.
class GameBackdrop : public GameFixture {
protected:
    int Petals() {
        int n = 0;
        ForEachTask(EffectPool, [&](CTask* t) { n += dynamic_cast<CBackEffect*>(t) != nullptr; });
        return n;
    }
};

// In these cases a petal appears for game over on frames 40, 70 and 83 and for clear on frame 166.
// No petal appears on frames 1 or 71, in play or in dialogue. A fog of 255 skips the petal, while
// 254 does not.
TEST_F(GameBackdrop, PetalsOnlyBehindEndOfRunScreensOnTheirFrames) {
    struct Case {
        int mode, stageFrame, fog;
        bool petal;
    };
    const Case cases[] = {
        {ModeGameOver, 70, 0, true},  {ModeGameOver, 83, 0, true},  {ModeGameOver, 40, 0, true},
        {ModeClear, 166, 0, true},    {ModeGameOver, 71, 0, false}, {ModeGameOver, 1, 0, false},
        {ModePlay, 70, 0, false},     {-100, 70, 0, false},
        {ModeGameOver, 70, 254, true},   // any fog short of full still shows the backdrop
        {ModeGameOver, 70, 255, false},  // full fog skips the backdrop step altogether
    };
    for (const Case& c : cases) {
        // A fresh game for each case, so petals from the previous case do not add to the count.
        NewGame();
        game->mode = c.mode;
        game->stageFrame = c.stageFrame;
        game->fogLevel = static_cast<uint8_t>(c.fog);
        game->DrawField();
        EXPECT_EQ(Petals(), c.petal ? 1 : 0) << "mode " << c.mode << " frame " << c.stageFrame << " fog " << c.fog;
    }
}

// The petal's position takes three draws in this order: Random(1) for the sign, then Random(100)
// and Random(30) for the offsets. This gives x = ±(100 + dx) and y = -dy; sign -1, dx 20 and dy 5
// place it at (-120, -5). Reseeding with the same seed before DrawField replays exactly those
// draws.
TEST_F(GameBackdrop, PetalPositionDrawsSignThenOffsets) {
    game->mode = ModeGameOver;
    game->stageFrame = 70;
    for (uint32_t seed : {1u, 2u, 3u, 4u, 99u}) {
        // Emptying the pool makes the new petal its first task.
        DeleteAll(EffectPool);
        SeedRandom(seed);
        int sign = Random(1) == 0 ? 1 : -1;
        int dx = Random(100);
        int dy = Random(30);
        SeedRandom(seed);
        game->DrawField();
        CTask* first = EffectPool->First();
        ASSERT_NE(first, nullptr);
        auto* petal = dynamic_cast<CBackEffect*>(first);
        ASSERT_NE(petal, nullptr);
        EXPECT_EQ(petal->x, sign * (100 + dx)) << "seed " << seed;
        EXPECT_EQ(petal->y, -dy) << "seed " << seed;
        EXPECT_EQ(petal->kind, 0);
    }
}

// When EffectPool has no free slot, DrawField adds no petal and draws no random numbers, so the
// random state hash is unchanged.
TEST_F(GameBackdrop, FullEffectPoolDrawsNoRandomNumbers) {
    game->mode = ModeGameOver;
    game->stageFrame = 70;
    while (EffectPool->NumFreeTask > 0) ASSERT_NE(new CBulletCrash(0, 0), nullptr);
    SeedRandom(5);
    uint64_t before = RandomStateHash();
    game->DrawField();
    EXPECT_EQ(RandomStateHash(), before);
    EXPECT_EQ(Petals(), 0);
}

// drawCount counts field draws: one comes from Frame, and one more from the direct DrawField call.
TEST_F(GameBackdrop, DrawCountAdvancesOncePerFieldDraw) {
    game->stageFrame = 100;
    Frame();
    EXPECT_EQ(game->drawCount, 1);
    game->DrawField();
    EXPECT_EQ(game->drawCount, 2);
}

}  // namespace
