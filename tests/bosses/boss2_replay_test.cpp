// Petra's fight recorded and played back frame by frame on every difficulty,
// pausing while her beams cut the field, and what the runner shows of her.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Scene.h"
#include "bosses/boss2/Boss2Sixth.h"
#include "core/CRand.h"
#include "core/Input.h"
#include "core/Save.h"
#include "run/Pools.h"
#include "game/scGame.h"
#include "player/CMyShip.h"
#include "support/EndScreenFixture.h"
#include "support/GameFixture.h"
#include "support/PoolTasks.h"
#include "support/SimCall.h"
#include "tools/sim/Sim.h"
#include "tools/sim/StateDump.h"

namespace {

// Fire held with a short release every 21 frames, so that the conversations
// move on; some weaving so that the fight sees the ship on both sides.
std::string TappingScript() {
    const std::string path = ::testing::TempDir() + "boss2_tapping.txt";
    std::ofstream out(path);
    for (int i = 0; i < 1200; ++i) {
        const char* move = i % 6 < 2 ? "Left+" : i % 6 < 4 ? "Right+" : "";
        out << "20 " << move << "Shot\n1 -\n";
    }
    return path;
}

class Boss2ReplayTest : public ::testing::TestWithParam<int> {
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

TEST_P(Boss2ReplayTest, WholeFightReplaysFrameByFrame) {
    SimOptions live;
    live.difficulty = GetParam();
    live.seed = 4242;
    live.inputPath = TappingScript();
    live.frames = 23400;   // the whole fight lasts at most 22385 frames from here
    live.startFrame = 16150;
    live.invincible = true;
    std::vector<uint64_t> liveHashes;
    std::set<int> phases;
    int lastStage = 1;
    live.afterFrame = [&](int64_t, scGame& g) {
        liveHashes.push_back(StateHash(g));
        phases.insert(g.bossPhaseId);
        lastStage = g.stage;
    };
    std::ostringstream out, err;
    SimResult recorded;
    ASSERT_EQ(0, SimRun(live, out, err, &recorded)) << err.str();
    for (int id = 101; id <= 113; ++id) EXPECT_TRUE(phases.count(id)) << "phase " << id << " never came";
    EXPECT_EQ(2, lastStage) << "through the escape into stage 2";

    ReplaySlots[0].difficultyCode = 1 + GetParam();
    ReplaySlots[0].inputs = recorded.inputLog;
    ReplaySlots[0].seeds = recorded.seedLog;
    SimOptions play = live;
    play.inputPath.clear();
    play.seed = 5;
    play.playbackSlot = 1;
    std::vector<uint64_t> playHashes;
    play.afterFrame = [&](int64_t, scGame& g) {
        if (!g.Finished) playHashes.push_back(StateHash(g));
    };
    ASSERT_EQ(0, SimRun(play, out, err, nullptr)) << err.str();
    ASSERT_EQ(liveHashes.size(), playHashes.size());
    for (size_t i = 0; i < liveHashes.size(); ++i)
        ASSERT_EQ(liveHashes[i], playHashes[i]) << "replay diverged at frame " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Difficulties, Boss2ReplayTest, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::string(i.param == 0 ? "N" : i.param == 1 ? "H" : "EX");
                         });

// The sixth attack's beams hurt and graze from its Draw; the pause screen
// redraws the field on frames that are not recorded.
class Boss2BeamPause : public EndScreenFixture {
protected:
    // Played frames with the ship grazing the left beam of the sixth attack
    // (N, movement 1, route step 10: both beams point down); with pauseAt,
    // the game is paused before played frame pauseAt for 15 frames.
    std::vector<uint64_t> RecordedHashes(size_t frames, size_t pauseAt, int& grazes) {
        NewGame();
        CSRand(1);
        game->mode = ModePlay;
        TimelineResumeFrame = 1;
        auto* sixth = new Boss2Sixth_N(-60, 150);
        sixth->frame = 1000;
        sixth->stepStart = 1000;
        sixth->script = 1 + 256 * 10;   // movement 1, step 10
        for (int i = 0; i < 8; ++i) sixth->option[i].active = 1;
        sixth->option[0].speed = 1.5;
        sixth->option[1].speed = 1.7;
        sixth->option[2].speed = -1.9;
        sixth->option[3].speed = -2.1;
        sixth->option[8].active = sixth->option[9].active = 1;
        sixth->option[8].angle = sixth->option[9].angle = 90;
        std::vector<uint64_t> hashes;
        bool paused = false;
        while (game->inputLog.size() < frames) {
            const size_t played = game->inputLog.size();
            if (!paused && played + 1 == pauseAt) {
                paused = true;
                Frame(BtnPause);
                for (int i = 0; i < 14; ++i) Frame();
                Frame(BtnShot);   // resume
                Frame();
                Frame();
                EXPECT_EQ(played, game->inputLog.size()) << "pause frames are not recorded";
                continue;
            }
            // The ship keeps 15 units beside the beam of option 9 (left of her).
            game->ship->x = sixth->option[9].x - 15;
            game->ship->y = 400;
            Frame();
            hashes.push_back(StateHash(*game));
        }
        grazes = game->grazeCount;
        return hashes;
    }
};

TEST_F(Boss2BeamPause, PausingOnABeamChangesNothingThatIsRecorded) {
    SimInvincible = true;
    int plainGrazes = 0, pausedGrazes = 0;
    const std::vector<uint64_t> plain = RecordedHashes(60, 0, plainGrazes);
    // Paused on her frame 1032, a frame whose graze gate is open.
    const std::vector<uint64_t> paused = RecordedHashes(60, 33, pausedGrazes);
    EXPECT_EQ(10, plainGrazes) << "a graze every sixth frame";
    EXPECT_EQ(plainGrazes, pausedGrazes);
    ASSERT_EQ(plain.size(), paused.size());
    for (size_t i = 0; i < plain.size(); ++i) ASSERT_EQ(plain[i], paused[i]) << "played frame " << i + 1;
}

// The runner shows her option records and the sixth attack's state word.
TEST(Boss2Runner, SnapshotsShowTheOptionsAndTheSixthAttacksScript) {
    InitHeadlessPlatform();
    ResetRunGlobals();
    const SimOutcome o = RunSim({"run", "--difficulty", "N", "--start-frame", "16150", "--frames", "40",
                                 "--snapshot", "40", "--invincible"});
    ResetRunGlobals();
    ASSERT_EQ(0, o.code) << o.err;
    EXPECT_NE(std::string::npos, o.out.find("\"class\":\"Boss2Start\""));
    for (const char* field : {"\"option0.x\":", "\"option9.y\":", "\"option4.speed\":", "\"option5.accel\":",
                              "\"option7.angle\":", "\"option8.shotAngle\":", "\"option3.active\":0", "\"script\":",
                              "\"stepStart\":"})
        EXPECT_NE(std::string::npos, o.out.find(field)) << field;
}

// Besides the base fields, the sixth attack shows its script word taken
// apart: movement, step and seed.
TEST(Boss2Runner, SixthAttackReportsItsScriptTakenApart) {
    class Capture : public Inspector {
    public:
        std::vector<std::pair<std::string, int64_t>> ints;
        int reals = 0;
        void Int(const char* name, int64_t v) override { ints.emplace_back(name, v); }
        void Real(const char*, double) override { ++reals; }
        int64_t Get(const std::string& name) const {
            for (const auto& [n, v] : ints)
                if (n == name) return v;
            return -999;
        }
    };
    InitHeadlessPlatform();
    ResetRunGlobals();
    scGame* game = StartRun(SceneGame);
    auto* sixth = new Boss2Sixth_EX(0, 120);
    sixth->script = static_cast<int32_t>(3u | (13u << 8) | (68u << 16));
    Capture c;
    sixth->Inspect(c);
    EXPECT_EQ(3, c.Get("movement"));
    EXPECT_EQ(13, c.Get("step"));
    EXPECT_EQ(68, c.Get("seed"));
    EXPECT_EQ(c.Get("script"), sixth->script);
    EXPECT_EQ(1, c.Get("option9.active") + 1) << "inactive options are reported too";
    delete game;
    CurrentGame = nullptr;
    ResetRunGlobals();
}

}  // namespace
