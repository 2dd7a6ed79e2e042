// A run that reaches the clear screen: its replay is stored marked cleared,
// with the clear bonus in its score, and plays back to the same score.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/Save.h"
#include "support/GameFixture.h"
#include "support/SimCall.h"

namespace {

// Each test gets a fresh temporary directory and clean run globals; TearDown also clears the
// global replay slots so that nothing carries over to later tests.
class SimClear : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override {
        InitHeadlessPlatform();
        ResetRunGlobals();
        // mkdtemp rewrites the XXXXXX in place, so the template has to be a writable array and not
        // a string literal.
        char tmpl[] = "/tmp/velmora-sim-clear-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        for (ReplaySlot& s : ReplaySlots) s = ReplaySlot{};
        ResetRunGlobals();
        // The single quotes keep the generated directory name as one shell word for rm -rf.
        EXPECT_EQ(std::system(("rm -rf '" + dir + "'").c_str()), 0);
    }
};

TEST_F(SimClear, StageTwoToTheClearScreenIsStoredClearedAndVerifies) {
    const std::string save = dir + "/clear.sav";
    // Starting at stage 2 with --invincible lets the bot reach the clear screen without being lost
    // on the way.
    SimOutcome run = RunSim({"run", "--difficulty", "N", "--stage", "2", "--invincible", "--bot", "steady", "--save",
                             save, "--slot", "2"});
    ASSERT_EQ(run.code, 0) << run.err;
    const std::string end = LineOf(run.out, "end");
    ASSERT_NE(end.find("\"mode\":3,"), std::string::npos) << "the clear screen: " << end;

    std::ifstream in(save, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Clears the global slots first, so that slot 2 after ParseSave reflects only what the run
    // wrote to the file.
    for (ReplaySlot& s : ReplaySlots) s = ReplaySlot{};
    ParseSave(bytes.data(), bytes.size());
    const ReplaySlot& slot = ReplaySlots[2];
    ASSERT_FALSE(slot.Empty());
    EXPECT_EQ(1, slot.cleared);
    EXPECT_EQ(1, slot.stage2Start);
    EXPECT_EQ(1u, slot.score % 10) << "a stage-2 run's mark";

    // --invincible is given again so that the playback runs under the same conditions as the run
    // it checks.
    SimOutcome verify = RunSim({"verify", "--save", save, "--slot", "2", "--invincible"});
    EXPECT_EQ(0, verify.code) << verify.out << verify.err;
    EXPECT_NE(LineOf(verify.out, "verify").find("\"ok\":true"), std::string::npos) << verify.out;
}

}  // namespace
