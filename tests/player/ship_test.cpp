// The ship: steering, clamps, volleys by power, bomb timing, death timeline.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "bullets/CBullet.h"
#include "core/Assets.h"
#include "core/Input.h"
#include "game/scGame.h"
#include "player/CBombEffect.h"
#include "player/CMyShip.h"
#include "player/CShot.h"
#include "player/TestObjects.h"
#include "run/Pools.h"
#include "support/GameFixture.h"

namespace {

class ShipTest : public GameFixture {
protected:
    // Points at the game's own ship. NewGame replaces that ship, so the pointer must be read
    // again.
    CMyShip* ship = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        ship = game->ship;
    }
    // One ship frame with `buttons` held (only the ship pool is moved).
    void Step(int buttons = 0) {
        HoldButtons(buttons);
        ship->Move();
    }
    void Steps(int n, int buttons = 0) {
        for (int i = 0; i < n; ++i) Step(buttons);
    }
    // A fresh run whose ship can bomb at once.
    void FreshShip() {
        NewGame();
        // Without this line, ship would still point at the ship from the previous run.
        ship = game->ship;
    }
};

struct MoveCase {
    const char* name;
    int buttons;
    int slowTime;
    double dx, dy;
};

TEST_F(ShipTest, MovesBySpeedTable) {
    // 4.5 / √2 ≈ 3.182 per axis keeps a diagonal step at length 4.5.
    const double d = 4.5 / std::sqrt(2.0);
    // Slow mode halves the speed (2.25). A SlowTimeCounter above zero quarters it (1.125). Right
    // wins over left, and down wins over up.
    const MoveCase cases[] = {
        {"right", BtnRight, 0, 4.5, 0},
        {"left", BtnLeft, 0, -4.5, 0},
        {"up", BtnUp, 0, 0, -4.5},
        {"down", BtnDown, 0, 0, 4.5},
        {"diagonal", BtnRight | BtnDown, 0, d, d},
        {"left and right: right wins", BtnLeft | BtnRight, 0, 4.5, 0},
        {"up and down: down wins", BtnUp | BtnDown, 0, 0, 4.5},
        {"slow", BtnSlow | BtnLeft, 0, -2.25, 0},
        {"slow diagonal", BtnSlow | BtnLeft | BtnUp, 0, -d / 2, -d / 2},
        {"slow time", BtnRight, 7, 4.5 / 4, 0},
        {"none", 0, 0, 0, 0},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets the counter, so cases with 0 are not slowed by an earlier case.
        SlowTimeCounter = c.slowTime;
        ship->x = 0;
        // Every case starts from the same place, away from the clamps, so x and y - 240 are the
        // step itself.
        ship->y = 240;
        Step(c.buttons);
        EXPECT_NEAR(ship->x, c.dx, 1e-12);
        EXPECT_NEAR(ship->y - 240, c.dy, 1e-12);
    }
}

TEST_F(ShipTest, DiagonalCoversSameDistanceAsStraight) {
    ship->x = 0;
    ship->y = 240;
    Step(BtnLeft | BtnUp);
    EXPECT_NEAR(std::hypot(ship->x, ship->y - 240), 4.5, 1e-12);
}

TEST_F(ShipTest, ClampsToField) {
    // The field clamps x to [-200, 200] and y to [10, 470]. For example, 198 + 4.5 = 202.5 becomes
    // 200.
    struct Case { double x, y; int buttons; double ex, ey; } cases[] = {
        {198, 240, BtnRight, 200, 240},
        {-199, 240, BtnLeft, -200, 240},
        {0, 12, BtnUp, 0, 10},
        {0, 468, BtnDown, 0, 470},
        {199, 469, BtnRight | BtnDown, 200, 470},
    };
    for (const Case& c : cases) {
        ship->x = c.x;
        ship->y = c.y;
        Step(c.buttons);
        EXPECT_DOUBLE_EQ(ship->x, c.ex);
        EXPECT_DOUBLE_EQ(ship->y, c.ey);
    }
}

TEST_F(ShipTest, BankShowsLeftWhenBothHeld) {
    struct Case { int buttons, bank; } cases[] = {
        {0, 0}, {BtnRight, 1}, {BtnLeft, 2}, {BtnLeft | BtnRight, 2}, {BtnUp, 0},
    };
    for (const Case& c : cases) {
        Step(c.buttons);
        EXPECT_EQ(ship->bank, c.bank) << c.buttons;
    }
}

