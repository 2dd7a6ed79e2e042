// The mid-boss: its two drops, the release of the stage timeline (death or
// time-out), its invulnerable frames, its bursts per difficulty, and the
// effects its draw makes once per frame.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "bullets/BulletVariants.h"
#include "effects/Effects.h"
#include "enemies/CEnemy_m_q.h"
#include "enemies/EnemyTypesFixture.h"
#include "items/CItem.h"
#include "player/CShot.h"
#include "support/RandomDraws.h"

namespace {

constexpr double kPi = std::numbers::pi;

// stageFrame and TimelineResumeFrame start at 2000 and 1261. A release shows as stageFrame going
// back to 1261 and the resume frame dropping to 0.
class MidBossTest : public EnemyTypesFixture {
protected:
    CEnemy_m_q* boss = nullptr;
    void SetUp() override {
        EnemyTypesFixture::SetUp();
        game->stageFrame = 2000;       // kept counting during the fight
        TimelineResumeFrame = 1261;    // set by the timeline that created it
        boss = new CEnemy_m_q(0, 160);
    }
    // The boss's Move at `frame` with a shot on it; true while it lives.
    bool ShotAt(unsigned frame) {
        // Move advances the frame before acting, so frame - 1 makes this Move run at frame. The
        // shot is placed on the boss's centre.
        boss->frame = frame - 1;
        new CShot(boss->x, boss->y, -90);
        return boss->Move();
    }
    int Items() const { return ItemPool->Count(); }
};

TEST_F(MidBossTest, CreationClearsTheBombAndMissFlags) {
    BombUsedFlag = MissFlag = 1;
    CEnemy_m_q* other = new CEnemy_m_q(0, 160);
    // Creation clears both flags, so the drop reflects only bombs and misses during this fight.
    EXPECT_EQ(0, BombUsedFlag);
    EXPECT_EQ(0, MissFlag);
    // Frame 5000 is past the time-out, so the delete drops nothing.
    other->frame = 5000;
    delete other;
}

TEST_F(MidBossTest, KilledItDropsByFlagsAndReleasesTheTimeline) {
    const struct {
        uint8_t bomb, miss;
        unsigned frame;
        int pairs;
    } cases[] = {
        {0, 0, 500, 60}, {1, 0, 500, 15}, {0, 1, 500, 15}, {1, 1, 91, 15}, {0, 0, 3599, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.bomb) << int(c.miss) << " frame " << c.frame);
        DeleteAll(ItemPool);
        DeleteAll(EffectPool);
        game->stageFrame = 2000;
        TimelineResumeFrame = 1261;
        // The boss of the previous case was deleted, so a new one is made for each case.
        if (!boss) boss = new CEnemy_m_q(0, 160);
        BombUsedFlag = c.bomb;
        MissFlag = c.miss;
        boss->hp = 1;
        ASSERT_FALSE(ShotAt(c.frame));
        delete boss;   // as the scene does with a Move that returned false
        boss = nullptr;
        EXPECT_EQ(2 * c.pairs, Items());
        EXPECT_EQ(1, EffectPool->Count());   // its burst
        EXPECT_EQ(1261, game->stageFrame);
        EXPECT_EQ(0, TimelineResumeFrame);
    }
}

TEST_F(MidBossTest, CleanDropPlacesThreeRingsAngleByAngle) {
    boss->hp = 1;
    ASSERT_FALSE(ShotAt(200));
    delete boss;
    boss = nullptr;
    std::vector<CItem*> items;
    ForEachTask<CItem>(ItemPool, [&](CItem* i) { items.push_back(i); });
    ASSERT_EQ(120u, items.size());
    // Angle 5 of 20 (90 degrees): the six items of that angle come together.
    const double scale[3] = {1, 2, 3};
    // Each angle adds six items (three rings × one pair), so angle 5 starts at index 30 and ring r
    // at 30 + 2r. sin 90° is 1, so the score x values are 30, 60 and 90.
    for (int r = 0; r < 3; ++r) {
        CItem* score = items[5 * 6 + 2 * r];
        CItem* power = items[5 * 6 + 2 * r + 1];
        EXPECT_NE(nullptr, dynamic_cast<CScoreItem*>(score));
        EXPECT_NE(nullptr, dynamic_cast<CPowerItem*>(power));
        EXPECT_DOUBLE_EQ(30 * scale[r] * std::sin(5 * 2 * kPi / 20), score->x);
        EXPECT_DOUBLE_EQ(15 * scale[r] * std::sin(5 * 2 * kPi / 20), power->x);
    }
}

