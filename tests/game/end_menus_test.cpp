// The replay-save screen, the retry menu and the pause menu.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/SceneLoop.h"
#include "core/Input.h"
#include "core/ScreenHelpers.h"
#include "game/EndScreens.h"
#include "game/HighScores.h"
#include "support/EndScreenFixture.h"

namespace {

// Fixture for the replay-save screen: each test starts from a run with score 45670 and three-entry
// input and seed logs, so a saved slot can be checked against them field by field.
class ReplaySaveScreen : public EndScreenFixture {
protected:
    void SetUp() override {
        EndScreenFixture::SetUp();
        game->score = 45670;
        game->inputLog = {BtnShot, BtnShot | BtnLeft, 0};
        game->seedLog = {101, 202, 303};
    }
};

// Slot 1 is first filled with different values in every field, including 5000-entry logs and both
// flags set to 1. After the save, each field must match the current run, so the slot is replaced
// as a whole and not merged.
TEST_F(ReplaySaveScreen, SavingIntoAnOccupiedSlotReplacesIt) {
    ReplaySlot& old = ReplaySlots[1];
    old.score = 999;
    old.year = 1999;
    old.month = 2;
    old.day = 3;
    old.difficultyCode = 3;
    old.cleared = 1;
    old.stage2Start = 1;
    old.inputs.assign(5000, BtnUp);
    old.seeds.assign(5000, 7);
    // With Difficulty 1 the slot is expected to hold difficultyCode 2, so the stored code is not
    // the raw setting.
    Difficulty = 1;

    EnterMode(ModeSaveAfterGameOver);
    // Frames 1 to 50 are the fade-in, when input is ignored. Running to frame 51 lets the next
    // frame's press count.
    RunTo(51);
    CursorDown(game->menuCursor);
    Frame(BtnShot);
    // Confirming a slot puts the counter kSavedRowFrames short of kPathA, so the saved row is
    // shown before the path-A fade begins.
    EXPECT_EQ(game->stageFrame, kPathA - kSavedRowFrames);

    const ReplaySlot& s = ReplaySlots[1];
    EXPECT_EQ(s.score, 45670u);
    EXPECT_EQ(s.difficultyCode, 2);
    EXPECT_EQ(s.cleared, 0);
    EXPECT_EQ(s.stage2Start, 0);
    EXPECT_EQ(s.inputs, game->inputLog);
    EXPECT_EQ(s.seeds, game->seedLog);
    EXPECT_EQ(s.year, Today().year);
    EXPECT_TRUE(ReplaySlots[0].Empty());
    // The stored bytes equal a fresh serialisation, so the save is written on the confirming
    // frame.
    EXPECT_EQ(SavedBytes(), SerializeSave());

    // The saved row shows for 60 frames; Esc is not read meanwhile.
    Frames(kSavedRowFrames, BtnEsc);
    EXPECT_EQ(game->stageFrame, kPathA);
    EXPECT_EQ(game->mode, ModeSaveAfterGameOver);
    // The mode changes only on the last frame of the fade, kChoiceFadeFrames after kPathA, and not
    // one frame earlier.
    Frames(kChoiceFadeFrames - 1);
    EXPECT_EQ(game->mode, ModeSaveAfterGameOver);
    Frame();
    EXPECT_EQ(game->mode, ModeRetryMenuAfterSave);
    // The retry menu starts with its own counter and cursor at zero.
    EXPECT_EQ(game->stageFrame, 0);
    EXPECT_EQ(game->menuCursor, 0);
}

// A save made after a clear is marked cleared. After the same saved-row and fade delay, the scene
// ends toward the staff roll rather than the retry menu.
TEST_F(ReplaySaveScreen, SaveAfterAClearIsMarkedClearedAndEndsInTheStaffRoll) {
    EnterMode(ModeSaveAfterClear);
    RunTo(51);
    Frame(BtnShot);
    EXPECT_EQ(ReplaySlots[0].cleared, 1);
    // The slot holds the fixture's three logged inputs.
    EXPECT_EQ(ReplaySlots[0].inputs.size(), 3u);
    Frames(kSavedRowFrames + kChoiceFadeFrames - 1);
    EXPECT_FALSE(game->Finished);
    Frame();
    EXPECT_TRUE(game->Finished);
    EXPECT_EQ(NextScene, SceneStaffRoll);
}

// Only a new press counts. In the first half, Shot is held through frame 50 and released on frame
// 51, so pressing it on frame 52 saves. In the second half, Shot is held from the first frame, is
// never seen as a press, and no slot is written.
TEST_F(ReplaySaveScreen, InputWaitsForTheFadeInAndNeedsAPress) {
    EnterMode(ModeSaveAfterGameOver);
    RunTo(50, BtnShot);
    Frame();
    Frame(BtnShot);   // frame 52: the first press after the fade-in
    EXPECT_FALSE(ReplaySlots[0].Empty());

    NewGame();
    EnterMode(ModeSaveAfterGameOver);
    // The first half wrote slot 0, so it is emptied before the second half checks it.
    ReplaySlots[0] = ReplaySlot{};
    Frames(60, BtnShot);   // held from before the screen: never a press here
    EXPECT_TRUE(ReplaySlots[0].Empty());
}

// The cursor moves 100 per item, so the five slots span 0 to 400. Up at 0 and Down at 400 both
// leave it where it is.
TEST_F(ReplaySaveScreen, CursorStaysWithinTheFiveSlots) {
    EnterMode(ModeSaveAfterGameOver);
    RunTo(51);
    Frame(BtnUp);
    EXPECT_EQ(game->menuCursor, 0);
    for (int i = 0; i < 4; ++i) {
        CursorDown(game->menuCursor);
        Frame();   // release, so the next press is a press
    }
    // Four steps of 100 land on the last slot.
    EXPECT_EQ(game->menuCursor, 400);
    Frame(BtnDown);
    EXPECT_EQ(game->menuCursor, 400);
    Frame(BtnShot);
    EXPECT_FALSE(ReplaySlots[4].Empty());
}

// Esc and Bomb both cancel. The counter jumps to kPathB, and after the fade the mode returns to
// the matching "again" screen. No slot is written in any case.
TEST_F(ReplaySaveScreen, EscOrXReturnsToTheScreenItCameFrom) {
    struct Case {
        int from, to, button;
    };
    for (const Case& c : {Case{ModeSaveAfterGameOver, ModeGameOverAgain, BtnEsc}, Case{ModeSaveAfterClear, ModeClearAgain, BtnEsc},
                          Case{ModeSaveAfterGameOver, ModeGameOverAgain, BtnBomb}}) {
        // Each case starts from a fresh game so that earlier cases leave no slots or mode behind.
        NewGame();
        EnterMode(c.from);
        RunTo(51);
        Frame(c.button);
        EXPECT_EQ(game->stageFrame, kPathB);
        Frames(kChoiceFadeFrames);
        EXPECT_EQ(game->mode, c.to);
        EXPECT_EQ(game->stageFrame, 0);
        for (const ReplaySlot& s : ReplaySlots) EXPECT_TRUE(s.Empty());
    }
}

class RetryMenu : public EndScreenFixture {};

// Retry picks the scene by the current stage. Stage 1 goes to SceneGame, and stage 2 goes to
// SceneGameStage2 whether the run began there or reached it from stage 1. The retry menu reached
// after a save behaves the same way.
TEST_F(RetryMenu, RetryRestartsTheStageTheRunEndedIn) {
    struct Case {
        bool stage2Run;
        int stage, mode, next;
    };
    const Case cases[] = {
        {false, 1, ModeRetryMenu, SceneGame},
        {false, 2, ModeRetryMenu, SceneGameStage2},
        {true, 2, ModeRetryMenuAfterSave, SceneGameStage2},
    };
    for (const Case& c : cases) {
        NewGame(c.stage2Run);
        game->stage = c.stage;
        EnterMode(c.mode);
        RunTo(51);
        Frame(BtnShot);
        // The top item leaves through path B, and the scene finishes only on the last frame of the
        // fade.
        EXPECT_EQ(game->stageFrame, kPathB);
        Frames(kChoiceFadeFrames - 1);
        EXPECT_FALSE(game->Finished);
        Frame();
        EXPECT_TRUE(game->Finished);
        EXPECT_EQ(NextScene, c.next) << "stage " << c.stage;
    }
}

// The title item, one step down, finishes the scene on the confirming frame, with no fade.
TEST_F(RetryMenu, TitleEndsTheSceneAtOnce) {
    EnterMode(ModeRetryMenu);
    RunTo(51);
    CursorDown(game->menuCursor);
    Frame(BtnShot);
    EXPECT_TRUE(game->Finished);
    EXPECT_EQ(NextScene, SceneTitle);
}

// From the menu reached from the game-over screen, Esc or Bomb goes through path A back to
// ModeGameOverAgain. From the menu reached after a save, Esc is not acted on: five frames past a
// full fade, the mode is unchanged and the counter is still below kPathA.
TEST_F(RetryMenu, EscGoesBackOnlyFromTheMenuReachedFromTheGameOver) {
    for (int button : {BtnEsc, BtnBomb}) {
        NewGame();
        EnterMode(ModeRetryMenu);
        RunTo(51);
        Frame(button);
        EXPECT_EQ(game->stageFrame, kPathA) << button;
        Frames(kChoiceFadeFrames);
        EXPECT_EQ(game->mode, ModeGameOverAgain);
        EXPECT_EQ(game->stageFrame, 0);
    }

    NewGame();
    EnterMode(ModeRetryMenuAfterSave);
    RunTo(51);
    Frame(BtnEsc);
    Frames(kChoiceFadeFrames + 5);
    EXPECT_EQ(game->mode, ModeRetryMenuAfterSave);
    EXPECT_LT(game->stageFrame, kPathA);
}

TEST_F(RetryMenu, IgnoresInputDuringItsFadeIn) {
    EnterMode(ModeRetryMenu);
    // Shot and Esc alternate every frame, so each frame brings a fresh press. Even so, the counter
    // only ticks from 1 to 50 and no choice is made.
    for (int t = 1; t <= 50; ++t) Frame(t % 2 ? BtnShot : BtnEsc);
    EXPECT_EQ(game->stageFrame, 50);
    EXPECT_EQ(game->mode, ModeRetryMenu);
    EXPECT_FALSE(game->Finished);
}

// ---- Pause ---------------------------------------------------------------

class PauseMenu : public EndScreenFixture {
protected:
    void SetUp() override {
        EndScreenFixture::SetUp();
        game->stageFrame = 100;   // past the opening conversation
    }
    // Pauses and lets the ten frames without input pass.
    void OpenPause() {
        Frame(BtnPause);
        // pauseCount is 1 on the frame pause is pressed and rises by one each paused frame,
        // reaching 11 after ten more.
        ASSERT_EQ(game->pauseCount, 1);
        Frames(10);
        ASSERT_EQ(game->pauseCount, 11);
    }
    // Item 0 is where the cursor starts, so picking item n takes n cursor steps down before Shot
    // confirms.
    void PickItem(int item) {
        for (int i = 0; i < item; ++i) CursorDown(game->pauseCursor);
        Frame(BtnShot);
    }
};

// Retry from the pause menu follows the stage. Stage 4, the ending, counts as stage 2 and restarts
// SceneGameStage2.
TEST_F(PauseMenu, RetryStartsARunOfTheCurrentStage) {
    struct Case {
        bool stage2Run;
        int stage, next;
    };
    const Case cases[] = {
        {false, 1, SceneGame},
        {false, 2, SceneGameStage2},   // stage 2 reached from stage 1
        {true, 2, SceneGameStage2},
        {false, 4, SceneGameStage2},   // the ending belongs to stage 2
    };
    for (const Case& c : cases) {
        NewGame(c.stage2Run);
        game->stageFrame = 100;
        game->stage = c.stage;
        OpenPause();
        PickItem(1);
        ASSERT_TRUE(game->Finished);
        ASSERT_EQ(NextScene, c.next) << "stage " << c.stage;

        // What the scene loop makes of it.
        delete game;
        game = nullptr;
        // CreateScene builds the scene that the finished one asked for. SceneGame must start at
        // stage 1 with power 0 and stage2Start 0. SceneGameStage2 must start at stage 2 with power
        // 400 and stage2Start 1.
        game = static_cast<scGame*>(CreateScene(NextScene));
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->stage, c.next == SceneGame ? 1 : 2);
        EXPECT_EQ(game->ship->power, c.next == SceneGame ? 0.0f : 400.0f);
        EXPECT_EQ(game->stage2Start, c.next == SceneGame ? 0 : 1);
    }
}

