// The small stage enemies: the divers' volleys, the formations' pose, fire
// and chimes, the dasher's ring, the crossers' curves, and the mirrored
// formation that leaves nothing during a boss fight.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "bullets/BulletVariants.h"
#include "enemies/CEnemy_s_a.h"
#include "enemies/CEnemy_s_d.h"
#include "enemies/CEnemy_s_n.h"
#include "enemies/CEnemy_s_o.h"
#include "enemies/EnemyTypesFixture.h"
#include "items/CItem.h"
#include "player/CShot.h"

namespace {

constexpr double kPi = std::numbers::pi;

using SmallEnemyTest = EnemyTypesFixture;

// Each case gives a difficulty, a pattern, the frame of the volley, and the number of bullets with
// the speed of the first one and the rise per bullet. At difficulty 2 the count is pattern + 5 and
// at difficulty 1 it is pattern + 3, so -5 and -3 give none. For example, pattern 0 on difficulty
// 2 gives 5 bullets at 2.5, 3, 3.5, 4 and 4.5. Difficulty 0 fires a single bullet at speed 3 on
// frame 45 for any pattern.
TEST_F(SmallEnemyTest, DiverVolleysByPatternAndDifficulty) {
    const struct {
        int difficulty, pattern;
        unsigned volleyFrame;
        int count;
        double firstSpeed, step;
    } cases[] = {
        {2, -2, 30, 3, 2.5, 0.5}, {2, 0, 30, 5, 2.5, 0.5}, {2, 2, 30, 7, 2.5, 0.5}, {2, 4, 30, 9, 2.5, 0.5},
        {2, -5, 30, 0, 0, 0},     {1, -2, 30, 1, 2, 0.4},  {1, 0, 30, 3, 2, 0.4},   {1, 2, 30, 5, 2, 0.4},
        {1, 4, 30, 7, 2, 0.4},    {1, -3, 30, 0, 0, 0},    {0, -2, 45, 1, 3, 0},    {0, 4, 45, 1, 3, 0},
    };
    for (const auto& c : cases) {
        // The twin class must make exactly the same volley as the plain one.
        for (bool twin : {false, true}) {
            SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " pattern " << c.pattern
                                            << (twin ? " (twin)" : ""));
            DeleteAll(BulletPool);
            Difficulty = c.difficulty;
            CEnemy* e = twin ? static_cast<CEnemy*>(new CEnemy_s_a_(c.pattern, 0, 100))
                             : static_cast<CEnemy*>(new CEnemy_s_a(c.pattern, 0, 100));
            for (unsigned f = 1; f < c.volleyFrame; ++f) ASSERT_EQ(0, BulletsOfMove(e)) << f;
            ASSERT_EQ(c.count, BulletsOfMove(e));
            int i = 0;
            // The aim is in degrees, measured from the enemy's position after the volley frame,
            // and every bullet in the volley shares it.
            const double aim = std::atan2(ship->y - e->y, ship->x - e->x) * 180 / kPi;
            ForEachTask<CBullet>(BulletPool, [&](CBullet* b) {
                EXPECT_EQ(91, b->kind);
                EXPECT_NEAR(aim, b->angle, 1e-3);
                // Speeds rise in pool order, so i is the bullet's index in the volley.
                EXPECT_DOUBLE_EQ(c.firstSpeed + c.step * i, b->speed);
                ++i;
            });
            delete e;
        }
    }
}

