// The stage scripts: jumps, the per-frame random draws (replays depend on
// them), the difficulty letters, bursts, the mid-boss's hold on the timeline,
// the stage change with its extra life and fog.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/Assets.h"
#include "core/Settings.h"
#include "effects/Effects.h"
#include "enemies/CEnemy_m_b.h"
#include "enemies/CEnemy_m_e.h"
#include "enemies/CEnemy_m_g.h"
#include "enemies/CEnemy_m_p.h"
#include "enemies/CEnemy_m_q.h"
#include "enemies/CEnemy_s_a.h"
#include "enemies/CEnemy_s_d.h"
#include "enemies/CEnemy_s_n.h"
#include "enemies/CEnemy_s_o.h"
#include "enemies/CEnemy_s_r.h"
#include "game/TimelineFixture.h"
#include "player/CMyShip.h"
#include "player/TestObjects.h"
#include "support/PoolTasks.h"
#include "support/RandomDraws.h"

namespace {

using enemies_test::CTestEnemy;

using StageTimelineTest = TimelineFixture;

// The burst effects (kind 10) alive at (x, y).
int BurstsAt(double x, double y) {
    // Compares the position exactly, so a burst counts only if the script places it on exactly (x,
    // y). Effects of other classes or other kinds are ignored.
    int n = 0;
    ForEachTask<CEffect>(EffectPool, [&](CEffect* e) {
        if (dynamic_cast<CEnemyEffect*>(e) && e->kind == 10 && e->x == x && e->y == y) ++n;
    });
    return n;
}

// For each difficulty this starts a new game and walks stage 1. The set of stage-1 frames the
// script evaluated must leave out every jumped stretch. The stretch 10870–12199 is missing only on
// N (difficulty 0).
TEST_F(StageTimelineTest, StageOneJumpsOverItsEmptyStretches) {
    for (int d = 0; d <= 2; ++d) {
        SCOPED_TRACE(d);
        NewGame();
        Difficulty = d;
        const auto seen = Walk(1, 14000);
        const std::vector<int> frames = FramesOf(seen, 1);
        const std::set<int> evaluated(frames.begin(), frames.end());
        // True when no evaluated frame falls in the inclusive range [a, b].
        auto none = [&](int a, int b) {
            return std::none_of(evaluated.begin(), evaluated.end(), [&](int f) { return f >= a && f <= b; });
        };
        EXPECT_TRUE(none(2941, 3529));
        EXPECT_TRUE(none(4051, 6429));
        EXPECT_TRUE(none(7932, 8810));
        EXPECT_TRUE(none(8891, 9606));       // 8890 jumps
        EXPECT_FALSE(evaluated.count(8861));  // the boss frame moves on by one
        EXPECT_TRUE(none(12481, 13190));
        // On H and EX the second mixed block is played, so both of its ends must appear.
        EXPECT_EQ(d == 0, none(10870, 12199));
        if (d != 0) {
            EXPECT_TRUE(evaluated.count(10870) && evaluated.count(12190));
        }
        // Landing frames: the jump target itself is seen by the rules after the jump.
        for (int f : {3531, 6431, 8811, 9607, 13191}) EXPECT_TRUE(evaluated.count(f)) << f;
        // The last stage-1 frame switches to stage 2, which sees frame 0.
        ASSERT_EQ(16210, frames.back());
        // The walk ends past the stage switch, so the game now stands in stage 2.
        EXPECT_EQ(2, game->stage);
        const auto stage2 = FramesOf(seen, 2);
        ASSERT_FALSE(stage2.empty());
        // The first stage-2 frame the walk records is 1, not the 0 seen at the switch.
        EXPECT_EQ(1, stage2.front());
    }
}

// Frames 60 to 599 each draw exactly one number, and every other opening frame draws none.
// Clearing the field after each frame keeps earlier spawns out of the next count.
TEST_F(StageTimelineTest, OpeningDrawsOneNumberOnEveryFrameOfItsRange) {
    for (int f = 1; f <= 2939; ++f) {
        const int draws = CountRandomDraws(static_cast<uint32_t>(f), [&] { Evaluate(f); });
        ASSERT_EQ(f >= 60 && f <= 599 ? 1 : 0, draws) << f;
        ClearField();
    }
}

// Each case puts one diver on side A, on side A_, or on neither. Its x is x0 + dir * r, where r is
// the script's own Random(30). Example: at frame 90 with r = 12 the diver stands at 100 + 12 =
// 112. At frame 60 it would stand at 190 - 12 = 178.
TEST_F(StageTimelineTest, DiverStreamsPlaceTheirDiverByPeriod) {
    enum Side { None, A, A_ };
    const struct {
        int frame;
        Side side;
        double x0, dir;   // x = x0 + dir * r
    } cases[] = {
        {60, A, 190, -1},     {120, A, 190, -1},    {180, A, 190, -1},  {90, A, 100, 1},   {135, A_, -190, 1},
        {75, A_, -100, -1},   {61, None, 0, 0},     {599, None, 0, 0},  {13440, A, 190, -1}, {13500, A, 100, 1},
        {13410, A_, -190, 1}, {13470, A_, -100, -1}, {13391, None, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        ClearField();
        // Seeding twice with the same value makes the script's first draw repeat this r.
        SeedRandom(c.frame);
        const int r = Random(30);
        SeedRandom(c.frame);
        Evaluate(c.frame);
        const auto a = TasksOf<CEnemy_s_a>(EnemyPool);
        const auto a_ = TasksOf<CEnemy_s_a_>(EnemyPool);
        EXPECT_EQ(c.side == A ? 1u : 0u, a.size());
        EXPECT_EQ(c.side == A_ ? 1u : 0u, a_.size());
        // A case with no diver gives nullptr here, and the loop moves on.
        CEnemy* e = c.side == A ? static_cast<CEnemy*>(a.at(0)) : c.side == A_ ? a_.at(0) : nullptr;
        if (!e) continue;
        EXPECT_EQ(c.x0 + c.dir * r, e->x);
        EXPECT_EQ(-30, e->y);
        EXPECT_EQ(0, e->pattern);
    }
}

// A three-frame walk from 10868 shows where 10869 leads. On N it leads to 12200, past the block.
// On H and EX it leads straight on to 10870.
TEST_F(StageTimelineTest, NSkipsTheSecondMixedBlock) {
    const struct {
        int difficulty;
        int after10869;
    } cases[] = {{0, 12200}, {1, 10870}, {2, 10870}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Difficulty = c.difficulty;
        const auto frames = FramesOf(Walk(10868, 3), 1);
        ASSERT_EQ(3u, frames.size());
        EXPECT_EQ(10868, frames[0]);
        EXPECT_EQ(10869, frames[1]);
        EXPECT_EQ(c.after10869, frames[2]);
        // The block's first rule still drew its number on 10869.
        EXPECT_EQ(1, CountRandomDraws(5, [&] { Evaluate(10869); }));
        ClearField();
    }
}

// The diver's pattern is -2 on N and EX and 0 on H, and the diver stands at x ±150. The two
// gunships' patterns and places depend on the side and on the block.
TEST_F(StageTimelineTest, MixedWavesUsePatternCAndTheDrawnOffset) {
    const struct {
        int difficulty, frame;
        bool rightSide;   // rule (4): gunships from the right and a CEnemy_s_a
        int pattern;
    } cases[] = {
        {0, 9660, true, -2},  {1, 9660, true, 0},   {2, 9660, true, -2},
        {0, 9940, false, -2}, {1, 9940, false, 0},  {2, 9940, false, -2},
        {1, 11270, false, 0}, {2, 11270, false, -2}, {1, 11200, true, 0}, {2, 11200, true, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.difficulty << " frame " << c.frame);
        ClearField();
        Difficulty = c.difficulty;
        SeedRandom(c.frame);
        // Integer arithmetic maps the draw 0..999 onto -8..5. A draw of 500 gives 7000 / 1000 - 8
        // = -1, and a draw of 999 gives 13 - 8 = 5.
        const int o = (Random(1000) * 14) / 1000 - 8;
        SeedRandom(c.frame);
        Evaluate(c.frame);
        const auto a = TasksOf<CEnemy_s_a>(EnemyPool);
        const auto a_ = TasksOf<CEnemy_s_a_>(EnemyPool);
        const auto g = TasksOf<CEnemy_m_g>(EnemyPool);
        ASSERT_EQ(2u, g.size());
        ASSERT_EQ(c.rightSide ? 1u : 0u, a.size());
        ASSERT_EQ(c.rightSide ? 0u : 1u, a_.size());
        // The diver's class follows the side: CEnemy_s_a on the right, CEnemy_s_a_ on the left.
        CEnemy* diver = c.rightSide ? static_cast<CEnemy*>(a[0]) : a_[0];
        EXPECT_EQ(c.pattern, diver->pattern);
        EXPECT_EQ(c.rightSide ? 150 : -150, diver->x);
        // Frames below 10870 belong to the first block. The 11200 and 11270 cases exist only for H
        // and EX, the difficulties that play the second block.
        const bool first = c.frame < 10870;
        if (first && c.rightSide) {
            EXPECT_EQ(0, g[0]->pattern);
            EXPECT_EQ(o, g[0]->y);
            EXPECT_EQ(4, g[1]->pattern);
            // The second gunship moves its x by the same offset that moved the first one's y.
            EXPECT_EQ(210 + o, g[1]->x);
        } else if (first) {
            EXPECT_EQ(1, g[0]->pattern);
            // On the left the first gunship sits 14 units higher than o.
            EXPECT_EQ(o - 14, g[0]->y);
            EXPECT_EQ(3, g[1]->pattern);
        } else if (c.rightSide) {
            EXPECT_EQ(5, g[0]->pattern);
            EXPECT_EQ(2, g[1]->pattern);
        } else {
            EXPECT_EQ(4, g[0]->pattern);
            EXPECT_EQ(3, g[1]->pattern);
        }
    }
}

// Difficulty 1 is set so that the second block (11220, 11550) is played as well. Cycle starts 330
// frames apart alternate x = 70 and -70. Frame 9901, one past a start, makes no thrower.
TEST_F(StageTimelineTest, MixedWavesOpenEachCycleWithAThrower) {
    const struct {
        int frame;
        double x;   // 0: none
    } cases[] = {{9900, 70}, {10230, -70}, {10560, 70}, {9901, 0}, {11220, 70}, {11550, -70}};
    Difficulty = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        ClearField();
        Evaluate(c.frame);
        const auto b = TasksOf<CEnemy_m_b>(EnemyPool);
        ASSERT_EQ(c.x != 0 ? 1u : 0u, b.size());
        if (c.x != 0) {
            EXPECT_EQ(c.x, b[0]->x);
        }
    }
}

TEST_F(StageTimelineTest, TheJumpTo13190FiresThatFramesBurstInTheSamePass) {
    // Evaluating 12480 jumps to 13190 and runs 13190's rules in the same pass. So the burst and
    // its six draws come from this one call.
    int draws = CountRandomDraws(3, [&] { Evaluate(12480); });
    EXPECT_EQ(13190, game->stageFrame);
    EXPECT_EQ(6, BurstsAt(-105, 60));
    EXPECT_EQ(6, draws);   // one heading per spiral
    // 13210 lies after the landing and makes one thrower, so the script goes on normally from the
    // new frame.
    Evaluate(13210);
    EXPECT_EQ(1u, TasksOf<CEnemy_m_b>(EnemyPool).size());
}

TEST_F(StageTimelineTest, WarpInsAtFrame14950MakeTheThrowerAndTheLastBurst) {
    Evaluate(14950);
    const auto b = TasksOf<CEnemy_m_b>(EnemyPool);
    ASSERT_EQ(1u, b.size());
    // The thrower enters on the right with pattern 10, while its burst of six plays on the
    // mirrored side at x = -168.
    EXPECT_EQ(168, b[0]->x);
    EXPECT_EQ(10, b[0]->pattern);
    EXPECT_EQ(6, BurstsAt(-168, 60));
    EXPECT_EQ(0, BurstsAt(168, 60));
}

// For each frame, n, h and ex are the diver patterns on N, H and EX. left picks CEnemy_s_a_ over
// CEnemy_s_a.
TEST_F(StageTimelineTest, DifficultyLettersPickThePatterns) {
    const struct {
        int frame, n, h, ex;
        bool left;   // the CEnemy_s_a_ side
    } cases[] = {
        {750, 0, 0, 2, false},    // A
        {840, 0, 0, 2, true},     // A
        {15640, 0, 0, 4, true},   // D
        {15910, 0, 0, 4, false},  // D
    };
    for (const auto& c : cases) {
        for (int d = 0; d <= 2; ++d) {
            SCOPED_TRACE(testing::Message() << c.frame << " difficulty " << d);
            ClearField();
            Difficulty = d;
            Evaluate(c.frame);
            const auto a = TasksOf<CEnemy_s_a>(EnemyPool);
            const auto a_ = TasksOf<CEnemy_s_a_>(EnemyPool);
            ASSERT_EQ(1u, a.size() + a_.size());
            const CEnemy* e = c.left ? static_cast<CEnemy*>(a_.at(0)) : a.at(0);
            // d selects n, h or ex. Letter A gives 0, 0, 2 and letter D gives 0, 0, 4.
            EXPECT_EQ(d == 0 ? c.n : d == 1 ? c.h : c.ex, e->pattern);
        }
    }
    // B: three throwers at 2330.
    for (int d = 0; d <= 2; ++d) {
        ClearField();
        Difficulty = d;
        Evaluate(2330);
        const auto b = TasksOf<CEnemy_m_b>(EnemyPool);
        ASSERT_EQ(3u, b.size());
        // Letter B gives pattern 2 on N and 4 on H and EX to all three throwers.
        for (const CEnemy_m_b* e : b) EXPECT_EQ(d == 0 ? 2 : 4, e->pattern);
        EXPECT_EQ(110, b[0]->x);
        EXPECT_EQ(-110, b[1]->x);
        EXPECT_EQ(-60, b[2]->y);
    }
}

// The column at 7030 stands at x = 240. Its patterns 0..6 match their slots, at y = 30, 60, …,
// 210.
TEST_F(StageTimelineTest, FormationsComeInColumnsOfSeven) {
    Evaluate(7030);
    const auto d = TasksOf<CEnemy_s_d>(EnemyPool);
    ASSERT_EQ(7u, d.size());
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(i, d[i]->pattern);
        EXPECT_EQ(240, d[i]->x);
        EXPECT_EQ(30 + 30 * i, d[i]->y);
    }
    ClearField();
    Evaluate(7750);
    // 7750 makes the mirrored column of CEnemy_s_d_, also seven strong.
    EXPECT_EQ(7u, TasksOf<CEnemy_s_d_>(EnemyPool).size());
}

