// The runner and replay slots of save files: run --save, play, verify, and
// the whole program from the logo (run --from-logo).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/Scene.h"
#include "core/Save.h"
#include "core/Settings.h"
#include "game/scGame.h"
#include "support/GameFixture.h"
#include "support/SimCall.h"
#include "support/SimDirFixture.h"
#include "tools/sim/Sim.h"
#include "tools/sim/StateDump.h"

namespace {

using Outcome = SimOutcome;

// Reads the whole file in binary mode through istreambuf iterators. A file that cannot be opened
// gives an empty vector, so ParseSave is then called with size zero.
std::vector<uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Two presses read the heroine's opening lines.
const char kThroughOpening[] = "2 -\n1 Shot\n1 -\n1 Shot\n";

// Adds ReadSave to SimDirFixture. ReadSave is static, so a test can re-read a save file into the
// global tables between runs.
class SimSlots : public SimDirFixture {
protected:
    // Reads a save file into the in-memory tables.
    static void ReadSave(const std::string& path) {
        // Clearing first means what the tests read next comes from this file and not from an
        // earlier read or test. The Empty() checks on slots that a run did not write depend on
        // this.
        ClearSaveState();
        const std::vector<uint8_t> bytes = FileBytes(path);
        ParseSave(bytes.data(), bytes.size());
    }
};

// A whole stage recorded with --save and played back with play: the same
// state hash on every frame.
TEST_F(SimSlots, WholeStagesRecordAndPlayBackAlikeOnEveryFrame) {
    // One live stage run per case, each stored in its own slot of the same file. The live run has
    // no frame limit, so over is the only thing that stops it, by setting g.Finished after the
    // frame on which it first holds.
    struct Case {
        const char* what;
        int difficulty, stage, slot;
        std::function<bool(const scGame&)> over;   // the stage's scripted part is done
    };
    const Case cases[] = {
        {"stage 1, H", 1, 1, 0, [](const scGame& g) { return g.stage == 2; }},
        {"stage 2, EX", 2, 2, 1, [](const scGame& g) { return g.stageFrame > 10100; }},
    };
    // Both cases write this one file, in slots 0 and 1. So the checks after the loop also show
    // that the second save kept the first slot.
    const std::string save = Path("stages.sav");
    for (const Case& c : cases) {
        SimOptions live;
        live.difficulty = c.difficulty;
        live.stage = c.stage;
        live.bot = "steady";
        live.invincible = true;   // the whole stage, whatever the bot's luck
        live.savePath = save;
        live.slot = c.slot;
        std::vector<uint64_t> recorded;
        // Every frame the live run plays is hashed here. The next assertion, that the input log is
        // as long as the hash list, shows that no played frame went unrecorded. Setting Finished
        // inside the callback ends the run after this frame.
        live.afterFrame = [&](int64_t, scGame& g) {
            recorded.push_back(StateHash(g));
            if (c.over(g)) g.Finished = true;
        };
        std::ostringstream out, err;
        SimResult run;
        ASSERT_EQ(SimRun(live, out, err, &run), 0) << c.what << ": " << err.str();
        ASSERT_EQ(run.inputLog.size(), recorded.size()) << c.what << ": every frame was a played frame";
        // More than 5000 frames shows that each run reached its own end condition and did not stop
        // in the opening lines.
        ASSERT_GT(recorded.size(), 5000u) << c.what;

        SimOptions play;
        play.command = "play";
        play.savePath = save;
        play.slot = c.slot;
        play.invincible = true;
        std::vector<uint64_t> played;
        // Hashes are only kept while the game is not Finished. Playback runs one frame past the
        // recording (framesRun below is recorded plus one), and that closing frame has no live
        // counterpart.
        play.afterFrame = [&](int64_t, scGame& g) {
            if (!g.Finished) played.push_back(StateHash(g));
        };
        SimResult back;
        ASSERT_EQ(SimPlay(play, out, err, &back), 0) << c.what << ": " << err.str();
        EXPECT_TRUE(back.finished) << c.what;
        // The extra frame is the one on which playback runs out of recorded input and finishes.
        // For example, 6000 recorded frames give a framesRun of 6001.
        EXPECT_EQ(back.framesRun, static_cast<int64_t>(recorded.size()) + 1) << c.what;
        ASSERT_EQ(played.size(), recorded.size()) << c.what;
        for (size_t i = 0; i < recorded.size(); ++i)
            ASSERT_EQ(played[i], recorded[i]) << c.what << ": the playback parts at frame " << i + 1;
    }
    // The file now holds both runs. The H run has difficultyCode 2 and starts at stage 1; the EX
    // run has code 3 and stage2Start set. So a slot's code is one above the Difficulty value the
    // snapshots show (H is Difficulty 1 in sim_test).
    ReadSave(save);
    EXPECT_EQ(ReplaySlots[0].difficultyCode, 2);
    EXPECT_EQ(ReplaySlots[0].stage2Start, 0);
    EXPECT_EQ(ReplaySlots[1].difficultyCode, 3);
    EXPECT_EQ(ReplaySlots[1].stage2Start, 1);
    // A stage-2 start begins with score 1 (see Stage2RunStartsWithFullPowerAndScoreOne), and the
    // stored score still ends in that digit.
    EXPECT_EQ(ReplaySlots[1].score % 10, 1u) << "a stage-2 run's score carries its mark";
}

// Holds fire without moving after the opening until the game ends itself. The test then checks the
// stored slot field by field, checks that verify accepts it, and checks that verify rejects it
// once its score is edited.
TEST_F(SimSlots, LostRunIsStoredAsTheReplaySaveScreenWouldAndVerifies) {
    const std::string save = Path("lost.sav");
    // Fire held, standing still: the run is lost on its own.
    const std::string script = Script("lost.txt", std::string(kThroughOpening) + "1000 Shot\n");
    // No --frames is given, so the run continues until it stops on its own.
    Outcome run = RunSim({"run", "--difficulty", "H", "--input", script, "--save", save, "--slot", "3"});
    ASSERT_EQ(run.code, 0) << run.err;
    const std::string end = LineOf(run.out, "end");
    // Without --frames the run stops where the game-over screen begins.
    EXPECT_NE(end.find("\"mode\":2,"), std::string::npos) << end;
    EXPECT_NE(end.find("\"finished\":false"), std::string::npos) << end;

    ReadSave(save);
    // Takes a copy because ReplaySlots[3] is edited below, and the expected verify output needs
    // the unedited score.
    const ReplaySlot stored = ReplaySlots[3];
    ASSERT_FALSE(stored.Empty());
    EXPECT_EQ(stored.difficultyCode, 2);
    // A lost stage-1 run: not cleared, not a stage-2 start, and a last score digit of 0 rather
    // than the stage-2 mark of 1.
    EXPECT_EQ(stored.cleared, 0);
    EXPECT_EQ(stored.stage2Start, 0);
    EXPECT_EQ(stored.score % 10, 0u);
    // Only the slot named by --slot is written; the other four slots stay empty.
    for (int s : {0, 1, 2, 4}) EXPECT_TRUE(ReplaySlots[s].Empty()) << s;
    EXPECT_EQ(HighScoreTable[1][0].score, 0u) << "only the slot is stored";

    Outcome ok = RunSim({"verify", "--save", save, "--slot", "3"});
    EXPECT_EQ(ok.code, 0) << ok.out << ok.err;
    const std::string verdict = LineOf(ok.out, "verify");
    EXPECT_NE(verdict.find("\"ok\":true"), std::string::npos) << verdict;
    // recordedFrames must equal the number of stored inputs, so verify played back exactly the
    // frames in the slot.
    EXPECT_NE(verdict.find("\"recordedFrames\":" + std::to_string(stored.inputs.size())), std::string::npos);

    // A slot whose score does not match what its frames give does not verify.
    ReplaySlots[3].score += 10;
    // WriteSave writes to the global SavePath, so SavePath must name this file. The tables still
    // hold what ReadSave parsed, plus the edited score.
    SavePath = save;
    ASSERT_EQ(WriteSave(), 0);
    Outcome bad = RunSim({"verify", "--save", save, "--slot", "3"});
    // A replay that fails verify exits with 1. Bad arguments and unreadable files exit with 2.
    EXPECT_EQ(bad.code, 1);
    const std::string refused = LineOf(bad.out, "verify");
    EXPECT_NE(refused.find("\"ok\":false"), std::string::npos) << refused;
    // verify reports the score it computed by playing the frames as score, and the stored one as
    // recordedScore. For example, a stored 52340 edited to 52350 gives score 52340 and
    // recordedScore 52350.
    EXPECT_NE(refused.find("\"score\":" + std::to_string(stored.score) + ","), std::string::npos) << refused;
    EXPECT_NE(refused.find("\"recordedScore\":" + std::to_string(stored.score + 10)), std::string::npos);
}

// A playback ends on the frame after its last one, which for a lost run is
// the game-over screen's first frame; the screen does not run in a playback,
// so the score verify compares must still be made final there.
TEST_F(SimSlots, LostRunsVerifyWhateverTheirLastDigit) {
    // Six random-bot seeds, each expected to lose. Each one overwrites slot 0 of the same file and
    // is verified right after.
    const std::string save = Path("lost-bots.sav");
    // Counts the runs whose stored score differs from the raw score printed in the end line.
    int markReplacedADigit = 0;
    for (const char* seed : {"1", "2", "3", "4", "5", "6"}) {
        Outcome run = RunSim({"run", "--difficulty", "H", "--bot", "random", "--seed", seed, "--save", save,
                              "--slot", "0"});
        ASSERT_EQ(run.code, 0) << seed << ": " << run.err;
        const std::string end = LineOf(run.out, "end");
        ASSERT_NE(end.find("\"mode\":2,"), std::string::npos) << seed << ": the bot did not lose: " << end;
        ReadSave(save);
        // The end line's score field is the last field, hence the closing brace in the search.
        // When it differs from the stored slot score, making the score final changed the figure,
        // and such runs are what this test needs.
        if (end.find("\"score\":" + std::to_string(ReplaySlots[0].score) + "}") == std::string::npos)
            ++markReplacedADigit;

        Outcome v = RunSim({"verify", "--save", save, "--slot", "0"});
        EXPECT_EQ(v.code, 0) << "seed " << seed << ": " << v.out << v.err;
    }
    // Otherwise the raw score would have verified too.
    EXPECT_GT(markReplacedADigit, 0) << "no run whose raw score differs from its final one";
}

TEST_F(SimSlots, SaveKeepsTheRestOfTheFileAndCreatesAMissingOne) {
    const std::string save = Path("kept.sav");
    const std::string script = Script("short.txt", std::string(kThroughOpening) + "200 Shot+Left\n");
    // --frames 150 stops the run before its script ends (5 + 200 frames), so the slot holds
    // exactly 150 inputs.
    Outcome first = RunSim({"run", "--difficulty", "N", "--input", script, "--frames", "150", "--save", save,
                            "--slot", "0"});
    ASSERT_EQ(first.code, 0) << first.err;
    ReadSave(save);
    ASSERT_EQ(ReplaySlots[0].inputs.size(), 150u);
    EXPECT_EQ(ReplaySlots[0].difficultyCode, 1);
    const std::vector<int32_t> slot0 = ReplaySlots[0].inputs;

    // Settings and scores the game put there survive a second run's save.
    StorySeen = 1;
    HighScoreTable[2][0] = {777770, 2020, 5, 6, 1};
    SavePath = save;
    ASSERT_EQ(WriteSave(), 0);
    // A second run, in another slot, at EX starting from stage 2.
    Outcome second = RunSim({"run", "--difficulty", "EX", "--stage", "2", "--input", script, "--frames", "90",
                             "--save", save, "--slot", "4"});
    ASSERT_EQ(second.code, 0) << second.err;
    ReadSave(save);
    // Slot 0's inputs must come back unchanged, input for input.
    EXPECT_EQ(ReplaySlots[0].inputs, slot0);
    EXPECT_EQ(ReplaySlots[4].inputs.size(), 90u);
    EXPECT_EQ(ReplaySlots[4].stage2Start, 1);
    EXPECT_EQ(StorySeen, 1);
    EXPECT_EQ(HighScoreTable[2][0].score, 777770u);

    // The file lies in a directory that does not exist, so the save cannot be written. The runner
    // reports this with exit code 2.
    Outcome unwritable = RunSim({"run", "--difficulty", "N", "--frames", "10", "--save", Path("no/such/dir.sav"),
                                 "--slot", "1"});
    EXPECT_EQ(unwritable.code, 2);
    EXPECT_NE(unwritable.err.find("could not write save file"), std::string::npos) << unwritable.err;
}

// Records 60 frames of an EX stage-2 run into slot 2. It then checks that play sets the game up
// from that slot: difficulty, stage-2 start and playback slot.
TEST_F(SimSlots, PlayStartsTheSlotAsTheTitleDoes) {
    const std::string save = Path("play.sav");
    const std::string script = Script("play.txt", std::string(kThroughOpening) + "100 Shot+Right\n");
    ASSERT_EQ(RunSim({"run", "--difficulty", "EX", "--stage", "2", "--input", script, "--frames", "60", "--save",
                      save, "--slot", "2"})
                  .code,
              0);
    Outcome play = RunSim({"play", "--save", save, "--slot", "2", "--snapshot", "1", "--hash-every", "20"});
    ASSERT_EQ(play.code, 0) << play.err;
    const std::string snap = LineOf(play.out, "snapshot");
    EXPECT_NE(snap.find("\"Difficulty\":2"), std::string::npos) << snap.substr(0, 400);
    EXPECT_NE(snap.find("\"stage2Start\":1"), std::string::npos);
    // PlaybackSlot is the slot plus one: slot 2 plays as 3, and 0 means no playback
    // (SimProgramTest tests PlaybackSlot != 0).
    EXPECT_NE(snap.find("\"PlaybackSlot\":3"), std::string::npos);
    const std::string end = LineOf(play.out, "end");
    // The 60 recorded frames play as 61; on the last one the playback finishes.
    EXPECT_NE(end.find("\"frames\":61,"), std::string::npos) << end;
    EXPECT_NE(end.find("\"finished\":true"), std::string::npos) << end;

    // Slot 0 of this file was never written, so play refuses it with exit code 2.
    Outcome empty = RunSim({"play", "--save", save, "--slot", "0"});
    EXPECT_EQ(empty.code, 2);
    EXPECT_NE(empty.err.find("slot 0 of '" + save + "' holds no replay"), std::string::npos) << empty.err;
    // verify treats a save file that does not exist as an error too, with code 2.
    Outcome missing = RunSim({"verify", "--save", Path("none.sav"), "--slot", "0"});
    EXPECT_EQ(missing.code, 2);
}

TEST_F(SimSlots, CommandsTakeOnlyTheirOptions) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Each command, and run in --from-logo mode, accepts only its own options. --save and --slot
    // must come as a pair, and slot 5 is out of range.
    const Case cases[] = {
        {{"play"}, "'play' needs --save FILE --slot K"},
        {{"verify", "--save", "x.sav"}, "--save FILE and --slot K go together"},
        {{"run", "--difficulty", "N", "--slot", "1"}, "--save FILE and --slot K go together"},
        {{"play", "--save", "x.sav", "--slot", "5"}, "bad value '5' for --slot"},
        {{"play", "--save", "x.sav", "--slot", "1", "--difficulty", "N"}, "--difficulty is not an option of 'play'"},
        {{"verify", "--save", "x.sav", "--slot", "1", "--hash-every", "5"}, "--hash-every is not an option of 'verify'"},
        {{"run", "--from-logo", "--difficulty", "N"}, "--difficulty is not an option of 'run --from-logo'"},
        {{"run", "--from-logo", "--save", "x.sav", "--slot", "1"}, "--save is not an option of 'run --from-logo'"},
        {{"run", "--from-logo", "--bot", "steady"}, "--bot is not an option of 'run --from-logo'"},
    };
    for (const Case& c : cases) {
        Outcome o = RunSim(c.args);
        EXPECT_EQ(o.code, 2) << c.message;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    }
}