// Item 2 goes to the title and item 3 exits. Both finish the scene on the confirming frame.
TEST_F(PauseMenu, TitleAndQuit) {
    struct Case {
        int item, next;
    };
    for (const Case& c : {Case{2, SceneTitle}, Case{3, SceneExit}}) {
        NewGame();
        game->stageFrame = 100;
        OpenPause();
        PickItem(c.item);
        EXPECT_TRUE(game->Finished);
        EXPECT_EQ(NextScene, c.next);
    }
}

// Shot on item 0, or Pause, Esc or Bomb, all resume. pauseCount then counts -2, -1, 0. During
// those frames the stage counter stays at 100 and nothing is added to the input log. Play and
// recording restart only on the frame after the counter reaches 0.
TEST_F(PauseMenu, ResumeLetsTwoMoreFramesPassUnrecorded) {
    struct Case {
        int buttons;
    };
    for (const Case& c : {Case{BtnShot}, Case{BtnPause}, Case{BtnEsc}, Case{BtnBomb}}) {
        NewGame();
        game->stageFrame = 100;
        OpenPause();
        const size_t recorded = game->inputLog.size();
        Frame(c.buttons);
        EXPECT_EQ(game->pauseCount, -2);
        Frame();
        EXPECT_EQ(game->pauseCount, -1);
        Frame();
        EXPECT_EQ(game->pauseCount, 0);
        EXPECT_EQ(game->inputLog.size(), recorded);
        EXPECT_EQ(game->stageFrame, 100);
        Frame();
        EXPECT_EQ(game->inputLog.size(), recorded + 1);
        EXPECT_EQ(game->stageFrame, 101);
        EXPECT_FALSE(game->Finished);
    }
}

