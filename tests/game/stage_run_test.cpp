// Whole runs of stage 1 through the headless runner, one per difficulty: the
// enemies alive at chosen timeline frames, the gunship waves that N skips,
// and the switch to stage 2 with its extra life.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "enemies/CEnemy.h"
#include "enemies/CEnemy_m_g.h"
#include "game/scGame.h"
#include "player/CMyShip.h"
#include "run/Pools.h"
#include "support/GameFixture.h"
#include "tools/sim/Sim.h"
#include "tools/sim/StateDump.h"

namespace {

struct StageOneView {
    std::map<int, std::map<std::string, int>> alive;   // timeline frame -> class -> count
    std::set<int> gunshipPatterns;
    int livesBeforeStage2 = -100, livesInStage2 = -100;
    bool reachedStage2 = false;
};

// Plays stage 1 from its frame 2 (past the opening monologue) with an
// untouchable ship and no input, until stage 2 has played its first frames.
StageOneView PlayStageOne(int difficulty, const std::set<int>& frames) {
    StageOneView view;
    SimOptions o;
    o.difficulty = difficulty;
    o.startFrame = 2;
    o.invincible = true;
    o.frames = 60000;
    o.afterFrame = [&](int64_t, scGame& g) {
        ForEachTask<CEnemy>(EnemyPool, [&](CEnemy* e) {
            if (dynamic_cast<CEnemy_m_g*>(e)) view.gunshipPatterns.insert(e->pattern);
        });
        if (g.stage == 1 && TimelineResumeFrame == 0 && g.mode == ModePlay && frames.count(g.stageFrame)) {
            auto& classes = view.alive[g.stageFrame];
            ForEachTask<CEnemy>(EnemyPool, [&](CEnemy* e) { classes[ClassName(*e)] += 1; });
        }
        if (g.stage == 1) view.livesBeforeStage2 = g.ship->lives;
        if (g.stage == 2 && g.stageFrame >= 1) {
            view.reachedStage2 = true;
            view.livesInStage2 = g.ship->lives;
            g.Finished = true;   // enough: the runner stops here
        }
    };
    std::ostringstream out, err;
    EXPECT_EQ(0, SimRun(o, out, err)) << err.str();
    return view;
}

TEST(StageRun, StageOneOnEveryDifficulty) {
    InitHeadlessPlatform();
    // Shortly after each kind of wave enters.
    const struct {
        int frame;
        const char* cls;
        int atLeast;
    } waves[] = {
        {620, "CEnemy_s_a", 1},   {1000, "CEnemy_m_b", 1},  {2340, "CEnemy_m_b", 3},
        {3545, "CEnemy_m_e", 1},  {3605, "CEnemy_m_e_", 1}, {6560, "CEnemy_s_d", 7},
        {6800, "CEnemy_s_d_", 7}, {9700, "CEnemy_m_g", 2},  {13215, "CEnemy_m_b", 1},
        {13445, "CEnemy_s_a", 1}, {15650, "CEnemy_s_a_", 1},
    };
    std::set<int> frames;
    for (const auto& w : waves) frames.insert(w.frame);
    frames.insert(3531);   // just after the jump: only the throwers of 2330 still circle

    for (int d = 0; d <= 2; ++d) {
        SCOPED_TRACE(testing::Message() << "difficulty " << d);
        const StageOneView view = PlayStageOne(d, frames);
        for (const auto& w : waves) {
            SCOPED_TRACE(w.frame);
            ASSERT_TRUE(view.alive.count(w.frame));
            const auto& classes = view.alive.at(w.frame);
            const auto it = classes.find(w.cls);
            EXPECT_GE(it == classes.end() ? 0 : it->second, w.atLeast) << w.cls;
        }
        ASSERT_TRUE(view.alive.count(3531));
        const std::map<std::string, int> throwers{{"CEnemy_m_b", 3}};
        EXPECT_EQ(throwers, view.alive.at(3531));
        // Patterns 2 and 5 fly only in the block that N jumps over.
        const bool secondBlock = view.gunshipPatterns.count(2) && view.gunshipPatterns.count(5);
        EXPECT_EQ(d != 0, secondBlock);
        EXPECT_TRUE(view.gunshipPatterns.count(0) && view.gunshipPatterns.count(1));
        ASSERT_TRUE(view.reachedStage2);
        EXPECT_EQ(view.livesBeforeStage2 + 1, view.livesInStage2);
    }
    ResetRunGlobals();
}

}  // namespace
