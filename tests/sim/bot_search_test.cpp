// The search bot: where the steady bot is hit, it finds a way without a hit,
// and the run it records is an ordinary replay that verifies without
// --invincible and plays back without a hit.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "player/CMyShip.h"
#include "support/SimCall.h"
#include "whole/GoldenRuns.h"
#include "whole/WholeRun.h"

namespace {

// A contact the ship dies of on its next move.
bool HitPending(const scGame& g) { return g.ship && g.ship->armor <= 0 && g.ship->stateTimer == 0; }

class BotSearch : public WholeRunTest {
protected:
    std::string dir;
    void SetUp() override {
        WholeRunTest::SetUp();
        char tmpl[] = "/tmp/velmora-bot-search-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        WholeRunTest::TearDown();
        EXPECT_EQ(std::system(("rm -rf '" + dir + "'").c_str()), 0);
    }
};

// EX from stage 2: the steady bot is first hit near frame 6400.
constexpr int64_t kStretch = 6600;

TEST_F(BotSearch, FindsAHitFreeRunWhereTheSteadyBotIsHitAndItsSlotVerifies) {
    SimOptions steady;
    steady.difficulty = 2;
    steady.stage = 2;
    steady.bot = "steady";
    steady.frames = kStretch;
    int steadyHits = 0;
    Play(steady, [&](int64_t, scGame& g) { steadyHits += HitPending(g); });
    ASSERT_GT(steadyHits, 0) << "the stretch no longer shows the search anything to do";

    const std::string save = dir + "/search.sav";
    const SimOutcome run = RunSim({"run", "--difficulty", "EX", "--stage", "2", "--bot", "search", "--frames",
                                   std::to_string(kStretch), "--save", save, "--slot", "1"});
    ASSERT_EQ(run.code, 0) << run.err;
    const std::string found = LineOf(run.out, "search");
    EXPECT_NE(found.find("\"frames\":" + std::to_string(kStretch) + ","), std::string::npos) << found;
    EXPECT_NE(found.find("\"misses\":0,"), std::string::npos) << found;
    EXPECT_NE(LineOf(run.out, "end").find("\"frames\":" + std::to_string(kStretch) + ","), std::string::npos)
        << run.out;

    const SimOutcome verify = RunSim({"verify", "--save", save, "--slot", "1"});
    EXPECT_EQ(verify.code, 0) << verify.out << verify.err;
    EXPECT_NE(LineOf(verify.out, "verify").find("\"ok\":true"), std::string::npos) << verify.out;

    // Played back, the recording takes no hit at all.
    std::ifstream in(save, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SaveStateGuard guard;
    ParseSave(bytes.data(), bytes.size());
    ASSERT_EQ(static_cast<int64_t>(ReplaySlots[1].inputs.size()), kStretch);
    SimOptions back;
    back.difficulty = 2;
    back.stage = 2;
    back.playbackSlot = 2;
    int hits = 0;
    const SimResult played = Play(back, [&](int64_t, scGame& g) { hits += HitPending(g); });
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(played.framesRun, kStretch + 1) << "the playback ends one frame after the recording";
}

TEST_F(BotSearch, RefusesWhatWouldMakeItsRunAnotherOne) {
    const std::vector<std::vector<std::string>> refused = {
        {"run", "--difficulty", "N", "--bot", "search", "--invincible"},
        {"run", "--difficulty", "N", "--test-enemy", "--bot", "search"},
    };
    for (const auto& args : refused) {
        const SimOutcome r = RunSim(args);
        EXPECT_EQ(r.code, 2) << args.back();
        EXPECT_NE(r.err.find("--bot search plays without --invincible"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
