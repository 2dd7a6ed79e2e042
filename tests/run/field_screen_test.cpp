// Where playfield points draw, with and without a run: 230 pixels in from
// the left, moved by the shake, truncated toward zero.
#include <gtest/gtest.h>

#include "run/FieldScreen.h"
#include "run/GameState.h"

namespace {

struct FieldScreenCase {
    double x, y;
    float shakeX, shakeY;
    int screenX, screenY;
};

class FieldScreen : public ::testing::TestWithParam<FieldScreenCase> {
protected:
    GameState run;   // a run record alone: no scene is needed to draw
    void SetUp() override { CurrentGame = &run; }
    void TearDown() override { CurrentGame = nullptr; }
};

TEST_P(FieldScreen, ShiftsByTheFieldEdgeAndTheShakeThenTruncates) {
    const FieldScreenCase& c = GetParam();
    run.shakeX = c.shakeX;
    run.shakeY = c.shakeY;
    EXPECT_EQ(c.screenX, FieldScreenX(c.x));
    EXPECT_EQ(c.screenY, FieldScreenY(c.y));
    // The real point is the same sum before truncation.
    EXPECT_EQ(c.x + 230 + c.shakeX, FieldScreenXReal(c.x));
    EXPECT_EQ(c.y + c.shakeY, FieldScreenYReal(c.y));
}

INSTANTIATE_TEST_SUITE_P(Points, FieldScreen,
                         ::testing::Values(FieldScreenCase{-210, 0, 0, 0, 20, 0},       // the field's left edge
                                           FieldScreenCase{210, 480, 0, 0, 440, 480},   // its right edge
                                           FieldScreenCase{0.9, 10.9, 0.5f, 0.5f, 231, 11},
                                           FieldScreenCase{0, -0.5, 0, 0, 230, 0},      // toward zero, not down
                                           FieldScreenCase{-230.5, 3, 0, -4, 0, -1},
                                           FieldScreenCase{5, 5, -3.25f, 2.75f, 231, 7}));

TEST(FieldScreenWithoutARun, DrawsUnshaken) {
    CurrentGame = nullptr;
    EXPECT_EQ(230, FieldScreenX(0));
    EXPECT_EQ(-7, FieldScreenY(-7.9));
    EXPECT_EQ(229.5, FieldScreenXReal(-0.5));
}

}  // namespace