TEST_F(ShipTest, OptionsCloseAndOpenInSevenFrames) {
    // The results fit a step of 15 per frame clamped to [0, 100]. Closing goes 100 - 6×15 = 10,
    // then 0 on the seventh frame. Opening goes 6×15 = 90, then 105 clamps to 100.
    Steps(6, BtnSlow);
    EXPECT_EQ(ship->spread, 10);
    Step(BtnSlow);
    EXPECT_EQ(ship->spread, 0);
    Step(BtnSlow);
    EXPECT_EQ(ship->spread, 0);
    Steps(6);
    EXPECT_EQ(ship->spread, 90);
    Step();
    EXPECT_EQ(ship->spread, 100);
}

TEST_F(ShipTest, ShotsPerVolleyFollowPowerThresholds) {
    struct Case { float power; int shots; } cases[] = {
        {0.0f, 2}, {199.9f, 2}, {200.0f, 4}, {399.9f, 4}, {400.0f, 6}, {1000.0f, 6},
    };
    for (const Case& c : cases) {
        // A new run for each power means the pool count holds only this volley.
        FreshShip();
        ship->power = c.power;
        Step(BtnShot);
        EXPECT_EQ(ShotPool->Count(), c.shots) << c.power;
    }
}

TEST_F(ShipTest, FocusedOptionsFireStraightAndWideOnesLeanOut) {
    ship->power = 400;
    ship->x = 0;
    ship->y = 300;
    Step(BtnShot);   // spread 100
    // The starting values lie outside the expected range, so the first shot sets both.
    double minHeading = 0, maxHeading = -180;
    ForEachTask<CShot>(ShotPool, [&](CShot* s) {
        minHeading = std::min(minHeading, s->heading);
        maxHeading = std::max(maxHeading, s->heading);
        // A shot left of the ship leans left (or flies straight).
        if (s->x < 0) {
            EXPECT_LE(s->heading, -90);
        } else if (s->x > 0) {
            EXPECT_GE(s->heading, -90);
        }
    });
    // At spread 100 the headings fan out from -93 to -87 around straight up (-90).
    EXPECT_DOUBLE_EQ(minHeading, -93);
    EXPECT_DOUBLE_EQ(maxHeading, -87);

    FreshShip();
    ship->power = 400;
    // Seven slow frames close the options to spread 0, and the eighth frame fires.
    Steps(7, BtnSlow);   // spread 0
    Step(BtnSlow | BtnShot);
    ASSERT_EQ(ShotPool->Count(), 6);
    int straight = 0;
    ForEachTask<CShot>(ShotPool, [&](CShot* s) {
        if (s->heading == -90) ++straight;
        EXPECT_LT(s->y, ship->y + 1e-9);   // options sit ahead of the ship
    });
    EXPECT_EQ(straight, 4);   // -91 and -89 remain on the outer pair at spread 0
}

TEST_F(ShipTest, VolleyEveryFourFramesAndSixteenInSlowTime) {
    // The cooldown is 4 frames, so 12 frames fire 3 volleys of 2 shots.
    Steps(12, BtnShot);   // volleys on frames 1, 5, 9
    EXPECT_EQ(ShotPool->Count(), 6);

    FreshShip();
    SlowTimeCounter = 1;
    // In slow time the cooldown is 16, so 33 frames fire 3 volleys.
    Steps(33, BtnShot);   // frames 1, 17, 33
    EXPECT_EQ(ShotPool->Count(), 6);
}

TEST_F(ShipTest, VolleySoundOnlyInNormalTime) {
    ClearSePlayed();
    Step(BtnShot);
    EXPECT_TRUE(SeSlots[SeShot4].played);
    FreshShip();
    SlowTimeCounter = 2;
    ClearSePlayed();
    Step(BtnShot);
    EXPECT_EQ(ShotPool->Count(), 2);
    EXPECT_FALSE(SeSlots[SeShot4].played);
}

TEST_F(ShipTest, NoFiringOutsidePlayMode) {
    // Any mode other than ModePlay blocks firing, and -150 is one such value.
    game->mode = -150;
    Steps(8, BtnShot);
    EXPECT_EQ(ShotPool->Count(), 0);
    game->mode = ModePlay;
    Step(BtnShot);   // fires at once once the mode is back
    EXPECT_EQ(ShotPool->Count(), 2);
}

TEST_F(ShipTest, FullShotPoolKeepsVolleyTiming) {
    while (new CShot(0, 200, -90)) {}
    Step(BtnShot);
    // The cooldown is still set when no shot could be created, so a full pool does not turn into a
    // shot every frame.
    EXPECT_EQ(ship->fireCooldown, 4);
    EXPECT_EQ(ShotPool->Count(), 100);
}

