// The medium stage enemies: the thrower's grenade and rings, the crossers'
// volley, the gunship's pairs and mines, the grenadier's grace period and
// fire, the spinner's fans and rings.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bullets/BulletVariants.h"
#include "bullets/Grenades.h"
#include "enemies/CEnemy_m_b.h"
#include "enemies/CEnemy_m_e.h"
#include "enemies/CEnemy_m_g.h"
#include "enemies/CEnemy_m_p.h"
#include "enemies/CEnemy_s_r.h"
#include "enemies/EnemyTypesFixture.h"
#include "player/CShot.h"

namespace {

using MediumEnemyTest = EnemyTypesFixture;

// Returns the bullets in pool walk order. Later tests index this vector to match the order in
// which a Move made the bullets.
std::vector<CBullet*> Bullets() {
    std::vector<CBullet*> out;
    ForEachTask<CBullet>(BulletPool, [&](CBullet* b) { out.push_back(b); });
    return out;
}

// A frame of 0 means that pattern on that difficulty throws nothing. Otherwise exactly one grenade
// with the given variant, speed and accel is expected at that frame.
TEST_F(MediumEnemyTest, ThrowerThrowsOneGrenadeByPattern) {
    const struct {
        int difficulty, pattern;
        unsigned frame;   // 0: none
        int variant;
        double speed, accel;
    } cases[] = {
        {0, 0, 100, 0, 6, -0.1},  {1, 1, 100, 1, 5, -0.1},  {2, 2, 80, 2, 3, -0.05}, {0, 4, 100, 2, 3, -0.05},
        {2, 10, 60, 0, 5, -0.1},  {1, 11, 80, 1, 5, -0.1},  {0, 3, 0, 0, 0, 0},      {2, 12, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " pattern " << c.pattern);
        DeleteAll(BulletPool);
        Difficulty = c.difficulty;
        CEnemy_m_b* e = new CEnemy_m_b(c.pattern, 0, 60);
        std::vector<unsigned> thrown;
        for (unsigned f = 1; f <= 200; ++f) {
            e->Move();
            ForEachTask<CBullet>(BulletPool, [&](CBullet* b) {
                // A grenade counts as new while its age is 0. This loop never moves bullets, so
                // without the mark below it would be counted again on every later frame.
                if (auto* g = dynamic_cast<CGrenade*>(b); g && g->age == 0) {
                    thrown.push_back(f);
                    EXPECT_EQ(c.variant, g->variant);
                    EXPECT_EQ(c.speed, g->speed);
                    EXPECT_EQ(c.accel, g->accel);
                    g->age = 1;   // counted
                }
            });
        }
        if (c.frame) EXPECT_EQ(std::vector<unsigned>{c.frame}, thrown);
        else EXPECT_TRUE(thrown.empty());
        delete e;
    }
}

// Pattern 3 on difficulty 0 throws no grenade, yet the rings of kind 71 at speed 2.5 still fire.
TEST_F(MediumEnemyTest, ThrowerWithoutAGrenadeStillFiresRings) {
    Difficulty = 0;
    CEnemy_m_b* e = new CEnemy_m_b(3, 0, -30);
    RunUpTo(e, 240);
    EXPECT_EQ(12, BulletsOfMove(e));   // frame 240: m = 0 of the 120-frame cycle
    for (CBullet* b : Bullets()) EXPECT_EQ(71, b->kind);
    for (CBullet* b : Bullets()) EXPECT_EQ(2.5, b->speed);
}

TEST_F(MediumEnemyTest, ThrowerRingsOnHStartWhereTheTableSays) {
    // Patterns 1-9 on H: a 12-ring at m = 0..2 turned 2m, and a second
    // 12-ring at m = 45..47 turned 90 - 2m (m = 47 starts at -4 degrees).
    Difficulty = 1;
    CEnemy_m_b* e = new CEnemy_m_b(1, 0, -30);
    RunUpTo(e, 180);
    const struct {
        unsigned frame;
        double first;
    } cases[] = {{180, 0}, {181, 2}, {182, 4}, {225, 0}, {226, -2}, {227, -4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        RunUpTo(e, c.frame);
        DeleteAll(BulletPool);
        ASSERT_EQ(12, BulletsOfMove(e));
        const auto bullets = Bullets();
        // The bullets are spaced 30 degrees from the first. At frame 226, for example, they run
        // from -2 to 328.
        for (int k = 0; k < 12; ++k) EXPECT_EQ(c.first + 30 * k, bullets[k]->angle);
        EXPECT_EQ(4, bullets[0]->speed);
    }
    // Frames outside the two three-frame windows fire nothing.
    for (unsigned f : {183u, 224u, 228u}) {
        RunUpTo(e, f);
        EXPECT_EQ(0, BulletsOfMove(e)) << f;
    }
}

TEST_F(MediumEnemyTest, ThrowerThirteenRingsUseTruncatedAngles) {
    Difficulty = 2;
    CEnemy_m_b* e = new CEnemy_m_b(1, 0, -30);
    RunUpTo(e, 151);   // m = 31 of the 60-frame cycle: 13-ring turned -2.2
    DeleteAll(BulletPool);
    ASSERT_EQ(13, BulletsOfMove(e));
    // Each angle is 360k/13 truncated to an integer (27.69 gives 27, 55.38 gives 55), and -2.2 is
    // added after the truncation.
    const int base[13] = {0, 27, 55, 83, 110, 138, 166, 193, 221, 249, 276, 304, 332};
    const auto bullets = Bullets();
    for (int k = 0; k < 13; ++k) EXPECT_DOUBLE_EQ(base[k] - 2.2, bullets[k]->angle);
}

// By frame 101 the thrower has reached y = 60.
TEST_F(MediumEnemyTest, ThrowerGlidesInCirclesAndLeaves) {
    CEnemy_m_b* e = new CEnemy_m_b(1, -110, -30);
    RunUpTo(e, 101);
    EXPECT_DOUBLE_EQ(60, e->y);
    const double restX = e->x;
    // It waits its own random delay, then circles: back near its start every 45 frames.
    RunUpTo(e, 192);
    const double x0 = e->x, y0 = e->y;
    for (int i = 0; i < 45; ++i) e->Move();
    EXPECT_NEAR(x0, e->x, 1e-6);
    EXPECT_NEAR(y0, e->y, 1e-6);
    // The circle stays within 30 of the resting x.
    EXPECT_NEAR(restX, e->x, 30);
    RunUpTo(e, 901);
    const double before = e->y;
    e->Move();   // frame 901: climbing back out
    // Screen y grows downward, so a y that does not grow means it is heading up and out.
    EXPECT_LT(e->y, before + 1e-9);
}

TEST_F(MediumEnemyTest, CrosserFiresItsVolleyOnceAndSoundsTwoFramesLater) {
    // For each difficulty: the counts of aimed bullets of kind 33 and of kind 34, and the size of
    // the kind-100 ring.
    const struct {
        int difficulty, aimed33, aimed34, ring;
    } cases[] = {{0, 23, 4, 10}, {1, 46, 14, 24}, {2, 70, 20, 45}};
    for (const auto& c : cases) {
        for (bool mirrored : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.difficulty << (mirrored ? " mirrored" : ""));
            DeleteAll(BulletPool);
            Difficulty = c.difficulty;
            CEnemy* e = mirrored ? static_cast<CEnemy*>(new CEnemy_m_e_(0, 210, -30))
                                 : static_cast<CEnemy*>(new CEnemy_m_e(0, -210, -30));
            std::vector<double> volleyAt, soundAt;
            for (int f = 1; f <= 50; ++f) {
                ClearSePlayed();
                // BulletsOfMove is the only call that advances the crosser in this loop. Each
                // frame's sounds are cleared first so SeShot6 is tied to one frame.
                if (BulletsOfMove(e) > 0) volleyAt.push_back(e->x);
                if (SeSlots[SeShot6].played) soundAt.push_back(e->x);
            }
            // From 210 the mirror passes x = 147 inside its window [140, 149).
            EXPECT_EQ(std::vector<double>{mirrored ? 147.0 : -138.0}, volleyAt);
            // The sound comes at x = ±120 in both directions, whatever x the volley fired at.
            EXPECT_EQ(std::vector<double>{mirrored ? 120.0 : -120.0}, soundAt);
            int k33 = 0, k34 = 0, ring = 0;
            for (CBullet* b : Bullets()) {
                if (b->kind == 33) ++k33;
                if (b->kind == 34) ++k34;
                if (b->kind == 100) {
                    // The ring bullets start at angle 0 and step evenly in walk order, all at
                    // speed 3.
                    EXPECT_EQ(360.0 / c.ring * ring, b->angle);
                    EXPECT_EQ(3, b->speed);
                    ++ring;
                }
            }
            EXPECT_EQ(c.aimed33, k33);
            EXPECT_EQ(c.aimed34, k34);
            EXPECT_EQ(c.ring, ring);
            delete e;
        }
    }
}

TEST_F(MediumEnemyTest, GunshipFiresPairsAroundTheCentreAndLaysMines) {
    const struct {
        int difficulty, pattern;
        unsigned period, perPeriod;
    } cases[] = {{0, 0, 35, 3}, {1, 3, 35, 10}, {2, 1, 35, 15}, {2, 2, 60, 15}, {1, 5, 60, 10}, {0, 2, 70, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.difficulty << " pattern " << c.pattern);
        DeleteAll(BulletPool);
        Difficulty = c.difficulty;
        // Patterns 2 and 5 enter from the sides and pattern 1 enters slightly above the top.
        const double startX = c.pattern == 2 ? 210 : c.pattern == 5 ? -210 : 0;
        CEnemy_m_g* e = new CEnemy_m_g(c.pattern, startX, c.pattern == 1 ? -14 : 0);
        for (unsigned f = 1; f <= c.period; ++f) {
            const int before = BulletPool->Count();
            e->Move();
            int mines = 0, pairs = 0;
            ForEachTask<CBullet>(BulletPool, [&](CBullet* b) {
                if (b->age != 0) return;
                if (dynamic_cast<CBullet_g*>(b)) {
                    ++mines;
                    EXPECT_EQ(0, b->speed);
                } else {
                    ++pairs;
                }
                b->age = -1;   // counted
            });
            // Every bullet a Move adds is either a mine or a member of a pair.
            EXPECT_EQ(BulletPool->Count() - before, mines + pairs);
            EXPECT_EQ(f % 2 == 0 ? 2 : 0, pairs) << f;
            // Patterns 2 and 5 lay mines at any height. The others lay them only while the
            // gunship's y is above 430.
            const bool mineFrame = f % c.period < c.perPeriod && (c.pattern == 2 || c.pattern == 5 || e->y < 430);
            EXPECT_EQ(mineFrame ? 1 : 0, mines) << f;
        }
        std::vector<CBullet*> pair;
        for (CBullet* b : Bullets())
            if (!dynamic_cast<CBullet_g*>(b) && b->kind == 71) pair.push_back(b);
        ASSERT_GE(pair.size(), 2u);
        EXPECT_EQ(SeShot2, pair[0]->fireSe);
        EXPECT_EQ(4, pair[0]->fireSePeriod);
        EXPECT_EQ(0, pair[1]->fireSe);
        // The two bullets of a pair differ by 240 degrees. Only the first carries SeShot2, with
        // period 4, so a pair makes one sound.
        EXPECT_NEAR(240, pair[0]->angle - pair[1]->angle, 1e-9);
        EXPECT_EQ(9, pair[0]->speed);
        delete e;
    }
}

TEST_F(MediumEnemyTest, GrenadierLetsShotsThroughForThirtyFrames) {
    CEnemy_m_p* e = new CEnemy_m_p(0, 60);
    const int hp = e->hp;
    // During the first 30 Moves the shot is neither applied nor consumed. It is deleted by hand so
    // shots do not pile up.
    for (unsigned f = 1; f <= 30; ++f) {
        CShot* s = new CShot(0, 60, -90);
        ASSERT_TRUE(e->Move()) << f;
        EXPECT_EQ(hp, e->hp);
        delete s;
    }
    new CShot(0, 60, -90);
    ASSERT_TRUE(e->Move());
    // From frame 31 the shot costs 1 hp and leaves the pool.
    EXPECT_EQ(hp - 1, e->hp);
    EXPECT_EQ(0, ShotPool->Count());
}

TEST_F(MediumEnemyTest, GrenadierHitPointsAndFireByDifficulty) {
    const struct {
        int difficulty, hp;
        unsigned frame;
        int bullets, grenades;
    } cases[] = {
        {2, 56, 80, 5, 5},  {2, 56, 280, 7, 7}, {2, 56, 100, 0, 0}, {1, 28, 52, 5, 0},
        {1, 28, 258, 24, 0}, {1, 28, 267, 24, 0}, {1, 28, 244, 0, 0}, {0, 28, 52, 3, 0},
        {0, 28, 258, 20, 0}, {0, 28, 28, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.difficulty << " frame " << c.frame);
        DeleteAll(BulletPool);
        Difficulty = c.difficulty;
        CEnemy_m_p* e = new CEnemy_m_p(100, 60);
        EXPECT_EQ(c.hp, e->hp);
        RunUpTo(e, c.frame);
        DeleteAll(BulletPool);
        EXPECT_EQ(c.bullets, BulletsOfMove(e));
        int grenades = 0;
        for (CBullet* b : Bullets())
            if (auto* g = dynamic_cast<CGrenade*>(b)) {
                EXPECT_EQ(3, g->variant);
                ++grenades;
            }
        EXPECT_EQ(c.grenades, grenades);
        // Moved far off the field before delete, as in the sprites test, so no drop is made.
        e->x = 5000;
        delete e;
    }
}

TEST_F(MediumEnemyTest, SpinnerFansAndRingsByDifficulty) {
    const struct {
        int difficulty;
        unsigned frame;
        int fan, ring;
    } cases[] = {
        {2, 60, 23, 0}, {2, 126, 33, 0}, {2, 390, 0, 16}, {2, 405, 0, 15}, {2, 420, 0, 18},
        {1, 90, 17, 0}, {1, 150, 23, 0}, {1, 420, 0, 14}, {0, 84, 13, 0}, {0, 90, 0, 0},
        {0, 144, 18, 0}, {0, 390, 0, 0}, {2, 63, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.difficulty << " frame " << c.frame);
        DeleteAll(BulletPool);
        Difficulty = c.difficulty;
        CEnemy_s_r* e = new CEnemy_s_r(-100, -30);
        RunUpTo(e, c.frame);
        DeleteAll(BulletPool);
        ClearSePlayed();
        e->Move();
        int fan = 0, ring = 0;
        for (CBullet* b : Bullets()) {
            if (dynamic_cast<CBullet_r*>(b)) {
                ++fan;
                EXPECT_EQ(-0.2, b->accel);
            } else {
                ++ring;
                EXPECT_EQ(110, b->kind);
                EXPECT_EQ(0.09, b->angularVelocity);
            }
        }
        EXPECT_EQ(c.fan, fan);
        EXPECT_EQ(c.ring, ring);
        // SeShot3 plays only on fan frames divisible by 12: frame 60 does, frame 126 fires a fan
        // silently.
        EXPECT_EQ(c.fan > 0 && c.frame % 12 == 0, SeSlots[SeShot3].played);
        e->x = 5000;
        delete e;
    }
}

TEST_F(MediumEnemyTest, SpinnerFansSweepFromItsBaseAngle) {
    Difficulty = 1;
    CEnemy_s_r* e = new CEnemy_s_r(0, -30);
    RunUpTo(e, 66);
    DeleteAll(BulletPool);
    e->Move();   // fan A at t = 66: f + 6 + 40j (kind 114), f + 6 + 45j (kind 112)
    const auto bullets = Bullets();
    ASSERT_EQ(17u, bullets.size());
    // The base angle is read from state once and reused for fan B at frame 132, so state must not
    // change between the two fans.
    const int f = e->state;
    for (int j = 0; j < 9; ++j) {
        EXPECT_EQ(f + 6 + 40 * j, bullets[j]->angle);
        EXPECT_EQ(114, bullets[j]->kind);
        EXPECT_EQ(0, bullets[j]->variant);
        EXPECT_EQ(5, bullets[j]->speed);
    }
    for (int j = 0; j < 8; ++j) {
        EXPECT_EQ(f + 6 + 45 * j, bullets[9 + j]->angle);
        EXPECT_EQ(112, bullets[9 + j]->kind);
        EXPECT_EQ(1, bullets[9 + j]->variant);
        EXPECT_EQ(9, bullets[9 + j]->speed);
    }
    RunUpTo(e, 132);
    DeleteAll(BulletPool);
    e->Move();   // fan B at t = 132: f - 12 + 60j for the kind 113 arm
    const auto back = Bullets();
    // Fan B's first 17 bullets are not checked. Only its last six, the variant-2 arm, are.
    ASSERT_EQ(23u, back.size());
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(f - 12 + 60 * j, back[17 + j]->angle);
        EXPECT_EQ(2, back[17 + j]->variant);
    }
}

}  // namespace
