/*
 * Checks the behaviour all enemies share, using CTestEnemy built for each EnemyClass and the real
 * enemy classes where a test needs them. A Move applies shots and the ram against the parked ship,
 * which sets score, hp, hitFlash, sparks and sounds. The drop is made when the enemy is deleted,
 * not when Move returns false, so the tests delete the enemy after a false Move or right after
 * creating it. The drop is a ring of score and power items in ItemPool plus one burst in
 * EffectPool, limited by a position box, the boss phase, a full pool and, for the mid-boss, the
 * bomb and miss flags and the frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/Assets.h"
#include "core/Settings.h"
#include "effects/Effects.h"
#include "enemies/CEnemy_m_b.h"
#include "enemies/CEnemy_m_q.h"
#include "enemies/CEnemy_s_a.h"
#include "enemies/TestEnemy.h"
#include "game/scGame.h"
#include "items/CItem.h"
#include "player/CMyShip.h"
#include "player/CShot.h"
#include "run/Pools.h"
#include "support/ParkedShipFixture.h"
#include "support/PoolTasks.h"

namespace {

using namespace enemies_test;

// Used to recompute the ring angles i * 2π / n that the drop code is expected to use.
constexpr double kPi = 3.14159265358979323846;

// The ship is parked far from the enemies below.
class EnemyTest : public ParkedShipFixture {
protected:
    // Shots fly only when moved; these just sit where they are put.
    CShot* ShotAt(double x, double y) { return new CShot(x, y, -90); }
};

// With 20 hp, one shot takes 1 hp and scores 10. The spark sits at the shot's x, on the circle of
// reach 30 around the enemy: the enemy is at (10, 100) and the shot at (16, 110), so dx = 6 and
// the spark's y is 100 + sqrt(900 - 36) ≈ 129.39.
TEST_F(EnemyTest, NonLethalShotScoresSparksFlashesAndIsConsumed) {
    CTestEnemy* e = new CTestEnemy(EnemyClass::s_d, 10, 100);   // 20 hp, small
    CShot* shot = ShotAt(16, 110);
    // Move returns true while the enemy still lives after the hit.
    ASSERT_TRUE(e->Move());
    EXPECT_EQ(19, e->hp);
    EXPECT_EQ(10u, game->score);
    EXPECT_EQ(0, ShotPool->Count());
    EXPECT_EQ(1, e->hitFlash);
    EXPECT_TRUE(SeSlots[SeShot2].played);
    EXPECT_FALSE(SeSlots[SeGekiha4].played);
    auto sparks = TasksOf<CBulletCrash>(EffectPool);
    ASSERT_EQ(1u, sparks.size());
    EXPECT_EQ(16, sparks[0]->x);
    EXPECT_DOUBLE_EQ(100 + std::sqrt(30.0 * 30.0 - 6.0 * 6.0), sparks[0]->y);
    (void)shot;
}

// Both overlapping shots are applied in the same Move and each scores 10, so the score is 20. The
// killing frame plays only the explosion, with no spark and no hit sound. The shot at x = 100
// stays in the pool.
TEST_F(EnemyTest, TwoShotsOnAOneHpEnemyBothScoreButItDiesOnceWithoutSpark) {
    CTestEnemy* e = new CTestEnemy(EnemyClass::s_a, 0, 100);   // 1 hp
    ShotAt(-5, 100);
    ShotAt(5, 100);
    ShotAt(100, 100);   // elsewhere: untouched
    EXPECT_FALSE(e->Move());
    EXPECT_EQ(0, e->hp);
    EXPECT_EQ(20u, game->score);
    EXPECT_EQ(1, ShotPool->Count());
    EXPECT_TRUE(TasksOf<CBulletCrash>(EffectPool).empty());
    EXPECT_FALSE(SeSlots[SeShot2].played);
    EXPECT_TRUE(SeSlots[SeGekiha4].played);
}

// The ship at (33, 400) is 33 from the enemy, which is under the medium reach of 30 plus the ship
// radius 4. The ram takes exactly one armor and ends the enemy, so the shot placed on it never
// costs hp or scores.
TEST_F(EnemyTest, RammingTheShipCostsOneArmorAndKillsWithoutScore) {
    CTestEnemy* e = new CTestEnemy(EnemyClass::m_e, 0, 400);   // 500 hp, medium
    ship->x = 33;
    ship->y = 400;   // within 30 + 4
    ship->armor = 100000;   // even an invincible ship is rammed
    ShotAt(0, 400);
    EXPECT_FALSE(e->Move());
    EXPECT_EQ(99999, ship->armor);
    EXPECT_EQ(500, e->hp);
    EXPECT_EQ(0u, game->score);
    EXPECT_EQ(1, ShotPool->Count());   // shots are not looked at
    EXPECT_TRUE(SeSlots[SeGekiha4].played);
}

// Each size goes up with an explosion of its own weight; the sound is all
// that differs.
TEST_F(EnemyTest, EachSizeOfEnemyGoesUpWithItsOwnExplosion) {
    // Pairs a factory for one real enemy of each size with the one explosion sound that its death
    // must play.
    struct Case {
        const char* what;
        std::function<CEnemy*()> make;
        int explosion;
    };
    const Case cases[] = {
        {"small", [] { return new CEnemy_s_a(0, 0, 200); }, SeGekiha4},
        {"medium", [] { return new CEnemy_m_b(0, 0, 200); }, SeGekiha2},
        {"the mid-boss", [] { return new CEnemy_m_q(0, 200); }, SeGekiha3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CEnemy* e = c.make();
        ship->armor = 100000;
        bool died = false;
        // Each frame the ship is put on the enemy so the next Move rams it. The sounds are cleared
        // first, so only the dying frame's sounds remain to check. The large armor keeps the ship
        // alive, and the 600 frames give slower entrances time to start ramming.
        for (int frame = 0; frame < 600 && !died; ++frame) {
            ClearSePlayed();
            ship->x = e->x;
            ship->y = e->y;
            died = !e->Move();
        }
        ASSERT_TRUE(died) << "rammed";
        // Exactly one of the three explosion sounds may play, and it must be the one for that
        // size.
        for (int se : {SeGekiha2, SeGekiha3, SeGekiha4}) EXPECT_EQ(se == c.explosion, SeSlots[se].played) << se;
        delete e;   // as the pool walk does after a false Move
    }
}

// Reach is R + 10, so R is 20 for small and 30 for medium. The contact test is strict: a distance
// equal to the reach misses, and 1e-9 closer hits.
TEST_F(EnemyTest, ContactShapesDoNotCountTouching) {
    struct Case {
        EnemyClass cls;
        double reach;   // R + shot radius 10
    };
    for (const Case& c : {Case{EnemyClass::s_a, 30}, Case{EnemyClass::m_b, 40}}) {
        CTestEnemy* e = new CTestEnemy(c.cls, 0, 200);
        CShot* shot = ShotAt(c.reach, 200);   // exactly touching
        EXPECT_FALSE(e->HitTest(shot)) << c.reach;
        shot->x = c.reach - 1e-9;
        EXPECT_TRUE(e->HitTest(shot)) << c.reach;
        // The ship (radius 4) against the same shape.
        ship->x = c.reach - 10 + 4;
        ship->y = 200;
        EXPECT_FALSE(e->HitTest(ship)) << c.reach;
        ship->x -= 1e-9;
        EXPECT_TRUE(e->HitTest(ship)) << c.reach;
        // The ship goes back to its parked place. The enemy at y = 200 drops on delete, so both
        // pools are cleared afterwards and each case starts empty.
        ship->x = 0;
        ship->y = 470;
        delete shot;
        delete e;
        DeleteAll(ItemPool);
        DeleteAll(EffectPool);
    }
}

TEST_F(EnemyTest, SparkOfAShotReachingInFromTheSideStaysAtTheEnemysHeight) {
    // Medium shape: a shot 35 units aside still touches (40), but the spark
    // formula's square root would be of a negative number.
    CTestEnemy* e = new CTestEnemy(EnemyClass::m_b, 0, 200);
    ShotAt(35, 200);
    ASSERT_TRUE(e->Move());
    auto sparks = TasksOf<CBulletCrash>(EffectPool);
    ASSERT_EQ(1u, sparks.size());
    // A dx of 35 exceeds 30, so there is no real square root and the spark falls back to the
    // enemy's own y.
    EXPECT_EQ(35, sparks[0]->x);
    EXPECT_EQ(200, sparks[0]->y);
}

// The flash is 1 only on a Move that took a hit and goes back to 0 on the next Move without one.
// The hits on frames 1 and 2 therefore give 0, 1, 1, 0, 0 rather than a lingering flash.
TEST_F(EnemyTest, HitFlashLastsExactlyTheFrameOfTheHit) {
    CTestEnemy* e = new CTestEnemy(EnemyClass::s_d, 0, 200);
    std::vector<int> flash;
    for (int f = 0; f < 5; ++f) {
        if (f == 1 || f == 2) ShotAt(0, 210);   // hits on two frames in a row
        ASSERT_TRUE(e->Move());
        flash.push_back(e->hitFlash);
    }
    EXPECT_EQ((std::vector<int>{0, 1, 1, 0, 0}), flash);
}

// The score items carry 45 with Difficulty set to 1. The class-table test below does not set
// Difficulty and expects 30.
TEST_F(EnemyTest, KillDropsTheClassRingAndBurst) {
    Difficulty = 1;
    CTestEnemy* e = new CTestEnemy(EnemyClass::s_d, 40, 100);
    e->hp = 1;
    ShotAt(40, 100);
    EXPECT_FALSE(e->Move());
    delete e;   // as the pool walk does after a false Move
    auto scores = TasksOf<CScoreItem>(ItemPool);
    auto powers = TasksOf<CPowerItem>(ItemPool);
    ASSERT_EQ(10u, scores.size());
    ASSERT_EQ(10u, powers.size());
    for (int i = 0; i < 10; ++i) {
        // Item i sits at angle 36i degrees. The score item is at (x + 30 sin a, y + 15 cos a) and
        // the power item swaps the radii. For i = 0 that gives a score item at (40, 115) and a
        // power item at (40, 130).
        const double a = i * 2 * kPi / 10;
        EXPECT_EQ(45.0f, scores[i]->value);
        EXPECT_EQ(0.3f, powers[i]->value);
        EXPECT_DOUBLE_EQ(40 + 30 * std::sin(a), scores[i]->x) << i;
        EXPECT_DOUBLE_EQ(100 + 15 * std::cos(a), scores[i]->y) << i;
        EXPECT_DOUBLE_EQ(40 + 15 * std::sin(a), powers[i]->x) << i;
        EXPECT_DOUBLE_EQ(100 + 30 * std::cos(a), powers[i]->y) << i;
    }
    // Score and power items alternate, angle by angle.
    std::vector<bool> isScore;
    // In pool walk order the items alternate score, power, so each angle's pair is made before the
    // next angle.
    ForEachTask(ItemPool, [&](CTask* t) { isScore.push_back(dynamic_cast<CScoreItem*>(t) != nullptr); });
    for (size_t i = 0; i < isScore.size(); ++i) EXPECT_EQ(i % 2 == 0, isScore[i]) << i;
    auto bursts = TasksOf<CEnemyEffect>(EffectPool);
    ASSERT_EQ(1u, bursts.size());
    EXPECT_EQ(1, bursts[0]->kind);
    EXPECT_EQ(40, bursts[0]->x);
}

// Created at (0, 100), inside the drop box, so deleting it at once makes its drop. This class uses
// cos for x and sin for y, with radius 30 for score items and 15 for power items.
TEST_F(EnemyTest, CosSinRingOfTheSwoopingEnemy) {
    CTestEnemy* e = new CTestEnemy(EnemyClass::s_o, 0, 100);
    delete e;
    auto scores = TasksOf<CScoreItem>(ItemPool);
    auto powers = TasksOf<CPowerItem>(ItemPool);
    ASSERT_EQ(6u, scores.size());
    ASSERT_EQ(6u, powers.size());
    // Angle 0 lies to the right; angle 90 (item 1.5) would be below.
    EXPECT_NEAR(30, scores[0]->x, 1e-6);
    EXPECT_NEAR(100, scores[0]->y, 1e-6);
    EXPECT_NEAR(15, powers[0]->x, 1e-6);
    // For i = 1, a = 60 degrees, so the score item is at (15, 100 + 25.98).
    EXPECT_NEAR(30 * std::cos(kPi / 3), scores[1]->x, 1e-5);
    EXPECT_NEAR(100 + 30 * std::sin(kPi / 3), scores[1]->y, 1e-5);
}

// Every class's drop, worked out from the class table: ring size, the first
// two pairs' places, the power value and the burst.
TEST_F(EnemyTest, EveryClassDropsItsOwnRing) {
    // Fields: hp at creation, ring size n, the x and y radii of the score items (sp, sq) and of
    // the power items (pp, pq), whether cos goes to x, the power value and the burst kind.
    struct Case {
        EnemyClass cls;
        int hp, n;
        double sp, sq, pp, pq;
        bool cosSin;
        float power;
        int burst;
    };
    // Unlike s_o, s_o_ keeps sin for x and gives the score items radius 15 and the power items
    // radius 30.
    const Case cases[] = {
        {EnemyClass::s_a, 1, 10, 30, 15, 15, 30, false, 0.15f, 1},
        {EnemyClass::s_a_, 1, 10, 30, 15, 15, 30, false, 0.15f, 1},
        {EnemyClass::m_b, 56, 10, 30, 15, 15, 30, false, 0.9f, 0},
        {EnemyClass::s_d, 20, 10, 30, 15, 15, 30, false, 0.3f, 1},
        {EnemyClass::s_d_, 20, 10, 30, 15, 15, 30, false, 0.3f, 1},
        {EnemyClass::m_e, 500, 10, 30, 15, 15, 30, false, 0.15f, 0},
        {EnemyClass::m_e_, 500, 15, 30, 15, 15, 30, false, 0.15f, 0},
        {EnemyClass::m_g, 500, 10, 30, 15, 15, 30, false, 0.15f, 2},
        {EnemyClass::s_n, 1, 3, 30, 15, 15, 30, false, 0.15f, 2},
        {EnemyClass::s_o, 1, 6, 30, 30, 15, 15, true, 0.15f, 1},
        {EnemyClass::s_o_, 1, 6, 15, 15, 30, 30, false, 0.15f, 1},
        {EnemyClass::m_p, 28, 15, 30, 15, 15, 30, false, 0.15f, 0},
        {EnemyClass::s_r, 100, 10, 30, 15, 15, 30, false, 0.9f, 0},
    };
    for (const Case& c : cases) {
        const char* name = DropSpecOf(c.cls).name;
        CTestEnemy* e = new CTestEnemy(c.cls, 0, 100);
        EXPECT_EQ(c.hp, e->hp) << name;
        delete e;
        auto scores = TasksOf<CScoreItem>(ItemPool);
        auto powers = TasksOf<CPowerItem>(ItemPool);
        ASSERT_EQ(static_cast<size_t>(c.n), scores.size()) << name;
        ASSERT_EQ(static_cast<size_t>(c.n), powers.size()) << name;
        // The first two pairs are enough to fix both radii and the angle step 2π / n.
        for (int i = 0; i < 2; ++i) {
            const double a = i * 2 * kPi / c.n;
            const double u = c.cosSin ? std::cos(a) : std::sin(a);
            const double v = c.cosSin ? std::sin(a) : std::cos(a);
            EXPECT_NEAR(c.sp * u, scores[i]->x, 1e-5) << name << " " << i;
            EXPECT_NEAR(100 + c.sq * v, scores[i]->y, 1e-5) << name << " " << i;
            EXPECT_NEAR(c.pp * u, powers[i]->x, 1e-5) << name << " " << i;
            EXPECT_NEAR(100 + c.pq * v, powers[i]->y, 1e-5) << name << " " << i;
        }
        // Every class's score items carry 30 here. Only the power value differs by class.
        EXPECT_EQ(30.0f, scores[0]->value) << name;
        EXPECT_EQ(c.power, powers[0]->value) << name;
        auto bursts = TasksOf<CEnemyEffect>(EffectPool);
        ASSERT_EQ(1u, bursts.size()) << name;
        EXPECT_EQ(c.burst, bursts[0]->kind) << name;
        DeleteAll(ItemPool);
        DeleteAll(EffectPool);
    }
}

// The expected item count is twice the ring size, or 0 when the case suppresses the drop.
TEST_F(EnemyTest, DropBoxesAndTheBossPhaseRule) {
    struct Case {
        EnemyClass cls;
        double x, y;
        int bossPhase;
        size_t items;
    };
    // The s_a box keeps y = 520 and x = -250 but not y = 530 or x = 251, while m_g cuts off at x
    // 227 and y 497. A boss phase of 201 stops the drop of s_d_ but not that of s_d.
    const Case cases[] = {
        {EnemyClass::s_a, 0, 520, 0, 20},     // the box edge is inside
        {EnemyClass::s_a, 0, 530, 0, 0},      // left the field: nothing
        {EnemyClass::s_a, -250, -40, 0, 20},
        {EnemyClass::s_a, 251, 100, 0, 0},
        {EnemyClass::m_g, 227, 497, 0, 20},   // the gunship's tighter box
        {EnemyClass::m_g, 228, 100, 0, 0},
        {EnemyClass::m_g, 0, 498, 0, 0},
        {EnemyClass::s_d_, 0, 100, 0, 20},
        {EnemyClass::s_d_, 0, 100, 201, 0},   // nothing during a boss fight
        {EnemyClass::s_d, 0, 100, 201, 20},
        {EnemyClass::s_n, 0, 100, 0, 6},
        {EnemyClass::m_e_, 0, 100, 0, 30},
        {EnemyClass::m_p, 0, 100, 0, 30},
    };
    for (const Case& c : cases) {
        game->bossPhaseId = c.bossPhase;
        delete new CTestEnemy(c.cls, c.x, c.y);
        EXPECT_EQ(c.items, static_cast<size_t>(ItemPool->Count())) << DropSpecOf(c.cls).name << " " << c.y;
        // The burst comes only together with items: none when nothing dropped.
        EXPECT_EQ(c.items ? 1 : 0, EffectPool->Count()) << DropSpecOf(c.cls).name;
        DeleteAll(ItemPool);
        DeleteAll(EffectPool);
    }
}

// The pool is filled until 3 slots remain. The ring is then taken in creation order (score 0,
// power 0, score 1) and stops silently when the pool is full.
TEST_F(EnemyTest, NearlyFullItemPoolTakesTheRingInOrderUntilFull) {
    while (ItemPool->NumFreeTask > 3) ASSERT_NE(nullptr, new CBombItem(0, 0));
    delete new CTestEnemy(EnemyClass::s_a, 0, 100);
    auto scores = TasksOf<CScoreItem>(ItemPool);
    auto powers = TasksOf<CPowerItem>(ItemPool);
    ASSERT_EQ(2u, scores.size());   // score, power, score of the first two angles
    ASSERT_EQ(1u, powers.size());
    EXPECT_NEAR(0, scores[0]->x, 1e-9);
    EXPECT_NEAR(30 * std::sin(2 * kPi / 10), scores[1]->x, 1e-9);
    EXPECT_EQ(1, EffectPool->Count());   // the burst still comes
}

// A clean kill gives 3 rings × 20 pairs × 2 = 120 items, and a bomb or a miss gives 15 pairs = 30.
// Frame 3599 still drops and frame 3600, the time-out, drops nothing.
TEST_F(EnemyTest, MidBossRingsDependOnBombsMissesAndTimeOut) {
    struct Case {
        uint8_t bomb, miss;
        unsigned frame;
        int items;
    };
    const Case cases[] = {
        {0, 0, 100, 120},    // clean kill: three rings of 20 pairs
        {1, 0, 100, 30},     // after a bomb: 15 pairs
        {0, 1, 3599, 30},
        {0, 0, 3600, 0},     // timed out
    };
    for (const Case& c : cases) {
        BombUsedFlag = c.bomb;
        MissFlag = c.miss;
        CTestEnemy* e = new CTestEnemy(EnemyClass::m_q, 0, 700);   // far off the field: still drops
        e->frame = c.frame;
        delete e;
        EXPECT_EQ(c.items, ItemPool->Count()) << int(c.bomb) << int(c.miss) << " " << c.frame;
        if (c.items == 120) {
            // The three pairs of one angle before the next angle.
            std::vector<CItem*> all = TasksOf<CItem>(ItemPool);
            // The three rings scale the base radii by 1, 2 and 3. At angle 0, cos is 1, so the
            // score y is 700 + 15/30/45 and the power y is 700 + 30/60/90. all[6] is the first
            // score item of angle 1, at x = 30 sin 18°.
            const double q[3] = {15, 30, 45};
            for (int k = 0; k < 3; ++k) {
                EXPECT_NE(nullptr, dynamic_cast<CScoreItem*>(all[2 * k]));
                EXPECT_NE(nullptr, dynamic_cast<CPowerItem*>(all[2 * k + 1]));
                EXPECT_DOUBLE_EQ(700 + q[k], all[2 * k]->y) << k;
                EXPECT_DOUBLE_EQ(700 + 2 * q[k], all[2 * k + 1]->y) << k;
            }
            EXPECT_NEAR(30 * std::sin(2 * kPi / 20), all[6]->x, 1e-9);
        }
        DeleteAll(ItemPool);
        DeleteAll(EffectPool);
    }
    // These flags are globals, so they are reset for the tests that follow.
    BombUsedFlag = MissFlag = 0;
}

// Difficulty is saved and restored because this test has no fixture. m_p's hp doubles from 28 to
// 56 at difficulty 2.
TEST(EnemyHpTest, GrenadierIsTougherOnEx) {
    const int saved = Difficulty;
    Difficulty = 1;
    EXPECT_EQ(28, EnemyHp(EnemyClass::m_p));
    EXPECT_EQ(1800, EnemyHp(EnemyClass::m_q));
    Difficulty = 2;
    EXPECT_EQ(56, EnemyHp(EnemyClass::m_p));
    EXPECT_EQ(500, EnemyHp(EnemyClass::m_e));
    Difficulty = saved;
}

}  // namespace