TEST_F(StageTimelineTest, TheCatCriesBeforeTheFirstBoss) {
    SeVolume = 40;
    ClearSePlayed();
    // Frame 7931 both plays the cry and jumps straight to 8810.
    Evaluate(7931);
    EXPECT_TRUE(SeSlots[SeNeko1].played);
    EXPECT_EQ(8810, game->stageFrame);
}

// The boss pool is filled with dummies until allocation returns nullptr, which leaves no room for
// the boss. Either way the frame after 8860 is 8861. Only a boss that actually entered sets the
// hold.
TEST_F(StageTimelineTest, TheFirstBossFrameMovesOnWhetherOrNotTheBossAppears) {
    for (bool poolFull : {false, true}) {
        SCOPED_TRACE(poolFull ? "boss pool full" : "room");
        NewGame();
        if (poolFull) while (new DummyBoss(0, -500, 1)) {}
        const int bosses = BossPool->Count();
        Evaluate(8860);
        EXPECT_EQ(8861, game->stageFrame);
        const bool entered = BossPool->Count() > bosses;
        EXPECT_EQ(!poolFull, entered);
        // An entry phase holds the timeline until just after its own frame.
        EXPECT_EQ(entered ? 8861 : 0, TimelineResumeFrame);
    }
}

// While TimelineResumeFrame is nonzero the counter only counts. 40 frames go from 8860 to 8900 and
// pass over the 8890 jump. Once the hold is cleared and the counter put back to 8861, 29 frames
// reach the 8890 jump, which leaves the counter on 9606. One more frame gives 9607.
TEST_F(StageTimelineTest, ABossHoldingTheTimelineDefersTheJumpUntilItLeaves) {
    game->mode = ModePlay;
    game->stageFrame = 8860;
    TimelineResumeFrame = 8861;   // as a boss entry leaves it
    Frames(40);
    EXPECT_EQ(8900, game->stageFrame);   // counting on, no jump
    game->stageFrame = TimelineResumeFrame;   // the boss's exit restores it
    TimelineResumeFrame = 0;
    Frames(29);
    EXPECT_EQ(9606, game->stageFrame);
    Frame();
    EXPECT_EQ(9607, game->stageFrame);
}