// ---- The whole program ------------------------------------------------------

class SimProgramTest : public SimSlots {
protected:
    // The game reads and writes global.sav in the working directory. So each test runs inside the
    // fixture's dir, and the directory saved here is restored in TearDown. getcwd returns null if
    // the path does not fit the 4096-byte buffer, and the assertion stops the test in that case.
    void SetUp() override {
        SimSlots::SetUp();
        char buf[4096];
        ASSERT_NE(getcwd(buf, sizeof buf), nullptr);
        oldDir_ = buf;
        ASSERT_EQ(chdir(dir.c_str()), 0);
    }
    // Undoes SetUp in reverse order: first the directory, then the base fixture.
    void TearDown() override {
        EXPECT_EQ(chdir(oldDir_.c_str()), 0);
        SimSlots::TearDown();
    }

private:
    // The working directory from before SetUp.
    std::string oldDir_;
};

TEST_F(SimProgramTest, FirstStartWatchesTheStoryStartsARunAndQuitsFromThePause) {
    // The script assumes a first start: the 2700 idle frames let the logo, the whole story and the
    // title's intro play out with no press.
    const std::string script = Script("menus.txt",
                                      "2700 -\n"                 // logo, the whole story, the title's intro
                                      "1 Shot\n100 -\n1 Shot\n"  // start, difficulty N
                                      "5 -\n1 Shot\n2 -\n1 Shot\n"   // the opening lines
                                      "30 -\n1 Pause\n15 -\n"
                                      "1 Down\n30 -\n1 Down\n30 -\n1 Down\n30 -\n1 Shot\n");   // quit
    // --from-logo starts the whole program at the logo instead of in a stage. For that reason it
    // takes no --difficulty, --bot or --save.
    Outcome o = RunSim({"run", "--from-logo", "--input", script, "--hash-every", "100"});
    ASSERT_EQ(o.code, 0) << o.err;
    const std::string end = LineOf(o.out, "end");
    EXPECT_NE(end.find("\"exited\":true"), std::string::npos) << end;
    // The quit chosen in the pause menu ends the program: the end line shows exited true and no
    // next scene (-1).
    EXPECT_NE(end.find("\"nextScene\":-1"), std::string::npos) << end;
    EXPECT_FALSE(LineOf(o.out, "hash").empty()) << "the run's frames are hashed";

    // The story has been seen: the game wrote global.sav in the working directory.
    ReadSave(Path("global.sav"));
    // Path("global.sav") names the file the game wrote in the working directory that SetUp changed
    // into.
    EXPECT_EQ(StorySeen, 1);

    // The same script the same way twice: the program is deterministic too.
    Outcome again = RunSim({"run", "--from-logo", "--input", script, "--hash-every", "100"});
    EXPECT_EQ(again.out, o.out);
}

