/*
 * Tests the title scene's timing and menus through the TitleDriver helpers: the intro, skipped
 * openings, cursor glides, main menu wrapping, score pages, replay slots and the difficulty
 * choice. Each test drives scTitle frame by frame and compares the set of sounds each frame plays,
 * along with the screen, cursors and frame counters. A sub-screen counts screenFrames up from 0
 * while it opens and takes input only from a set frame. Leaving sets a negative count, and the
 * main menu returns when the count reaches -1. Each replay slot or difficulty row moves subCursor
 * by 100, and a tap made while the cursor glides is kept until it rests.
 */
#include <gtest/gtest.h>

#include "TitleDriver.h"
#include "game/scGame.h"

using Effects = std::set<int>;

TEST_F(TitleSceneTest, IntroPlaysWhileNobodyPresses) {
    // Keys that are neither confirm, back nor a direction do not hurry it.
    for (int f = 1; f <= 250; ++f) EXPECT_EQ(Effects{}, Step(f % 2 ? 0 : BtnC | BtnD | BtnPause)) << f;
    EXPECT_EQ(250u, title->titleFrames);
    EXPECT_EQ(0, title->mainCursor);
    EXPECT_EQ(TitleMain, title->screen);
    EXPECT_EQ(Effects{SeCursor}, Step(BtnDown)) << "frame 251 takes input";
    EXPECT_EQ(1, title->mainCursor);
}

// Each button gets a fresh title and a press 30 frames in, during the intro.
TEST_F(TitleSceneTest, APressJumpsToTheEndOfTheIntroAndDoesNothingMore) {
    for (int button : {BtnShot, BtnBomb, BtnDown, BtnSpace, BtnEsc}) {
        title = std::make_unique<scTitle>();
        Idle(30);
        EXPECT_EQ(Effects{}, Step(button)) << button;
        // The press jumps titleFrames past IntroFrames and plays nothing, leaving the cursor on
        // item 0.
        EXPECT_EQ(scTitle::IntroFrames + 1, title->titleFrames) << button;
        EXPECT_EQ(0, title->mainCursor);
        EXPECT_EQ(TitleMain, title->screen);
        // An empty frame releases the key, so the next shot is a fresh press.
        Step();
        EXPECT_EQ(Effects{SeSelect}, Step(BtnShot)) << "the menu takes input at once";
        EXPECT_EQ(TitleDifficulty, title->screen);
    }
}

TEST_F(TitleSceneTest, APressSkipsASubScreensOpening) {
    struct Case {
        int item, inputFrame;
    };
    // The difficulty screen takes input from its own frame; the other three sub-screens share
    // SubScreenInputFrame.
    for (const Case c : {Case{0, scTitle::DifficultyInputFrame}, Case{1, scTitle::SubScreenInputFrame},
                         Case{2, scTitle::SubScreenInputFrame}, Case{3, scTitle::SubScreenInputFrame}}) {
        title = std::make_unique<scTitle>();
        PassIntro();
        for (int i = 0; i < c.item; ++i) Tap(BtnDown);
        Step(BtnShot);
        Idle(5);
        // A press during the opening plays nothing and sets screenFrames to one before the input
        // frame, which the next frame reaches.
        EXPECT_EQ(Effects{}, Step(BtnRight)) << c.item;
        EXPECT_EQ(c.inputFrame - 1, title->screenFrames) << c.item;
        Step();
        EXPECT_EQ(c.inputFrame, title->screenFrames) << c.item << ": the screen takes input from here";
    }
}

TEST_F(TitleSceneTest, ATapDuringTheCursorsGlideIsActedOnWhenItRests) {
    Open(0);
    Tap(BtnDown);                      // N -> H starts gliding
    ASSERT_FALSE(CursorAtRest(title->subCursor));
    EXPECT_EQ(Effects{}, Tap(BtnDown)) << "kept, not lost";
    Settle();
    // 100 is the second difficulty row.
    EXPECT_EQ(100, title->subCursor);
    // The Down kept during the glide is acted on this frame, and the cursor moves on to 200.
    Step();                            // acted on at rest
    Settle();
    EXPECT_EQ(200, title->subCursor);
    Tap(BtnUp);
    EXPECT_EQ(Effects{}, Tap(BtnShot));   // confirm while gliding: kept
    EXPECT_FALSE(title->Finished);
    Settle();
    // The confirm kept during the glide fires on the first frame at rest with no new press. The
    // cursor went back up to 100, so Difficulty is 1.
    EXPECT_EQ(Effects{SeSelect}, Step());
    EXPECT_TRUE(title->Finished);
    EXPECT_EQ(1, Difficulty);
}

