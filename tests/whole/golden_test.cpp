// Golden replays: each recorded bot run plays back from its save file with
// the very state hash of its trace on every 60th frame; the whole-game runs
// end on the clear screen. Any change of game
// behaviour shows here first; it is accepted only by recording the goldens
// again on purpose (tools/regen-goldens.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "run/GameState.h"
#include "support/SimCall.h"
#include "tools/sim/StateDump.h"
#include "whole/GoldenRuns.h"
#include "whole/WholeRun.h"

namespace {

std::string Hex(uint64_t h) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

bool LoadGoldenSave(const GoldenRun& run) {
    std::ifstream in(GoldenSavePath(run), std::ios::binary);
    if (!in) return false;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ParseSave(bytes.data(), bytes.size());
    return true;
}

// The golden runs played back and traced, for the checks and the regeneration.
class GoldenPlayback : public WholeRunTest {
protected:
    // Plays slot `run` back (its `frames` recorded frames) and traces it;
    // lastMode: the mode after the last recorded frame.
    GoldenTrace PlayTrace(const GoldenRun& run, int64_t frames, int& lastMode, SimResult& r) {
        GoldenTrace played;
        played.difficulty = run.difficulty;
        played.stage = run.stage;
        played.frames = frames;
        SimOptions o;
        o.difficulty = run.difficulty;
        o.stage = run.stage;
        o.playbackSlot = run.slot + 1;
        o.invincible = run.invincible;
        r = Play(o, [&](int64_t frame, scGame& g) {
            if (frame <= frames && frame % kTraceEvery == 0) played.hashes.emplace_back(frame, Hex(StateHash(g)));
            if (frame == frames) lastMode = g.mode;
        });
        return played;
    }
};

class Golden : public GoldenPlayback, public ::testing::WithParamInterface<GoldenRun> {};

TEST_P(Golden, PlaybackHashesMatchTheTraceOnEveryTracedFrame) {
    const GoldenRun& run = GetParam();
    SaveStateGuard guard;
    ASSERT_TRUE(LoadGoldenSave(run)) << GoldenSavePath(run);
    GoldenTrace golden;
    ASSERT_TRUE(golden.Read(TracePath(GoldenDir(), run))) << TracePath(GoldenDir(), run);

    const ReplaySlot& slot = ReplaySlots[run.slot];
    ASSERT_EQ(static_cast<int64_t>(slot.inputs.size()), golden.frames) << "slot and trace are from different runs";
    ASSERT_EQ(slot.difficultyCode, run.difficulty + 1);
    ASSERT_EQ(slot.stage2Start, run.stage == 2 ? 1 : 0);
    ASSERT_EQ(golden.difficulty, run.difficulty);
    // The replay-save screen marks a replay cleared only after the clear.
    EXPECT_EQ(slot.cleared, run.ToTheClear() ? 1 : 0);

    int lastMode = -1;
    SimResult r;
    const GoldenTrace played = PlayTrace(run, golden.frames, lastMode, r);
    // The playback ends by itself one frame after the recording.
    EXPECT_EQ(r.framesRun, golden.frames + 1);
    EXPECT_TRUE(r.finished);
    // A whole-game recording stops on the clear screen's first frame.
    if (run.ToTheClear()) {
        EXPECT_EQ(lastMode, ModeClear) << "the whole-game run " << run.name << " does not end cleared";
    }

    // Builds are compared with each other through these files (.ci/run).
    if (const char* out = std::getenv("VELMORA_TRACE_OUT"); out && *out)
        std::ofstream(TracePath(out, run)) << played.Text(run);

    ASSERT_EQ(played.hashes.size(), golden.hashes.size());
    for (size_t i = 0; i < golden.hashes.size(); ++i)
        ASSERT_EQ(played.hashes[i], golden.hashes[i])
            << "golden run " << run.name << " parts from its recording by frame " << golden.hashes[i].first
            << " (the previous traced frame still agreed); if the change is meant, run tools/regen-goldens.sh";
}

INSTANTIATE_TEST_SUITE_P(Runs, Golden, ::testing::ValuesIn(kGoldenRuns),
                         [](const ::testing::TestParamInfo<GoldenRun>& i) {
                             std::string n = i.param.name;
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return n;
                         });

// Every golden slot is what the replay-save screen stores: its score is the
// final one, so verify accepts it as a player's replay (an invincible
// recording only with --invincible again).
TEST_P(Golden, SlotVerifiesThroughTheRunner) {
    const GoldenRun& run = GetParam();
    SaveStateGuard guard;
    std::vector<std::string> args = {"verify", "--save", GoldenSavePath(run), "--slot", std::to_string(run.slot)};
    if (run.invincible) args.push_back("--invincible");
    const SimOutcome v = RunSim(args);
    EXPECT_EQ(v.code, 0) << v.out << v.err;
    EXPECT_NE(v.out.find("\"type\":\"verify\",\"ok\":true,"), std::string::npos) << v.out;
}

// Not run by the suite: tools/regen-goldens.sh runs it to record the goldens
// again (live bot runs, invincible where the table says so; the search bot's
// for a whole game without invincibility, which takes minutes) into
// VELMORA_GOLDEN_DIR. Each run is stored by the runner's --save, the
// replay-save screen's own path.
class GoldenRegen : public GoldenPlayback {};

// Not run by the suite: `tools/regen-goldens.sh --traces-only` runs it when
// the hash itself changes and play does not. The save files stay as they
// are; each slot is played back and its trace written again, once the
// playback has shown it still ends where the recording did.
TEST_F(GoldenRegen, DISABLED_TracesFromTheSlots) {
    for (const GoldenRun& run : kGoldenRuns) {
        SaveStateGuard guard;
        ASSERT_TRUE(LoadGoldenSave(run)) << GoldenSavePath(run);
        const ReplaySlot& slot = ReplaySlots[run.slot];
        const int64_t frames = static_cast<int64_t>(std::min(slot.inputs.size(), slot.seeds.size()));
        GoldenTrace old;
        ASSERT_TRUE(old.Read(TracePath(GoldenDir(), run))) << TracePath(GoldenDir(), run);
        ASSERT_EQ(old.frames, frames) << "slot and trace are from different runs";
        int lastMode = -1;
        SimResult r;
        const GoldenTrace played = PlayTrace(run, frames, lastMode, r);
        ASSERT_EQ(r.framesRun, frames + 1) << run.name;
        ASSERT_TRUE(r.finished) << run.name;
        ASSERT_EQ(r.finalScore, slot.score) << run.name << " no longer ends with its recorded score";
        if (run.ToTheClear()) {
            ASSERT_EQ(lastMode, ModeClear) << run.name;
        }
        ASSERT_EQ(played.hashes.size(), old.hashes.size()) << run.name;
        std::ofstream(TracePath(GoldenDir(), run)) << played.Text(run);
        std::printf("golden %-9s %6lld frames, %4zu hashes, score %u\n", run.name, static_cast<long long>(frames),
                    played.hashes.size(), r.finalScore);
    }
}

TEST_F(GoldenRegen, DISABLED_RecordWithTheBot) {
    SaveStateGuard guard;
    // Fresh files: the first-start settings and tables, only the golden slots.
    for (const GoldenRun& run : kGoldenRuns) std::remove(GoldenSavePath(run).c_str());
    for (const GoldenRun& run : kGoldenRuns) {
        GoldenTrace trace;
        trace.difficulty = run.difficulty;
        trace.stage = run.stage;
        SimOptions o;
        o.difficulty = run.difficulty;
        o.stage = run.stage;
        // A whole game without invincibility is the search bot's: the steady
        // bot is hit on the way. The cut runs stay the steady bot's.
        o.bot = run.ToTheClear() && !run.invincible ? "search" : "steady";
        o.seed = run.seed;
        o.invincible = run.invincible;
        o.frames = run.frameLimit;
        o.savePath = GoldenSavePath(run);
        o.slot = run.slot;
        std::vector<std::pair<int64_t, std::string>> hashes;
        o.afterFrame = [&](int64_t frame, scGame& g) {
            // Stop where the run ends, as `run --save` without --frames does:
            // the end-of-run screens are not recorded.
            if (g.mode > 0) {
                g.Finished = true;
                return;
            }
            if (frame % kTraceEvery == 0) hashes.emplace_back(frame, Hex(StateHash(g)));
        };
        std::ostringstream out, err;
        SimResult r;
        ASSERT_EQ(SimRun(o, out, err, &r), 0) << err.str();
        // The search's figures (misses, bombs, tries, time) for the commit.
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);)
            if (line.find("\"type\":\"search\"") != std::string::npos)
                std::printf("golden %-9s search %s\n", run.name, line.c_str());
        trace.frames = static_cast<int64_t>(r.inputLog.size());
        ASSERT_GT(trace.frames, 0);
        if (run.ToTheClear()) {
            ASSERT_EQ(r.mode, ModeClear) << "the bot did not clear the whole-game run " << run.name;
        }
        for (const auto& h : hashes)
            if (h.first <= trace.frames) trace.hashes.push_back(h);
        std::ofstream(TracePath(GoldenDir(), run)) << trace.Text(run);
        std::printf("golden %-9s %6lld frames, %4zu hashes, score %u%s\n", run.name,
                    static_cast<long long>(trace.frames), trace.hashes.size(), r.finalScore,
                    run.invincible ? ", invincible" : "");
    }
}

}  // namespace
