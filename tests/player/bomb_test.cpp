// The bomb: blast growth, what a blast removes, boss wear, the chain of
// eleven blasts and the screen shake.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "bullets/CBullet.h"
#include "core/Assets.h"
#include "game/scGame.h"
#include "player/CBombEffect.h"
#include "player/TestObjects.h"
#include "run/Pools.h"
#include "support/GameFixture.h"

namespace {

class BombTest : public GameFixture {
protected:
    // Places a bullet at (x, y) and passes zero for every other argument.
    CBullet* BulletAt(double x, double y) { return new CBullet(0, 0, x, y, 0, 0, 0, 0); }
    // Compares pointers only and never dereferences them, so it also works for a task that was
    // already removed from the pool.
    static bool Alive(TaskList* pool, const CTask* t) {
        bool found = false;
        ForEachTask(pool, [&](CTask* u) { found = found || u == t; });
        return found;
    }
};

TEST_F(BombTest, RadiusGrowsAsDesigned) {
    struct Case { unsigned c; double radius; } cases[] = {{0, 0}, {10, 181.5}, {65, 462.8}};
    for (const Case& k : cases)
        EXPECT_NEAR(std::sqrt(CBombEffect::RadiusSquared(k.c)), k.radius, 0.05) << k.c;
}

TEST_F(BombTest, FirstFrameRemovesNothingSecondClearsCentre) {
    ClearSePlayed();
    // The arguments are the chain count, x and y, so this blast sits at (0, 200), on top of the
    // bullet.
    auto* blast = new CBombEffect(0, 0, 200);
    EXPECT_TRUE(SeSlots[SeFire].played);
    CBullet* b = BulletAt(0, 200);
    EXPECT_TRUE(blast->Move());
    EXPECT_TRUE(Alive(BulletPool, b));
    EXPECT_FALSE(SeSlots[SeShu].played);
    blast->Move();
    // The second Move clears the bullet at the centre, so the pool is empty.
    EXPECT_EQ(BulletPool->Count(), 0);
    EXPECT_TRUE(SeSlots[SeShu].played);
}

TEST_F(BombTest, BulletsAreReachedAsTheCircleGrows) {
    // 170 units above the centre: radius 162.4 at c = 8, 172.2 at c = 9.
    auto* blast = new CBombEffect(0, 0, 300);
    CBullet* near = BulletAt(0, 130);
    CBullet* far = BulletAt(0, 110);   // 190 away: beyond 181.5 at c = 10
    // Nine Moves take the counter from 0 to 8. The radius is then 162.4, short of the 170 to the
    // near bullet.
    for (int c = 0; c <= 8; ++c) blast->Move();
    EXPECT_TRUE(Alive(BulletPool, near));
    blast->Move();   // c = 9
    EXPECT_FALSE(Alive(BulletPool, near));
    blast->Move();   // c = 10
    EXPECT_TRUE(Alive(BulletPool, far));
}

TEST_F(BombTest, EnemiesInsideAreDestroyedThroughTheirDestructor) {
    DummyEnemiesDestroyed = 0;
    auto* blast = new CBombEffect(0, 0, 200);
    new DummyEnemy(0, 200, 50);
    // This enemy is 500 units from the centre and is never reached.
    auto* away = new DummyEnemy(0, -300, 50);
    blast->Move();
    EXPECT_EQ(DummyEnemiesDestroyed, 0);
    blast->Move();
    // The destructor count shows that the pool deleted the enemy rather than just unlinking it.
    EXPECT_EQ(DummyEnemiesDestroyed, 1);
    EXPECT_EQ(EnemyPool->Count(), 1);
    EXPECT_EQ(EnemyPool->First(), away);
}

TEST_F(BombTest, BossLosesOneHpOnOddFramesNotBelowZero) {
    auto* blast = new CBombEffect(0, 0, 200);
    auto* boss = new DummyBoss(0, 200, 10);
    auto* away = new DummyBoss(0, -400, 10);
    ASSERT_TRUE(boss && away);
    std::vector<int> hp;
    for (int c = 0; c <= 5; ++c) {
        blast->Move();
        hp.push_back(boss->hp);
    }
    // The first Move does not touch the boss. After that, hp drops on the 2nd, 4th and 6th Moves.
    EXPECT_EQ(hp, (std::vector<int>{10, 9, 9, 8, 8, 7}));
    EXPECT_EQ(away->hp, 10);

    boss->hp = 1;
    // Seven more Moves include three odd frames, which would take hp from 1 to -2, but it stops at
    // 0.
    for (int c = 6; c <= 12; ++c) blast->Move();
    EXPECT_EQ(boss->hp, 0);
}

TEST_F(BombTest, ChainOfElevenBlastsTenFramesApart) {
    // The first blast has chain 10 and is at y = 400. Each later blast appears 60 units higher and
    // 10 frames later, so there are 11 blasts in all.
    new CBombEffect(10, 0, 400);
    std::vector<double> ys;
    std::vector<int> startFrames;
    int frame = 0;
    int lastCount = 1;
    ys.push_back(400);
    startFrames.push_back(0);
    // The frame cap stops the loop if blasts ever kept spawning.
    while (EffectPool->Count() > 0 && frame < 1000) {
        UpdateAll(EffectPool);
        ++frame;
        // A blast created this frame has already had its first Move.
        ForEachTask<CBombEffect>(EffectPool, [&](CBombEffect* b) {
            // A frame count of 1 marks a blast created during this update. The frame > 1 check
            // leaves out the first blast, which was recorded before the loop.
            if (b->frameCount == 1 && frame > 1) {
                ys.push_back(b->y);
                startFrames.push_back(frame - 1);
            }
        });
        if (frame == 165) lastCount = EffectPool->Count();
    }
    ASSERT_EQ(ys.size(), 11u);
    for (size_t i = 0; i < ys.size(); ++i) {
        EXPECT_DOUBLE_EQ(ys[i], 400 - 60.0 * i);
        EXPECT_EQ(startFrames[i], static_cast<int>(10 * i));
    }
    // The last blast starts on frame 100 and lives for 66 frames: 100 + 66 = 166.
    EXPECT_EQ(frame, 166);    // the whole bomb lasts 166 frames
    EXPECT_EQ(lastCount, 1);  // the last blast is alone on its last frame
    EXPECT_EQ(game->shakeX, 0);
    EXPECT_EQ(game->shakeY, 0);
}

TEST_F(BombTest, ChainStopsWhenEffectPoolIsFull) {
    new CBombEffect(10, 0, 400);
    FillEffectPool();
    // The first blast ends within 66 frames. None of its chained blasts found a free slot, so only
    // the 99 fillers remain.
    for (int i = 0; i < 70; ++i) UpdateAll(EffectPool);
    int bombs = 0;
    ForEachTask<CEffect>(EffectPool, [&](CEffect* e) { bombs += dynamic_cast<CBombEffect*>(e) != nullptr; });
    EXPECT_EQ(bombs, 0);
    EXPECT_EQ(EffectPool->Count(), 99);
}

TEST_F(BombTest, ShakeStaysWithinFivePixelsAndAlternatesSides) {
    auto* blast = new CBombEffect(0, 0, 200);
    for (int c = 0; c < 65; ++c) {
        const float beforeX = game->shakeX, beforeY = game->shakeY;
        ASSERT_TRUE(blast->Move());
        EXPECT_LE(std::fabs(game->shakeX), 5.0f);
        EXPECT_LE(std::fabs(game->shakeY), 5.0f);
        // Each offset lands on the side opposite a positive one.
        EXPECT_TRUE(beforeX > 0 ? game->shakeX <= 0 : game->shakeX >= 0) << c;
        EXPECT_TRUE(beforeY > 0 ? game->shakeY <= 0 : game->shakeY >= 0) << c;
    }
    // The 66th Move returns false and resets the shake to zero.
    EXPECT_FALSE(blast->Move());   // c = 65: the last frame clears the shake
    EXPECT_EQ(game->shakeX, 0);
    EXPECT_EQ(game->shakeY, 0);
}

}  // namespace