// Coming from stage 1, frame 16210 switches to stage 2 at frame 0 with no life and no fog yet. The
// next frame, stage 2's frame 1, grants one life and fog 255. Runs that start in stage 2 get the
// same grant on that frame. The following frame must not grant the life again.
TEST_F(StageTimelineTest, StageTwoGrantsItsExtraLifeAndFogOnItsFirstFrame) {
    for (bool fromStage2 : {false, true}) {
        SCOPED_TRACE(fromStage2 ? "run from stage 2" : "run from stage 1");
        NewGame(fromStage2);
        game->mode = ModePlay;
        CMyShip* ship = game->ship;
        const int lives = ship->lives;
        if (!fromStage2) {
            game->stageFrame = 16209;
            Frame();   // 16210: the switch; stage 2 sees frame 0
            EXPECT_EQ(2, game->stage);
            EXPECT_EQ(0, game->stageFrame);
            EXPECT_EQ(lives, ship->lives);
            EXPECT_EQ(0, game->fogLevel);
        }
        Frame();
        EXPECT_EQ(1, game->stageFrame);
        EXPECT_EQ(lives + 1, ship->lives);
        EXPECT_EQ(255, game->fogLevel);
        Frame();
        EXPECT_EQ(lives + 1, ship->lives);
    }
}

