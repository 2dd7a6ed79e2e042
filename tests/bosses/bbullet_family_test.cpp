// The third boss's bullet family: the shared ending (score items when the
// boss moves on), the classes that answer shots, the mended motions.
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "bosses/BossFixture.h"
#include "bosses/boss3/CBBullet.h"
#include "bosses/boss3/CBBullet1.h"
#include "bosses/boss3/CBBullet2.h"
#include "bosses/boss3/CBBullet5.h"
#include "bosses/boss3/CBBullet8.h"
#include "effects/Effects.h"
#include "items/CItem.h"
#include "player/CShot.h"
#include "support/RandomDraws.h"

namespace bosses_test {
namespace {

// Angles given to these constructors and read back from them are in radians, as the expected
// positions built from kPi show.
constexpr double kPi = std::numbers::pi;

using MakeBullet = std::function<CBullet*(double x, double y)>;

// One class of the family: a factory taking the start position, the phase it is built in, and a
// phase id that ends it.
struct FamilyCase {
    const char* name;
    MakeBullet make;
    int ownPhase;     // an attack phase the bullet lives in
    int otherPhase;   // a later phase id that ends it (odd: any transition)
};

// Every class at (or near) rest, away from the ship.
const FamilyCase kFamily[] = {
    {"CBBullet", [](double x, double y) { return new CBBullet(2, 0, x, y, 0, 0, 0, 0); }, 202, 203},
    {"1a", [](double x, double y) { return new CBBullet_1a(x, y, 0, 0, 0, 0); }, 202, 203},
    {"1b", [](double x, double y) { return new CBBullet_1b(x, y); }, 216, 217},
    {"1c", [](double x, double y) { return new CBBullet_1c(x, y, 0, 0, 0, 0, 21, 0); }, 202, 203},
    {"1d", [](double x, double y) { return new CBBullet_1d(52, x, y, 0, 0, 0, 0); }, 202, 203},
    {"2", [](double x, double y) { return new CBBullet_2(x, y, 0, 0, 0, 0, 21, 0); }, 204, 206},
    {"3", [](double x, double y) { return new CBBullet_3(x, y, 0, 0, 0, 0, 21, 0); }, 206, 208},
    {"4", [](double x, double y) { return new CBBullet_4(x, y, 0, 0, 0, 0, 101, 2); }, 208, 210},
    {"5", [](double x, double y) { return new CBBullet_5(x, y, 0, 1000, 0, 3, 0); }, 210, 211},
    {"5a", [](double x, double y) { return new CBBullet_5a(x, y, 0, 0, 0, 0); }, 210, 211},
    {"7a", [](double x, double y) { return new CBBullet_7a(x, y, 0, 0, 0, 0, 0); }, 214, 215},
    {"8", [](double x, double y) { return new CBBullet_8(x, y, 0, 0, 0, 0, 0); }, 216, 217},
    {"8a", [](double x, double y) { return new CBBullet_8a(x, y, 0, 0, 0, 0, 22, 80); }, 216, 217},
    {"8b", [](double x, double y) { return new CBBullet_8b(x, y, 0, 0, 0, 0); }, 216, 217},
    {"8e", [](double x, double y) { return new CBBullet_8e(x, y, 0, 0, 0, 0, 21, 8); }, 216, 217},
};

class BBulletEndingTest : public BossFixture, public ::testing::WithParamInterface<FamilyCase> {};

// The bullet is made at rest at (-50, 100) in its own phase. One frame must keep it and drop
// nothing. One frame after the phase id changes, it must be gone and a single 10-point CScoreItem
// must stand where it was.
TEST_P(BBulletEndingTest, LivesThroughItsPhaseThenBecomesATenPointItemWhereItIs) {
    const FamilyCase& c = GetParam();
    game->bossPhaseId = c.ownPhase;
    // new gives nullptr only when the bullet pool has no free slot, which the full-pool tests
    // below rely on.
    ASSERT_NE(nullptr, c.make(-50, 100));
    Frame();
    ASSERT_EQ(1, BulletPool->Count()) << "still alive in its own phase";
    EXPECT_EQ(0, ItemPool->Count());
    // Count is 1, so this is the only CBullet in the pool. Its x after one frame is the reference
    // point for the item.
    const CBullet* b = TasksOf<CBullet>(BulletPool)[0];
    const double x = b->x;

    game->bossPhaseId = c.otherPhase;
    Frame();
    EXPECT_EQ(0, BulletPool->Count());
    auto items = TasksOf<CScoreItem>(ItemPool);
    ASSERT_EQ(1u, items.size());
    EXPECT_FLOAT_EQ(10.0f, items[0]->value);
    // The 1.5 of slack covers what the bullet may still move on the frame it ends.
    EXPECT_NEAR(x, items[0]->x, 1.5);   // it may have moved on that frame
}

// Each test is named after its case's name field, e.g. Classes/BBulletEndingTest.8e.
INSTANTIATE_TEST_SUITE_P(Classes, BBulletEndingTest, ::testing::ValuesIn(kFamily),
                         [](const ::testing::TestParamInfo<FamilyCase>& info) { return std::string(info.param.name); });

using BBulletTest = BossFixture;

// The figures of the second attack turn a quarter either way and keep flying
// after it: read literally, the negative turners stood still, and so did all
// turners once their quarter was done, so the pool filled up.
TEST_F(BBulletTest, SecondAttackTurnersFlyBothWaysAndLeaveTheField) {
    // Both turners share speed 2, kind 22 and a head start of 118. One starts heading 0 and turns
    // one way; the other starts heading pi and turns the other way.
    game->bossPhaseId = 204;
    auto* plus = new CBBullet_2(-20, 100, 0, 1, 2, 0, 22, 118);
    auto* minus = new CBBullet_2(20, 100, kPi, -1, 2, 0, 22, 118);
    Frame();
    // On the first frame the age is 1, short of the 120 - 118 = 2 frames it waits, so it has not
    // moved.
    EXPECT_EQ(-20.0, plus->x) << "waiting";
    Frame();   // age 2 = 120 - 118: awake
    // Once awake, each has turned one degree (pi/180) toward its own side before moving 2.
    EXPECT_NEAR(-20 + 2 * std::cos(kPi / 180), plus->x, 1e-9);
    EXPECT_NEAR(20 + 2 * std::cos(kPi - kPi / 180), minus->x, 1e-9);
    // The turn is tracked in angularVelocity: -2 here for the minus turner, and ±90 at the end of
    // the quarter turn checked below.
    EXPECT_EQ(-2.0, minus->angularVelocity);
    Frames(120);
    EXPECT_EQ(90.0, plus->angularVelocity);
    EXPECT_EQ(-90.0, minus->angularVelocity);
    // Snapshot after the quarter turn: the next frame must leave the angle alone and move exactly
    // the speed, 2, in a straight line.
    const double x = plus->x, y = plus->y, angle = plus->angle;
    Frame();
    EXPECT_EQ(angle, plus->angle) << "the turn is over";
    EXPECT_NEAR(2, std::hypot(plus->x - x, plus->y - y), 1e-9) << "straight on after the quarter turn";
    // 400 frames at speed 2 is 800 units, enough to leave the field, so the pool must then be
    // empty.
    Frames(400);
    EXPECT_EQ(0, BulletPool->Count()) << "both flew off the field";
}

TEST_F(BBulletTest, OrbAnswersEachShotWithAShardAwayFromTheShipAndASpark) {
    // Difficulty 2, with the ship straight below the orb at (0, 400).
    Difficulty = 2;
    game->bossPhaseId = 202;
    game->ship->x = 0;
    game->ship->y = 400;
    auto* orb = new CBBullet_1a(0, 100, 0, 0, 0, 0);
    // The shot lands at (1, 100), one unit beside the orb's centre.
    ShotArrivingAt(1, 100);
    Frame();
    ASSERT_EQ(0, ShotPool->Count()) << "the shot was taken";
    auto shards = TasksOf<CBBullet_1d>(BulletPool);
    ASSERT_EQ(1u, shards.size());
    // The shard's kind follows the orb's age: 52 when the age is odd, as it is here after one
    // frame.
    EXPECT_EQ(52, shards[0]->kind) << "the orb's age is 1: odd";
    EXPECT_EQ(100.0, orb->y) << "the orb is not harmed";
    // Away from the ship (straight up) within 150 degrees either way.
    const double off = std::remainder(shards[0]->angle - (-kPi / 2), 2 * kPi);
    // std::remainder folds the difference into [-pi, pi], so a heading stored as 3pi/2 still
    // compares equal to straight up, -pi/2, since y grows downward toward the ship.
    EXPECT_LE(std::fabs(off), 150 * kPi / 180 + 1e-9);
    auto sparks = TasksOf<CBulletCrash>(EffectPool);
    ASSERT_EQ(1u, sparks.size());
    // Only the spark's count and a finite y are checked, not where it appears.
    EXPECT_TRUE(std::isfinite(sparks[0]->y));
}

TEST_F(BBulletTest, OrbWithAFullBulletPoolStillSparksAndTakesTheShot) {
    game->bossPhaseId = 202;
    new CBBullet_1a(0, 100, 0, 0, 0, 0);
    // Fills every free slot with plain CBullets at (-100, 200). The loop stops when new returns
    // nullptr.
    while (new CBBullet(0, 0, -100, 200, 0, 0, 0, 0)) {
    }
    ShotArrivingAt(0, 100);
    Frame();
    // With no slot for a shard, the orb still takes the shot and makes the spark, which lives in
    // EffectPool.
    EXPECT_EQ(0, ShotPool->Count());
    EXPECT_TRUE(TasksOf<CBBullet_1d>(BulletPool).empty());
    EXPECT_EQ(1u, TasksOf<CBulletCrash>(EffectPool).size());
}

// Runs on difficulty 0 and difficulty 2, from a fresh game each time.
TEST_F(BBulletTest, ToughBombletNeedsThreeShotsThenBurstsIntoShardsByDifficulty) {
    for (int d : {0, 2}) {
        NewGame();
        // NewGame resets the run, so the timeline hold from SetUp has to be set again.
        TimelineResumeFrame = 1;
        Difficulty = d;
        game->bossPhaseId = 210;
        // Heading pi/2 (down) with accel 3, which this bullet spends as the number of shots it can
        // take.
        auto* b = new CBBullet_5(0, 100, kPi / 2, 59, 0, 3, 1);
        Frame();   // age 1 + 59 = 60: awake as kind 8
        ASSERT_EQ(8, b->kind);
        for (int shot = 1; shot <= 2; ++shot) {
            // The bullet moves down by its speed this frame, so the shot is aimed at y + speed to
            // meet it.
            ShotArrivingAt(b->x, b->y + b->speed);
            Frame();
            ASSERT_EQ(1u, TasksOf<CBBullet_5>(BulletPool).size()) << "shot " << shot;
            EXPECT_EQ(3.0 - shot, b->accel);
        }
        ShotArrivingAt(b->x, b->y + b->speed);
        Frame();
        EXPECT_TRUE(TasksOf<CBBullet_5>(BulletPool).empty());
        // The third shot bursts it into CBBullet_5a shards: two on difficulty 2, one on difficulty
        // 0.
        EXPECT_EQ(d == 2 ? 2u : 1u, TasksOf<CBBullet_5a>(BulletPool).size()) << "difficulty " << d;
    }
}

// One CBBullet_7a setup: the variant and accel given to the constructor, then what the bullet must
// show 120 frames later.
struct WakeCase {
    int variant;
    double accel;
    int kind;          // at age 120
    bool shootable;
};

class BBullet7aWakeTest : public BossFixture, public ::testing::WithParamInterface<WakeCase> {};

// The ship is moved off to x = 150 so that only the shot can reach the bullet. After 120 frames
// the kind is checked and a shot is placed on the bullet.
TEST_P(BBullet7aWakeTest, WakesAsItsKindAndOnlyKind8CanBeShotDown) {
    const WakeCase& c = GetParam();
    game->bossPhaseId = 214;
    game->ship->x = 150;   // out of the way
    auto* b = new CBBullet_7a(0, 200, 0, 0, 0, c.accel, c.variant);
    Frames(120);
    ASSERT_EQ(c.kind, b->kind);
    ShotArrivingAt(b->x, b->y);
    Frame();
    EXPECT_EQ(c.shootable, TasksOf<CBBullet_7a>(BulletPool).empty());
    // A shot that meets an unshootable kind passes on and stays in ShotPool. A shot that downs a
    // kind 8 is taken.
    EXPECT_EQ(c.shootable ? 0 : 1, ShotPool->Count() > 0 ? 1 : 0);
}

// Only variant 1 wakes as kind 8, whatever its accel. Variant 0 gives kind 2 at accel 0 or 3 and
// kind 7 at accel 4. Variant 2 at accel 2 gives kind 7.
INSTANTIATE_TEST_SUITE_P(Kinds, BBullet7aWakeTest,
                         ::testing::Values(WakeCase{1, 0, 8, true}, WakeCase{1, 4, 8, true},
                                           WakeCase{0, 0, 2, false}, WakeCase{0, 3, 2, false},
                                           WakeCase{0, 4, 7, false}, WakeCase{2, 2, 7, false}),
                         [](const ::testing::TestParamInfo<WakeCase>& info) {
                             // Kinds repeat across cases, so the index is appended: Kind8_0,
                             // Kind8_1, Kind2_2 and so on.
                             std::string name = "Kind";
                             name += std::to_string(info.param.kind);
                             name += "_";
                             return name += std::to_string(info.index);
                         });

// With invincibility off and armor at 1000, an orb placed on the ship's own position must cost
// armor on each of two frames.
TEST_F(BBulletTest, OrbTouchingTheShipCostsArmorEveryFrameButStays) {
    SimInvincible = false;
    game->bossPhaseId = 216;
    game->ship->armor = 1000;
    auto* orb = new CBBullet_8e(game->ship->x, game->ship->y, 0, 0, 0, 0, 21, 8);
    Frame();
    const int32_t afterOne = game->ship->armor;
    EXPECT_LT(afterOne, 1000);
    Frame();
    EXPECT_LT(game->ship->armor, afterOne);
    // Touching does not use the orb up: the same object is still in the pool.
    EXPECT_EQ(1u, TasksOf<CBBullet_8e>(BulletPool).size());
    EXPECT_EQ(orb, TasksOf<CBBullet_8e>(BulletPool)[0]);
}

TEST_F(BBulletTest, ShellBurstsAtAge60IntoTwentyFiveMinesDrawingADelayEach) {
    game->bossPhaseId = 216;
    auto* shell = new CBBullet_8(0, 200, 0, 0, 0, 0, 1);
    // 59 frames leave the shell one step short of bursting at age 60.
    Frames(59);
    ASSERT_EQ(59, shell->age);
    bool alive = true;
    // Move is driven by hand so that DrawsOf counts the random draws of the bursting step alone,
    // one delay per mine. Move returns false there, and the test deletes the shell itself.
    EXPECT_EQ(25, DrawsOf([&] { alive = shell->Move(); }));
    ASSERT_FALSE(alive);
    delete shell;
    auto mines = TasksOf<CBBullet_8a>(BulletPool);
    ASSERT_EQ(25u, mines.size());
    for (auto* m : mines) EXPECT_EQ(24, m->kind);
    // The centre, then rings of 8 at 16 and of 16 at 30.
    EXPECT_EQ(0.0, mines[0]->x);
    // Index 1 is the first mine of the ring of 8 at radius 16 and sits at angle 0. Index 9 opens
    // the ring of 16 at radius 30.
    EXPECT_DOUBLE_EQ(16.0, mines[1]->x);
    EXPECT_DOUBLE_EQ(30.0, mines[9]->x);
}

TEST_F(BBulletTest, RingBulletBrakesToASteadyDriftAndIsAQuarterAsFastInSlowTime) {
    // Built at (0, 100), heading 90, with speed 4.
    game->bossPhaseId = 216;
    auto* b = new CBBullet_8b(0, 100, 90, 0, 4, 0);
    Frame();
    // The first frame moves it the full 4, and only then brakes the speed by 0.05.
    EXPECT_DOUBLE_EQ(104, b->y);
    EXPECT_DOUBLE_EQ(3.95, b->speed);
    Frames(100);
    // 100 frames later the braking has stopped at 1.2.
    EXPECT_DOUBLE_EQ(1.2, b->speed);
    const double y = b->y;
    // With SlowTimeCounter nonzero, one Move covers a quarter of 1.2, which is 0.3. The counter is
    // cleared straight after so no other step is slowed.
    SlowTimeCounter = 5;
    b->Move();
    SlowTimeCounter = 0;
    EXPECT_DOUBLE_EQ(y + 0.3, b->y);
}

}  // namespace
}  // namespace bosses_test
