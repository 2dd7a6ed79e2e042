// Player shots: speed, slow time, and their life at the field edges.
#include <gtest/gtest.h>

#include "game/scGame.h"
#include "player/CShot.h"
#include "run/Pools.h"
#include "support/GameFixture.h"

namespace {

using ShotTest = GameFixture;

struct EdgeCase {
    const char* name;
    double x, y, heading;
    int framesKept;   // Move returns true this many times, then false
};

TEST_F(ShotTest, LifeAtFieldEdges) {
    // Shots move 15 per frame. Each case is kept at 15 and 30 beyond its edge and gone at 45.
    const EdgeCase cases[] = {
        {"top: -5, -20 kept, -35 gone", 0, 10, -90, 2},
        {"right: 215, 230 kept, 245 gone", 200, 200, 0, 2},
        {"left", -200, 200, 180, 2},
        {"bottom: 485, 500 kept", 0, 470, 90, 2},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        CShot* shot = new CShot(c.x, c.y, c.heading);
        ASSERT_NE(shot, nullptr);
        for (int i = 0; i < c.framesKept; ++i) EXPECT_TRUE(shot->Move()) << i;
        EXPECT_FALSE(shot->Move());
        // Move returning false does not remove the shot, so the test deletes it itself.
        delete shot;
    }
}

TEST_F(ShotTest, TopEdgePositions) {
    CShot* shot = new CShot(0, 10, -90);
    shot->Move();
    EXPECT_NEAR(shot->y, -5, 1e-9);
    shot->Move();
    EXPECT_NEAR(shot->y, -20, 1e-9);
    EXPECT_NEAR(shot->x, 0, 1e-9);
}

TEST_F(ShotTest, FifteenUnitsPerFrameAndQuarterInSlowTime) {
    CShot* shot = new CShot(0, 240, 90);
    EXPECT_EQ(shot->damage, 1);
    EXPECT_DOUBLE_EQ(shot->radius, 10);
    shot->Move();
    EXPECT_NEAR(shot->y, 255, 1e-9);
    SlowTimeCounter = 3;
    shot->Move();
    // Slow time moves a quarter of 15, so 255 + 3.75 = 258.75.
    EXPECT_NEAR(shot->y, 258.75, 1e-9);
}

TEST_F(ShotTest, FullPoolGivesNoShot) {
    int made = 0;
    while (new CShot(0, 200, -90)) ++made;
    EXPECT_EQ(made, 100);
    // Once the pool holds 100 shots, new returns nullptr instead of a shot.
    EXPECT_EQ(new CShot(0, 200, -90), nullptr);
}

}  // namespace
