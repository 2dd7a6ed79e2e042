// The headless runner: its command line, and whole scripted runs through it.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Save.h"
#include "game/scGame.h"
#include "player/CMyShip.h"
#include "run/Pools.h"
#include "support/GameFixture.h"
#include "support/SimCall.h"
#include "tools/sim/Sim.h"
#include "tools/sim/StateDump.h"

namespace {

using Outcome = SimOutcome;

// Keeps each line of the output that contains "type":"<type>" as a substring. The tests then look
// for fields in those lines by substring and do not parse them.
std::vector<std::string> Lines(const std::string& text, const std::string& type) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.find("\"type\":\"" + type + "\"") != std::string::npos) lines.push_back(line);
    return lines;
}

// Writes the script under gtest's TempDir and returns its path. The temporary ofstream is flushed
// and closed at the end of its statement, before the path is used. Reusing a name overwrites the
// earlier file.
std::string WriteScript(const std::string& name, const std::string& text) {
    std::string path = ::testing::TempDir() + name;
    std::ofstream(path) << text;
    return path;
}

// Reads through the heroine's opening lines (two presses), which stop the
// stage on its first frame until fire is pressed.
const char kThroughOpening[] = "2 -\n1 Shot\n1 -\n1 Shot\n";

// Sets up the headless platform and resets the run globals before each test, and resets them again
// after, so one test's game state does not carry into the next.
class SimCommand : public ::testing::Test {
protected:
    void SetUp() override { InitHeadlessPlatform(); ResetRunGlobals(); }
    void TearDown() override { ResetRunGlobals(); }
};

// Each bad command line must exit with code 2, name the fault on stderr and print nothing on
// stdout.
TEST_F(SimCommand, BadArgumentsExitWithTwoAndSayWhy) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // -1 and 4294967296 (2^32) are both refused, so a seed must fit an unsigned 32-bit value. Some
    // cases check only the message tail, such as "for --seed", whatever value text the runner
    // quotes.
    const Case cases[] = {
        {{}, "missing command"},
        {{"walk"}, "unknown command 'walk'"},
        {{"run"}, "--difficulty N|H|EX is required"},
        {{"run", "--difficulty", "X"}, "bad value 'X' for --difficulty"},
        {{"run", "--difficulty"}, "--difficulty needs a value"},
        {{"run", "--difficulty", "N", "--stage", "3"}, "bad value '3' for --stage"},
        {{"run", "--difficulty", "N", "--seed", "-1"}, "bad value '-1' for --seed"},
        {{"run", "--difficulty", "N", "--seed", "4294967296"}, "for --seed"},
        {{"run", "--difficulty", "N", "--frames", "0"}, "bad value '0' for --frames"},
        {{"run", "--difficulty", "N", "--frames", "12x"}, "for --frames"},
        {{"run", "--difficulty", "N", "--snapshot", "1,,2"}, "for --snapshot"},
        {{"run", "--difficulty", "N", "--hash-every", "0"}, "for --hash-every"},
        {{"run", "--difficulty", "N", "--screenshot", "shot.png"}, "for --screenshot"},
        {{"run", "--difficulty", "N", "--screenshot", "5:"}, "for --screenshot"},
        {{"run", "--difficulty", "N", "--start-frame", "0"}, "for --start-frame"},
        {{"run", "--difficulty", "N", "--invincible=yes"}, "--invincible takes no value"},
        {{"run", "--difficulty", "N", "--turbo"}, "unknown option '--turbo'"},
    };
    for (const Case& c : cases) {
        Outcome o = RunSim(c.args);
        EXPECT_EQ(o.code, 2) << c.message;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
        EXPECT_TRUE(o.out.empty());
    }
}

TEST_F(SimCommand, UnreadableOrBadScriptExitsWithTwo) {
    Outcome missing = RunSim({"run", "--difficulty", "N", "--input", "/nonexistent/dir/script.txt"});
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.err.find("cannot read input script '/nonexistent/dir/script.txt'"), std::string::npos)
        << missing.err;

    // The error names the script line, counted from 1, that holds the unknown button.
    std::string bad = WriteScript("sim_bad_script.txt", "10 Shot\n5 Jump\n");
    Outcome parsed = RunSim({"run", "--difficulty", "N", "--input", bad});
    EXPECT_EQ(parsed.code, 2);
    EXPECT_NE(parsed.err.find("line 2: unknown button 'Jump'"), std::string::npos) << parsed.err;
    EXPECT_TRUE(parsed.out.empty());
}