TEST_F(SmallEnemyTest, DiverAboveTheLineFiresOnlyOnN) {
    const struct {
        int difficulty, bullets;
    } cases[] = {{0, 1}, {1, 0}, {2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        DeleteAll(BulletPool);
        Difficulty = c.difficulty;
        CEnemy_s_a* e = new CEnemy_s_a(4, 0, -20);
        // Resetting y before each Move keeps the diver above y 40 for all 60 frames.
        for (int f = 1; f <= 60; ++f) {
            e->y = -20;   // held above y = 40
            e->Move();
        }
        EXPECT_EQ(c.bullets, BulletPool->Count());
        delete e;
    }
}

// Both start at x 0, so mirroring means exact negation of x and an equal y on every frame.
TEST_F(SmallEnemyTest, DiverTwinsAreMirrorImages) {
    CEnemy_s_a* left = new CEnemy_s_a(0, 0, -30);
    CEnemy_s_a_* right = new CEnemy_s_a_(0, 0, -30);
    for (int f = 1; f <= 60; ++f) {
        left->Move();
        right->Move();
        ASSERT_EQ(-left->x, right->x) << f;
        ASSERT_EQ(left->y, right->y) << f;
    }
    EXPECT_LT(left->x, -100);   // bent left and leaving sideways
    EXPECT_GT(left->y, 100);
}

// On the leaving frame, frame 220 on difficulty 1 and 225 on difficulty 2, every pattern fires one
// bullet. Only the two end rows, patterns 0 and 6, also play SeKin1. The mirrored class enters
// from x -240 instead of 240, and the rows run from y 30 to 210.
TEST_F(SmallEnemyTest, FormationEndsChimeOnTheirLeavingVolleys) {
    const struct {
        int difficulty;
        unsigned leavingFrame;
    } cases[] = {{1, 220}, {2, 225}};
    for (const auto& c : cases) {
        Difficulty = c.difficulty;
        for (int pattern = 0; pattern <= 6; ++pattern) {
            for (bool mirror : {false, true}) {
                SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " pattern " << pattern
                                                << (mirror ? " mirrored" : ""));
                DeleteAll(BulletPool);
                CEnemy* e = mirror ? static_cast<CEnemy*>(new CEnemy_s_d_(pattern, -240, 30 + 30 * pattern))
                                   : static_cast<CEnemy*>(new CEnemy_s_d(pattern, 240, 30 + 30 * pattern));
                RunUpTo(e, c.leavingFrame);
                // Clearing the pool and the played marks here means the checks below see only the
                // next Move's bullet and sound.
                DeleteAll(BulletPool);
                ClearSePlayed();
                ASSERT_EQ(1, BulletsOfMove(e));
                EXPECT_EQ(pattern == 0 || pattern == 6, SeSlots[SeKin1].played);
                const CBullet* b = static_cast<CBullet*>(BulletPool->First());
                EXPECT_EQ(102, b->kind);
                EXPECT_EQ(90, b->angle);
                // This compares exactly, so the stored value must be bit-equal to the literal 0.1.
                EXPECT_EQ(0.1, b->accel);
                EXPECT_EQ(0, e->state);   // flying sideways again
                delete e;
            }
        }
    }
}

// On difficulty 0 the formation holds state 1 from frame 60 up to 219. It fires on frames 80, 120,
// 160 and 200, and adds nothing from frame 220 on.
TEST_F(SmallEnemyTest, FormationFacesDownWhileFiringAndNeverLeavesOnN) {
    Difficulty = 0;
    CEnemy_s_d* e = new CEnemy_s_d(3, 240, 120);
    int leaving = 0;
    for (unsigned f = 1; f <= 300; ++f) {
        const int made = BulletsOfMove(e);
        EXPECT_EQ(f >= 60 && f < 220 ? 1 : 0, e->state) << f;
        if (f >= 220) leaving += made;
        if (f >= 80 && f <= 200 && f % 40 == 0) {
            EXPECT_EQ(1, made) << f;
        }
    }
    EXPECT_EQ(0, leaving);
}