// Presses bomb on frame `frame` of a fresh run (nothing held before).
bool BombsOnFrame(CMyShip* ship, int frame) {
    // Frames 1 through frame - 1 hold nothing, so the bomb is pressed only on the given frame.
    for (int i = 1; i < frame; ++i) {
        HoldButtons(0);
        ship->Move();
    }
    HoldButtons(BtnBomb);
    ship->Move();
    return EffectPool->Count() > 0;
}

TEST_F(ShipTest, FirstBombFromEleventhFrame) {
    for (int frame : {1, 10, 11, 30}) {
        FreshShip();
        EXPECT_EQ(BombsOnFrame(ship, frame), frame >= 11) << frame;
    }
}

TEST_F(ShipTest, BombSetsInvincibilityAndCooldown) {
    Steps(11);
    Step(BtnBomb);
    ASSERT_EQ(EffectPool->Count(), 1);
    auto* blast = static_cast<CBombEffect*>(EffectPool->First());
    // Chain 10 starts the eleven-blast chain checked in the bomb tests.
    EXPECT_EQ(blast->Chain(), 10);
    EXPECT_DOUBLE_EQ(blast->x, ship->x);
    EXPECT_DOUBLE_EQ(blast->y, ship->y);
    EXPECT_EQ(ship->bombs, 1);
    EXPECT_EQ(ship->armor, 100000);
    // A negative stateTimer counts up toward 0. While it does, armor 100000 makes the ship
    // invincible.
    EXPECT_EQ(ship->stateTimer, -300);
    EXPECT_EQ(BombUsedFlag, 1);

    // Counts up to 0 over 300 frames, then the ship is vulnerable again.
    Steps(299);
    EXPECT_EQ(ship->stateTimer, -1);
    EXPECT_EQ(ship->armor, 100000);
    Step();
    EXPECT_EQ(ship->stateTimer, 0);
    // On the 300th frame after the bomb the timer reaches 0, and armor drops back to 1.
    EXPECT_EQ(ship->armor, 1);
}

TEST_F(ShipTest, NextBombOnlyAfter181Frames) {
    // The first bomb goes off on frame 11 and the second on frame 11 + gap. A gap of 180 is
    // refused and 181 is accepted.
    for (int gap : {180, 181}) {
        FreshShip();
        Steps(10);
        Step(BtnBomb);   // frame 11
        ASSERT_EQ(ship->bombs, 1);
        Steps(gap - 1);
        Step(BtnBomb);
        EXPECT_EQ(ship->bombs, gap >= 181 ? 0 : 1) << gap;
    }
}

TEST_F(ShipTest, NoBombWithoutStock) {
    ship->bombs = 0;
    Steps(20);
    Step(BtnBomb);
    EXPECT_EQ(EffectPool->Count(), 0);
    // With no stock, the press gives neither a blast nor invincibility.
    EXPECT_EQ(ship->stateTimer, 0);
}

TEST_F(ShipTest, BombWithFullEffectPoolStillSpentAndProtects) {
    Steps(11);
    FillEffectPool();
    Step(BtnBomb);
    // The bomb is spent and the ship protected even though no blast could be created.
    EXPECT_EQ(ship->bombs, 1);
    EXPECT_EQ(ship->armor, 100000);
    EXPECT_EQ(ship->stateTimer, -300);
    ForEachTask<CEffect>(EffectPool, [](CEffect* e) { EXPECT_EQ(dynamic_cast<CBombEffect*>(e), nullptr); });
}

TEST_F(ShipTest, NoBombWhileDying) {
    Steps(20);
    ship->bombs = 1;
    ship->armor = 0;
    Step(BtnBomb);
    // Armor 0 starts dying on this frame. The timer is set to 240, and the bomb press is ignored.
    EXPECT_EQ(ship->stateTimer, 240);
    EXPECT_EQ(ship->bombs, 2);   // a death refills the stock to 2
    Step();
    Step(BtnBomb);
    EXPECT_EQ(ship->bombs, 2);
    ForEachTask<CEffect>(EffectPool, [](CEffect* e) { EXPECT_EQ(dynamic_cast<CBombEffect*>(e), nullptr); });
}

