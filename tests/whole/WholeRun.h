// Shared by the whole-game tests: runs a bot through the headless runner in
// this process, with global.sav out of reach and the run globals restored
// afterwards.
#pragma once

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>

#include "core/Save.h"
#include "game/scGame.h"
#include "support/GameFixture.h"
#include "tools/sim/Sim.h"

class WholeRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitHeadlessPlatform();
        ResetRunGlobals();
        savedPath_ = SavePath;
        // An end-of-run screen writes the save file: never the real one.
        SavePath = "/dev/null/velmora-whole-run.sav";
    }
    void TearDown() override {
        SavePath = savedPath_;
        for (ReplaySlot& s : ReplaySlots) s = ReplaySlot{};
        ResetRunGlobals();
    }

    // Plays one run; `afterFrame` sees the scene after every frame and may set
    // its Finished flag to stop the run there.
    SimResult Play(SimOptions options, std::function<void(int64_t, scGame&)> afterFrame) {
        options.afterFrame = std::move(afterFrame);
        std::ostringstream out, err;
        SimResult result;
        int code = SimRun(options, out, err, &result);
        EXPECT_EQ(code, 0) << err.str();
        return result;
    }

private:
    std::string savedPath_;
};
