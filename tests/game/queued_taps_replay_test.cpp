// A run played with taps quicker than a frame, queued per key the way the
// window backend queues them, then stored and played back: the queued presses
// are in the recorded input words as presses of their own, and the playback
// matches the run frame by frame. Replays store the word, not the key events,
// so the queue cannot make them drift.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/Scene.h"
#include "core/Assets.h"
#include "core/Input.h"
#include "game/scGame.h"
#include "platform/Platform.h"
#include "platform/PressQueue.h"
#include "platform/TestHooks.h"
#include "player/CMyShip.h"
#include "support/EndScreenFixture.h"
#include "tools/sim/StateDump.h"

namespace {

constexpr int kZ = 44, kX = 45, kLeft = 203, kRight = 205;

// Key events before the read of live frame f: "+K" down, "-K" up.
struct KeyEvent {
    bool down;
    int key;
};
const std::map<int, std::vector<KeyEvent>> kEvents = {
    {3, {{true, kZ}, {false, kZ}, {true, kZ}, {false, kZ}}},             // both opening lines, one frame
    {8, {{true, kZ}, {true, kLeft}}},                                    // fire and fly left
    {150, {{false, kLeft}, {true, kRight}}},
    {200, {{true, kX}, {false, kX}, {true, kX}, {false, kX}}},           // a double bomb tap
    {250, {{false, kZ}, {true, kZ}}},                                    // fire let go and pressed again
    {300, {{true, kX}, {false, kX}, {true, kX}, {false, kX}, {true, kX}, {false, kX}}},
    {320, {{false, kRight}}},
};
constexpr int kLiveFrames = 400;

int RisingEdges(const std::vector<int32_t>& words, int bit) {
    int edges = 0, prev = 0;
    for (int32_t w : words) {
        if ((w & bit) && !(prev & bit)) ++edges;
        prev = w;
    }
    return edges;
}

int DownEvents(int key) {
    int n = 0;
    for (const auto& [frame, events] : kEvents)
        for (const KeyEvent& e : events) n += e.down && e.key == key;
    return n;
}

class QueuedTapsReplay : public EndScreenFixture {
protected:
    PressQueue queue{256};

    // A live frame whose keyboard is read from the queue, as the window
    // backend reads it.
    void QueuedFrame(int f) {
        if (auto it = kEvents.find(f); it != kEvents.end())
            for (const KeyEvent& e : it->second) e.down ? queue.Down(e.key) : queue.Up(e.key);
        unsigned char keys[256] = {};
        for (int k = 1; k < 256; ++k) keys[k] = queue.Read(k) ? 1 : 0;
        InjectKeyboardState(keys);
        UpdateInput();
        game->Update();
        ClearSePlayed();
    }
};

TEST_F(QueuedTapsReplay, QueuedTapsAreRecordedAsPressesAndPlayBackExactly) {
    Difficulty = 1;
    std::vector<uint64_t> live;
    for (int f = 1; f <= kLiveFrames && !game->Finished; ++f) {
        const size_t before = game->inputLog.size();
        QueuedFrame(f);
        if (game->inputLog.size() != before) live.push_back(StateHash(*game));
    }
    InjectKeyboardState(nullptr);
    ASSERT_EQ(game->inputLog.size(), live.size());
    ASSERT_GT(live.size(), size_t(kLiveFrames) - 10);
    // Every tap is a press of its own in the recording.
    EXPECT_EQ(DownEvents(kX), RisingEdges(game->inputLog, BtnBomb));
    EXPECT_EQ(DownEvents(kZ), RisingEdges(game->inputLog, BtnShot));
    EXPECT_LT(game->ship->bombs, 2) << "the queued bomb taps never reached the ship";
    game->SaveReplay(0);

    PlaybackSlot = 1;
    NewGame();
    std::vector<uint64_t> played;
    for (int i = 0; i < kLiveFrames + 10 && !game->Finished; ++i) {
        Frame();
        if (!game->Finished) played.push_back(StateHash(*game));
    }
    ASSERT_EQ(live.size(), played.size());
    for (size_t i = 0; i < live.size(); ++i) ASSERT_EQ(live[i], played[i]) << "recorded frame " << i + 1;
}

}  // namespace
