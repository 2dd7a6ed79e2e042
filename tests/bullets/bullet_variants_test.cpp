// The bullets with motions of their own: the gunship's mine, the dasher's
// ring bullet, the mid-boss's bouncing bullet and the spinner's fan bullet;
// and which bullet classes test the ship twice per frame.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "bullets/BulletVariants.h"
#include "bullets/CBullet.h"
#include "bullets/Grenades.h"
#include "core/Assets.h"
#include "core/Settings.h"
#include "game/scGame.h"
#include "items/CItem.h"
#include "player/CMyShip.h"
#include "run/Pools.h"
#include "support/ParkedShipFixture.h"
#include "support/PoolTasks.h"

namespace {

// Converts the radian result of std::atan2 to degrees, because the mine's successor keeps its
// angle in degrees.
constexpr double kPi = std::numbers::pi;

// SetUp runs the parked-ship setup first and only then sets stateTimer to 0, so the base setup
// cannot undo the reset. Every test here and in BouncingBulletTest starts from that state.
class BulletVariantTest : public ParkedShipFixture {
protected:
    void SetUp() override {
        ParkedShipFixture::SetUp();
        ship->stateTimer = 0;
    }
};

// ---- Contact ------------------------------------------------------------------

struct ContactCase {
    // Shown by SCOPED_TRACE, so a failing row names its class.
    const char* name;
    // Builds the bullet on the given point. The test passes the ship's own centre, so the first
    // Move is a hit.
    std::function<CBullet*(double x, double y)> make;
    // Armour one Move costs: 2 for classes that test the ship twice in a frame, 1 for the rest.
    int armorLost;
};

// Each class is placed on the ship and moved once. The armour lost shows how many contact tests
// that frame ran, and grazeCount staying 0 shows that a hit is not also counted as a graze.
TEST_F(BulletVariantTest, ClassesThatRunTheBaseMoveTestTheShipTwice) {
    // CGrenade2 takes its extra argument before the position, so its coordinates are its second
    // and third arguments, unlike every other row.
    const ContactCase cases[] = {
        {"CBullet_g", [](double x, double y) { return new CBullet_g(x, y, 0, 0, 0, 0); }, 2},
        {"CGrenade", [](double x, double y) { return new CGrenade(x, y, 0, 0, 0, 0, 0); }, 2},
        {"CGrenade3", [](double x, double y) { return new CGrenade3(x, y, 0, 0, 0, 0, 10); }, 2},
        {"CGrenade4", [](double x, double y) { return new CGrenade4(x, y, 0, 0, 0, 0); }, 2},
        {"CBullet_n", [](double x, double y) { return new CBullet_n(x, y, 0, 0, 0, 0); }, 1},
        {"CBullet_q", [](double x, double y) { return new CBullet_q(x, y, 0, 0, 0, 0, 0); }, 1},
        {"CBullet_r", [](double x, double y) { return new CBullet_r(x, y, 0, 0, 0, 0, 114, 0); }, 1},
        {"CGrenade2", [](double x, double y) { return new CGrenade2(10, x, y, 0, 0, 0, 0); }, 1},
    };
    TimelineResumeFrame = 1261;   // the mid-boss's bullet lives only while the timeline is held
    for (const ContactCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for every row, so one row's hits do not carry into the next. For CGrenade, 5
        // becomes 3.
        ship->armor = 5;
        CBullet* b = c.make(ship->x, ship->y);
        ASSERT_NE(nullptr, b);
        b->Move();
        EXPECT_EQ(5 - c.armorLost, ship->armor);
        EXPECT_EQ(0, game->grazeCount);   // a hit is never a graze
        // Only one test bullet is alive at a time, so no earlier row's bullet can touch the ship
        // during this row's Move.
        delete b;
    }
}

// A CGrenade 12 units to the side is inside the graze reach but outside the hit reach. It is moved
// for five frames.
TEST_F(BulletVariantTest, AGrazeTestedTwicePerFrameCountsOnce) {
    // Inside the graze reach (radius + 15 + 4), outside the hit reach.
    CBullet* b = new CGrenade(ship->x + 12, ship->y, 0, 0, 0, 0, 0);
    // Five frames with two tests each give ten graze checks, yet grazeCount must end at 1: one
    // bullet is grazed once in its life.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(b->Move());
    EXPECT_EQ(1, game->grazeCount);
    // The one graze is worth 50 points, and armour is expected to stay at 1 afterwards.
    EXPECT_EQ(50u, game->score);
    EXPECT_EQ(1, ship->armor);
}

// ---- CBullet_g ------------------------------------------------------------------

TEST_F(BulletVariantTest, MineRestsSilentlyThenBecomesACentreSeekingBullet) {
    // The mine rests at (100, 100) and reports kind 13 until it changes.
    CBullet_g* mine = new CBullet_g(100, 100, 0, 0, 0, 0);
    EXPECT_EQ(13, mine->kind);
    // Frames 1 to 49 keep it alive and silent. The flags are cleared every frame, so each check
    // sees only that frame's sound.
    for (int i = 1; i < 50; ++i) {
        ASSERT_TRUE(mine->Move()) << i;
        EXPECT_FALSE(SeSlots[SeShot3].played);
        ClearSePlayed();
    }
    // Its x has not moved after 49 frames: the mine does not travel.
    EXPECT_EQ(100, mine->x);
    EXPECT_EQ(1, BulletPool->Count());
    // At age 50 Move returns false and plays SeKin1 instead of SeShot3.
    EXPECT_FALSE(mine->Move());   // age 50
    EXPECT_TRUE(SeSlots[SeKin1].played);
    delete mine;
    // The count is 1 before the delete (the mine) and 1 after it. Move therefore added the
    // successor, and the delete took the mine out of the pool.
    ASSERT_EQ(1, BulletPool->Count());
    CBullet* shot = static_cast<CBullet*>(BulletPool->First());
    // The successor is kind 103 with fireSe 0. Its heading follows the vector (-100, 140) from
    // (100, 100), which leads to (0, 240), about 125.5 degrees.
    EXPECT_EQ(103, shot->kind);
    EXPECT_EQ(0, shot->fireSe);
    EXPECT_DOUBLE_EQ(std::atan2(140.0, -100.0) * 180 / kPi, shot->angle);
    // It starts at rest and gains 0.01 a frame.
    EXPECT_EQ(0, shot->speed);
    EXPECT_DOUBLE_EQ(0.01, shot->accel);
}

// The mine sits 10 units from the ship, inside the graze reach. Each of the two objects, the mine
// and its successor, adds one graze.
TEST_F(BulletVariantTest, MineAndItsSuccessorAreGrazedOnceEach) {
    new CBullet_g(ship->x + 10, ship->y, 0, 0, 0, 0);
    // UpdateAll walks the whole pool once per call. 49 walks take the mine to age 49.
    for (int i = 0; i < 49; ++i) UpdateAll(BulletPool);
    EXPECT_EQ(1, game->grazeCount);
    UpdateAll(BulletPool);   // the mine turns into a bullet, moved in the same walk
    EXPECT_EQ(2, game->grazeCount);
    // A further walk adds nothing, because the successor has already been grazed.
    UpdateAll(BulletPool);
    EXPECT_EQ(2, game->grazeCount);
}

// ---- CBullet_n ------------------------------------------------------------------

TEST_F(BulletVariantTest, RingBulletStopsWithoutReversingThenReAimsByDifficulty) {
    // Each difficulty gives the speed the ring bullet takes when it re-aims at age 90.
    const struct {
        int difficulty;
        double speed;
    } cases[] = {{0, 4}, {1, 5}, {2, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Difficulty = c.difficulty;
        // Speed 4 with accel -0.1 reaches 0 after 40 frames. Without a stop at zero it would turn
        // negative and drift back, which is what the loop watches for.
        CBullet_n* b = new CBullet_n(-100, 100, 0, 0, 4, -0.1);   // heading +x, in radians
        double lastX = b->x;
        for (int age = 1; age < 90; ++age) {
            ASSERT_TRUE(b->Move());
            EXPECT_GE(b->speed, 0);
            // x never decreases: the bullet halts instead of reversing.
            EXPECT_GE(b->x, lastX);
            lastX = b->x;
        }
        // The speed is exactly 0 at age 89, not just near it.
        EXPECT_EQ(0, b->speed);
        const double stopX = b->x;
        ClearSePlayed();
        // At age 90 it plays SeKin2, takes its new speed, aims from its stop point at the ship and
        // moves in that same frame. On difficulty 1, x becomes stopX + cos(aim) * 5.
        ASSERT_TRUE(b->Move());   // age 90
        EXPECT_TRUE(SeSlots[SeKin2].played);
        EXPECT_DOUBLE_EQ(c.speed, b->speed);
        // The y stays 100 because the first heading had no y component.
        const double aim = std::atan2(ship->y - 100, ship->x - stopX);
        EXPECT_DOUBLE_EQ(aim, b->angle);
        EXPECT_DOUBLE_EQ(stopX + std::cos(aim) * c.speed, b->x);
        delete b;
    }
}

// ---- CBullet_q ------------------------------------------------------------------

class BouncingBulletTest : public BulletVariantTest {
protected:
    // The timeline is held for every bouncing test. Only the release test later sets
    // TimelineResumeFrame to 0.
    void SetUp() override {
        BulletVariantTest::SetUp();
        TimelineResumeFrame = 1261;   // held by the mid-boss
    }
};

// Each row gives a start x, a heading in degrees, the kind after one frame (104 when bounced, 103
// when not), the x it is pinned to, and the new heading.
TEST_F(BouncingBulletTest, SideWallsTurnItDownwards) {
    const struct {
        double x, angle;
        int kind;
        double wallX, newAngle;
    } cases[] = {
        {-209, 135, 104, -210, 35},  {-209, 200, 104, -210, 70}, {209, 45, 104, 210, 145},
        {209, -30, 104, 210, 100},   {-209, 180, 103, 0, 180},   // exactly sideways: no bounce
        {-205, 135, 103, 0, 135},    // not yet past the wall
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        // The speed is 2, so from -209 at 135 degrees x reaches about -210.41. That is past the
        // wall, so the bullet is pinned back to -210.
        CBullet_q* b = new CBullet_q(c.x, 200, c.angle, 0, 2, 0, 0);
        ASSERT_TRUE(b->Move());
        EXPECT_EQ(c.kind, b->kind);
        EXPECT_DOUBLE_EQ(c.newAngle, b->angle);
        // Only bounced rows check x, since unbounced bullets keep wherever they moved.
        if (c.kind == 104) {
            EXPECT_EQ(c.wallX, b->x);
        }
        // Both kinds keep radius 2.
        EXPECT_DOUBLE_EQ(2.0, b->radius);
        delete b;
    }
}

// A kind 104 bullet at y 479 crosses 480 in one frame. It is pinned there, becomes kind 105, slows
// to 1.5, and takes the heading given in its row.
TEST_F(BouncingBulletTest, TheFloorSendsItBackUpSlower) {
    const struct {
        double angle, newAngle;
    } cases[] = {{50, -80}, {120, 250}, {90, -40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        CBullet_q* b = new CBullet_q(0, 479, c.angle, 0, 2, 0, 0);
        // The floor is checked from kind 104, the state after a side-wall bounce.
        b->kind = 104;
        ASSERT_TRUE(b->Move());
        EXPECT_EQ(105, b->kind);
        EXPECT_EQ(480, b->y);
        EXPECT_EQ(1.5, b->speed);
        EXPECT_DOUBLE_EQ(c.newAngle, b->angle);
        delete b;
    }
}

// A kind 105 bullet at y 1 heading up crosses the top. The rows show which variants each
// difficulty keeps: difficulty 2 keeps 6 and drops 7, difficulty 1 keeps 5 and drops 6, difficulty
// 0 keeps 9 and 1.
TEST_F(BouncingBulletTest, ReEntryAtTheTopDropsTheLateVolleysOnHAndEx) {
    const struct {
        int difficulty, variant;
        bool stays;
    } cases[] = {
        {2, 6, true}, {2, 7, false}, {1, 5, true}, {1, 6, false}, {0, 9, true}, {0, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.difficulty << "/" << c.variant);
        Difficulty = c.difficulty;
        ClearSePlayed();
        CBullet_q* b = new CBullet_q(0, 1, -90, 0, 1.5, 0, c.variant);
        b->kind = 105;
        EXPECT_EQ(c.stays, b->Move());
        // SeYubi plays only for variant 1.
        EXPECT_EQ(c.variant == 1, SeSlots[SeYubi].played);
        EXPECT_EQ(0, b->y);
        EXPECT_EQ(0.1, b->speed);
        EXPECT_EQ(0.05, b->accel);
        // Only a range is checked for the new heading, so the test does not rest on its exact
        // value.
        EXPECT_GE(b->angle, 40);
        EXPECT_LE(b->angle, 120);
        if (c.stays) {
            // A kept bullet's variant is raised by 100. Removed ones are not checked.
            EXPECT_EQ(c.variant + 100, b->variant);
        }
        delete b;
    }
}

// Variant 103 marks a bullet that has already re-entered. The speed goes 2.4, then 2.45, then 2.5.
TEST_F(BouncingBulletTest, AfterReEntryItSpeedsUpToTwoAndAHalf) {
    CBullet_q* b = new CBullet_q(0, 100, 90, 0, 2.4, 0.05, 103);
    b->kind = 105;
    ASSERT_TRUE(b->Move());
    EXPECT_DOUBLE_EQ(2.45, b->speed);
    ASSERT_TRUE(b->Move());
    // 2.45 + 0.05 in doubles need not be exactly 2.5, hence the tolerance. After that, the speed
    // is held at exactly 2.5.
    EXPECT_NEAR(2.5, b->speed, 1e-12);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(b->Move());
        EXPECT_EQ(2.5, b->speed);   // capped, never above
    }
}

// A kind 103 bullet at y 5 moving up at 30 reaches y -25 in one frame. It is removed as plain,
// with its kind unchanged and no item dropped.
TEST_F(BouncingBulletTest, LeavingThroughTheTopBeforeAnyWallRemovesIt) {
    CBullet_q* b = new CBullet_q(0, 5, -90, 0, 30, 0, 0);
    EXPECT_FALSE(b->Move());
    EXPECT_EQ(103, b->kind);
    EXPECT_EQ(0, ItemPool->Count());
}

// Once the timeline is released, each bullet, whether kind 103 or 104, ends on its next Move and
// leaves a CScoreItem worth 10 at its position.
TEST_F(BouncingBulletTest, OnceTheTimelineIsReleasedEveryOneBecomesAScoreItemOfTen) {
    CBullet_q* a = new CBullet_q(-50, 100, 90, 0, 2, 0, 0);
    CBullet_q* b = new CBullet_q(150, 300, 45, 0, 2, 0, 3);
    b->kind = 104;
    TimelineResumeFrame = 0;
    EXPECT_FALSE(a->Move());
    EXPECT_FALSE(b->Move());
    // items[0] comes from a, since a was moved first. The bullets are not deleted, so their x and
    // y can still be compared.
    auto items = TasksOf<CScoreItem>(ItemPool);
    ASSERT_EQ(2u, items.size());
    EXPECT_EQ(10.0f, items[0]->value);
    EXPECT_DOUBLE_EQ(a->x, items[0]->x);
    EXPECT_DOUBLE_EQ(a->y, items[0]->y);
    EXPECT_DOUBLE_EQ(b->x, items[1]->x);
}

// ---- CBullet_r ------------------------------------------------------------------

TEST_F(BulletVariantTest, FanBulletSlowsToTheFloorOfItsGroup) {
    // Each row gives the lowest speed the fan bullet slows to. Variant 3 on difficulty 2 keeps its
    // starting 5 even though accel is -0.2.
    const struct {
        int difficulty, variant;
        double floor;
    } cases[] = {
        {2, 0, 3},   {2, 1, 3},   {2, 2, 1.5}, {1, 0, 2.5}, {1, 1, 2.5},
        {1, 2, 1.5}, {0, 0, 2},   {0, 1, 2},   {0, 2, 1.2}, {2, 3, 5},   // no floor: keeps its speed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.difficulty << "/" << c.variant);
        Difficulty = c.difficulty;
        // It heads along +x from (0, 100) at speed 5, slowing by 0.2 a frame. Unchecked, that
        // would go below zero within 40 frames, so every floor is reached.
        CBullet_r* b = new CBullet_r(0, 100, 0, 0, 5, -0.2, 114, c.variant);
        double lastX = b->x;
        for (int i = 0; i < 40; ++i) {
            const double before = b->speed;
            ASSERT_TRUE(b->Move());
            // Position uses the speed from before this frame's change. The first frame moves x
            // from 0 to 5 while the speed drops to 4.8.
            EXPECT_DOUBLE_EQ(lastX + before, b->x);   // moves with the speed it had
            lastX = b->x;
        }
        // Exact equality: the speed is set to the floor rather than approached.
        EXPECT_EQ(c.floor, b->speed);
        delete b;
    }
}

}  // namespace