TEST_F(MidBossTest, TimeOutReleasesTheTimelineAndDropsNothing) {
    boss->frame = 3599;
    ASSERT_TRUE(boss->Move());   // frame 3600
    EXPECT_EQ(1261, game->stageFrame);
    EXPECT_EQ(0, TimelineResumeFrame);
    game->stageFrame = 1300;     // the timeline runs on
    new CShot(0, 160, -90);
    // After the release it stays alive and takes no damage until Move returns false at frame 3660.
    // Deleting it then drops nothing and leaves stageFrame alone.
    for (unsigned f = 3601; f < 3660; ++f) ASSERT_TRUE(boss->Move()) << f;
    EXPECT_EQ(1800, boss->hp);   // shots pass through it now
    EXPECT_FALSE(boss->Move());  // frame 3660: gone
    delete boss;
    boss = nullptr;
    EXPECT_EQ(0, Items());
    EXPECT_EQ(1300, game->stageFrame);   // nothing left to release
}

TEST_F(MidBossTest, ShotsPassThroughBeforeFrame91) {
    const struct {
        unsigned frame;
        int hpLost;
    } cases[] = {{1, 0}, {90, 0}, {91, 1}, {3599, 1}, {3600, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        DeleteAll(ShotPool);
        // The boss keeps its hp across cases. The resume frame is restored each time because frame
        // 3600 releases it.
        TimelineResumeFrame = 1261;
        const int hp = boss->hp;
        ASSERT_TRUE(ShotAt(c.frame));
        EXPECT_EQ(hp - c.hpLost, boss->hp);
    }
}

TEST_F(MidBossTest, BurstsOfVolleysFromFourEmittersByDifficulty) {
    // The bursts repeat every P frames from frame 160, a volley every 4
    // frames while (frame - 160) mod P <= L.
    const struct {
        int difficulty;
        unsigned period;
        int volleys;
    } cases[] = {{0, 90, 3}, {1, 85, 7}, {2, 80, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Difficulty = c.difficulty;
        boss->frame = 5000;   // leaves without a drop
        delete boss;
        boss = new CEnemy_m_q(0, 160);
        DeleteAll(BulletPool);
        RunUpTo(boss, 160);
        ASSERT_EQ(0, BulletPool->Count());
        std::vector<int> firstDirections;
        for (unsigned f = 160; f < 160 + 2 * c.period; ++f) {
            // g is the frame within the burst cycle. A volley fires when g is a multiple of 4 and
            // g / 4 < volleys: on difficulty 1, g = 0, 4, …, 24. The 4 random draws at g = 0 pick
            // one new direction per emitter for the whole burst.
            const unsigned g = (f - 160) % c.period;
            const bool volley = g % 4 == 0 && static_cast<int>(g / 4) < c.volleys;
            DeleteAll(BulletPool);
            const int draws = DrawsOf([&] { boss->Move(); });
            EXPECT_EQ(g == 0 ? 4 : 0, draws) << f;
            ASSERT_EQ(volley ? 4 : 0, BulletPool->Count()) << f;
            if (!volley) continue;
            int k = 0;
            ForEachTask<CBullet>(BulletPool, [&](CBullet* b) {
                ASSERT_NE(nullptr, dynamic_cast<CBullet_q*>(b));
                EXPECT_EQ(static_cast<int>(g / 4), b->variant);
                EXPECT_EQ(2, b->speed);
                EXPECT_EQ(boss->directions[k], b->angle);
                const int h = k / 2 + 1;
                // Emitter k sits 40 from the centre at 270 ∓ 60h degrees, giving 210, 330, 150 and
                // 30 for k = 0..3.
                const double at = (k % 2 == 0 ? 270 - 60 * h : 270 + 60 * h) * kPi / 180;
                EXPECT_NEAR(40 * std::cos(at), b->x, 1e-9);
                EXPECT_NEAR(160 + 40 * std::sin(at), b->y, 1e-9);
                ++k;
            });
        }
        // Even emitters aim within [100, 220] and odd ones within [-40, 80].
        for (int k = 0; k < 4; k += 2) {
            EXPECT_GE(boss->directions[k], 100);
            EXPECT_LE(boss->directions[k], 220);
            EXPECT_GE(boss->directions[k + 1], -40);
            EXPECT_LE(boss->directions[k + 1], 80);
        }
    }
}

TEST_F(MidBossTest, ItsDrawMakesTheFramesEffectsOnceHoweverOftenItIsDrawn) {
    const struct {
        unsigned frame;
        int sparkles, halos;
        bool chime;
    } cases[] = {{29, 0, 0, false}, {30, 1, 0, true}, {31, 0, 0, false}, {50, 1, 1, false},
                 {141, 0, 0, false}, {150, 1, 0, false}, {155, 0, 0, false}, {3590, 1, 0, false},
                 {3600, 0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        DeleteAll(EffectPool);
        boss->frame = c.frame;
        ClearSePlayed();
        boss->Draw();
        boss->Draw();   // the pause screen draws the same frame again
        int sparkles = 0, halos = 0;
        ForEachTask<CEffect>(EffectPool, [&](CEffect* e) {
            if (e->kind == 11) ++sparkles;
            if (e->kind == 12) ++halos;
        });
        EXPECT_EQ(c.sparkles, sparkles);
        EXPECT_EQ(c.halos, halos);
        EXPECT_EQ(c.chime, SeSlots[SeKin2].played);
    }
}

}  // namespace
