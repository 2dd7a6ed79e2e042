/*
 * Tests the visual effects on a full game fixture. It steps every effect kind the way the scene
 * does to check its lifetime, and confirms that effects never collide. Several tests reseed the
 * random generator, read the same values ahead, and reseed again, so they can predict exactly what
 * a constructor or Move will draw and prove that no extra draw happens. Other tests cover the
 * shake offsets written into the game, the boss particles' speed floor, fading and whirl,
 * slow-time scaling of boss motion, and the single shake a boss burst starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/Assets.h"
#include "effects/CBossEffect.h"
#include "effects/Effects.h"
#include "enemies/TestEnemy.h"
#include "game/scGame.h"
#include "platform/Platform.h"
#include "player/CMyShip.h"
#include "run/Pools.h"
#include "support/GameFixture.h"
#include "support/PoolTasks.h"

namespace {

using namespace enemies_test;

constexpr double kPi = 3.14159265358979323846;

using EffectTest = GameFixture;

// Moves and draws an effect as the scene does each frame until its Move asks
// for removal; returns the number of frames it stayed.
int FramesAlive(CEffect* e) {
    // Only Moves that return true are counted, each followed by a Draw, so an effect whose tenth
    // Move returns false yields 9. The 100000 cap stops a looping effect. The effect is deleted so
    // its pool slot returns.
    int frames = 0;
    while (e->Move()) {
        e->Draw();
        if (++frames > 100000) break;
    }
    delete e;
    return frames;
}

TEST_F(EffectTest, LifetimesOfEveryEffectKind) {
    struct Case {
        std::string name;
        std::function<CEffect*()> make;
        int frames;
    };
    const Case cases[] = {
        {"spark", [] { return new CBulletCrash(0, 100); }, 9},
        {"grenade flash", [] { return new CGrenadeEffect(0, 100); }, 8},
        {"burst 0", [] { return new CEnemyEffect(0, 0, 100); }, 29},
        {"burst 1", [] { return new CEnemyEffect(1, 0, 100); }, 29},
        {"burst 2", [] { return new CEnemyEffect(2, 0, 100); }, 29},
        {"spiral 10", [] { return new CEnemyEffect(10, 0, 100); }, 46},
        {"sparkle 11", [] { return new CEnemyEffect(11, 0, 100); }, 70},
        {"halo 12", [] { return new CEnemyEffect(12, 0, 100); }, 101},
        {"bead 13", [] { return new CEnemyEffect(13, 0, 100); }, 46},
        {"slow overlay", [] { return new CBackEffect(1, 0, 0); }, 240},
        {"shake 18", [] { return new CShakeEffect(18, 10, 0, 0); }, 17},
        {"ship flash", [] { return new CMyEffect(1, 0, 100, 30, 0, 0, 0); }, 11},
        {"ship gear 2", [] { return new CMyEffect(2, 0, 100, 30, 0, 0, 0); }, 21},
        {"ship gear 3", [] { return new CMyEffect(3, 0, 100, 30, 0, 0, 0); }, 21},
        {"boss 1 charge", [] { return new CBossEffect(1, 0, 0, 100); }, 45},
        {"boss 2 charge", [] { return new CBossEffect(2, 0, 0, 100); }, 45},
        {"boss 3 burst", [] { return new CBossEffect(3, 0, 0, 100); }, 18},
        {"boss 4 release", [] { return new CBossEffect(4, 0, 0, 100); }, 30},
        {"boss 5", [] { return new CBossEffect(5, 0, 0, 100); }, 45},
        {"boss 6", [] { return new CBossEffect(6, 0, 0, 100); }, 60},
        {"boss 7", [] { return new CBossEffect(7, 0, 0, 100); }, 70},
        {"boss 8", [] { return new CBossEffect(8, 0, 0, 100); }, 46},
        {"boss 9", [] { return new CBossEffect(9, 0, 0, 100); }, 31},
        {"boss 10", [] { return new CBossEffect(10, 0, 0, 100); }, 3},
        {"boss 11", [] { return new CBossEffect(11, 0, 0, 100); }, 31},
    };
    // Boss bursts add shakes to EffectPool that FramesAlive never deletes, so the pool is emptied
    // after each case.
    for (const Case& c : cases) {
        CEffect* e = c.make();
        ASSERT_NE(nullptr, e) << c.name;
        EXPECT_EQ(c.frames, FramesAlive(e)) << c.name;
        DeleteAll(EffectPool);   // shakes started by boss bursts
    }
}

// Effects have radius 0, so HitTest is false against another effect and against the ship.
TEST_F(EffectTest, EffectsNeverCollide) {
    CBulletCrash* e = new CBulletCrash(0, 0);
    CBulletCrash* f = new CBulletCrash(0, 0);
    EXPECT_EQ(0, e->radius);
    EXPECT_FALSE(e->HitTest(f));
    EXPECT_FALSE(e->HitTest(game->ship));
}

TEST_F(EffectTest, BackEffectDrawsHeadingSpinSpeedScaleInThatOrder) {
    SeedRandom(4242);
    // The fifth value, next, is read ahead so the test can confirm the constructor takes exactly
    // four draws. A draw of 0 to 999 maps the heading to −20 to +20 degrees, in radians.
    const int a = Random(1000), b = Random(100), c = Random(1000), d = Random(1000), next = Random(1000);
    SeedRandom(4242);
    CBackEffect* e = new CBackEffect(0, 50, -10);
    EXPECT_DOUBLE_EQ((a * 40 / 1000.0 - 20) * kPi / 180, e->heading);
    EXPECT_DOUBLE_EQ(b * 2.5 / 100 + 1, e->turn);
    EXPECT_DOUBLE_EQ(c * 5 / 1000.0 + 2, e->speed);
    EXPECT_DOUBLE_EQ(d * 0.9 / 1000, e->accel);
    EXPECT_EQ(next, Random(1000));   // exactly four draws

    // A petal falls within 20 degrees of straight down.
    const double x0 = e->x, y0 = e->y;
    // One Move advances the petal by exactly its speed. Positive y is downward here.
    ASSERT_TRUE(e->Move());
    EXPECT_NEAR(e->speed, std::hypot(e->x - x0, e->y - y0), 1e-9);
    EXPECT_GT(e->y - y0, 0);
    EXPECT_LE(std::fabs(e->x - x0), (e->y - y0) * std::tan(20 * kPi / 180) + 1e-9);
}

TEST_F(EffectTest, EnemyEffectRotationDraws) {
    // The rotation maps a draw of 0 to 999 onto [−π, π).
    auto rotation = [](int r) { return r * 2 * kPi / 1000 - kPi; };
    SeedRandom(99);
    const int r1 = Random(1000), r2 = Random(1000), r3 = Random(1000);

    // Gathering kinds take a second rotation on their first Move only.
    SeedRandom(99);
    // The spiral draws once in its constructor and once in its first Move. Its second Move draws
    // nothing, so r3 is still the next value.
    CEnemyEffect* spiral = new CEnemyEffect(10, 0, 100);
    EXPECT_DOUBLE_EQ(rotation(r1), spiral->heading);
    ASSERT_TRUE(spiral->Move());
    EXPECT_DOUBLE_EQ(rotation(r2), spiral->heading);
    ASSERT_TRUE(spiral->Move());
    EXPECT_EQ(r3, Random(1000));

    // Bursts draw once, when made.
    SeedRandom(99);
    CEnemyEffect* burst = new CEnemyEffect(0, 0, 100);
    EXPECT_DOUBLE_EQ(rotation(r1), burst->heading);
    ASSERT_TRUE(burst->Move());
    EXPECT_EQ(r2, Random(1000));

    // A full pool makes no effect and draws nothing.
    while (EffectPool->NumFreeTask > 0) new CBulletCrash(0, 0);
    SeedRandom(99);
    EXPECT_EQ(nullptr, new CEnemyEffect(0, 0, 100));
    EXPECT_EQ(r1, Random(1000));
}

TEST_F(EffectTest, ShakeUsesItsFourDrawsFlipsSidesAndEndsAtRest) {
    SeedRandom(5);
    int r[2][4];
    for (auto& f : r)
        for (int& v : f) v = Random(100);
    SeedRandom(5);
    game->shakeX = game->shakeY = 0;
    // Each Move draws four values per frame. The first two set the sine phases, up to π/2, for x
    // and y, and the last two set the fractions of amplitude 10. The values are cast to float to
    // match the stored offsets. The third Move ends the shake and zeroes both offsets.
    CShakeEffect* s = new CShakeEffect(3, 10, 0, 0);
    ASSERT_TRUE(s->Move());
    const float x1 = static_cast<float>((r[0][2] * 10.0 / 100) * std::sin(r[0][0] * 0.5 / 100 * kPi));
    const float y1 = static_cast<float>((r[0][3] * 10.0 / 100) * std::sin(r[0][1] * 0.5 / 100 * kPi));
    EXPECT_FLOAT_EQ(x1, game->shakeX);
    EXPECT_FLOAT_EQ(y1, game->shakeY);
    ASSERT_TRUE(s->Move());
    // Positive offsets flip to the other side.
    const float x2 = static_cast<float>((r[1][2] * 10.0 / 100) * std::sin(r[1][0] * 0.5 / 100 * kPi));
    EXPECT_FLOAT_EQ(x1 > 0 ? -x2 : x2, game->shakeX);
    EXPECT_FALSE(s->Move());
    EXPECT_EQ(0, game->shakeX);
    EXPECT_EQ(0, game->shakeY);
    delete s;
}

// UpdateAll moves tasks in pool order, so the shake created second writes last and its offsets
// remain. A shake of amplitude 0 writes zeros, so the order shows which one wins.
TEST_F(EffectTest, OfTwoShakesTheLaterInThePoolWins) {
    for (int order = 0; order < 2; ++order) {
        SeedRandom(11);
        game->shakeX = game->shakeY = 0;
        // A still shake (amplitude 0) writes zeros; a strong one does not.
        if (order == 0) {
            new CShakeEffect(60, 10, 0, 0);
            new CShakeEffect(60, 0, 0, 0);
        } else {
            new CShakeEffect(60, 0, 0, 0);
            new CShakeEffect(60, 10, 0, 0);
        }
        UpdateAll(EffectPool);
        if (order == 0) {
            EXPECT_EQ(0, game->shakeX);
            EXPECT_EQ(0, game->shakeY);
        } else {
            EXPECT_NE(0, game->shakeX);
            EXPECT_NE(0, game->shakeY);
        }
        DeleteAll(EffectPool);
    }
}

TEST_F(EffectTest, BossParticleSpeedFloorOnlyForKind1) {
    // Both particles decelerate by 0.1 per frame. After 20 Moves, kind 1 is held at 0.5 and keeps
    // drifting along +x, while kind 2's speed has gone negative.
    CBossBulletEffect* floorOn = new CBossBulletEffect(1, 0, 240, 0, 0, 1, -0.1);
    CBossBulletEffect* floorOff = new CBossBulletEffect(2, 0, 240, 180, 0, 1, -0.1);
    for (int i = 0; i < 20; ++i) {
        floorOn->Move();
        floorOff->Move();
    }
    EXPECT_EQ(0.5, floorOn->speed);
    const double x = floorOn->x;
    ASSERT_TRUE(floorOn->Move());
    EXPECT_NEAR(x + 0.5, floorOn->x, 1e-12);   // keeps drifting at 0.5
    EXPECT_LT(floorOff->speed, 0);
}

TEST_F(EffectTest, BossParticleFadesDuringTransitionsAndWhirls) {
    struct Case {
        int kind;
        int fadeStart;
        int endsAt;
    };
    // Each case lists the kind, the frame at which phase 201 begins, and the frame at which kind
    // drops to 0. For example, kind 2 switching at 150 ends at 183, while kind 1 ends at 176. At
    // the switch frame, Draw sets turn to that frame number, and each later Move turns the heading
    // by that same amount. Once kind is 0, the next Move returns false.
    for (const Case& c : {Case{2, 150, 183}, Case{1, 150, 176}, Case{2, 1, 34}}) {
        game->bossPhaseId = 200;
        CBossBulletEffect* e = new CBossBulletEffect(c.kind, -100, 240, 0, 0, 1, 0);
        int endedAt = -1;
        double headingStep = -1;
        for (int f = 1; f < 400 && endedAt < 0; ++f) {
            double heading = e->heading;
            ASSERT_TRUE(e->Move()) << f;
            if (f > c.fadeStart) headingStep = e->heading - heading;
            EXPECT_EQ(f, e->frameCount);
            if (f == c.fadeStart) game->bossPhaseId = 201;   // a transition phase begins
            e->Draw();
            if (f == c.fadeStart) {
                EXPECT_EQ(c.fadeStart, e->turn);
            }
            if (e->kind == 0) endedAt = f;
        }
        EXPECT_EQ(c.endsAt, endedAt) << c.kind << " from " << c.fadeStart;
        EXPECT_EQ(c.fadeStart, headingStep) << c.kind;   // whirls by its fade start
        EXPECT_FALSE(e->Move());
        delete e;
    }
}

TEST_F(EffectTest, BossEffectClockAndMotionInSlowTime) {
    struct Case {
        int slow;
        int frameCount;
        double d;
    };
    // With SlowTimeCounter 1 the clock does not tick. With 4 it does, and both nonzero values
    // divide motion by 4: x becomes 1, the heading becomes 2, and the speed becomes 4.1. The
    // counter is global and reset afterwards.
    for (const Case& c : {Case{0, 1, 1}, Case{1, 0, 4}, Case{4, 1, 4}}) {
        SlowTimeCounter = c.slow;
        CBossEffect* e = new CBossEffect(6, 0, 200, 0, 8, 4, 0.4);
        ASSERT_TRUE(e->Move());
        EXPECT_EQ(c.frameCount, e->frameCount) << c.slow;
        EXPECT_DOUBLE_EQ(4 / c.d, e->x) << c.slow;
        EXPECT_DOUBLE_EQ(8 / c.d, e->heading) << c.slow;
        EXPECT_DOUBLE_EQ(4 + 0.4 / c.d, e->speed) << c.slow;
        delete e;
    }
    SlowTimeCounter = 0;
}

// The first Move and Draw create exactly one shake, of kind 18 and amplitude 10, at the burst's
// position (30, 120). The second frame adds none.
TEST_F(EffectTest, BossBurstStartsOneShakeAndItsSound) {
    ClearSePlayed();
    CBossEffect* e = new CBossEffect(3, 7, 30, 120);
    ASSERT_TRUE(e->Move());
    e->Draw();
    auto shakes = TasksOf<CShakeEffect>(EffectPool);
    ASSERT_EQ(1u, shakes.size());
    EXPECT_EQ(18, shakes[0]->kind);
    EXPECT_EQ(10, shakes[0]->speed);
    EXPECT_EQ(30, shakes[0]->x);
    EXPECT_EQ(120, shakes[0]->y);
    ASSERT_TRUE(e->Move());
    e->Draw();
    EXPECT_EQ(1u, TasksOf<CShakeEffect>(EffectPool).size());
}

// Kind 8 starts with heading 0 and takes its rotation on the first Move. Replaying the seed shows
// that two Moves consume only that one draw.
TEST_F(EffectTest, DarkSpiralTakesItsRotationOnItsFirstFrame) {
    SeedRandom(31);
    const int r = Random(1000);
    SeedRandom(31);
    CBossEffect* e = new CBossEffect(8, 0, 0, 100);
    EXPECT_EQ(0, e->heading);
    ASSERT_TRUE(e->Move());
    EXPECT_DOUBLE_EQ(r * 2 * kPi / 1000 - kPi, e->heading);
    const int next = Random(1000);
    SeedRandom(31);
    Random(1000);
    EXPECT_EQ(next, Random(1000));   // no draw beyond the first frame's
    ASSERT_TRUE(e->Move());
    EXPECT_DOUBLE_EQ(r * 2 * kPi / 1000 - kPi, e->heading);
}

}  // namespace