TEST_F(SimCommand, RunsTheFramesAskedAndPrintsSnapshotsAndHashes) {
    // --snapshot takes its frames in any order: 30,10 gives the frame-10 snapshot first.
    // --difficulty=H shows that the option=value form is accepted too.
    std::string script = WriteScript("sim_walk.txt", "20 Left+Shot\n10 -\n");
    Outcome o = RunSim({"run", "--difficulty=H", "--input", script, "--frames", "40", "--snapshot", "30,10",
                     "--hash-every", "8"});
    ASSERT_EQ(o.code, 0) << o.err;
    std::vector<std::string> snaps = Lines(o.out, "snapshot");
    ASSERT_EQ(snaps.size(), 2u);
    EXPECT_NE(snaps[0].find("\"frame\":10,"), std::string::npos);
    EXPECT_NE(snaps[1].find("\"frame\":30,"), std::string::npos);
    // H appears as Difficulty 1 in the snapshot.
    EXPECT_NE(snaps[0].find("\"Difficulty\":1"), std::string::npos);
    EXPECT_NE(snaps[0].find("\"class\":\"CMyShip\""), std::string::npos);
    // The ship pool holds one object, the player's CMyShip.
    EXPECT_NE(snaps[0].find("\"pools\":{\"ship\":1,"), std::string::npos);
    EXPECT_EQ(Lines(o.out, "hash").size(), 5u);   // frames 8, 16, 24, 32, 40
    std::vector<std::string> end = Lines(o.out, "end");
    ASSERT_EQ(end.size(), 1u);
    EXPECT_NE(end[0].find("\"frames\":40,"), std::string::npos);

    // Same arguments, same output: the runner is deterministic.
    Outcome again = RunSim({"run", "--difficulty=H", "--input", script, "--frames", "40", "--snapshot", "30,10",
                         "--hash-every", "8"});
    EXPECT_EQ(again.out, o.out);
}

// --start-frame puts stage 1 at a given frame. From 16210 the first run frame is already stage 2's
// frame 0, as the snapshots assert.
TEST_F(SimCommand, Stage1HandsOverToStage2AtFrameZero) {
    Outcome o = RunSim({"run", "--difficulty", "N", "--start-frame", "16210", "--frames", "2", "--snapshot", "1,2"});
    ASSERT_EQ(o.code, 0) << o.err;
    std::vector<std::string> snaps = Lines(o.out, "snapshot");
    ASSERT_EQ(snaps.size(), 2u);
    EXPECT_NE(snaps[0].find("\"stageFrame\":0,"), std::string::npos) << snaps[0];
    EXPECT_NE(snaps[0].find("\"stage\":2,"), std::string::npos);
    EXPECT_NE(snaps[0].find("\"lives\":3"), std::string::npos);
    EXPECT_NE(snaps[1].find("\"stageFrame\":1,"), std::string::npos);
    EXPECT_NE(snaps[1].find("\"fogLevel\":255"), std::string::npos);
    // Lives go from 3 to 4 between stage 2's frames 0 and 1.
    EXPECT_NE(snaps[1].find("\"lives\":4"), std::string::npos);
}

// A stage-2 start has score 1 on its first frame. The slot tests look for that final digit in
// stored scores.
TEST_F(SimCommand, Stage2RunStartsWithFullPowerAndScoreOne) {
    Outcome o = RunSim({"run", "--difficulty", "EX", "--stage", "2", "--frames", "1", "--snapshot", "1"});
    ASSERT_EQ(o.code, 0) << o.err;
    std::vector<std::string> snaps = Lines(o.out, "snapshot");
    ASSERT_EQ(snaps.size(), 1u);
    EXPECT_NE(snaps[0].find("\"stage2Start\":1"), std::string::npos);
    EXPECT_NE(snaps[0].find("\"score\":1,"), std::string::npos);
    EXPECT_NE(snaps[0].find("\"power\":400"), std::string::npos);
}

// A live scripted run against the test enemy, then its replay: every frame
// must hash alike.
class SimReplay : public SimCommand {
protected:
    // Clears slot 0, which RecordThenPlayHashesAlikeOnEveryFrame fills in memory, before the base
    // TearDown runs.
    void TearDown() override {
        ReplaySlots[0] = ReplaySlot{};
        SimCommand::TearDown();
    }
};

