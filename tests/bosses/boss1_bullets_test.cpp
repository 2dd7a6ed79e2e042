// Boss 1's bullets: their phases, contact margins, splits, wraps and bursts.
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "BossFixture.h"
#include "bosses/boss1/CBoss1Bul4th.h"
#include "bosses/boss1/CBoss1BulKuro.h"
#include "bosses/boss1/CBoss1BulShiro.h"
#include "items/CItem.h"

namespace bosses_test {
namespace {

using MakeBullet = std::function<CBullet*(double x, double y)>;

// Each class at rest, with the phase it belongs to.
struct ClassCase {
    const char* name;
    MakeBullet make;
    // The phase the bullet is built in. The test takes phaseId + 1 as the phase that follows it.
    int phaseId;
};

// Order matters: kNear and kWide below take entries 4 and 7.
const ClassCase kClasses[] = {
    {"Kuro", [](double x, double y) { return new CBoss1BulKuro(x, y, 0, 0, 0, 0, 3, 0); }, 2},
    {"KuroB", [](double x, double y) { return new CBoss1BulKuroB(x, y, 0, 0, 0, 0, 3, 0); }, 4},
    {"KomeAka", [](double x, double y) { return new CBoss1BulKomeAka(x, y, 0, 0, 0, 0); }, 4},
    {"Shiro", [](double x, double y) { return new CBoss1BulShiro(x, y, 0, 0, 0); }, 6},
    {"Kagi", [](double x, double y) { return new CBoss1BulKagi(x, y, 0, 0); }, 6},
    {"4thA", [](double x, double y) { return new CBoss1Bul4thA(x, y, 0, 0, 0, 0, 0, 0); }, 8},
    {"4thB", [](double x, double y) { return new CBoss1Bul4thB(x, y, 0, 0, 0); }, 8},
    {"4thC", [](double x, double y) { return new CBoss1Bul4thC(x, y, 0, 0); }, 8},
};

class Boss1BulletPhaseTest : public BossFixture, public ::testing::WithParamInterface<ClassCase> {};

// Built at rest at (-50, 100), the bullet lasts a frame in its phase. Once bossPhaseId moves one
// on, it is turned into a single 10-point score item.
TEST_P(Boss1BulletPhaseTest, LivesWithItsPhaseAndBecomesAScoreItemAfter) {
    const ClassCase& c = GetParam();
    game->bossPhaseId = c.phaseId;
    ASSERT_NE(nullptr, c.make(-50, 100));
    Frame();
    EXPECT_EQ(1, BulletPool->Count());
    EXPECT_EQ(0, ItemPool->Count());

    game->bossPhaseId = c.phaseId + 1;   // the phase ended
    Frame();
    EXPECT_EQ(0, BulletPool->Count());
    auto items = TasksOf<CScoreItem>(ItemPool);
    ASSERT_EQ(1u, items.size());
    EXPECT_FLOAT_EQ(10.0f, items[0]->value);
    // Exact equality holds because the bullet was built with no speed and could not move.
    EXPECT_EQ(-50.0, items[0]->x);
}

INSTANTIATE_TEST_SUITE_P(Classes, Boss1BulletPhaseTest, ::testing::ValuesIn(kClasses),
                         [](const ::testing::TestParamInfo<ClassCase>& info) { return std::string(info.param.name); });

// Contact with the ship (radius 4): near bullets hit within 7 and graze
// within 22, wide ones 9 and 24; no vulnerability test.
enum class Outcome { Hit, Graze, None };

struct ContactCase {
    const ClassCase* cls;
    double distance;
    Outcome outcome;
};

class Boss1BulletContactTest : public BossFixture, public ::testing::WithParamInterface<ContactCase> {};

// The bullet sits the given distance straight above the ship and one frame is run. The outcome is
// read from the pool and the graze counter.
TEST_P(Boss1BulletContactTest, HitGrazeOrNothing) {
    const ContactCase& c = GetParam();
    game->bossPhaseId = c.cls->phaseId;
    const CMyShip* ship = game->ship;
    // The margins in the cases assume a ship radius of 4.
    ASSERT_EQ(4.0, ship->radius);
    c.cls->make(ship->x, ship->y - c.distance);
    const int armor = ship->armor;

    Frame();
    // A hit removes the bullet from the pool, so an empty pool is read as a hit before the graze
    // counter is looked at.
    const Outcome got = BulletPool->Count() == 0 ? Outcome::Hit
                        : game->grazeCount > 0   ? Outcome::Graze
                                                 : Outcome::None;
    EXPECT_EQ(c.outcome, got);
    // A hit costs exactly one armor; a graze or a miss costs none.
    EXPECT_EQ(c.outcome == Outcome::Hit ? armor - 1 : armor, ship->armor);
    if (c.outcome == Outcome::Hit) return;
    // A second frame at the same distance must not graze again: grazeCount stays 1 and the score
    // stays 50.
    Frame();   // a graze counts once
    EXPECT_EQ(c.outcome == Outcome::Graze ? 50u : 0u, game->score);
    EXPECT_EQ(c.outcome == Outcome::Graze ? 1 : 0, game->grazeCount);
}

const ClassCase& kNear = kClasses[4];   // Kagi
const ClassCase& kWide = kClasses[7];   // 4thC

// Near bullets: 6.9 hits, 7 grazes, 21.9 grazes, 22 misses. Wide bullets move each edge out by 2,
// to 9 and 24. The lower edge of each band belongs to that band.
INSTANTIATE_TEST_SUITE_P(
    Margins, Boss1BulletContactTest,
    ::testing::Values(ContactCase{&kNear, 6.9, Outcome::Hit}, ContactCase{&kNear, 7, Outcome::Graze},
                      ContactCase{&kNear, 21.9, Outcome::Graze}, ContactCase{&kNear, 22, Outcome::None},
                      ContactCase{&kWide, 8.9, Outcome::Hit}, ContactCase{&kWide, 9, Outcome::Graze},
                      ContactCase{&kWide, 23.9, Outcome::Graze}, ContactCase{&kWide, 24, Outcome::None}));

// One generation's split of the first attack's black bullets.
struct SplitCase {
    int variant;
    int difficulty;
    int splitAge;
    int children;
    double childSpeed;
};

class KuroSplitTest : public BossFixture, public ::testing::WithParamInterface<SplitCase> {};

// The bullet runs splitAge - 1 frames alone. On splitAge it keeps itself as the parent and adds
// children of the next variant. Variant 0 splits at age 100 and later variants at 80; difficulty
// raises the child count of variants 1 and 2, and variant 2's children fly at 1 instead of 4.
TEST_P(KuroSplitTest, SplitsIntoTheNextGenerationAndAims) {
    const SplitCase& c = GetParam();
    Difficulty = c.difficulty;
    game->bossPhaseId = 2;
    new CBoss1BulKuro(0, 200, 90, 0, 4, 0, c.variant, c.variant == 0 ? 20 : 0);
    Frames(c.splitAge - 1);
    ASSERT_EQ(1u, TasksOf<CBoss1BulKuro>(BulletPool).size());
    Frame();
    auto all = TasksOf<CBoss1BulKuro>(BulletPool);
    ASSERT_EQ(1u + c.children, all.size());
    const CBoss1BulKuro* parent = all[0];
    // The parent slows to 1 and turns to aim at the ship.
    EXPECT_EQ(1.0, parent->speed);
    const CMyShip* ship = game->ship;
    // These bullets keep their angles in degrees, so the atan2 result is converted before
    // comparing.
    EXPECT_NEAR(std::atan2(ship->y - parent->y, ship->x - parent->x) * 180 / std::numbers::pi, parent->angle, 1e-9);
    for (int i = 1; i <= c.children; ++i) {
        EXPECT_EQ(c.variant + 1, all[i]->variant);
        EXPECT_EQ(c.childSpeed, all[i]->speed);
        // Children are spaced evenly from the first child's angle: 360 / 3 = 120 or 360 / 2 = 180
        // degrees apart, both exact in integer division.
        EXPECT_EQ(all[1]->angle + 360 / c.children * (i - 1), all[i]->angle);
    }
}

// With these counts a first-generation bullet has 3 + 3 x 2 + 6 x 2 = 21
// descendants on N and 3 + 9 + 27 = 39 on EX.
INSTANTIATE_TEST_SUITE_P(Generations, KuroSplitTest,
                         ::testing::Values(SplitCase{0, 0, 100, 3, 4}, SplitCase{1, 0, 80, 2, 4},
                                           SplitCase{1, 1, 80, 3, 4}, SplitCase{2, 0, 80, 2, 1},
                                           SplitCase{2, 1, 80, 2, 1}, SplitCase{2, 2, 80, 3, 1}));

using Boss1BulletTest = BossFixture;

// The early bullet is built with 200, the late one 180 frames later with 20. Since 200 - 180 = 20,
// both must start moving on the same frame, 201.
TEST_F(Boss1BulletTest, SleepersFiredAtCycleFrames0And180WakeTogether) {
    game->bossPhaseId = 2;
    auto* early = new CBoss1BulKuro(-100, 300, 270, 0, 4, 0, 0, 200);   // fired at c = 0
    Frames(180);
    auto* late = new CBoss1BulKuro(100, 300, 270, 0, 4, 0, 0, 20);      // fired at c = 180
    double earlyX = early->x, earlyY = early->y, lateX = late->x, lateY = late->y;
    int earlyWoke = 0, lateWoke = 0;
    // Each frame compares positions with the frame before; the frame a bullet first moves is its
    // wake frame. The loop ends at frame 260 or once both have woken.
    for (int f = 181; f <= 260 && (!earlyWoke || !lateWoke); ++f) {
        Frame();
        if (f > 190 && !lateWoke && (late->x != lateX || late->y != lateY)) lateWoke = f;
        if (!earlyWoke && (early->x != earlyX || early->y != earlyY)) earlyWoke = f;
        earlyX = early->x;
        earlyY = early->y;
        lateX = late->x;
        lateY = late->y;
    }
    EXPECT_EQ(201, earlyWoke);
    EXPECT_EQ(earlyWoke, lateWoke);
}

// A variant 2 KuroB at (0, 100) has become three variant 3 bullets by frame 40. Twenty frames
// later there are still three, all at one spot with one heading.
TEST_F(Boss1BulletTest, ThirdGenerationOfTheSecondAttackIsThreeCoincidingBullets) {
    game->bossPhaseId = 4;
    new CBoss1BulKuroB(0, 100, 90, 0.05, 6, 0, 2, 0);
    Frames(40);
    auto all = TasksOf<CBoss1BulKuroB>(BulletPool);
    ASSERT_EQ(3u, all.size());
    Frames(20);
    all = TasksOf<CBoss1BulKuroB>(BulletPool);
    ASSERT_EQ(3u, all.size());
    for (const CBoss1BulKuroB* b : all) {
        EXPECT_EQ(3, b->variant);
        EXPECT_EQ(all[0]->x, b->x);
        EXPECT_EQ(all[0]->y, b->y);
        EXPECT_EQ(all[0]->angle, b->angle);
    }
}

TEST_F(Boss1BulletTest, FallingBulletBouncesUpAsARedOne) {
    game->bossPhaseId = 4;
    // Variant 3 at y 479, heading down at speed 4, crosses the bottom on its first move.
    new CBoss1BulKuroB(-150, 479, 90, 0, 4, 0, 3, 0);
    Frame();
    EXPECT_TRUE(TasksOf<CBoss1BulKuroB>(BulletPool).empty());
    auto red = TasksOf<CBoss1BulKomeAka>(BulletPool);
    ASSERT_EQ(1u, red.size());
    // Made at the bottom edge and moved once in the same pool update.
    EXPECT_DOUBLE_EQ(-150, red[0]->x);
    // 474 is the bottom edge, 480, less one move of 6 upward. By then the speed has already lost
    // 0.0375.
    EXPECT_DOUBLE_EQ(474, red[0]->y);
    EXPECT_DOUBLE_EQ(6 - 0.0375, red[0]->speed);
}

struct WrapCase {
    double x;
    double angle;
    double speed;
    double expectedX;
};

class ShiroWrapTest : public BossFixture, public ::testing::WithParamInterface<WrapCase> {};

// Runs one frame of a Shiro at (x, 100). It must survive and end at expectedX.
TEST_P(ShiroWrapTest, WrapsAcrossTheSides) {
    const WrapCase& c = GetParam();
    game->bossPhaseId = 6;
    auto* b = new CBoss1BulShiro(c.x, 100, c.angle, c.speed, 0);
    Frame();
    ASSERT_EQ(1u, TasksOf<CBoss1BulShiro>(BulletPool).size()) << "inside its margin of 35";
    EXPECT_DOUBLE_EQ(c.expectedX, b->x);
}

// Past 220 on the right it lands at -210, and past -220 on the left it lands at 220. Reaching
// exactly 220 or -220 does not wrap. At 275 it wraps even while moving straight down.
INSTANTIATE_TEST_SUITE_P(Sides, ShiroWrapTest,
                         ::testing::Values(WrapCase{219, 0, 2, -210}, WrapCase{219, 0, 1, 220},
                                           WrapCase{-219, 180, 2, 220}, WrapCase{-219, 180, 1, -220},
                                           // A row of ten with eight places starts at 275 and more.
                                           WrapCase{275, 90, 1, -210}));

// A variant 1 KuroB splits at frame 40, but the pool is filled after it is made, so no child fits.
TEST_F(Boss1BulletTest, SplitWithAFullPoolCreatesNothingButStillRemovesTheParent) {
    game->bossPhaseId = 4;
    new CBoss1BulKuroB(0, 150, 90, 0, 6, 0, 1, 0);
    // Plain CBullets at (0, 100) fill every slot until new returns nullptr.
    while (new CBullet(0, 0, 0, 100, 0, 0, 0, 0)) {}
    const int full = BulletPool->Count();
    Frames(40);
    EXPECT_TRUE(TasksOf<CBoss1BulKuroB>(BulletPool).empty());
    // One slot fewer: the parent is removed and nothing takes its place.
    EXPECT_EQ(full - 1, BulletPool->Count());
}

struct BurstCase {
    int difficulty;
    int rings;
    double speed;
};

class Bul4thBurstTest : public BossFixture, public ::testing::WithParamInterface<BurstCase> {};

// The trail bullet at (0, 150) turns 5/50 = 0.1 a frame and has a ring offset of 30. It lasts 119
// frames and bursts on frame 120.
TEST_P(Bul4thBurstTest, TrailBulletBurstsIntoARingAtAge120) {
    const BurstCase& c = GetParam();
    Difficulty = c.difficulty;
    game->bossPhaseId = 8;
    new CBoss1Bul4thA(0, 150, 0, 0, 0, 0, 5, 30);   // turn 5/50, ring offset 30
    Frames(119);
    ASSERT_EQ(1u, TasksOf<CBoss1Bul4thA>(BulletPool).size());
    Frame();
    EXPECT_TRUE(TasksOf<CBoss1Bul4thA>(BulletPool).empty());
    auto ring = TasksOf<CBoss1Bul4thB>(BulletPool);
    ASSERT_EQ(static_cast<size_t>(c.rings), ring.size());
    for (int i = 0; i < c.rings; ++i) {
        // Each ring bullet starts at 360 i / rings + 30 and turns once, by 0.1, in the same frame.
        EXPECT_DOUBLE_EQ(360.0 * i / c.rings + 30 + 0.1, ring[i]->angle) << "after one turn of 0.1";
        EXPECT_DOUBLE_EQ(c.speed, ring[i]->speed);
    }
}

// Ring size is 6, 8 or 9 and speed 0.8, 1.2 or 1.4, for difficulties 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Difficulties, Bul4thBurstTest,
                         ::testing::Values(BurstCase{0, 6, 0.8}, BurstCase{1, 8, 0.2 * 2 + 0.8},
                                           BurstCase{2, 9, 0.2 * 3 + 0.8}));

}  // namespace
}  // namespace bosses_test
