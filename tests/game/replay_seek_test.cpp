// Seeking in a replay: a jump lands on the very state that playing the
// frames on screen reaches, forward (the frames between played headless) and
// back (the replay played again from its start); pause holds the state.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>

#include "core/Scene.h"
#include "bosses/PhaseTable.h"
#include "core/Input.h"
#include "core/Save.h"
#include "game/PlaybackSource.h"
#include "game/Practice.h"
#include "game/ReplaySeek.h"
#include "game/scGame.h"
#include "platform/Platform.h"
#include "platform/TestHooks.h"
#include "run/PhaseIds.h"
#include "support/GameFixture.h"
#include "tools/sim/SimSave.h"
#include "tools/sim/StateDump.h"
#include "whole/GoldenRuns.h"

namespace {

constexpr int kPageDown = 0xD1, kPageUp = 0xC9, kP = 0x19, kPeriod = 0x34, kLeft = 0xCB, kRight = 0xCD;

class ReplaySeekTest : public GameFixture {
protected:
    SaveStateGuard guard;

    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_EQ(LoadSaveFile(GoldenDir() + "/golden.sav").kind, SaveLoadReport::Read);
        ResetWatchSeek();
    }
    void TearDown() override {
        ResetWatchSeek();
        GameFixture::TearDown();
    }
    // Slot 0 of golden.sav: the N bot run, watched from the title.
    void Watch() {
        delete game;
        CurrentGame = nullptr;
        Difficulty = 0;
        PlaybackSlot = 1;
        game = StartRun(SceneGame);
    }
    // One frame with raw key `code` pressed (0: none), as the runner steps it,
    // then the jump it asked for, as the runner carries it out.
    void KeyFrame(int code) {
        unsigned char keys[256] = {};
        if (code) keys[code] = 0x80;
        InjectKeyboardState(keys);
        StepFrame(*game);
        if (game->Finished && Seek.pending) {
            // A jump back: the scene loop starts the replay again.
            delete game;
            CurrentGame = nullptr;
            game = StartRun(SceneGame);
            Seek.lastPhase = 0;
        }
        CarryOutSeek(*game);
        // Released and read, so that the next press is a press again.
        keys[code] = 0;
        InjectKeyboardState(keys);
        UpdateInput();
    }
    void PlayTo(int32_t frame) {
        while (game->replayFrame < frame && !game->Finished) KeyFrame(0);
    }
};

TEST_F(ReplaySeekTest, JumpsLandOnTheStateThePlayedFramesReach) {
    Watch();
    PlayTo(1800);
    const uint64_t at1800 = StateHash(*game);
    PlayTo(2400);
    const uint64_t at2400 = StateHash(*game);

    Watch();
    PlayTo(1200);
    KeyFrame(kRight);   // +10 s
    EXPECT_EQ(game->replayFrame, 1800);
    EXPECT_EQ(StateHash(*game), at1800);
    KeyFrame(kRight);
    EXPECT_EQ(game->replayFrame, 2400);
    EXPECT_EQ(StateHash(*game), at2400);
    KeyFrame(kLeft);    // -10 s: played again from the start
    EXPECT_EQ(game->replayFrame, 1800);
    EXPECT_EQ(StateHash(*game), at1800);
    EXPECT_FALSE(game->Finished);
    EXPECT_EQ(PlaybackSlot, 1) << "the playback goes on";
}

TEST_F(ReplaySeekTest, PauseHoldsTheStateAndAFrameStepsOn) {
    Watch();
    PlayTo(300);
    KeyFrame(kP);
    const uint64_t held = StateHash(*game);
    const int32_t stageFrame = game->stageFrame;
    for (int i = 0; i < 30; ++i) KeyFrame(0);
    EXPECT_EQ(game->replayFrame, 300);
    EXPECT_EQ(game->stageFrame, stageFrame);
    EXPECT_EQ(StateHash(*game), held);
    KeyFrame(kPeriod);
    EXPECT_EQ(game->replayFrame, 301);
    KeyFrame(kP);
    KeyFrame(0);
    EXPECT_EQ(game->replayFrame, 303);
    EXPECT_FALSE(Seek.paused);
}

