// The bullet base: kind radii, motion and slow time, field margins, grazing,
// hits and the ship's vulnerability, boss-phase endings, the grenade's burst.
#include <gtest/gtest.h>

#include "bullets/CBullet.h"
#include "core/Assets.h"
#include "effects/Effects.h"
#include "game/scGame.h"
#include "items/CItem.h"
#include "player/CMyShip.h"
#include "run/Pools.h"
#include "support/GameFixture.h"

namespace {

// Each test gets the game's ship at (0, 400), so bullets built near that point hit or graze it,
// and each kind's radius decides which.
class BulletTest : public GameFixture {
protected:
    // Kept apart from game->ship so NoShipNoContact can null the game's pointer and put it back
    // afterwards.
    CMyShip* ship = nullptr;
    void SetUp() override {
        // The base fixture sets up first; the ship's position is written after it, so these
        // coordinates are what every test starts from.
        GameFixture::SetUp();
        ship = game->ship;
        ship->x = 0;
        ship->y = 400;
    }
    // A resting bullet of `kind` at (x, y).
    static CBullet* At(int kind, double x, double y) { return new CBullet(kind, 0, x, y, 0, 0, 0, 0); }
};

// Each pair probes both ends of a kind range, e.g. 10 and 18 give 2.0 while 9 and 19 fall back to
// 4.05; kind 121 alone gives 21 (120 and 122 do not), and out-of-range kinds 1000 and -1 also get
// 4.05.
TEST(BulletKindTable, Radii) {
    struct Case { int kind; double radius; } cases[] = {
        {0, 4.05}, {8, 4.05}, {9, 4.05}, {10, 2.0}, {18, 2.0}, {19, 4.05}, {20, 1.6}, {25, 1.6},
        {26, 4.05}, {30, 1.9}, {34, 1.9}, {35, 4.05}, {40, 1.6}, {45, 1.6}, {50, 1.6}, {56, 1.6},
        {57, 4.05}, {60, 14.0}, {65, 14.0}, {66, 4.05}, {70, 0.7}, {78, 0.7}, {79, 4.05}, {80, 2.5},
        {86, 2.5}, {87, 4.05}, {90, 2.0}, {91, 2.0}, {92, 4.05}, {100, 4.0}, {101, 4.0}, {102, 4.0},
        {103, 2.0}, {104, 2.0}, {105, 2.0}, {106, 4.05}, {110, 3.5}, {114, 3.5}, {115, 4.05},
        {120, 4.05}, {121, 21.0}, {122, 4.05}, {130, 2.0}, {131, 2.0}, {132, 4.05}, {1000, 4.05},
        {-1, 4.05},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(CBullet::KindRadius(c.kind), c.radius) << c.kind;
}

// The eight-argument form takes (kind, variant, x, y, angle, angle step, speed, accel) and
// defaults to fire sound 29 every frame; the nine-argument form takes (kind, fire sound, period,
// ...) with variant 0.
TEST_F(BulletTest, ConstructorFormsSetDefaults) {
    CBullet* a = new CBullet(60, 7, 1, 2, 90, 0.5, 3, 0.1);
    EXPECT_DOUBLE_EQ(a->radius, 14.0);
    EXPECT_EQ(a->variant, 7);
    EXPECT_EQ(a->fireSe, 29);
    EXPECT_EQ(a->fireSePeriod, 1);
    EXPECT_EQ(a->age, 0);
    EXPECT_EQ(a->grazed, 0);

    CBullet* b = new CBullet(121, 0, 4, 1, 2, 90, 0.5, 3, 0.1);
    EXPECT_DOUBLE_EQ(b->radius, 21.0);
    EXPECT_EQ(b->variant, 0);
    EXPECT_EQ(b->fireSe, 0);
    EXPECT_EQ(b->fireSePeriod, 4);
    EXPECT_DOUBLE_EQ(b->speed, 3);
    EXPECT_DOUBLE_EQ(b->accel, 0.1);
}

struct MotionCase {
    const char* name;
    int slowTime;
    double dy;
    int age;
};

// Angle 90 moves straight down, and the step uses the speed before acceleration: normal time gives
// y 100 to 103, not 103.4. Slow time scales the move, turn and acceleration by 0.25, so y gains
// 0.75 and speed becomes 3.1; ageing under slow time happens at counter 8 but not 5.
TEST_F(BulletTest, MotionAndSlowTime) {
    const MotionCase cases[] = {
        {"normal", 0, 3, 1},
        {"slow time, counter 5: no ageing", 5, 0.75, 0},
        {"slow time, counter 8: ages", 8, 0.75, 1},
    };
    for (const MotionCase& c : cases) {
        SCOPED_TRACE(c.name);
        SlowTimeCounter = c.slowTime;
        CBullet* b = new CBullet(0, 0, -100, 100, 90, 2, 3, 0.4);
        EXPECT_TRUE(b->Move());
        EXPECT_NEAR(b->y, 100 + c.dy, 1e-12);
        EXPECT_NEAR(b->x, -100, 1e-12);
        EXPECT_EQ(b->age, c.age);
        // Scale factor applied to the angle step and the acceleration in slow time.
        const double f = c.slowTime ? 0.25 : 1;
        EXPECT_DOUBLE_EQ(b->angle, 90 + 2 * f);
        EXPECT_DOUBLE_EQ(b->speed, 3 + 0.4 * f);
        delete b;
    }
}

// The fire sound plays only on a bullet's first move, only when the stage frame suits the period
// (frame 8 with period 4 sounds, frame 6 does not), and never under slow time.
TEST_F(BulletTest, FireSoundOnFirstMoveOnly) {
    struct Case {
        const char* name;
        int fireSe, period, stageFrame, slowTime, moves;
        bool sounds;
    } cases[] = {
        {"standard", 29, 1, 7, 0, 1, true},
        {"second move is silent", 29, 1, 7, 0, 2, false},
        {"silent bullet", 0, 1, 7, 0, 1, false},
        {"period not met", 29, 4, 6, 0, 1, false},
        {"period met", 29, 4, 8, 0, 1, true},
        {"other sound", 39, 1, 7, 0, 1, true},
        {"slow time ages but stays silent", 29, 1, 7, 4, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlowTimeCounter = c.slowTime;
        game->stageFrame = c.stageFrame;
        CBullet* b = new CBullet(0, c.fireSe, c.period, -100, 100, 0, 0, 0, 0);
        for (int i = 0; i < c.moves; ++i) {
            // Cleared before each move so only the last move's sound is checked; the two-move case
            // therefore tests the second move alone.
            ClearSePlayed();
            b->Move();
        }
        // For fire sound 0 the SeShot3 slot is checked, showing that a silent bullet plays nothing
        // there.
        EXPECT_EQ(SeSlots[c.fireSe == 0 ? SeShot3 : c.fireSe].played, c.sounds);
        delete b;
    }
}

TEST_F(BulletTest, FieldMarginIsRadiusPlusTwenty) {
    // Field spans x from -210 to 210 and y from 0 to 480; with kind 0's radius the margin is
    // 24.05, so x = 234.05 is kept and 235.05 is dropped.
    const double m = 4.05 + 20;
    struct Case { double x, y; bool kept; } cases[] = {
        {210 + m, 100, true}, {211 + m, 100, false}, {-210 - m, 100, true}, {-211 - m, 100, false},
        {0, -m, true}, {0, -m - 1, false}, {100, 480 + m, true}, {100, 481 + m, false},
    };
    for (const Case& c : cases) {
        CBullet* b = At(0, c.x, c.y);
        EXPECT_EQ(b->Move(), c.kept) << c.x << "," << c.y;
        delete b;
    }
}

TEST_F(BulletTest, WideFieldEdgeIsInside) {
    // The wide field spans x ±510 and y -300 to 780 plus the margin passed in; with 5 the edge
    // itself (515, -305, 785) is inside and one unit further is outside.
    CBullet* b = At(0, 0, 0);
    struct Case { double x, y; bool outside; } cases[] = {
        {510 + 5, 0, false}, {516, 0, true}, {-515, 0, false}, {-516, 0, true},
        {0, -305, false}, {0, -306, true}, {0, 785, false}, {0, 786, true},
    };
    for (const Case& c : cases) {
        b->x = c.x;
        b->y = c.y;
        EXPECT_EQ(b->IsOutsideWideField(5), c.outside) << c.x << "," << c.y;
    }
}

TEST_F(BulletTest, GrazeCountsOncePerBullet) {
    // Kind 10 (radius 2): hit below 6 units, graze below 21.
    CBullet* b = At(10, 15, 400);
    b->fireSe = 0;
    ClearSePlayed();
    EXPECT_TRUE(b->Move());
    EXPECT_TRUE(SeSlots[SeGraze].played);
    EXPECT_EQ(b->grazed, 1);
    // One graze is worth 50 points and one graze count.
    EXPECT_EQ(game->score, 50u);
    EXPECT_EQ(game->grazeCount, 1);
    // The grazed flag stays set, so a second pass within range adds neither score nor count.
    b->x = -15;   // passing the ship again
    EXPECT_TRUE(b->Move());
    EXPECT_EQ(game->score, 50u);
    EXPECT_EQ(game->grazeCount, 1);

    At(10, 0, 420)->Move();   // another bullet grazes on its own
    EXPECT_EQ(game->grazeCount, 2);
    At(10, 0, 422)->Move();   // 22 away: no graze (strict)
    EXPECT_EQ(game->grazeCount, 2);
}

// At 3 units, inside the 6-unit hit distance, Move returns false, the ship's armor drops to 0, and
// no graze or score is given.
TEST_F(BulletTest, HitSpendsBulletWithoutGraze) {
    CBullet* b = At(10, 3, 400);
    EXPECT_FALSE(b->Move());
    EXPECT_EQ(ship->armor, 0);
    EXPECT_EQ(b->grazed, 0);
    EXPECT_EQ(game->grazeCount, 0);
    EXPECT_EQ(game->score, 0u);
}

// A state timer of 199 still counts as a hit while 200 and 240 do not, and lives of -1 ends all
// contact; each case resets armor to 1 so a hit shows as 0.
TEST_F(BulletTest, ShipVulnerabilityRule) {
    struct Case { const char* name; int stateTimer, lives; bool hits; } cases[] = {
        {"vulnerable", 0, 3, true},
        {"invincible after respawn (armor absorbs)", 199, 3, true},
        {"gliding in", 200, 3, false},
        {"dying", 240, 3, false},
        {"run lost", 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ship->stateTimer = c.stateTimer;
        ship->lives = c.lives;
        ship->armor = 1;
        CBullet* b = At(0, 0, 400);
        EXPECT_EQ(b->HitTest(ship), c.hits);
        const int grazes = game->grazeCount;
        EXPECT_EQ(b->Move(), !c.hits);
        EXPECT_EQ(ship->armor, c.hits ? 0 : 1);
        // A bullet that passes through still grazes.
        EXPECT_EQ(game->grazeCount, grazes + (c.hits ? 0 : 1));
        // Only the bullets that passed through are deleted here.
        if (!c.hits) delete b;
    }
}

// Bullet-to-bullet contact needs the distance strictly below the radius sum: 8 < 8.1 collides,
// exactly 8.1 does not, and a null target never hits.
TEST_F(BulletTest, OtherMoversUsePlainCircles) {
    CBullet* a = At(0, 0, 100);
    CBullet* b = At(0, 8, 100);      // 8 < 4.05 + 4.05
    CBullet* c = At(0, 8.1, 100);    // touching circles do not collide
    EXPECT_TRUE(a->HitTest(b));
    EXPECT_FALSE(a->HitTest(c));
    EXPECT_FALSE(a->HitTest(nullptr));
    // With b's radius at 0 the sum shrinks to 4.05, below the 8-unit gap.
    b->radius = 0;
    EXPECT_FALSE(a->HitTest(b));
}

// The piercing check keeps the bullet (true) yet takes armor on every call, 1 to 0 to -1, while
// the plain check on the same contact spends it (false).
TEST_F(BulletTest, PiercingContactKeepsBullet) {
    CBullet* b = At(0, 0, 400);
    EXPECT_TRUE(b->CheckShipContactPiercing());
    EXPECT_EQ(ship->armor, 0);
    EXPECT_TRUE(b->CheckShipContactPiercing());
    EXPECT_EQ(ship->armor, -1);
    EXPECT_FALSE(b->CheckShipContact());
}

TEST_F(BulletTest, NoShipNoContact) {
    // With no ship the bullet is kept and reports no hit; the pointer is restored before the test
    // ends.
    CBullet* b = At(0, 0, 400);
    game->ship = nullptr;
    EXPECT_TRUE(b->CheckShipContact());
    EXPECT_FALSE(b->HitsShip());
    game->ship = ship;
}

// With true as the first argument the bullet stays and nothing spawns; with false it is dropped
// and leaves a 10-point CScoreItem at its own position.
TEST_F(BulletTest, EndedPhaseTurnsBulletIntoTenPointItem) {
    CBullet* b = At(0, 50, 60);
    EXPECT_TRUE(b->PhaseEnding(true, false));
    EXPECT_EQ(ItemPool->Count(), 0);
    EXPECT_FALSE(b->PhaseEnding(false, false));
    ASSERT_EQ(ItemPool->Count(), 1);
    auto* item = dynamic_cast<CScoreItem*>(ItemPool->First());
    ASSERT_NE(item, nullptr);
    EXPECT_FLOAT_EQ(item->value, 10);
    EXPECT_DOUBLE_EQ(item->x, 50);
    EXPECT_DOUBLE_EQ(item->y, 60);

    // Fills the item pool until allocation yields null, so the next ending has no room for an
    // item.
    while (new CScoreItem(0, 0, 1)) {}
    EXPECT_FALSE(b->PhaseEnding(false, false));   // full item pool: simply removed
}

TEST_F(BulletTest, PhaseEndingUsesChosenField) {
    // x = 300 lies outside the normal field (210 + 24.05) but inside the wide one, so the second
    // argument picks the field that decides.
    CBullet* b = At(0, 300, 100);
    EXPECT_FALSE(b->PhaseEnding(true, false));
    EXPECT_TRUE(b->PhaseEnding(true, true));
}

TEST_F(BulletTest, GrenadeLeavesOneBurstPerDrawAtAge59) {
    // Kind 120 at age 58 spawns nothing; from age 59 every Draw adds another CGrenadeEffect, even
    // repeated at the same age.
    CBullet* g = At(120, 0, 100);
    g->age = 58;
    g->Draw();
    EXPECT_EQ(EffectPool->Count(), 0);
    g->age = 59;
    g->Draw();
    EXPECT_EQ(EffectPool->Count(), 1);
    EXPECT_NE(dynamic_cast<CGrenadeEffect*>(static_cast<CEffect*>(EffectPool->First())), nullptr);
    g->Draw();
    EXPECT_EQ(EffectPool->Count(), 2);
}

TEST_F(BulletTest, HiddenMineStillKills) {
    // Phase 208 with kind 20 (radius 1.6) one unit from the ship: drawing hides the bullet but
    // Move still hits and takes the armor.
    game->bossPhaseId = 208;
    CBullet* b = At(20, 0, 401);
    b->Draw();   // invisible, but drawing changes nothing about its contact
    EXPECT_FALSE(b->Move());
    EXPECT_EQ(ship->armor, 0);
}

}  // namespace
