// The game-over and clear screens: the final score, the clear bonus, the
// high-score entry with its save, and the menu's timings and paths.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Scene.h"
#include "core/Input.h"
#include "game/EndScreens.h"
#include "game/HighScores.h"
#include "run/Pools.h"
#include "support/EndScreenFixture.h"

namespace {

using GameOverScreen = EndScreenFixture;
using ClearScreenTest = EndScreenFixture;

// The game-over screen ignores input for 200 frames. On frame 201, Shot still held from play
// confirms item 0 even though it was never pressed, unlike the save screen. Item 0 leads through
// path B to the replay-save screen. Nothing in these frames is played or logged.
TEST_F(GameOverScreen, HeldFireFromPlayPicksReplaySaveOnFrame201) {
    game->score = 12340;
    EnterMode(ModeGameOver);
    const double shipX = game->ship->x;
    for (int t = 1; t <= 200; ++t) {
        Frame(BtnShot);
        ASSERT_EQ(game->stageFrame, t) << "no choice before the menu opens";
    }
    Frame(BtnShot);   // frame 201: held, never pressed, still confirms item 0
    EXPECT_EQ(game->stageFrame, kPathB);
    Frames(kChoiceFadeFrames - 1, BtnShot);
    EXPECT_EQ(game->mode, ModeGameOver);
    Frame(BtnShot);
    EXPECT_EQ(game->mode, ModeSaveAfterGameOver);
    EXPECT_EQ(game->stageFrame, 0);
    EXPECT_EQ(game->menuCursor, 0);
    // Nothing of this was played or recorded.
    EXPECT_TRUE(game->inputLog.empty());
    EXPECT_EQ(game->ship->x, shipX);
    EXPECT_FALSE(game->Finished);
}

// Item 1 leaves through path A and opens the retry menu with its counter and cursor at zero.
TEST_F(GameOverScreen, LowerItemLeadsToTheRetryMenu) {
    EnterMode(ModeGameOver);
    RunTo(201);
    CursorDown(game->menuCursor);
    Frame(BtnShot);
    EXPECT_EQ(game->stageFrame, kPathA);
    Frames(kChoiceFadeFrames - 1);
    EXPECT_EQ(game->mode, ModeGameOver);
    Frame();
    EXPECT_EQ(game->mode, ModeRetryMenu);
    EXPECT_EQ(game->stageFrame, 0);
    EXPECT_EQ(game->menuCursor, 0);
}

// The menu has two items, so the cursor stays between 0 and 100.
TEST_F(GameOverScreen, UpAndDownOnlyMoveWithinTheTwoItems) {
    EnterMode(ModeGameOver);
    RunTo(201);
    Frame(BtnUp);
    EXPECT_EQ(game->menuCursor, 0);
    CursorDown(game->menuCursor);
    Frame(BtnDown);
    EXPECT_EQ(game->menuCursor, 100);
}

// The first frame finalises the score once: the last digit is replaced by stage2Start. For
// example, 12345 with stage2Start 1 becomes 12340 + 1 = 12341, and 19 becomes 10. The score then
// goes into the table for Difficulty 1, uncleared and with today's date, and the save is written.
TEST_F(GameOverScreen, FirstFrameFinalisesEntersAndSaves) {
    struct Case {
        uint8_t stage2Start;
        uint32_t score, final;
    };
    const Case cases[] = {{0, 12345, 12340}, {1, 12345, 12341}, {1, 1, 1}, {0, 19, 10}};
    for (const Case& c : cases) {
        NewGame();
        // Clearing the save state empties the table, so the new score must land at rank 0.
        ClearSaveState();
        Difficulty = 1;
        game->stage2Start = c.stage2Start;
        game->score = c.score;
        EnterMode(ModeGameOver);
        Frame();
        EXPECT_EQ(game->score, c.final) << c.score;
        const HighScoreEntry& e = HighScoreTable[1][0];
        EXPECT_EQ(e.score, c.final);
        EXPECT_EQ(e.cleared, 0);
        const LocalDate today = Today();
        EXPECT_EQ(e.year, today.year);
        EXPECT_EQ(e.month, today.month);
        EXPECT_EQ(SavedBytes(), SerializeSave()) << "global.sav holds the new table";
        Frame();
        EXPECT_EQ(game->score, c.final) << "finalised once";
    }
}

// A score equal to an existing entry ranks below it. The 1999 entry keeps row 0 and the new entry
// takes row 1.
TEST_F(GameOverScreen, EqualScoreIsPlacedAfterTheExistingEntry) {
    HighScoreTable[0][0] = {5000, 1999, 12, 31, 1};
    game->score = 5000;
    EnterMode(ModeGameOver);
    Frame();
    EXPECT_EQ(HighScoreTable[0][0].year, 1999);
    EXPECT_EQ(HighScoreTable[0][1].score, 5000u);
    EXPECT_EQ(HighScoreTable[0][1].cleared, 0);
    EXPECT_EQ(HighScoreTable[0][1].year, Today().year);
}

TEST_F(GameOverScreen, ScoreOffTheTableEntersNothingButStillSaves) {
    // The first nine rows are filled from 1000000 down to 999992. A score of 500 gets rank -1 and
    // changes nothing in the table, yet the save is still written and is not empty.
    for (int i = 0; i < 9; ++i) HighScoreTable[0][i] = {1000000u - i, 2000, 1, 1, 1};
    game->score = 500;
    EnterMode(ModeGameOver);
    Frame();
    EXPECT_EQ(HighScoreTable[0][8].score, 999992u);
    EXPECT_EQ(HighScoreRank(0, game->score), -1);
    EXPECT_EQ(SavedBytes(), SerializeSave());
    EXPECT_FALSE(SavedBytes().empty());
}

TEST_F(GameOverScreen, UnwritableSaveKeepsTheEntryAndTheScreenGoesOn) {
    // With writes failing from the start, the entry stays in the in-memory table, nothing is
    // stored, and the menu still opens at frame 201.
    SaveWriteFailAfter = 0;
    game->score = 700;
    EnterMode(ModeGameOver);
    Frame();
    EXPECT_EQ(HighScoreTable[0][0].score, 700u);
    EXPECT_TRUE(SavedBytes().empty());
    RunTo(201, BtnShot);
    EXPECT_EQ(game->stageFrame, kPathB);
}

// ModeGameOverAgain skips the 200-frame intro: the menu answers on frame 41. The score is not
// finalised again and no table entry is made.
TEST_F(GameOverScreen, AgainModeSkipsTheIntroAndTheEntry) {
    game->score = 12345;
    EnterMode(ModeGameOverAgain);
    Frames(40, BtnShot);
    EXPECT_EQ(game->stageFrame, 40);
    EXPECT_EQ(game->score, 12345u);
    EXPECT_EQ(HighScoreTable[0][0].score, 0u);
    Frame(BtnShot);
    EXPECT_EQ(game->stageFrame, kPathB);
}

// The bonus is the difficulty factor (1.5, 2.25 or 3.0) times 50000 + 50000 per life + 10000 per
// bomb + 50 per power point. It is added to the score modulo 2^32 before the last digit is set to
// stage2Start. For example, 4294967000 + 540000 wraps to 539704, which becomes 539700.
TEST_F(ClearScreenTest, ClearBonusIsPaidOnTheFirstFrame) {
    struct Case {
        int difficulty, lives, bombs;
        float power;
        uint32_t score;
        uint8_t stage2Start;
        uint32_t final;
    };
    const Case cases[] = {
        {2, 2, 1, 400.0f, 0, 0, 540000},               // 3.0 x (160000 + 20000)
        {0, 3, 2, 0.0f, 0, 0, 330000},                 // 1.5 x 220000
        {1, 0, 0, 123.4f, 1001, 1, 127381},            // 1001 + 2.25 x 56170 = 127383.5
        {2, 2, 1, 400.0f, 4294967000u, 0, 539700},     // the sum keeps its low 32 bits
        {2, 2, 1, 400.0f, 1, 1, 540001},               // a stage-2 run keeps its mark
    };
    for (const Case& c : cases) {
        NewGame();
        ClearSaveState();
        Difficulty = c.difficulty;
        game->ship->lives = c.lives;
        game->ship->bombs = c.bombs;
        game->ship->power = c.power;
        game->score = c.score;
        game->stage2Start = c.stage2Start;
        game->stage = 4;
        EnterMode(ModeClear);
        Frame();
        EXPECT_EQ(game->score, c.final) << "difficulty " << c.difficulty << " score " << c.score;
        EXPECT_EQ(HighScoreTable[c.difficulty][0].score, c.final);
        EXPECT_EQ(HighScoreTable[c.difficulty][0].cleared, 1);
        EXPECT_EQ(SavedBytes(), SerializeSave());
    }
}

// Going back to the clear screen through ModeClearAgain pays no second bonus and adds no second
// table row.
TEST_F(ClearScreenTest, BonusIsPaidOnceAndNotAgainOnReturn) {
    Difficulty = 2;
    game->ship->lives = 2;
    game->ship->bombs = 1;
    game->ship->power = 400.0f;
    EnterMode(ModeClear);
    Frames(5);
    EXPECT_EQ(game->score, 540000u);
    EnterMode(ModeClearAgain);
    Frames(5);
    EXPECT_EQ(game->score, 540000u);
    EXPECT_EQ(HighScoreTable[2][1].score, 0u);
}

// The clear screen's menu answers from frame 281. Item 0 goes through path B to the replay save,
// and item 1 goes through path A and ends the scene toward the staff roll.
TEST_F(ClearScreenTest, MenuOpensAfter280FramesAndLeadsToSaveOrTheStaffRoll) {
    EnterMode(ModeClear);
    RunTo(280, BtnShot);
    EXPECT_EQ(game->stageFrame, 280);
    Frame(BtnShot);
    EXPECT_EQ(game->stageFrame, kPathB);
    Frames(kChoiceFadeFrames);
    EXPECT_EQ(game->mode, ModeSaveAfterClear);
    EXPECT_FALSE(game->Finished);

    NewGame();
    EnterMode(ModeClear);
    RunTo(281);
    CursorDown(game->menuCursor);
    Frame(BtnShot);
    EXPECT_EQ(game->stageFrame, kPathA);
    Frames(kChoiceFadeFrames - 1);
    EXPECT_FALSE(game->Finished);
    Frame();
    EXPECT_TRUE(game->Finished);
    EXPECT_EQ(NextScene, SceneStaffRoll);
}

// ChoiceFade is 1 up to and at each path's start, then falls linearly to 0 over 30 frames. Fifteen
// frames in, 1 - 15/30 gives 0.5; six frames in, 1 - 6/30 gives 0.8.
TEST(ChoiceFade, FallsToZeroOverThirtyFramesOfEitherPath) {
    EXPECT_EQ(ChoiceFade(0), 1.0);
    EXPECT_EQ(ChoiceFade(kPathA - 1), 1.0);
    EXPECT_EQ(ChoiceFade(kPathA), 1.0);
    EXPECT_DOUBLE_EQ(ChoiceFade(kPathA + 15), 0.5);
    EXPECT_EQ(ChoiceFade(kPathAEnd), 0.0);
    EXPECT_EQ(ChoiceFade(kPathB), 1.0);
    EXPECT_DOUBLE_EQ(ChoiceFade(kPathB + 6), 0.8);
    EXPECT_EQ(ChoiceFade(kPathBEnd), 0.0);
}

// Each part is truncated on its own, and the parts must still add up to the truncated total. For
// difficulty 1 with 209 power, 2.25 x 10450 = 23512.5 gives 23512, and the total 2.25 x 190450 =
// 428512.5 gives 428512.
TEST(ClearBonusBill, PartsAddUpToTheBonusPaid) {
    struct Case {
        int difficulty, lives, bombs;
        float power;
        int64_t clear, livesPart, bombsPart, powerPart;
    };
    const Case cases[] = {
        {2, 2, 1, 400.0f, 150000, 300000, 30000, 60000},
        {0, 3, 2, 0.0f, 75000, 225000, 30000, 0},
        {1, 0, 0, 123.4f, 112500, 0, 0, 13882},    // 2.25 x 6170 = 13882.5, cut
        {1, 2, 3, 209.0f, 112500, 225000, 67500, 23512},
        {0, 0, 0, 0.0f, 75000, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Difficulty = c.difficulty;
        const ClearBonusBill bill = ClearBonusParts(c.lives, c.bombs, c.power);
        const int64_t paid = static_cast<int64_t>(std::trunc(ClearBonus(c.lives, c.bombs, c.power)));
        EXPECT_EQ(bill.total, paid);
        EXPECT_EQ(bill.parts[0].points, c.clear);
        EXPECT_EQ(bill.parts[1].points, c.livesPart);
        EXPECT_EQ(bill.parts[2].points, c.bombsPart);
        EXPECT_EQ(bill.parts[3].points, c.powerPart);
        int64_t sum = 0;
        for (const ClearBonusPart& p : bill.parts) sum += p.points;
        EXPECT_EQ(sum, bill.total) << "difficulty " << c.difficulty << " lives " << c.lives;
        EXPECT_EQ(bill.parts[1].count, c.lives);
        EXPECT_EQ(bill.parts[2].count, c.bombs);
        EXPECT_EQ(bill.parts[3].count, static_cast<int32_t>(c.power));
    }
    // Difficulty is global and this test has no fixture to reset it, so it is set back to 0 here.
    Difficulty = 0;
}

// Commas go between groups of three digits, and a minus sign is kept. A six-byte buffer holds
// "1,234" plus its terminator, so longer text is cut but still ends.
TEST(ClearBonusBill, PointsAreWrittenWithTheirThousands) {
    struct Case {
        int64_t points;
        const char* text;
    };
    const Case cases[] = {{0, "0"},         {999, "999"},         {1000, "1,000"},      {75000, "75,000"},
                          {112500, "112,500"}, {1234567, "1,234,567"}, {-45000, "-45,000"}};
    for (const Case& c : cases) {
        char text[32];
        FormatPoints(c.points, text, sizeof text);
        EXPECT_STREQ(text, c.text);
    }
    char small[6];
    FormatPoints(1234567, small, sizeof small);
    EXPECT_STREQ(small, "1,234") << "cut to the buffer, still ended";
}

}  // namespace