// Stage-2 frames 60..959 that are multiples of 30, 71 or 47 each spawn one crosser and draw twice.
// The first draw is the pattern k (0..6) and the second is y (0..191). Odd k enters at x = 220,
// even k at -240. No two periods share a multiple below 960 (the smallest is 1410), so no frame
// spawns twice.
TEST_F(StageTimelineTest, StageTwoCrossersDrawTwoNumbersOnTheirFrames) {
    game->stage = 2;
    for (int f = 1; f <= 1229; ++f) {
        const bool spawn = f >= 60 && f <= 959 && (f % 30 == 0 || f % 71 == 0 || f % 47 == 0);
        const int draws = CountRandomDraws(static_cast<uint32_t>(f), [&] { Evaluate(f); });
        ASSERT_EQ(spawn ? 2 : 0, draws) << f;
        if (spawn) {
            SeedRandom(f);
            const int k = Random(7);
            const int t = Random(192);
            const auto o = TasksOf<CEnemy_s_o>(EnemyPool);
            ASSERT_EQ(1u, o.size()) << f;
            EXPECT_EQ(k, o[0]->pattern);
            EXPECT_EQ(k % 2 ? 220 : -240, o[0]->x);
            EXPECT_EQ(t, o[0]->y);
        }
        ClearField();
    }
}

