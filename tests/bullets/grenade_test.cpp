// The grenade family: the bursts by difficulty and variant with their random
// draws, the fragments' speed caps, the mines' lifetimes and the chimes.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "bullets/Grenades.h"
#include "core/Assets.h"
#include "core/Settings.h"
#include "game/scGame.h"
#include "player/CMyShip.h"
#include "run/Pools.h"
#include "support/ParkedShipFixture.h"
#include "support/RandomDraws.h"

namespace {

using GrenadeTest = ParkedShipFixture;

// Fragments by class: what a burst leaves in the bullet pool.
struct Fragments {
    // Bullets counted by class after a burst.
    int grenade2 = 0, grenade3 = 0, grenade4 = 0, plain = 0;
};

// Every bullet that casts to CGrenade is skipped, so the grenade under test is not counted.
// Anything outside the three fragment classes counts as plain.
Fragments CountFragments() {
    Fragments f;
    ForEachTask<CBullet>(BulletPool, [&](CBullet* b) {
        if (dynamic_cast<CGrenade*>(b)) return;
        if (dynamic_cast<CGrenade2*>(b)) f.grenade2 += 1;
        else if (dynamic_cast<CGrenade3*>(b)) f.grenade3 += 1;
        else if (dynamic_cast<CGrenade4*>(b)) f.grenade4 += 1;
        else f.plain += 1;
    });
    return f;
}

// Each row gives a difficulty, a variant, the fragments the burst leaves and the random draws made
// in the bursting frame. For example, difficulty 2, variant 1 leaves 300 CGrenade4, and variant 3
// leaves nothing on difficulties 1 and 0.
TEST_F(GrenadeTest, BurstsByDifficultyAndVariant) {
    const struct {
        int difficulty, variant;
        Fragments expected;
        int draws;
    } cases[] = {
        {2, 0, {40, 0, 0, 0}, 0},  {2, 1, {0, 0, 300, 0}, 0}, {2, 2, {80, 0, 0, 0}, 1},
        {2, 3, {0, 25, 0, 0}, 25}, {1, 0, {32, 0, 0, 0}, 0},  {1, 1, {0, 0, 0, 75}, 0},
        {1, 2, {64, 0, 0, 0}, 1},  {1, 3, {0, 0, 0, 0}, 0},   {0, 0, {12, 0, 0, 0}, 0},
        {0, 1, {0, 0, 0, 24}, 0},  {0, 2, {48, 0, 0, 0}, 1},  {0, 3, {0, 0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " variant " << c.variant);
        // The pool is emptied for each row, so counts from earlier rows do not add up.
        DeleteAll(BulletPool);
        Difficulty = c.difficulty;
        CGrenade* g = new CGrenade(0, 100, 30, 0, 0, 0, c.variant);
        // Ages 1 to 59 stay alive. The burst comes on the 60th Move, which returns false and plays
        // SePan1.
        for (int age = 1; age < 60; ++age) ASSERT_TRUE(g->Move());
        ClearSePlayed();
        bool alive = true;
        // DrawsOf counts the random draws made while its function runs.
        EXPECT_EQ(c.draws, DrawsOf([&] { alive = g->Move(); }));
        EXPECT_FALSE(alive);
        EXPECT_TRUE(SeSlots[SePan1].played);
        const Fragments f = CountFragments();
        EXPECT_EQ(c.expected.grenade2, f.grenade2);
        EXPECT_EQ(c.expected.grenade3, f.grenade3);
        EXPECT_EQ(c.expected.grenade4, f.grenade4);
        EXPECT_EQ(c.expected.plain, f.plain);
        delete g;
    }
}

// With heading 30 on difficulty 0, the twelve CGrenade2 shards sit at 40, 70, ... up to 370. 370
// is not wrapped to 10, and the set shows no two share an angle.
TEST_F(GrenadeTest, ShardsFanOutFromTheGrenadesHeading) {
    Difficulty = 0;
    CGrenade* g = new CGrenade(0, 100, 30, 0, 0, 0, 0);
    for (int age = 1; age <= 60; ++age) g->Move();
    std::set<double> angles;
    ForEachTask<CBullet>(BulletPool, [&](CBullet* b) {
        if (dynamic_cast<CGrenade2*>(b)) angles.insert(b->angle);
    });
    std::set<double> expected;
    for (int n = 0; n < 12; ++n) expected.insert(30 + 30 * n + 10);
    EXPECT_EQ(expected, angles);
    delete g;
}

// Variant 3 on difficulty 2 draws 25 delays in the table.
TEST_F(GrenadeTest, MinesDrawEachDelayEvenWithoutASlot) {
    Difficulty = 2;
    CGrenade* g = new CGrenade(0, 100, 0, 0, 0, 0, 3);
    for (int age = 1; age < 60; ++age) g->Move();
    // Construction is repeated until it yields null, filling every free slot.
    while (new CBullet(0, 0, 1000, 1000, 0, 0, 0, 0)) {}
    // The burst still makes all 25 draws with no room, and creates no mines.
    EXPECT_EQ(25, DrawsOf([&] { g->Move(); }));
    EXPECT_EQ(0, CountFragments().grenade3);
    delete g;
}

// The grenade holds still through age 45. At 46 it is offset by 3 times (cos, sin) of 46 cubed,
// 97336, taken as a float.
TEST_F(GrenadeTest, GrenadeShakesBeforeItBursts) {
    CGrenade* g = new CGrenade(0, 100, 0, 0, 0, 0, 0);
    for (int age = 1; age <= 45; ++age) g->Move();
    EXPECT_EQ(0, g->x);
    EXPECT_EQ(100, g->y);
    g->Move();   // age 46
    const float a = 46.0f * 46.0f * 46.0f;
    EXPECT_EQ(0.0 + 3 * std::cos(a), g->x);
    EXPECT_EQ(100.0 + 3 * std::sin(a), g->y);   // the jitter itself is a float
}

// Each row gives a start speed and an accel; after six frames the speed must equal its row's
// value. In the first row, 1.9 + 0.2 passes 2.1 on frame one and is still 2.1 five frames later.
TEST_F(GrenadeTest, FragmentsAccelerateUpToTheCapOfTheDifficulty) {
    const struct {
        int difficulty;
        double start, accel, expected;
    } cases[] = {
        {0, 1.9, 0.2, 2.1}, {0, 2.1, 0.2, 2.1}, {1, 2.4, 0.2, 2.6},
        {1, 2.6, 0.2, 2.6}, {2, 2.9, 0.2, 3.1}, {2, 1.0, 0.5, 3.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.difficulty << " " << c.start);
        Difficulty = c.difficulty;
        // CGrenade2 takes its extra argument first. Here the fragment is at (0, 100), heading 90
        // with turn 5.
        CGrenade2* b = new CGrenade2(130, 0, 100, 90, 5, c.start, c.accel);
        for (int i = 0; i < 6; ++i) ASSERT_TRUE(b->Move());
        EXPECT_DOUBLE_EQ(c.expected, b->speed);
        EXPECT_EQ(6, b->age);
        delete b;
    }
}

// Heading 33 degrees with turn 7: x and y move along 33 computed in float, and the angle stays 33
// after the move.
TEST_F(GrenadeTest, FragmentMovesAlongItsAngleInSinglePrecisionIgnoringTurn) {
    CGrenade2* b = new CGrenade2(10, 0, 100, 33, 7, 1, 0);
    ASSERT_TRUE(b->Move());
    const float a = 33.0f * std::numbers::pi_v<float> / 180.0f;
    EXPECT_DOUBLE_EQ(std::cos(a) * 1.0, b->x);
    EXPECT_DOUBLE_EQ(100 + std::sin(a) * 1.0, b->y);
    EXPECT_EQ(33, b->angle);
}

// The rows show removal at the delay plus 540 on difficulty 2 and plus 480 on difficulties 1 and
// 0. For example, 17 + 480 = 497.
TEST_F(GrenadeTest, MineLifetimeByDifficulty) {
    const struct {
        int difficulty, delay, removedAt;
    } cases[] = {{2, 240, 780}, {2, 0, 540}, {1, 240, 720}, {0, 17, 497}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.difficulty << " " << c.delay);
        Difficulty = c.difficulty;
        CGrenade3* m = new CGrenade3(0, 100, 0, 0, 0, 0, c.delay);
        int age = 0;
        while (m->Move() && age < 2000) age = m->age;
        EXPECT_EQ(c.removedAt, m->age);
        delete m;
    }
}

// SeShot3 never plays. SeKin1 plays only on ages 6, 12 and 18, and the variant reads 1 after 18
// frames.
TEST_F(GrenadeTest, ChimingFragmentIsSilentAtFirstAndRingsEverySixthFrame) {
    CGrenade4* b = new CGrenade4(0, 100, 90, 0, 0.5, 0.03);
    for (int age = 1; age <= 18; ++age) {
        ClearSePlayed();
        ASSERT_TRUE(b->Move());
        EXPECT_FALSE(SeSlots[SeShot3].played);
        EXPECT_EQ(age % 6 == 0, SeSlots[SeKin1].played) << age;
    }
    EXPECT_EQ(1, b->variant);
}

}  // namespace