TEST_F(SimReplay, RecordThenPlayHashesAlikeOnEveryFrame) {
    std::string script = WriteScript("sim_replay.txt",
                                     std::string(kThroughOpening) +
                                     "20 Left+Shot\n"
                                     "100 Shot\n"
                                     "40 Right+Shot+Slow\n"
                                     "1 Shot+Bomb\n"
                                     "60 Up\n"
                                     "1 Pause\n"     // a pause and its frames are not recorded
                                     "15 -\n"
                                     "1 Pause\n"
                                     "200 Down+Left+Shot\n"
                                     "100 Right\n"
                                     "300 Shot\n");
    SimOptions live;
    live.difficulty = 1;
    live.seed = 4242;
    live.inputPath = script;
    live.frames = 900;
    live.testEnemy = true;
    std::vector<uint64_t> liveHashes;
    int maxBullets = 0, maxItems = 0, maxEffects = 0;
    size_t logged = 0;
    // Hashes only frames on which inputLog grew. Pause frames add no input, so they have no replay
    // counterpart. The pool maxima show the run had bullets, items and effects to reproduce.
    live.afterFrame = [&](int64_t, scGame& g) {
        // Only the frames that were recorded have a counterpart in the replay.
        if (g.inputLog.size() > logged) liveHashes.push_back(StateHash(g));
        logged = g.inputLog.size();
        maxBullets = std::max(maxBullets, BulletPool->Count());
        maxItems = std::max(maxItems, ItemPool->Count());
        maxEffects = std::max(maxEffects, EffectPool->Count());
    };
    std::ostringstream out, err;
    SimResult recorded;
    ASSERT_EQ(SimRun(live, out, err, &recorded), 0) << err.str();
    // One seed is logged for each recorded input.
    ASSERT_EQ(recorded.inputLog.size(), recorded.seedLog.size());
    // The run must have had something to reproduce.
    EXPECT_GT(maxBullets, 10);
    EXPECT_GT(maxEffects, 0);
    EXPECT_GT(maxItems, 0);
    EXPECT_LT(recorded.inputLog.size(), 900u);   // the pause frames were left out
    ASSERT_EQ(liveHashes.size(), recorded.inputLog.size());
    // More than half of the hashes must differ, e.g. over 400 distinct values in 800 frames. This
    // shows the state changes from frame to frame, so matching hash lists below mean something.
    EXPECT_GT(std::set<uint64_t>(liveHashes.begin(), liveHashes.end()).size(), liveHashes.size() / 2);

    // Builds slot 0 directly from the live logs instead of through a save file. difficultyCode 2
    // matches Difficulty 1, which is H.
    ReplaySlots[0] = ReplaySlot{};
    ReplaySlots[0].difficultyCode = 2;
    ReplaySlots[0].inputs = recorded.inputLog;
    ReplaySlots[0].seeds = recorded.seedLog;
    SimOptions play;
    play.difficulty = 1;
    play.seed = 99;   // playback never draws a seed of its own
    play.testEnemy = true;
    // playbackSlot 1 plays ReplaySlots[0].
    play.playbackSlot = 1;
    std::vector<uint64_t> playHashes;
    play.afterFrame = [&](int64_t, scGame& g) {
        if (!g.Finished) playHashes.push_back(StateHash(g));
    };
    SimResult played;
    ASSERT_EQ(SimRun(play, out, err, &played), 0) << err.str();
    EXPECT_TRUE(played.finished);
    EXPECT_EQ(played.nextScene, 2);
    EXPECT_EQ(played.framesRun, static_cast<int64_t>(recorded.inputLog.size()) + 1);
    // A playback records no inputs of its own.
    EXPECT_TRUE(played.inputLog.empty());

    ASSERT_EQ(playHashes.size(), liveHashes.size());
    for (size_t i = 0; i < liveHashes.size(); ++i)
        ASSERT_EQ(playHashes[i], liveHashes[i]) << "replay diverged at played frame " << i + 1;
}

TEST_F(SimCommand, InvincibleShipLosesNoLife) {
    // Standing still under the test enemy's aimed bullets costs a life.
    std::string opening = WriteScript("sim_opening.txt", kThroughOpening);
    // The same opening and frames twice, with and without --invincible.
    Outcome hit = RunSim(
        {"run", "--difficulty", "EX", "--test-enemy", "--input", opening, "--frames", "400", "--snapshot", "400"});
    Outcome safe = RunSim({"run", "--difficulty", "EX", "--test-enemy", "--invincible", "--input", opening, "--frames",
                           "400", "--snapshot", "400"});
    ASSERT_EQ(hit.code, 0);
    ASSERT_EQ(safe.code, 0);
    std::string a = Lines(hit.out, "snapshot").at(0), b = Lines(safe.out, "snapshot").at(0);
    EXPECT_NE(a.find("\"MissFlag\":1"), std::string::npos) << a.substr(0, 400);
    EXPECT_NE(b.find("\"MissFlag\":0"), std::string::npos);
    // The invincible ship still has 3 lives at frame 400.
    EXPECT_NE(b.find("\"lives\":3"), std::string::npos);
}

// By frame 125 the test enemy is listed, and its bullets are counted by class and then by kind.
TEST_F(SimCommand, SnapshotListsObjectsAndBulletCounts) {
    std::string opening = WriteScript("sim_opening.txt", kThroughOpening);
    Outcome o = RunSim(
        {"run", "--difficulty", "N", "--test-enemy", "--input", opening, "--frames", "125", "--snapshot", "125"});
    ASSERT_EQ(o.code, 0) << o.err;
    std::string s = Lines(o.out, "snapshot").at(0);
    EXPECT_NE(s.find("\"enemies\":[{\"class\":\"TestEnemy\",\"x\":"), std::string::npos) << s.substr(0, 600);
    EXPECT_NE(s.find("\"bullets\":{\"CBullet\":{"), std::string::npos);
    EXPECT_NE(s.find("\"2\":16"), std::string::npos);   // the first ring: 16 of kind 2
}

}  // namespace