TEST_F(StageTimelineTest, TheMidBossHoldsTheTimelineOnlyIfItAppears) {
    for (bool poolFull : {false, true}) {
        SCOPED_TRACE(poolFull ? "enemy pool full" : "room");
        NewGame();
        game->stage = 2;
        Evaluate(1230);
        int beads = 0;
        // Beads are kind-13 effects on y = 180. The bool adds 0 or 1.
        ForEachTask<CEffect>(EffectPool, [&](CEffect* e) { beads += e->kind == 13 && e->y == 180; });
        EXPECT_EQ(6, beads);
        // Test enemies fill the enemy pool until allocation fails, so the mid-boss has no room at
        // 1260.
        if (poolFull) while (new CTestEnemy(EnemyClass::s_a, 0, 5000)) {}
        Evaluate(1260);
        const auto q = TasksOf<CEnemy_m_q>(EnemyPool);
        EXPECT_EQ(poolFull ? 0u : 1u, q.size());
        // Only a mid-boss that was placed holds the timeline, at the frame just after its own.
        EXPECT_EQ(poolFull ? 0 : 1261, TimelineResumeFrame);
        if (!poolFull) {
            EXPECT_EQ(0, q[0]->x);
            EXPECT_EQ(160, q[0]->y);
        }
        // The script runs on only if nothing holds it.
        ForEachTask<CEnemy>(EnemyPool, [](CEnemy* e) {
            if (!dynamic_cast<CEnemy_m_q*>(e)) e->x = 1e6;   // fillers leave without a drop
        });
        // The update lets the fillers pushed off-field leave, freeing room so that 1380's spawn is
        // not blocked by a full pool.
        UpdateAll(EnemyPool);
        Evaluate(1380);
        // A dasher at 1380 shows the script ran on. That happens only where no mid-boss holds it.
        EXPECT_EQ(poolFull ? 1u : 0u, TasksOf<CEnemy_s_n>(EnemyPool).size());
    }
}