// Deleting an enemy is what drops its items, with one effect alongside. Only the mirrored class
// skips the drop, and only while bossPhaseId is nonzero; phases 1 and 105 behave alike.
TEST_F(SmallEnemyTest, MirroredFormationDropsNothingDuringABossPhase) {
    const struct {
        bool mirrored;
        int bossPhaseId;
        int items;
    } cases[] = {{false, 0, 20}, {false, 105, 20}, {true, 0, 20}, {true, 105, 0}, {true, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mirrored << " phase " << c.bossPhaseId);
        DeleteAll(ItemPool);
        DeleteAll(EffectPool);
        game->bossPhaseId = c.bossPhaseId;
        CEnemy* e = c.mirrored ? static_cast<CEnemy*>(new CEnemy_s_d_(0, 0, 100))
                               : static_cast<CEnemy*>(new CEnemy_s_d(0, 0, 100));
        delete e;
        EXPECT_EQ(c.items, ItemPool->Count());
        EXPECT_EQ(c.items ? 1 : 0, EffectPool->Count());
    }
}

// The ring appears on frame 11 only. By then the dasher has moved 9 per frame from -240, reaching
// -141. Angles are in radians and spread evenly, so 24 bullets are π/12 apart. Every bullet starts
// at the dasher's x.
TEST_F(SmallEnemyTest, DasherRingByDifficulty) {
    const struct {
        int difficulty, count;
        double speed;
    } cases[] = {{0, 12, 4}, {1, 24, 5.4}, {2, 48, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        DeleteAll(BulletPool);
        Difficulty = c.difficulty;
        CEnemy_s_n* e = new CEnemy_s_n(1, -240, 80);
        for (unsigned f = 1; f <= 10; ++f) ASSERT_EQ(0, BulletsOfMove(e));
        ASSERT_EQ(c.count, BulletsOfMove(e));
        EXPECT_EQ(-240 + 11 * 9, e->x);
        int i = 0;
        ForEachTask<CBullet>(BulletPool, [&](CBullet* b) {
            // An ASSERT inside the lambda returns only from that call, so the remaining bullets
            // are still checked.
            ASSERT_NE(nullptr, dynamic_cast<CBullet_n*>(b));
            EXPECT_NEAR(i * 2 * kPi / c.count, b->angle, 1e-12);
            EXPECT_EQ(c.speed, b->speed);
            EXPECT_EQ(-0.1, b->accel);
            EXPECT_EQ(e->x, b->x);
            ++i;
        });
        for (unsigned f = 12; f <= 30; ++f) EXPECT_EQ(0, BulletsOfMove(e));
        delete e;
    }
}

// The dasher moves from 100 to 55 in five frames of 9, meets the shot there, and dies before frame
// 11. It leaves no ring, but its item drop still happens.
TEST_F(SmallEnemyTest, DasherKilledBeforeItsEleventhFrameNeverFires) {
    Difficulty = 2;
    new CEnemy_s_n(0, 100, 200);   // flies left 9 per frame
    new CShot(55, 200, -90);       // in its way on frame 5
    for (int f = 0; f < 20; ++f) UpdateAll(EnemyPool);
    EXPECT_EQ(0, EnemyPool->Count());
    EXPECT_EQ(0, BulletPool->Count());
    EXPECT_EQ(6, ItemPool->Count());   // its drop: three pairs
}

TEST_F(SmallEnemyTest, CrossersCrossTheFieldAndLeaveAtTheFarSide) {
    for (int pattern = 0; pattern <= 7; ++pattern) {
        for (bool heavy : {false, true}) {
            SCOPED_TRACE(testing::Message() << "pattern " << pattern << (heavy ? " heavy" : ""));
            // The crossers start at x 210 on their entry side and must end beyond 210 on the other
            // side.
            const double side = pattern % 2 ? 1 : -1;   // odd patterns enter on the right
            CEnemy* e = heavy ? static_cast<CEnemy*>(new CEnemy_s_o_(pattern, 210 * side, 100))
                              : static_cast<CEnemy*>(new CEnemy_s_o(pattern, 210 * side, 100));
            int frames = 0;
            while (e->Move() && frames < 1000) ++frames;
            EXPECT_GT(frames, 90);
            EXPECT_LT(frames, 150);
            EXPECT_GT(-side * e->x, 210);   // gone beyond the opposite edge
            delete e;
            // Bullets fired during the crossing are cleared so they cannot carry into the next
            // run.
            DeleteAll(BulletPool);
        }
    }
}

}  // namespace
