// A recorded fight with boss 1 plays back identically, frame by frame: every
// random draw of the phases, their bullets and their sparkles is replayed.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Save.h"
#include "game/scGame.h"
#include "support/GameFixture.h"
#include "tools/sim/Sim.h"
#include "tools/sim/StateDump.h"

namespace {

// The fixture starts each test from a headless platform and reset run globals, and TearDown
// empties replay slot 0 as well, so the logs this test loads there do not reach later tests.
class Boss1ReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitHeadlessPlatform();
        ResetRunGlobals();
    }
    void TearDown() override {
        ReplaySlots[0] = ReplaySlot{};
        ResetRunGlobals();
    }
};

TEST_F(Boss1ReplayTest, FightReplaysFrameByFrame) {
    const std::string script = ::testing::TempDir() + "boss1_replay.txt";
    // The script goes to a file in the test temp dir and reaches the live run only through
    // inputPath.
    std::ofstream(script) << "60 Shot\n"
                             "90 Left+Shot\n"
                             "120 Right+Shot+Slow\n"
                             "1 Shot+Bomb\n"
                             "400 Shot\n"
                             "200 Up+Left+Shot\n"
                             "600 Down+Right+Shot\n"
                             "800 Shot\n";
    SimOptions live;
    live.difficulty = 2;
    live.seed = 77;
    live.inputPath = script;
    live.frames = 2800;
    live.startFrame = 8850;
    // Invincibility keeps the ship alive for all 2800 frames from frame 8850, so the run can reach
    // every phase checked below.
    live.invincible = true;
    std::vector<uint64_t> liveHashes;
    std::set<int> phases;
    // Called once per simulated frame: it records a state hash for the comparison and collects
    // each boss phase id seen.
    live.afterFrame = [&](int64_t, scGame& g) {
        liveHashes.push_back(StateHash(g));
        phases.insert(g.bossPhaseId);
    };
    std::ostringstream out, err;
    SimResult recorded;
    // SimRun fills recorded with the input and seed logs that the playback run reads from slot 0.
    ASSERT_EQ(0, SimRun(live, out, err, &recorded)) << err.str();
    // Entry, the first attack with its splitting bullets, the transition and
    // the second attack.
    EXPECT_TRUE(phases.count(1) && phases.count(2) && phases.count(3) && phases.count(4));

    ReplaySlots[0].difficultyCode = 3;
    ReplaySlots[0].inputs = recorded.inputLog;
    ReplaySlots[0].seeds = recorded.seedLog;
    SimOptions play = live;
    // Clearing the script and changing the seed means matching hashes can only come from the
    // recorded logs.
    play.inputPath.clear();
    play.seed = 5;
    play.playbackSlot = 1;
    std::vector<uint64_t> playHashes;
    play.afterFrame = [&](int64_t, scGame& g) {
        // Frames after the replay reports Finished are skipped, so both hash lists should have the
        // same length.
        if (!g.Finished) playHashes.push_back(StateHash(g));
    };
    ASSERT_EQ(0, SimRun(play, out, err, nullptr)) << err.str();
    ASSERT_EQ(liveHashes.size(), playHashes.size());
    for (size_t i = 0; i < liveHashes.size(); ++i)
        ASSERT_EQ(liveHashes[i], playHashes[i]) << "replay diverged at frame " << i + 1;
}

}  // namespace