TEST_F(TitleSceneTest, MainMenuWrapsAndExits) {
    PassIntro();
    // Up from the first item wraps to the exit item.
    EXPECT_EQ(Effects{SeCursor}, Tap(BtnUp));
    EXPECT_EQ(kMainMenuExit, title->mainCursor);
    Tap(BtnDown);
    EXPECT_EQ(0, title->mainCursor);
    // Down then Up returns to the exit item, which ends the title with SceneExit.
    Tap(BtnUp);
    EXPECT_EQ(Effects{SeSelect}, Step(BtnShot));
    EXPECT_TRUE(title->Finished);
    EXPECT_EQ(SceneExit, NextScene);
}

TEST_F(TitleSceneTest, SubScreensOpenWithTheirSoundAndWaitForTheirPanels) {
    PassIntro();
    Tap(BtnDown);
    EXPECT_EQ((Effects{SeSelect, SeReplayOpen}), Step(BtnShot));
    EXPECT_EQ(TitleScores, title->screen);
    EXPECT_EQ(0, title->screenFrames);
    while (title->screenFrames < 129) Step();
    EXPECT_EQ(Effects{}, Tap(BtnRight)) << "frame 130 still ignores input";
    EXPECT_EQ(0, title->subCursor);
    EXPECT_EQ(Effects{SeCursor}, Tap(BtnRight));
    EXPECT_EQ(1, title->subCursor);
}

TEST_F(TitleSceneTest, ScorePagesStopAtBothEnds) {
    Open(1);
    // Pages run 0 to 2 without wrapping, and a move at either end plays nothing.
    EXPECT_EQ(Effects{}, Tap(BtnLeft));
    EXPECT_EQ(0, title->subCursor);
    EXPECT_EQ(Effects{SeCursor}, Tap(BtnRight));
    EXPECT_EQ(Effects{SeCursor}, Tap(BtnRight));
    EXPECT_EQ(2, title->subCursor);
    EXPECT_EQ(Effects{}, Tap(BtnRight));
    EXPECT_EQ(2, title->subCursor);
    EXPECT_EQ(Effects{SeCursor}, Tap(BtnLeft));
    EXPECT_EQ(1, title->subCursor);
}

TEST_F(TitleSceneTest, ScoreScreenClosesOnAnyLeaveButton) {
    const int leave[] = {BtnShot, BtnBomb, BtnA, BtnS, BtnSlow, BtnSpace, BtnEsc};
    for (int button : leave) {
        title = std::make_unique<scTitle>();
        Open(1);
        EXPECT_EQ((Effects{SeCancel, SeReplayClose}), Step(button)) << std::hex << button;
        EXPECT_EQ(-65, title->screenFrames);
        // 63 idle frames take -65 to -2, still on the scores. One more reaches -1 and shows the
        // main menu with the cursor still on the scores item.
        Idle(63);
        EXPECT_EQ(TitleScores, title->screen) << "closing animation";
        Step();
        EXPECT_EQ(TitleMain, title->screen) << "back at -1";
        EXPECT_EQ(1, title->mainCursor);
    }
}

namespace {
// Builds a slot with the given difficulty code and start. It holds `frames` entries of empty
// input, each with seed 7.
ReplaySlot Recorded(int code, uint8_t stage2, int frames = 3) {
    ReplaySlot r;
    r.difficultyCode = code;
    r.stage2Start = stage2;
    r.year = 2024;
    r.month = 5;
    r.day = 17;
    r.inputs.assign(frames, 0);
    r.seeds.assign(frames, 7);
    return r;
}
}  // namespace

TEST_F(TitleSceneTest, ReplayCursorStaysOnTheFiveSlots) {
    Open(2);
    EXPECT_EQ(Effects{}, Tap(BtnUp));
    EXPECT_EQ(0, title->subCursor);
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_EQ(Effects{SeCursor}, Tap(BtnDown));
        // A slot move takes 25 frames, two of which fall inside Tap.
        EXPECT_EQ(23, Settle()) << "25 frames a slot, two of them in Tap";
        EXPECT_EQ(100 * slot, title->subCursor);
    }
    // Down from slot 4, at 400, plays nothing and stays.
    EXPECT_EQ(Effects{}, Tap(BtnDown));
    EXPECT_EQ(400, title->subCursor);
}