TEST_F(ShipTest, DeathTimeline) {
    // Timeline of a death: the timer is set to 240 on the first dying frame, and a life is spent
    // on frame 41. The ship then glides without control until frame 141, is controllable but
    // invincible until frame 241, and then becomes vulnerable.
    ship->armor = 0;
    Step();   // first dying frame
    EXPECT_EQ(MissFlag, 1);
    EXPECT_EQ(ship->stateTimer, 240);
    Steps(39);   // frames 2..40: the explosion
    EXPECT_EQ(ship->lives, 3);
    Step();   // frame 41: the life is spent
    EXPECT_EQ(ship->lives, 2);
    EXPECT_EQ(ship->armor, 100000);
    EXPECT_EQ(ship->stateTimer, 200);

    Step(BtnLeft | BtnShot);   // frame 42: glide starts at the bottom, no control
    EXPECT_DOUBLE_EQ(ship->x, 0);
    // The glide resets x to 0 and y to 560, ignoring the held BtnLeft.
    EXPECT_DOUBLE_EQ(ship->y, 560);
    Steps(99, BtnLeft | BtnShot);   // frame 141: last glide frame
    // From 560 down to 401.6 over 99 frames is 1.6 units per frame.
    EXPECT_NEAR(ship->y, 401.6, 1e-9);
    // BtnShot was held through the glide, yet no shot was fired.
    EXPECT_EQ(ShotPool->Count(), 0);
    EXPECT_EQ(ship->stateTimer, 100);

    Step(BtnRight);   // frame 142: controllable and invincible
    EXPECT_DOUBLE_EQ(ship->x, 4.5);
    EXPECT_EQ(ship->armor, 100000);
    Steps(99);
    EXPECT_EQ(ship->stateTimer, 0);   // frame 241
    EXPECT_EQ(ship->armor, 1);
    EXPECT_EQ(game->mode, ModePlay);
}

TEST_F(ShipTest, FourthDeathSetsGameOverOn141stFrameAfter) {
    for (int death = 1; death <= 3; ++death) {
        ship->armor = 0;
        // 241 frames run one full timeline, and each death costs a life.
        Steps(241);
        ASSERT_EQ(ship->armor, 1);
        ASSERT_EQ(ship->lives, 3 - death);
    }
    // A nonzero stageFrame shows that game over resets it.
    game->stageFrame = 1234;
    ship->armor = 0;
    Step();   // first dying frame of the fourth death
    // Lives reach -1 on frame 41, but the mode stays ModePlay until the step after these 141
    // frames.
    Steps(140);
    EXPECT_EQ(ship->lives, -1);
    EXPECT_EQ(game->mode, ModePlay);
    Step();   // the 141st frame after the first dying frame
    EXPECT_EQ(game->mode, ModeGameOver);
    EXPECT_EQ(game->menuCursor, 0);
    EXPECT_EQ(game->stageFrame, 0);
}

TEST_F(ShipTest, DeathClearsNearbyBulletsAndHurtsEnemies) {
    ship->x = 0;
    ship->y = 400;
    // The near bullet is 253.9 away and the far one 254.1 away, so the clearing reach lies between
    // them.
    auto* near = new CBullet(0, 0, 0, 400 - 253.9, 0, 0, 0, 0);
    auto* far = new CBullet(0, 0, 254.1, 400, 0, 0, 0, 0);
    ASSERT_TRUE(near && far);
    DummyEnemiesDestroyed = 0;
    new DummyEnemy(-150, 50, 10);
    // Both enemies lose 10 hp: the one with 10 hp is destroyed, and the one with 11 is left on 1.
    auto* tough = new DummyEnemy(150, 50, 11);
    ship->bombs = 7;
    ship->armor = 0;
    Step();
    EXPECT_EQ(BulletPool->Count(), 1);
    EXPECT_EQ(BulletPool->First(), far);
    EXPECT_EQ(DummyEnemiesDestroyed, 1);
    EXPECT_EQ(EnemyPool->Count(), 1);
    EXPECT_EQ(tough->hp, 1);
    // A death sets the stock to 2 rather than adding to it, so 7 becomes 2.
    EXPECT_EQ(ship->bombs, 2);
}

TEST_F(ShipTest, RunnerInvincibilityIgnoresContacts) {
    // SimInvincible puts armor back to 1 with no death, no lost life and no miss.
    SimInvincible = true;
    ship->armor = 0;
    Step();
    EXPECT_EQ(ship->armor, 1);
    EXPECT_EQ(ship->stateTimer, 0);
    EXPECT_EQ(ship->lives, 3);
    EXPECT_EQ(MissFlag, 0);
}

}  // namespace
