// Watching a replay fast or slow through the scene runner itself: every frame
// runs whole, so the playback reaches the very same states; only the time it
// takes changes.
#include <gtest/gtest.h>

#include <vector>

#include "app/SceneLoop.h"
#include "core/Save.h"
#include "game/PlaybackSource.h"
#include "game/ReplayWatch.h"
#include "game/scGame.h"
#include "platform/Platform.h"
#include "platform/TestHooks.h"
#include "support/GameFixture.h"
#include "tools/sim/Sim.h"
#include "tools/sim/StateDump.h"

namespace {

// Hands every frame to the run and keeps the state hash after it.
class Watcher : public Scene {
public:
    explicit Watcher(scGame& game) : game_(game) {}
    void Update() override {
        game_.Update();
        hashes.push_back(StateHash(game_));
        speeds.push_back(WatchSpeedNow);
        Finished = game_.Finished;
    }
    std::vector<uint64_t> hashes;
    std::vector<int> speeds;

private:
    scGame& game_;
};

struct Watched {
    std::vector<uint64_t> hashes;
    std::vector<int> speeds;
    int64_t micros;
};

class WatchSpeed : public ::testing::Test {
protected:
    void SetUp() override {
        InitHeadlessPlatform();
        ResetRunGlobals();
        // A short run with explosions and effects, recorded as a replay file.
        SimOptions live;
        live.difficulty = 1;
        live.bot = "random";
        live.frames = 900;
        live.startFrame = 1400;
        std::ostringstream out, err;
        SimResult r;
        ASSERT_EQ(SimRun(live, out, err, &r), 0) << err.str();
        file_.start = StartStage1;
        file_.record.difficultyCode = 2;
        file_.record.inputs = r.inputLog;
        file_.record.seeds = r.seedLog;
    }
    void TearDown() override {
        SetFakeClock(nullptr);
        PlaybackFile = ReplayFile{};
        ResetRunGlobals();
    }

    // Plays the file through RunScene with `key` (a scan code, 0 none) held.
    Watched Watch(int key) {
        unsigned char keys[256] = {};
        if (key) keys[key] = 1;
        InjectKeyboardState(keys);
        for (int pad = 1; pad <= 4; ++pad) InjectPadState(pad, 0);
        PlaybackFile = file_;
        PlaybackSlot = kFilePlaybackSlot;
        Difficulty = 1;
        scGame* game = StartRun(SceneGame);
        // The recording skipped the timeline's first frames the same way.
        game->stageFrame = 1399;
        Watcher watcher(*game);
        int64_t now = 1'000'000;
        SetFakeClock(&now);
        RunScene(watcher);
        SetFakeClock(nullptr);
        Watched w{watcher.hashes, watcher.speeds, now - 1'000'000};
        delete game;
        CurrentGame = nullptr;
        return w;
    }

    ReplayFile file_;
};

TEST_F(WatchSpeed, EverySpeedReachesTheSameStatesOnTheSameFrames) {
    const Watched normal = Watch(0);
    ASSERT_EQ(normal.hashes.size(), file_.record.inputs.size() + 1) << "every frame, then the end";
    struct Case {
        const char* name;
        int key;
        int speed;
        double timeRatio;   // time taken against normal speed
    };
    const Case cases[] = {
        {"Ctrl held: 4x", 0x1D, WatchFast4, 0.25},
        {"right Ctrl held: 4x", 0x9D, WatchFast4, 0.25},
        {"Tab toggled: 8x", 0x0F, WatchFast8, 0.125},
        {"Shift held: half speed", 0x2A, WatchHalf, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Watched w = Watch(c.key);
        ASSERT_EQ(w.hashes.size(), normal.hashes.size());
        // The first frame's previous word is the live one and the frame after
        // the last holds the live word, Shift included: both are hashed.
        for (size_t i = 1; i < file_.record.inputs.size(); ++i)
            ASSERT_EQ(w.hashes[i], normal.hashes[i]) << "frame " << i + 1;
        EXPECT_EQ(w.speeds[10], c.speed);
        const double ratio = static_cast<double>(w.micros) / static_cast<double>(normal.micros);
        EXPECT_NEAR(ratio, c.timeRatio, c.timeRatio * 0.05);
    }
    EXPECT_EQ(normal.speeds[10], WatchNormal);
}

TEST(WatchKeys, SpeedFollowsTheKeysAndTheToggle) {
    bool fast8 = false;
    EXPECT_EQ(ChooseWatchSpeed({}, fast8), WatchNormal);
    EXPECT_EQ(ChooseWatchSpeed({true, false, false}, fast8), WatchFast4);
    EXPECT_EQ(ChooseWatchSpeed({false, true, false}, fast8), WatchFast8);
    EXPECT_TRUE(fast8);
    EXPECT_EQ(ChooseWatchSpeed({}, fast8), WatchFast8) << "the toggle holds";
    EXPECT_EQ(ChooseWatchSpeed({false, false, true}, fast8), WatchHalf) << "slow wins while held";
    EXPECT_EQ(ChooseWatchSpeed({true, true, false}, fast8), WatchFast4) << "toggled off, Ctrl still held";
    EXPECT_FALSE(fast8);
}

}  // namespace