TEST_F(SimProgramTest, ReplayStartedFromTheTitlePlaysAsPlayDoes) {
    // A seen story and a recorded run in the working directory's global.sav.
    StorySeen = 1;
    // Stores the seen story in the file first. The run below adds slot 1 to the file and keeps the
    // rest, as SaveKeepsTheRestOfTheFileAndCreatesAMissingOne checks.
    SavePath = Path("global.sav");
    ASSERT_EQ(WriteSave(), 0);
    const std::string run = Script("run.txt", std::string(kThroughOpening) + "150 Shot+Left\n150 Shot+Up\n");
    // Records 400 frames of an H run into slot 1.
    ASSERT_EQ(RunSim({"run", "--difficulty", "H", "--input", run, "--frames", "400", "--save", Path("global.sav"),
                      "--slot", "1"})
                  .code,
              0);

    SimOptions play;
    play.command = "play";
    play.savePath = Path("global.sav");
    play.slot = 1;
    std::vector<uint64_t> expected;
    // The reference hashes come from play, leaving out the closing Finished frame.
    play.afterFrame = [&](int64_t, scGame& g) {
        if (!g.Finished) expected.push_back(StateHash(g));
    };
    std::ostringstream out, err;
    ASSERT_EQ(SimPlay(play, out, err), 0) << err.str();
    // One hash for each of the 400 recorded frames.
    ASSERT_EQ(expected.size(), 400u);

    // Logo, a skipped story, the title's intro; then replays, slot 1.
    const std::string menus = Script("title.txt",
                                     "250 -\n1 -\n1 Shot\n320 -\n"
                                     "1 Down\n1 -\n1 Down\n1 -\n1 Shot\n140 -\n"
                                     "1 Down\n30 -\n1 Shot\n");
    SimOptions program;
    program.command = "run";
    program.fromLogo = true;
    program.inputPath = menus;
    // The 2000-frame cap ends the run. The replay is over well before the cap and the title
    // returns, so the program does not exit.
    program.frames = 2000;
    std::vector<uint64_t> fromTitle;
    program.afterFrame = [&](int64_t, scGame& g) {
        // Only frames played during a playback (PlaybackSlot nonzero) and before Finished are
        // kept. This skips the menu frames and the replay's closing frame.
        if (PlaybackSlot != 0 && !g.Finished) fromTitle.push_back(StateHash(g));
    };
    // The program finds its save through SavePath. This relative name resolves in the working
    // directory SetUp chose, so it names the file written above.
    SavePath = "global.sav";
    SimResult r;
    ASSERT_EQ(SimRunProgram(program, out, err, &r), 0) << err.str();
    // The run ends at the frame cap and not by a quit.
    EXPECT_FALSE(r.exited);
    ASSERT_EQ(fromTitle.size(), expected.size()) << "the whole replay played once, then the title came back";
    for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(fromTitle[i], expected[i]) << "frame " << i + 1;
}

}  // namespace
