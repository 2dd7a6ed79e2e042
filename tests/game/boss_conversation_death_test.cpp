// The boss conversations begin with a ship reset; a death
// under way at that moment runs its course first, so it still costs its life
// and a run with no life left ends in the game-over screen, never a revived
// ship (a run that could not end, or a clear with -1 lives).
#include <string>

#include "core/Scene.h"
#include "game/Dialogue.h"
#include "run/Pools.h"
#include "game/scGame.h"
#include "player/CMyShip.h"
#include "support/GameFixture.h"

namespace {

struct DeathCase {
    const char* what;
    int step;             // the conversation's first step
    int32_t lives, armor, stateTimer;
    int32_t livesAfter;   // when the conversation goes on
    bool gameOver;
};

class BossConversationDeathTest : public GameFixture, public ::testing::WithParamInterface<DeathCase> {
protected:
    void TearDown() override {
        DialogueCounter = 0;
        GameFixture::TearDown();
    }
};

TEST_P(BossConversationDeathTest, ADeathUnderWayRunsItsCourseBeforeTheShipReset) {
    const DeathCase& c = GetParam();
    game->stageFrame = 5000;
    TimelineResumeFrame = 4000;
    CMyShip& ship = *game->ship;
    ship.lives = c.lives;
    ship.armor = c.armor;
    ship.stateTimer = c.stateTimer;
    game->mode = c.step;
    int frames = 0;
    while (game->mode == c.step && frames < 400) {
        Frame();
        ++frames;
    }
    ASSERT_NE(c.step, game->mode) << c.what << ": still waiting";
    if (c.gameOver) {
        EXPECT_EQ(ModeGameOver, game->mode) << c.what;
        EXPECT_EQ(-1, ship.lives) << c.what;
        EXPECT_EQ(0, game->stageFrame) << c.what << ": the screen starts as it does in play";
        return;
    }
    EXPECT_LT(game->mode, 0) << c.what << ": the conversation goes on";
    EXPECT_EQ(c.livesAfter, ship.lives) << c.what;
    EXPECT_EQ(1, ship.armor) << c.what;
    EXPECT_EQ(0, ship.stateTimer) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BossConversationDeathTest,
    ::testing::Values(DeathCase{"meeting Petra, hit", -250, 1, 0, 0, 0, false},
                      DeathCase{"meeting Petra, last life hit", -250, 0, 0, 0, -1, true},
                      DeathCase{"Petra escapes, exploding", -350, 2, 0, 230, 1, false},
                      DeathCase{"Petra escapes, last life gone", -350, -1, 100000, 150, -1, true},
                      DeathCase{"hit, not yet noticed", -450, 1, 0, 0, 0, false},
                      DeathCase{"exploding", -450, 2, 0, 230, 1, false},
                      DeathCase{"respawning", -450, 1, 100000, 150, 1, false},
                      DeathCase{"last life hit", -450, 0, 0, 0, -1, true},
                      DeathCase{"last life gone, gliding", -450, -1, 100000, 150, -1, true},
                      DeathCase{"ending, hit", -550, 1, 0, 0, 0, false},
                      DeathCase{"ending, last life hit", -550, 0, 0, 0, -1, true}),
    [](const ::testing::TestParamInfo<DeathCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
