/*
 * Covers the front-end screen helpers with fixed cases: the fade-in blend, the zoom curve, the
 * cursor that glides between rests 100 apart, the glyph cells of the digit font, and the
 * per-button press test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Input.h"
#include "core/ScreenHelpers.h"
#include "platform/Platform.h"
#include "support/GameFixture.h"

// Before or at start, the element is hidden and the blend is left alone. After that the alpha is
// the truncation of 255 times k times the elapsed fraction, capped at fraction 1. For example, t
// 105 in 80..130 with k 0.5 gives 0.5 × 0.5 × 255 = 63.75, so 63. Only when the fraction is 1 and
// k is 1 does it switch to BlendNone.
TEST(FadeIn, BlendOverTheWindowAndAfterIt) {
    struct Case {
        int t, start, end;
        double k;
        bool shown;
        int mode, param;
    };
    const Case cases[] = {
        {0, 0, 50, 1, false, 0, 0},            // t == start: not yet
        {-3, 0, 50, 1, false, 0, 0},
        {1, 0, 50, 1, true, BlendAlpha, 5},    // 255 / 50 = 5.1
        {25, 0, 50, 1, true, BlendAlpha, 127},
        {49, 0, 50, 1, true, BlendAlpha, 249},
        {50, 0, 50, 1, true, BlendNone, 255},  // k exactly 1: opaque
        {9999, 0, 50, 1, true, BlendNone, 255},
        {105, 80, 130, 1, true, BlendAlpha, 127},
        {105, 80, 130, 0.5, true, BlendAlpha, 63},
        {130, 80, 130, 0.5, true, BlendAlpha, 127},   // k < 1 stays translucent
        {131, 80, 130, 220.0 / 255, true, BlendAlpha, 220},
        // End-of-run screens fade out by k after their timer jumps far ahead.
        {200000015, 0, 50, 0.5, true, BlendAlpha, 127},
    };
    for (const Case& c : cases) {
        // Starting both fields at -1 makes any write by a hidden element visible.
        FadeBlend b{-1, -1};
        EXPECT_EQ(c.shown, FadeInBlend(c.t, c.start, c.end, c.k, b)) << c.t;
        if (!c.shown) {
            EXPECT_EQ(-1, b.mode) << "a hidden element leaves the blend alone, t " << c.t;
            continue;
        }
        EXPECT_EQ(c.mode, b.mode) << c.t << " k " << c.k;
        EXPECT_EQ(c.param, b.param) << c.t << " k " << c.k;
    }
}

TEST(ZoomIn, FromAboutThreeAndAHalfDownToOne) {
    EXPECT_EQ(0.0f, ZoomIn(50, 50, 100));
    EXPECT_EQ(0.0f, ZoomIn(10, 50, 100));
    EXPECT_EQ(1.0f, ZoomIn(100, 50, 100));
    EXPECT_EQ(1.0f, ZoomIn(400, 50, 100));
    // (1.2 * 50 / (1 + 10))^0.7 one frame in; 6^0.7 (3.505) is the limit at the start.
    EXPECT_NEAR(3.2797, ZoomIn(51, 50, 100), 1e-3);
    EXPECT_NEAR(3.4929, ZoomIn(1, 0, 1000), 1e-3);
    // (1.2 * 40 / (39 + 8))^0.7 on the last frame before the end: just above 1.
    EXPECT_NEAR(1.0149, ZoomIn(129, 90, 130), 1e-3);
    // The curve must fall strictly on every frame of the window and stay above 1 until the end.
    float previous = 10.0f;
    for (int t = 91; t < 130; ++t) {
        const float z = ZoomIn(t, 90, 130);
        EXPECT_LT(z, previous) << t;
        EXPECT_GT(z, 1.0f) << t;
        previous = z;
    }
}

namespace {
// Frames StepCursor needs to bring a started cursor to rest, and the values
// it passes through.
std::vector<int> Glide(int c) {
    // The guard ends the loop after 100 steps if the cursor never rests. The path holds each value
    // after a step, so its last entry is the rest reached.
    std::vector<int> path;
    for (int guard = 0; guard < 100 && !CursorAtRest(c); ++guard) {
        StepCursor(c);
        path.push_back(c);
    }
    return path;
}
}  // namespace

// Rests lie on multiples of 100, including negative ones. Each glide takes 25 steps, moving 4 per
// frame and then snapping on the last step. Values in flight are even when moving down and odd
// when moving up. The `(x % 2 + 2) % 2` form keeps negative values from giving a parity of -1.
TEST(StepCursor, EveryStepTakesTwentyFiveFrames) {
    struct Case {
        int from;
        bool down;
        int rest;
    };
    const Case cases[] = {
        {0, true, 100}, {100, false, 0}, {300, true, 400}, {400, false, 300},
        {0, false, -100}, {-100, true, 0},   // the rows left of 0
    };
    for (const Case& c : cases) {
        int cursor = c.from;
        if (c.down) StartCursorDown(cursor);
        else StartCursorUp(cursor);
        const std::vector<int> path = Glide(cursor);
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(25u, path.size()) << c.from << (c.down ? " down" : " up");
        EXPECT_EQ(c.rest, path.back()) << c.from;
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            EXPECT_FALSE(CursorAtRest(path[i])) << "rests early at " << path[i];
            EXPECT_EQ(c.down ? 0 : 1, (path[i] % 2 + 2) % 2) << "the parity keeps the direction, " << path[i];
        }
        for (size_t i = 0; i + 2 < path.size(); ++i)
            EXPECT_EQ(c.down ? 4 : -4, path[i + 1] - path[i]) << "4 a frame until the snap, at " << path[i];
    }
}

TEST(StepCursor, SnapRules) {
    struct Case {
        int before, after;
    };
    // Remainders are taken from the rest below, even for negative values. For example, -97 lies 3
    // above -100, and 3 is odd and below 5, so it snaps down to -100.
    const Case cases[] = {
        {98, 100},    // even, r >= 96: up to the next rest
        {96, 100},
        {94, 98},
        {-102, -100},
        {3, 0},       // odd, r < 5: down to the rest below
        {1, 0},
        {5, 1},       // r = 5 still steps
        {-97, -100},
        {-197, -200},
        {0, 0},       // at rest nothing moves
        {200, 200},
        {-100, -100},
    };
    for (const Case& c : cases) {
        int cursor = c.before;
        StepCursor(cursor);
        EXPECT_EQ(c.after, cursor) << c.before;
    }
}

TEST(CursorPosition, RestBelowAndFraction) {
    struct Case {
        int c, lower;
        double fraction;
    };
    // For negative values the lower rest is the one below as well. For example, -1 gives -100 with
    // fraction 0.99.
    const Case cases[] = {{0, 0, 0}, {150, 100, 0.5}, {398, 300, 0.98}, {-1, -100, 0.99}, {-198, -200, 0.02}};
    for (const Case& c : cases) {
        const CursorSpan s = CursorPosition(c.c);
        EXPECT_EQ(c.lower, s.lower) << c.c;
        EXPECT_DOUBLE_EQ(c.fraction, s.fraction) << c.c;
    }
}

TEST(DrawGlyphText, CharacterCells) {
    struct Case {
        char ch;
        int cell;
    };
    // Digits 1 to 9 take cells 0 to 8, 0 takes cell 9, the six marks take cells 10 to 15, and
    // every other character, the null one included, gives -1.
    const Case cases[] = {
        {'1', 0}, {'5', 4}, {'9', 8}, {'0', 9}, {'(', 10}, {')', 11}, {'/', 12}, {'?', 13}, {'.', 14},
        {':', 15}, {' ', -1}, {'-', -1}, {'A', -1}, {'\0', -1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.cell, GlyphCell(c.ch)) << "'" << c.ch << "'";
}

TEST(AnyPressed, EachButtonIsTestedOnItsOwn) {
    InitHeadlessPlatform();
    ResetRunGlobals();
    HoldButtons(BtnShot);
    // The second call holds shot again and adds bomb, so only bomb counts as new in this frame.
    HoldButtons(BtnShot | BtnBomb);   // shot still held, bomb new
    EXPECT_TRUE(AnyPressed(BtnShot | BtnBomb));
    EXPECT_FALSE(Pressed(BtnShot | BtnBomb)) << "the plain mask test misses the new bomb press";
    EXPECT_FALSE(AnyPressed(BtnShot | BtnSpace));
    // Holding the same buttons again makes nothing new, so neither button counts as pressed.
    HoldButtons(BtnShot | BtnBomb);
    EXPECT_FALSE(AnyPressed(BtnShot | BtnBomb));
    ResetRunGlobals();
}