TEST_F(PauseMenu, FirstTenFramesIgnoreInput) {
    // The pause frame plus nine frames of alternating presses brings pauseCount to 10 with no
    // choice made, so the first ten paused frames ignore input.
    Frame(BtnPause);
    for (int i = 0; i < 9; ++i) Frame(i % 2 ? BtnShot : BtnEsc);
    EXPECT_EQ(game->pauseCount, 10);
    EXPECT_FALSE(game->Finished);
}

// The cursor glides between items, and presses made while it moves are queued rather than dropped.
// Two Down taps move it two items, to 200. Up and then Shot while gliding brings it back to item
// 1, retry, and confirms only once it rests there.
TEST_F(PauseMenu, TapsWhileTheCursorGlidesAreActedOnWhenItRests) {
    OpenPause();
    Frame(BtnDown);
    ASSERT_FALSE(CursorAtRest(game->pauseCursor));
    Frame();
    Frame(BtnDown);   // a second quick tap: kept
    Frame();
    while (!CursorAtRest(game->pauseCursor)) Frame();
    Frame();
    while (!CursorAtRest(game->pauseCursor)) Frame();
    EXPECT_EQ(game->pauseCursor, 200) << "two taps, two items";
    Frame(BtnUp);
    Frame(BtnShot);   // confirm while gliding: not lost, acted on at rest
    EXPECT_FALSE(game->Finished);
    while (!game->Finished && !CursorAtRest(game->pauseCursor)) Frame();
    Frame();
    EXPECT_TRUE(game->Finished);
    // Retry goes to the scene for the fixture's stage, so the expected scene is read from
    // game->stage.
    EXPECT_EQ(NextScene, game->stage == 1 ? SceneGame : SceneGameStage2) << "retry, the item it came to rest on";
}

// A held Down moves one item at once and then repeats every 25 frames. It stops at 300, the last
// of the four pause items, however long Down is held.
TEST_F(PauseMenu, HeldDownRepeatsEvery25Frames) {
    OpenPause();
    Frames(25, BtnDown);
    EXPECT_EQ(game->pauseCursor, 100);
    Frame(BtnDown);
    EXPECT_NE(game->pauseCursor, 100);
    Frames(24, BtnDown);
    EXPECT_EQ(game->pauseCursor, 200);
    Frames(60, BtnDown);
    EXPECT_EQ(game->pauseCursor, 300);
}

}  // namespace