TEST_F(ReplaySeekTest, AttackJumpsFindEachAttackStartAndComeBackToIt) {
    Watch();
    KeyFrame(kPageDown);
    ASSERT_TRUE(IsAttack(static_cast<PhaseId>(game->bossPhaseId))) << game->bossPhaseId;
    const int32_t first = game->replayFrame;
    const int32_t firstPhase = game->bossPhaseId;
    const uint64_t atFirst = StateHash(*game);
    KeyFrame(kPageDown);
    ASSERT_TRUE(IsAttack(static_cast<PhaseId>(game->bossPhaseId)));
    EXPECT_NE(game->bossPhaseId, firstPhase);
    const int32_t second = game->replayFrame;
    EXPECT_GT(second, first);

    // Well into the second attack, back to its start; at once again, the one before.
    PlayTo(second + 200);
    KeyFrame(kPageUp);
    EXPECT_EQ(game->replayFrame, second);
    KeyFrame(kPageUp);
    EXPECT_EQ(game->replayFrame, first);
    EXPECT_EQ(game->bossPhaseId, firstPhase);
    EXPECT_EQ(StateHash(*game), atFirst);
}

// The first pad seeks as the keys do, on the press only: a held button
// does not jump again on the next frame.
TEST_F(ReplaySeekTest, PadButtonsSeekOnTheirPressOnly) {
    struct Row { const char* name; int bits; bool SeekKeys::*field; };
    const Row rows[] = {
        {"X pauses", PadButton3, &SeekKeys::pause},
        {"A steps", PadButton1, &SeekKeys::step},
        {"d-pad left goes back", PadLeft, &SeekKeys::back},
        {"d-pad right goes forward", PadRight, &SeekKeys::forward},
        {"d-pad up: previous attack", PadUp, &SeekKeys::previousAttack},
        {"d-pad down: next attack", PadDown, &SeekKeys::nextAttack},
    };
    const auto count = [](const SeekKeys& k) {
        return k.pause + k.step + k.back + k.forward + k.previousAttack + k.nextAttack;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        InjectPadState(1, 0);
        UpdateInput();
        InjectPadState(1, row.bits);
        UpdateInput();
        const SeekKeys pressed = ReadSeekKeys();
        EXPECT_TRUE(pressed.*row.field);
        EXPECT_EQ(count(pressed), 1);
        UpdateInput();   // still held
        EXPECT_EQ(count(ReadSeekKeys()), 0);
    }
    InjectPadState(1, 0);
    UpdateInput();
}

TEST_F(ReplaySeekTest, AJumpNeverEndsTheReplay) {
    Watch();
    const int32_t frames = PlaybackFrameCount();
    for (int i = 0; i < 60 && game->replayFrame < frames - 2; ++i) KeyFrame(kRight);
    EXPECT_EQ(game->replayFrame, frames - 2);
    KeyFrame(kRight);
    EXPECT_EQ(game->replayFrame, frames - 1) << "nowhere to jump: the frame plays on";
    EXPECT_FALSE(game->Finished);
    KeyFrame(kPageDown);
    EXPECT_TRUE(game->Finished) << "played on, it ends after its last frame";
}

// A jump back to the last attack of a whole-game replay plays it again from
// its start: the time it takes is printed, not asserted (the machine may be busy).
TEST_F(ReplaySeekTest, JumpToTheLastAttackOfAWholeGameReplay) {
    ASSERT_EQ(LoadSaveFile(GoldenDir() + "/golden-clear.sav").kind, SaveLoadReport::Read);
    delete game;
    CurrentGame = nullptr;
    Difficulty = 2;
    PlaybackSlot = 3;   // the EX clear
    game = StartRun(SceneGame);
    const int32_t frames = PlaybackFrameCount();
    Seek.pending = true;
    Seek.target = frames - 2;
    CarryOutSeek(*game);
    ASSERT_FALSE(Seek.attackStarts.empty());
    const int32_t last = *Seek.attackStarts.rbegin();
    const auto t0 = std::chrono::steady_clock::now();
    KeyFrame(kPageUp);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_EQ(game->replayFrame, last);
    EXPECT_EQ(game->bossPhaseId, kBoss3Eighth);
    std::printf("[ figures  ] jump back to the last attack (frame %d of %d): %.3f s\n", last, frames, seconds);
}

}  // namespace
