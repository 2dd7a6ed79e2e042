// The title's practice screen (boss, attack, difficulty) and the replay
// screen's files: export a slot, list the files, watch one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TitleDriver.h"
#include "core/ReplayFile.h"
#include "core/Save.h"
#include "game/PlaybackSource.h"
#include "game/Practice.h"
#include "game/scGame.h"
#include "support/TempSaveDir.h"

namespace fs = std::filesystem;
using Effects = std::set<int>;

namespace {

// Each test gets its own save folder. TearDown clears PlaybackSlot and PlaybackFile, which
// choosing a replay file sets globally.
class TitleFilesTest : public TitleSceneTest {
protected:
    TempSaveDir save{"title-files"};
    // The dir reference is declared after save, so it binds to an already constructed member.
    const fs::path& dir = save.dir;
    void TearDown() override {
        PlaybackSlot = 0;
        PlaybackFile = ReplayFile{};
        TitleSceneTest::TearDown();
    }
};

// Practice moves through practice.step 0, 1 and 2. Confirming the difficulty finishes the title
// with ScenePractice and sets the practice globals.
TEST_F(TitleSceneTest, PracticeIsChosenBossThenAttackThenDifficulty) {
    Open(kMainMenuPractice);
    EXPECT_EQ(TitlePractice, title->screen);
    Tap(BtnDown);                                        // Petra
    EXPECT_EQ(Effects{SeSelect}, Tap(BtnShot));
    EXPECT_EQ(1, title->practice.step);
    for (int i = 0; i < 3; ++i) Tap(BtnDown);            // attack 3 (row 0 is the whole fight)
    Tap(BtnShot);
    EXPECT_EQ(2, title->practice.step);
    Tap(BtnDown);                                        // H
    EXPECT_FALSE(title->Finished);
    EXPECT_EQ(Effects{SeSelect}, Step(BtnShot));
    EXPECT_TRUE(title->Finished);
    EXPECT_EQ(ScenePractice, NextScene);
    EXPECT_EQ(PracticeBoss2, PracticeChoice);
    EXPECT_EQ(3, PracticeAttackChoice);
    EXPECT_EQ(1, Difficulty);
    // A practice run sets no playback slot.
    EXPECT_EQ(0, PlaybackSlot);
}

TEST_F(TitleSceneTest, PracticeStepsBackAndRefusesAnAttackTheDifficultyLacks) {
    Open(kMainMenuPractice);
    Tap(BtnShot);                                        // Tabby
    for (int i = 0; i < 4; ++i) Tap(BtnDown);            // attack 4: not on N
    Tap(BtnShot);
    // The attack is accepted, but confirming N then plays nothing and leaves the title open, since
    // N lacks that attack.
    EXPECT_EQ(Effects{}, Tap(BtnShot)) << "N has no fourth attack of boss 1";
    EXPECT_FALSE(title->Finished);
    // Back returns to the attack step with the chosen row kept.
    EXPECT_EQ(Effects{SeCancel}, Tap(BtnBomb));
    EXPECT_EQ(1, title->practice.step);
    EXPECT_EQ(4, title->practice.row) << "back on the attack chosen";
    Tap(BtnEsc);
    EXPECT_EQ(0, title->practice.step);
    for (int i = 0; i < 3; ++i) Tap(BtnDown);            // the mid-boss: practised whole
    Tap(BtnShot);
    EXPECT_EQ(2, title->practice.step);
    // A boss with no attack step goes back straight to the boss step.
    Tap(BtnBomb);
    EXPECT_EQ(0, title->practice.step) << "the mid-boss has no attack step to go back to";
    // Back from step 0 closes the practice screen with a -65 closing count.
    EXPECT_EQ((Effects{SeCancel, SeReplayClose}), Step(BtnBomb));
    EXPECT_EQ(-65, title->screenFrames);
}

// C exports the slot under the cursor as a .vrp file. Reading the file back shows the start,
// inputs and score it keeps.
TEST_F(TitleFilesTest, AnExportedSlotIsListedAndWatched) {
    ReplaySlots[0] = ReplaySlot{};
    ReplaySlots[1].difficultyCode = 3;
    ReplaySlots[1].stage2Start = 1;
    ReplaySlots[1].score = 4321;
    ReplaySlots[1].inputs = {0, 0x10, 0x30};
    ReplaySlots[1].seeds = {1, 2, 3};
    Open(2);
    // C on an empty slot plays cancel and writes no file.
    EXPECT_EQ(Effects{SeCancel}, Tap(BtnC)) << "slot 0 is empty";
    EXPECT_FALSE(fs::exists(dir / "replays") && !fs::is_empty(dir / "replays"));
    Tap(BtnDown);
    // Settle lets the cursor glide end, so the next C acts on slot 1.
    Settle();
    EXPECT_EQ(Effects{SeReplaySave}, Tap(BtnC));
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir / "replays")) files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].extension(), ".vrp");
    ReplayFile f;
    std::string error;
    ASSERT_TRUE(ReadReplayFile(files[0].string(), f, error)) << error;
    // A slot's stage2Start of 1 becomes a StartStage2 file start.
    EXPECT_EQ(f.start, StartStage2);
    EXPECT_EQ(f.record.inputs, ReplaySlots[1].inputs);
    EXPECT_EQ(f.record.score, 4321u);

    // A foreign file beside it is listed but refused when chosen.
    std::ofstream(dir / "replays" / "zzz-not-a-replay.vrp") << "hello";
    // Right opens the files page.
    Tap(BtnRight);
    ASSERT_TRUE(title->replayFilesPage);
    // The listing puts the foreign file first, so the first confirm tries it.
    EXPECT_EQ(Effects{SeCancel}, Tap(BtnShot)) << "newest name first: the foreign file";
    EXPECT_FALSE(title->Finished);
    // A refused file leaves a note on screen.
    EXPECT_FALSE(title->replayNote.empty());
    Tap(BtnDown);
    EXPECT_EQ(Effects{SeSelect}, Step(BtnShot));
    EXPECT_TRUE(title->Finished);
    // A file plays from kFilePlaybackSlot, and difficulty code 3 gives Difficulty 2.
    EXPECT_EQ(kFilePlaybackSlot, PlaybackSlot);
    EXPECT_EQ(SceneGameStage2, NextScene);
    EXPECT_EQ(2, Difficulty);
    EXPECT_EQ(PlaybackFile.record.seeds, ReplaySlots[1].seeds);
}

TEST_F(TitleFilesTest, LeftLeavesTheFilesAndAPracticeFileStartsItsPractice) {
    ReplayFile practice;
    // The file's start names boss 2, attack 3, which comes back as the practice choice below.
    practice.start = StartOfAttackPractice(2, 3);
    practice.record.difficultyCode = 2;
    practice.record.inputs = {0x10};
    practice.record.seeds = {9};
    fs::create_directories(dir / "replays");
    std::string error;
    ASSERT_TRUE(WriteReplayFile((dir / "replays" / "practice-1.vrp").string(), practice, error)) << error;
    Open(2);
    Tap(BtnRight);
    Tap(BtnLeft);
    EXPECT_FALSE(title->replayFilesPage);
    EXPECT_EQ(TitleReplays, title->screen) << "Left goes back to the slots, not out";
    Tap(BtnRight);
    // The only listed file is chosen, and its practice start sends the title to ScenePractice
    // rather than a game scene.
    Step(BtnShot);
    EXPECT_TRUE(title->Finished);
    EXPECT_EQ(ScenePractice, NextScene);
    EXPECT_EQ(PracticeBoss2, PracticeChoice);
    EXPECT_EQ(3, PracticeAttackChoice);
}

}  // namespace
