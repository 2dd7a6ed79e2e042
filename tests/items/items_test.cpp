/*
 * Tests item pickups against a parked ship placed at y = 400, mostly with items spawned 25 units
 * to its side so the first Move collects them. Move returns true while the item stays and false
 * once it is collected or expires. The tests check homing that starts strictly inside 200 units,
 * score kept as a wrapping uint32, power and bomb rewards, a pickup sound throttled by stage
 * frame, lifetime, touch radius and the bomb item's rise and fall. A final test checks the
 * difficulty score multiplier.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "core/Assets.h"
#include "core/Settings.h"
#include "game/scGame.h"
#include "items/CItem.h"
#include "player/CMyShip.h"
#include "run/Pools.h"
#include "support/ParkedShipFixture.h"

namespace {

class ItemTest : public ParkedShipFixture {
protected:
    void SetUp() override {
        ParkedShipFixture::SetUp();
        ship->y = 400;
    }
    // An item whose first bob (+0.3 on a new item) brings it level with the
    // ship, `dx` units to its right.
    template <class T>
    T* BesideShip(double dx, float value) {
        return new T(ship->x + dx, ship->y - 0.3, value);
    }
};

TEST_F(ItemTest, HomingStartsStrictlyInside200UnitsAndThenNeverStops) {
    struct Case {
        double dx;
        bool attracted;
    };
    // 200 is the boundary and is not attracted. 199.9 is, which makes the start strict.
    const Case cases[] = {{250, false}, {200, false}, {199.9, true}, {150, true}};
    for (const Case& c : cases) {
        CScoreItem* item = BesideShip<CScoreItem>(c.dx, 10);
        ASSERT_NE(nullptr, item);
        const double x0 = item->x;
        ASSERT_TRUE(item->Move());
        EXPECT_EQ(c.attracted ? 1 : 0, item->attracted) << c.dx;
        if (c.attracted) {
            // One step of 700 / distance toward the ship.
            EXPECT_NEAR(x0 - 700 / c.dx, item->x, 1e-3) << c.dx;
        } else {
            EXPECT_EQ(x0, item->x) << c.dx;
        }
        delete item;
    }

    // Once attracted, the item follows the ship even after it has flown off.
    CScoreItem* item = BesideShip<CScoreItem>(199.9, 10);
    ASSERT_TRUE(item->Move());
    ship->x = -200;
    ship->y = 100;
    const double x1 = item->x, y1 = item->y;
    ASSERT_TRUE(item->Move());
    EXPECT_EQ(1, item->attracted);
    EXPECT_LT(item->x, x1);
    // The homing step toward the ship's new y outweighs the +0.3 bob.
    EXPECT_LT(item->y, y1 - 0.3);
}

TEST_F(ItemTest, ScoreIsAnUnsigned32BitCounterThatWrapsOnPickup) {
    struct Case {
        uint32_t before;
        float value;
        uint32_t after;
    };
    // Wrapping works modulo 2^32. 0xFFFFFFF0 + 30 = 2^32 + 14 leaves 14, and 0xFFFFFFFF + 60
    // leaves 59.
    const Case cases[] = {
        {0, 10, 10},
        {4000000000u, 45, 4000000045u},   // exact far beyond float precision
        {0xFFFFFFF0u, 30, 14},
        {0xFFFFFFFFu, 60, 59},
    };
    for (const Case& c : cases) {
        game->score = c.before;
        CScoreItem* item = BesideShip<CScoreItem>(25, c.value);
        EXPECT_FALSE(item->Move()) << "not collected at " << c.before;
        EXPECT_EQ(c.after, game->score) << c.before;
        delete item;
    }
}

TEST_F(ItemTest, PowerAndBombItemsRewardTheShip) {
    const float power0 = ship->power;
    CPowerItem* p = BesideShip<CPowerItem>(25, 0.9f);
    EXPECT_FALSE(p->Move());
    delete p;
    EXPECT_FLOAT_EQ(power0 + 0.9f, ship->power);

    const int bombs0 = ship->bombs;
    const uint32_t score0 = game->score;
    CBombItem* b = new CBombItem(ship->x + 30, ship->y + 2.2);   // rises onto the ship
    EXPECT_FALSE(b->Move());
    delete b;
    EXPECT_EQ(bombs0 + 1, ship->bombs);
    // A bomb item adds no score.
    EXPECT_EQ(score0, game->score);
}

TEST_F(ItemTest, PickupSoundOnlyOnEveryThirdStageFrame) {
    // Frames 6 and 9 play the sound, and 4 and 5 do not. Three pickups on one frame still give one
    // played flag.
    for (int frame : {4, 5, 6, 9}) {
        ClearSePlayed();
        game->stageFrame = frame;
        // Several pickups on one frame.
        for (int i = 0; i < 3; ++i) {
            CScoreItem* item = BesideShip<CScoreItem>(25, 10);
            EXPECT_FALSE(item->Move());
            delete item;
        }
        EXPECT_EQ(frame % 3 == 0, SeSlots[SeItem].played) << frame;
    }
}

TEST_F(ItemTest, ScoreItemExpiresAfter500FramesAndTouchAtExactly20DoesNotCollect) {
    ship->x = 200;   // far away: no homing
    CScoreItem* item = new CScoreItem(-200, 100, 10);
    // Counting starts at 1 for the Move that returns false, so 500 means the item lasts exactly
    // 500 Moves.
    int frames = 1;
    while (item->Move()) ++frames;
    delete item;
    EXPECT_EQ(500, frames);

    // Circles of 16 and 4 that merely touch do not collect.
    ship->x = 0;
    CScoreItem* edge = new CScoreItem(0, 0, 10);
    edge->attracted = 0;
    // 20 is the sum of the two radii, 16 and 4. Touching at that exact distance is not a hit, but
    // 1e-9 closer is.
    edge->x = ship->x + 20;
    edge->y = ship->y;
    EXPECT_FALSE(edge->HitTest(ship));
    edge->x -= 1e-9;
    EXPECT_TRUE(edge->HitTest(ship));
    delete edge;
}

TEST_F(ItemTest, BombItemRisesTurnsAtFrame22ThenFalls) {
    ship->x = 200;
    ship->y = 470;
    CBombItem* b = new CBombItem(-100, 100);
    std::vector<double> ys{b->y};
    int frames = 0;
    while (b->Move()) {
        ++frames;
        ys.push_back(b->y);
    }
    delete b;
    EXPECT_EQ(499, frames);   // the 500th Move removes it
    EXPECT_NEAR(74.7, ys[22], 1e-9);
    // Starting from 100, the item rises 25.3 over 22 frames and holds for one frame before
    // falling.
    EXPECT_NEAR(74.7, ys[23], 1e-9);   // turning point: one frame in place
    for (int i = 1; i <= 22; ++i) EXPECT_LT(ys[i], ys[i - 1]) << i;
    EXPECT_GT(ys[24], ys[23]);
    EXPECT_NEAR(1.8, ys[45] - ys[44], 1e-9);   // falling at full speed
}

TEST_F(ItemTest, ItemsOnAFullPoolAreSkipped) {
    while (ItemPool->NumFreeTask > 0) ASSERT_NE(nullptr, new CScoreItem(0, 0, 1));
    EXPECT_EQ(nullptr, new CScoreItem(0, 0, 1));
    EXPECT_EQ(nullptr, new CBombItem(0, 0));
    EXPECT_EQ(1000, ItemPool->Count());
}

TEST(DifficultyRateTest, MultiplierPerDifficulty) {
    struct Case {
        int difficulty;
        double rate;
    };
    // Difficulty is a global, so it is restored for later tests.
    const int saved = Difficulty;
    for (const Case& c : {Case{0, 1.5}, Case{1, 2.25}, Case{2, 3.0}}) {
        Difficulty = c.difficulty;
        EXPECT_EQ(c.rate, DifficultyRate()) << c.difficulty;
    }
    Difficulty = saved;
}

}  // namespace