// In stage 2, spinner pairs at x = -100 and 100 repeat 360 frames apart (1860, 2220, 2940), and
// there are none at 3300. Single dashers come on 1390, 1610, 1980, 2020 and 2700. Evaluating 3270
// jumps to 5080.
TEST_F(StageTimelineTest, StageTwoLoopAndJump) {
    game->stage = 2;
    const struct {
        int frame;
        int spinners, dashers;
    } cases[] = {
        {1860, 2, 0}, {2220, 2, 0}, {2940, 2, 0}, {3300, 0, 0}, {1980, 0, 1}, {2020, 0, 1},
        {2700, 0, 1}, {1800, 0, 0}, {1390, 0, 1}, {1610, 0, 1}, {1440, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        ClearField();
        Evaluate(c.frame);
        const auto r = TasksOf<CEnemy_s_r>(EnemyPool);
        EXPECT_EQ(static_cast<size_t>(c.spinners), r.size());
        if (c.spinners) {
            EXPECT_EQ(-100, r[0]->x);
            EXPECT_EQ(100, r[1]->x);
        }
        EXPECT_EQ(static_cast<size_t>(c.dashers), TasksOf<CEnemy_s_n>(EnemyPool).size());
    }
    Evaluate(3270);
    EXPECT_EQ(5080, game->stageFrame);
}

// Each frame and difficulty starts from a new game in stage 2. The three columns in each array are
// N, H and EX. Example: at 8950 only EX makes 18 bursts, and at 8970 only EX makes three
// grenadiers.
TEST_F(StageTimelineTest, HeavyCrossersAndGrenadiersByDifficulty) {
    const struct {
        int frame;
        int crossers[3];   // N, H, EX
        int grenadiers[3];
        int bursts[3];
    } cases[] = {
        {5150, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}},   {7550, {1, 1, 0}, {0, 0, 0}, {0, 0, 0}},
        {8425, {1, 1, 0}, {0, 0, 0}, {0, 0, 0}},   {8450, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {5380, {0, 0, 0}, {0, 0, 0}, {0, 0, 12}},  {5400, {1, 1, 1}, {0, 0, 2}, {0, 0, 0}},
        {7200, {1, 1, 1}, {0, 0, 2}, {0, 0, 0}},   {7600, {1, 1, 0}, {0, 0, 0}, {0, 0, 12}},
        {7620, {0, 0, 0}, {0, 0, 2}, {0, 0, 0}},   {5720, {0, 0, 0}, {0, 0, 0}, {12, 12, 0}},
        {5740, {0, 0, 0}, {2, 2, 0}, {0, 0, 0}},   {8295, {0, 0, 0}, {0, 0, 0}, {12, 12, 0}},
        {8310, {0, 0, 0}, {2, 2, 0}, {0, 0, 0}},   {8950, {0, 0, 0}, {0, 0, 0}, {0, 0, 18}},
        {8970, {0, 0, 0}, {0, 0, 3}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        for (int d = 0; d <= 2; ++d) {
            SCOPED_TRACE(testing::Message() << c.frame << " difficulty " << d);
            NewGame();
            game->stage = 2;
            Difficulty = d;
            Evaluate(c.frame);
            EXPECT_EQ(static_cast<size_t>(c.crossers[d]), TasksOf<CEnemy_s_o_>(EnemyPool).size());
            EXPECT_EQ(static_cast<size_t>(c.grenadiers[d]), TasksOf<CEnemy_m_p>(EnemyPool).size());
            // The whole effect pool is counted, so these frames may make no effect other than the
            // bursts.
            EXPECT_EQ(c.bursts[d], EffectPool->Count());
        }
    }
}

// Both frames draw k from 0..2 and then y from 0..119. 5150 is a multiple of 50, so the crosser
// takes pattern 2k and enters at x = -240. 5175 is not, so it takes 2k + 1 at x = 220.
TEST_F(StageTimelineTest, HeavyCrossersComeFromTheLeftEvenAndTheRightOdd) {
    game->stage = 2;
    for (int f : {5150, 5175}) {
        SCOPED_TRACE(f);
        ClearField();
        SeedRandom(f);
        const int k = Random(3);
        const int t = Random(120);
        SeedRandom(f);
        Evaluate(f);
        const auto o = TasksOf<CEnemy_s_o_>(EnemyPool);
        ASSERT_EQ(1u, o.size());
        EXPECT_EQ(f % 50 == 0 ? 2 * k : 2 * k + 1, o[0]->pattern);
        EXPECT_EQ(f % 50 == 0 ? -240 : 220, o[0]->x);
        EXPECT_EQ(t, o[0]->y);
    }
}

}  // namespace
