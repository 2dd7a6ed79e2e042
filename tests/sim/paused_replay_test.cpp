// Runs paused with a button held over the resume, through the runner and
// through the game's own screens: the stored replay verifies and plays the
// same states as the run, frame for frame.
#include <gtest/gtest.h>

#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/Save.h"
#include "core/Settings.h"
#include "game/scGame.h"
#include "player/CMyShip.h"
#include "support/SimCall.h"
#include "support/SimDirFixture.h"
#include "tools/sim/Sim.h"
#include "tools/sim/SimFrames.h"
#include "tools/sim/SimSave.h"
#include "tools/sim/StateDump.h"

namespace {

// Paused in the opening conversation; fire held a little longer than the
// resume takes, then tapped through the lines and held.
const char kPausedDialogue[] = "2 -\n1 Pause\n12 -\n10 Shot\n14 -\n1 Shot\n9 -\n1 Shot\n9 -\n2941 Shot\n";

class PausedReplay : public SimDirFixture {
protected:
    // The hashes `play` prints for slot `slot` of `save`, in order.
    std::vector<std::string> PlayedHashes(const std::string& save, int slot) {
        SimOutcome play = RunSim({"play", "--save", save, "--slot", std::to_string(slot), "--hash-every", "1"});
        EXPECT_EQ(play.code, 0) << play.err;
        return Hashes(play.out);
    }
    static std::vector<std::string> Hashes(const std::string& out) {
        std::vector<std::string> hashes;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);)
            if (const size_t at = line.find("\"hash\":\""); at != std::string::npos)
                hashes.push_back(line.substr(at + 8, 16));
        return hashes;
    }
};

TEST_F(PausedReplay, HeldOverTheResumeInTheConversationVerifies) {
    const std::string save = Path("paused.sav");
    SimOutcome run = RunSim({"run", "--difficulty", "N", "--input", Script("paused-dialogue.txt", kPausedDialogue),
                             "--save", save, "--slot", "0"});
    ASSERT_EQ(run.code, 0) << run.err;
    SimOutcome verify = RunSim({"verify", "--save", save, "--slot", "0"});
    EXPECT_EQ(verify.code, 0) << verify.out << verify.err;
    EXPECT_NE(LineOf(verify.out, "verify").find("\"ok\":true"), std::string::npos) << verify.out;
}

// The whole program: the title starts a run, fire is held over a resume of
// the conversation and a bomb pressed in a pause in play; the run's recorded
// frames hash as their playback from the title's replay screen does.
TEST_F(PausedReplay, ThroughTheGamesOwnScreensTheRunAndItsReplayAgree) {
    // The whole program keeps global.sav in the working directory.
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    struct Back {
        std::string to;
        ~Back() { EXPECT_EQ(chdir(to.c_str()), 0); }
    } back{cwd};
    SavePath = "global.sav";

    SimOptions program;
    program.command = "run";
    program.fromLogo = true;
    program.inputPath = Script("run.txt",
                               "2700 -\n"                        // logo, the whole story, the title's intro
                               "1 Shot\n100 -\n1 Shot\n"         // start, difficulty N
                               "3 -\n1 Pause\n12 -\n10 Shot\n"   // paused in the conversation, fire held over the resume
                               "20 -\n1 Shot\n9 -\n1 Shot\n"
                               "200 Left\n1 Pause+Bomb\n12 -\n1 Esc+Bomb\n5 Bomb\n"   // a bomb pressed in a pause
                               "300 Shot+Right\n");
    program.frames = 3400;
    std::vector<std::string> live;
    std::vector<int32_t> inputs, seeds;
    int startBombs = -1, endBombs = -1, pauseFrames = 0;
    program.afterFrame = [&](int64_t, scGame& g) {
        pauseFrames += g.pauseCount != 0;
        if (g.inputLog.size() > live.size()) live.push_back(HexHash(StateHash(g)));
        inputs = g.inputLog;
        seeds = g.seedLog;
        if (startBombs < 0) startBombs = g.ship->bombs;
        endBombs = g.ship->bombs;
    };
    std::ostringstream out, err;
    SimResult r;
    ASSERT_EQ(SimRunProgram(program, out, err, &r), 0) << err.str();
    ASSERT_GT(live.size(), 500u) << "the run was played";
    ASSERT_EQ(live.size(), inputs.size());
    EXPECT_GE(pauseFrames, 2 * 12) << "both pauses were taken";
    EXPECT_LT(endBombs, startBombs) << "the bomb pressed in the pause went off after it";

    // Stored in slot 0 as the replay-save screen stores it, then watched from
    // the title: logo, the story skipped, replays, slot 0. The first played
    // frame's previous word is the live one, so fire is held on it as the
    // run's first frame had it from the difficulty screen.
    LoadSaveFile("global.sav");
    ASSERT_EQ(StorySeen, 1);
    ReplaySlot& slot = ReplaySlots[0];
    slot = ReplaySlot{};
    slot.difficultyCode = 1;
    slot.year = 2026;
    slot.month = slot.day = 1;
    slot.inputs = inputs;
    slot.seeds = seeds;
    ASSERT_EQ(WriteSave(), 0);
    SimOptions watch = program;
    watch.inputPath = Script("watch.txt",
                             "250 -\n1 -\n1 Shot\n320 -\n"
                             "1 Down\n1 -\n1 Down\n1 -\n1 Shot\n140 -\n2 Shot\n");
    watch.frames = 2000;
    std::vector<std::string> played;
    watch.afterFrame = [&](int64_t, scGame& g) {
        if (PlaybackSlot != 0 && !g.Finished) played.push_back(HexHash(StateHash(g)));
    };
    ASSERT_EQ(SimRunProgram(watch, out, err, &r), 0) << err.str();
    ASSERT_EQ(played.size(), live.size()) << "the whole replay played once";
    for (size_t i = 0; i < live.size(); ++i) ASSERT_EQ(played[i], live[i]) << "recorded frame " << i + 1;
}

}  // namespace
