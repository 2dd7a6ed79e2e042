// A run whose end-of-run screens are driven frame by frame, with the high
// scores, the replay slots and the test's save file emptied around each test.
#pragma once

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/Save.h"
#include "game/EndScreens.h"
#include "game/scGame.h"
#include "player/CMyShip.h"
#include "support/GameFixture.h"

class EndScreenFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ClearSaveState();
    }
    void TearDown() override {
        ClearSaveState();
        GameFixture::TearDown();
    }
    static void ClearSaveState() {
        for (auto& table : HighScoreTable)
            for (HighScoreEntry& e : table) e = HighScoreEntry{};
        for (ReplaySlot& s : ReplaySlots) s = ReplaySlot{};
        SaveWriteFailAfter = -1;
        std::remove(SavePath.c_str());
    }
    static std::vector<uint8_t> SavedBytes() {
        std::ifstream in(SavePath, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // As the ship does when its last life is gone.
    void EnterMode(int mode) {
        game->mode = mode;
        game->stageFrame = 0;
        game->menuCursor = 0;
    }
    // Frames until the screen's timer reads t (it counts one per frame).
    void RunTo(int32_t t, int buttons = 0) {
        while (game->stageFrame < t) Frame(buttons);
    }
    // Moves an end-of-run menu's cursor one item down: a press (or one held
    // frame), then the glide to the next item.
    void CursorDown(int32_t& cursor) {
        const int32_t target = cursor + 100;
        Frame(BtnDown);
        for (int i = 0; i < 30 && cursor != target; ++i) Frame();
        ASSERT_EQ(cursor, target);
    }
};