TEST_F(TitleSceneTest, AnEmptyReplaySlotCannotBeChosen) {
    // Only slot 1 is filled, while the cursor starts on the empty slot 0.
    ReplaySlots[1] = Recorded(2, 0);
    Open(2);
    EXPECT_EQ(Effects{}, Tap(BtnShot)) << "slot 0 is empty";
    EXPECT_FALSE(title->Finished);
    EXPECT_EQ(TitleReplays, title->screen);
    EXPECT_EQ(SceneTitle, NextScene);
    EXPECT_EQ(0, PlaybackSlot);
}

TEST_F(TitleSceneTest, ChoosingAReplayStartsItsPlayback) {
    struct Case {
        int code;
        uint8_t stage2;
        int difficulty;
        int scene;
    };
    // Codes 1 to 3 give Difficulty 0 to 2, and a stage2 flag of 1 starts at SceneGameStage2.
    const Case cases[] = {
        {1, 0, 0, SceneGameFromTitle},
        {2, 0, 1, SceneGameFromTitle},
        {3, 1, 2, SceneGameStage2},
        {7, 0, 1, SceneGameFromTitle},   // a code out of range leaves Difficulty alone
    };
    for (const Case& c : cases) {
        ReplaySlots[2] = Recorded(c.code, c.stage2);
        Difficulty = 1;
        PlaybackSlot = 0;
        NextScene = SceneTitle;
        title = std::make_unique<scTitle>();
        Open(2);
        Tap(BtnDown);
        Step(BtnShot);   // moving: no choice yet
        EXPECT_FALSE(title->Finished);
        Settle();
        Tap(BtnDown);
        Settle();
        EXPECT_EQ(Effects{SeSelect}, Step(BtnShot)) << c.code;
        EXPECT_TRUE(title->Finished);
        EXPECT_EQ(c.scene, NextScene) << c.code;
        EXPECT_EQ(c.difficulty, Difficulty) << c.code;
        // PlaybackSlot is the chosen slot plus one, so slot 2 gives 3; 0 stands for no playback.
        EXPECT_EQ(3, PlaybackSlot);
    }
}

TEST_F(TitleSceneTest, ReplayScreenClosesOnEscOrBomb) {
    for (int button : {BtnEsc, BtnBomb}) {
        title = std::make_unique<scTitle>();
        Open(2);
        EXPECT_EQ((Effects{SeCancel, SeReplayClose}), Step(button));
        EXPECT_EQ(-65, title->screenFrames);
    }
}

TEST_F(TitleSceneTest, DifficultyChoiceStartsARun) {
    Open(0);
    EXPECT_EQ(TitleDifficulty, title->screen);
    // Open leaves screenFrames at 80, the frame this screen takes input from.
    EXPECT_EQ(80, title->screenFrames);
    EXPECT_EQ(Effects{}, Tap(BtnUp)) << "N is the top";
    EXPECT_EQ(Effects{SeCursor}, Tap(BtnDown));
    Settle();
    Tap(BtnDown);
    Settle();
    EXPECT_EQ(200, title->subCursor);
    EXPECT_EQ(Effects{}, Tap(BtnDown)) << "EX is the bottom";
    Tap(BtnUp);
    Settle();
    EXPECT_EQ(Effects{SeSelect}, Step(BtnShot));
    EXPECT_EQ(1, Difficulty);
    EXPECT_EQ(SceneGameFromTitle, NextScene);
    EXPECT_TRUE(title->Finished);
}

TEST_F(TitleSceneTest, DifficultyEscReturnsToTheMenu) {
    Open(0);
    EXPECT_EQ(Effects{SeCancel}, Step(BtnEsc));
    // The difficulty screen closes from -40, sooner than the -65 of the other sub-screens.
    EXPECT_EQ(-40, title->screenFrames);
    title = std::make_unique<scTitle>();
    Open(0);
    EXPECT_EQ(Effects{SeCancel}, Step(BtnBomb)) << "X goes back too";
    EXPECT_EQ(-40, title->screenFrames);
    // 38 idle frames reach -2, still on the difficulty screen. The next step reaches -1 and the
    // main menu.
    Idle(38);
    EXPECT_EQ(TitleDifficulty, title->screen);
    Step();
    EXPECT_EQ(TitleMain, title->screen);
    EXPECT_FALSE(title->Finished);
    EXPECT_EQ(Effects{SeSelect}, Step(BtnShot)) << "the main menu takes input again";
    EXPECT_EQ(TitleDifficulty, title->screen);
}
