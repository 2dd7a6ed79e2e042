// Where a live run's seeds come from: fresh ones from a long-period generator
// (the game, velmora-sim --seed fresh) that neither repeat within a run nor
// from one start to the next, and the numbered chain that reproduces a run
// (--seed N) exactly.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/ReplaySeeds.h"
#include "support/SimCall.h"
#include "support/SimDirFixture.h"
#include "tools/sim/Sim.h"

namespace {

class FreshSeeds : public SimDirFixture {
protected:
    void TearDown() override {
        UseSeedChain(1);
        SimDirFixture::TearDown();
    }
    // The seed log of a run of `frames` frames with nothing held (the opening
    // conversation waits, every frame is recorded).
    static std::vector<int32_t> SeedLog(bool fresh, int64_t frames) {
        SimOptions o;
        o.difficulty = 0;
        o.freshSeeds = fresh;
        o.frames = frames;
        std::ostringstream out, err;
        SimResult r;
        EXPECT_EQ(SimRun(o, out, err, &r), 0) << err.str();
        EXPECT_EQ(r.seedLog.size(), static_cast<size_t>(frames));
        return r.seedLog;
    }
    // The shortest p below `limit` with which the log's second half repeats
    // itself, or 0.
    static size_t ShortestPeriod(const std::vector<int32_t>& log, size_t limit) {
        const size_t from = log.size() / 2;
        for (size_t p = 1; p < limit && p <= from; ++p) {
            bool repeats = true;
            for (size_t i = from; i < log.size() && repeats; ++i) repeats = log[i] == log[i - p];
            if (repeats) return p;
        }
        return 0;
    }
};

TEST_F(FreshSeeds, NoPeriodShorterThanTenThousandFramesWhereTheChainCycles) {
    struct Case {
        const char* name;
        bool fresh;
        bool cycles;
    };
    // The numbered chain stays as it was (the goldens rely on it), and it
    // falls into a short cycle: the check finds one there.
    for (const Case& c : {Case{"--seed 1", false, true}, Case{"--seed fresh", true, false}}) {
        SCOPED_TRACE(c.name);
        const std::vector<int32_t> log = SeedLog(c.fresh, 20000);
        for (int32_t s : log) ASSERT_TRUE(s >= 0 && s <= 32767) << s;
        const size_t period = ShortestPeriod(log, 10000);
        if (c.cycles) EXPECT_GT(period, 0u);
        else EXPECT_EQ(period, 0u) << "the seeds repeat every " << period << " frames";
    }
}

TEST_F(FreshSeeds, TwoFreshRunsDrawDifferentSeedsAndNumberedRunsTheSame) {
    EXPECT_NE(SeedLog(true, 300), SeedLog(true, 300));
    EXPECT_EQ(SeedLog(false, 300), SeedLog(false, 300));
}

TEST_F(FreshSeeds, AFreshRunSavedToASlotVerifies) {
    const std::string save = Path("fresh.sav");
    SimOutcome run = RunSim({"run", "--difficulty", "H", "--seed", "fresh", "--bot", "steady", "--frames", "3000",
                             "--save", save, "--slot", "2"});
    ASSERT_EQ(run.code, 0) << run.err;
    SimOutcome verify = RunSim({"verify", "--save", save, "--slot", "2"});
    EXPECT_EQ(verify.code, 0) << verify.out << verify.err;
    EXPECT_NE(LineOf(verify.out, "verify").find("\"ok\":true"), std::string::npos) << verify.out;
}

TEST_F(FreshSeeds, TheSearchBotNeedsANumberedSeed) {
    SimOutcome r = RunSim({"run", "--difficulty", "N", "--bot", "search", "--seed", "fresh"});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("numbered --seed"), std::string::npos) << r.err;
}

}  // namespace
