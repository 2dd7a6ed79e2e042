/*
 * Tests that SaveReplay copies the current run into a replay slot, replacing every field of the
 * slot and stamping it with the local date. They also check that the save file then holds the
 * slot, so LoadSave reads it back unchanged. The cleared flag follows the end-of-run screen mode,
 * and the difficulty is mapped to a stored code.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <vector>

#include "core/Save.h"
#include "game/scGame.h"
#include "support/GameFixture.h"

namespace {

class SaveReplayTest : public GameFixture {
protected:
    // Empties every slot and deletes the save file, so replays stored by one test never reach the
    // next.
    void TearDown() override {
        for (ReplaySlot& s : ReplaySlots) s = ReplaySlot{};
        std::remove(SavePath.c_str());
        GameFixture::TearDown();
    }
};

TEST_F(SaveReplayTest, StoresTheRunAndReplacesTheSlotWholly) {
    // Stale 500-entry logs and set flags: the three-frame run saved below must replace them, not
    // overlay them.
    ReplaySlots[2].inputs.assign(500, 7);
    ReplaySlots[2].seeds.assign(500, 9);
    ReplaySlots[2].cleared = 1;
    ReplaySlots[2].stage2Start = 1;

    Difficulty = 2;
    game->score = 123450;
    game->stage2Start = 0;
    game->mode = ModeSaveAfterGameOver;
    game->inputLog = {1, 16, 0};
    game->seedLog = {100, 200, 300};
    // Read just before saving so that year and month can be compared; the day is only
    // range-checked.
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    game->SaveReplay(2);

    const ReplaySlot& s = ReplaySlots[2];
    EXPECT_EQ(s.score, 123450u);
    // Difficulty 2 is stored as 3, in line with the cases below mapping 0 to 1 and 1 to 2.
    EXPECT_EQ(s.difficultyCode, 3);
    EXPECT_EQ(s.cleared, 0);
    EXPECT_EQ(s.stage2Start, 0);
    EXPECT_EQ(s.inputs, (std::vector<int32_t>{1, 16, 0}));
    EXPECT_EQ(s.seeds, (std::vector<int32_t>{100, 200, 300}));
    EXPECT_EQ(s.year, local.tm_year + 1900);
    EXPECT_EQ(s.month, local.tm_mon + 1);
    EXPECT_GE(s.day, 1);
    EXPECT_LE(s.day, 31);

    // The file now holds it: reading it back gives the same slot.
    ReplaySlots[2] = ReplaySlot{};
    LoadSave();
    EXPECT_EQ(ReplaySlots[2].inputs, (std::vector<int32_t>{1, 16, 0}));
    EXPECT_EQ(ReplaySlots[2].seeds, (std::vector<int32_t>{100, 200, 300}));
    EXPECT_EQ(ReplaySlots[2].difficultyCode, 3);
}

TEST_F(SaveReplayTest, ClearedOnlyFromTheScreenAfterAClear) {
    struct Case {
        int mode, difficulty;
        uint8_t stage2Start;
        int cleared, code;
    };
    const Case cases[] = {
        {ModeSaveAfterClear, 0, 1, 1, 1},
        {ModeSaveAfterGameOver, 1, 0, 0, 2},
        {ModeSaveAfterClear, 7, 0, 1, 0},   // an unknown difficulty is stored as 0
    };
    // Every case saves into slot 4, so each save must overwrite the cleared and stage2Start values
    // left by the one before.
    for (const Case& c : cases) {
        Difficulty = c.difficulty;
        game->mode = c.mode;
        game->stage2Start = c.stage2Start;
        game->inputLog = {5};
        game->seedLog = {6};
        game->SaveReplay(4);
        EXPECT_EQ(ReplaySlots[4].cleared, c.cleared) << "mode " << c.mode;
        EXPECT_EQ(ReplaySlots[4].difficultyCode, c.code) << "difficulty " << c.difficulty;
        EXPECT_EQ(ReplaySlots[4].stage2Start, c.stage2Start);
    }
}

}  // namespace
