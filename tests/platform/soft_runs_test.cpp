// Soft runs: the screen box of a turned, magnified picture, and which runs of
// such draws are worth mixing at half the resolution, over which rectangle.
#include "platform/SoftRuns.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct BoxCase {
    const char* name;
    float x, y, px, py, w, h;
    double angle;
    ScreenBox want;
};

TEST(SoftRunsTest, TurnedBoxHoldsThePictureTurnedAboutItsPoint) {
    const BoxCase cases[] = {
        {"unturned, centred", 100, 50, 64, 32, 128, 64, 0, {36, 18, 164, 82}},
        {"quarter turn of a wide picture stands it up", 100, 50, 64, 32, 128, 64, kPi / 2, {68, -14, 132, 114}},
        {"eighth turn of a square grows the box by the root of two", 0, 0, 50, 50, 100, 100, kPi / 4,
         {-70.7107f, -70.7107f, 70.7107f, 70.7107f}},
        // Turned about its top left corner, a quarter turn clockwise on the
        // screen (y down) swings the picture to the left of the point.
        {"quarter turn about a corner", 200, 100, 0, 0, 40, 20, kPi / 2, {180, 100, 200, 140}},
        {"half turn about a corner", 200, 100, 0, 0, 40, 20, kPi, {160, 80, 200, 100}},
    };
    for (const BoxCase& c : cases) {
        const ScreenBox b = TurnedBox(c.x, c.y, c.px, c.py, c.w, c.h, c.angle);
        EXPECT_NEAR(c.want.x0, b.x0, 1e-3) << c.name;
        EXPECT_NEAR(c.want.y0, b.y0, 1e-3) << c.name;
        EXPECT_NEAR(c.want.x1, b.x1, 1e-3) << c.name;
        EXPECT_NEAR(c.want.y1, b.y1, 1e-3) << c.name;
    }
}

SoftDraw Soft(float x0, float y0, float x1, float y1) { return {true, {x0, y0, x1, y1}}; }
const SoftDraw kSharp{false, {}};

struct RunCase {
    const char* name;
    std::vector<SoftDraw> draws;
    size_t begin;
    SoftRun want;
};

TEST(SoftRunsTest, OverlappingRunsAreGatheredOverAnEvenRectangleWithAMargin) {
    const RunCase cases[] = {
        // One picture alone fills its own rectangle once: mixing it apart
        // would cost more than drawing it; twice over, with the margin, not
        // quite; three times, it is worth it.
        {"a single glow", {Soft(100, 100, 200, 200)}, 0, {1, false, 98, 98, 104, 104}},
        {"the same glow added twice", {Soft(100, 100, 200, 200), Soft(100, 100, 200, 200)}, 0,
         {2, false, 98, 98, 104, 104}},
        {"the same glow added three times",
         {Soft(100, 100, 200, 200), Soft(100, 100, 200, 200), Soft(100, 100, 200, 200)}, 0,
         {3, true, 98, 98, 104, 104}},
        // Odd, fractional edges: grown by the margin, then out to even pixels.
        {"fractional edges",
         {Soft(11.5f, 21.2f, 60.3f, 70.9f), Soft(11.5f, 21.2f, 60.3f, 70.9f), Soft(11.5f, 21.2f, 60.3f, 70.9f)}, 0,
         {3, true, 8, 18, 56, 56}},
        {"two glows far apart fill little of their common rectangle",
         {Soft(0, 0, 50, 50), Soft(300, 300, 350, 350)}, 0, {2, false, 0, 0, 352, 352}},
        // A sharp draw ends the run: its place in the order is kept.
        {"a sharp draw ends the run",
         {Soft(100, 100, 200, 200), Soft(100, 100, 200, 200), Soft(100, 100, 200, 200), kSharp,
          Soft(100, 100, 200, 200)},
         0, {3, true, 98, 98, 104, 104}},
        {"a run starting after a sharp draw",
         {kSharp, Soft(10, 10, 30, 30), Soft(10, 10, 30, 30), Soft(10, 10, 30, 30)}, 1, {4, true, 8, 8, 24, 24}},
        // Beyond the screen nothing is filled; the rectangle stays inside it.
        {"clipped at the screen's corner",
         {Soft(600, 440, 700, 540), Soft(600, 440, 700, 540), Soft(600, 440, 700, 540), Soft(-500, -500, -400, -400)},
         0, {4, true, 598, 438, 42, 42}},
        {"wholly off the screen", {Soft(-500, -500, -400, -400), Soft(-500, -500, -400, -400)}, 0,
         {2, false, 0, 0, 0, 0}},
    };
    for (const RunCase& c : cases) {
        const SoftRun r = FindSoftRun(c.draws.data(), c.draws.size(), c.begin, 640, 480);
        EXPECT_EQ(c.want.end, r.end) << c.name;
        EXPECT_EQ(c.want.gather, r.gather) << c.name;
        if (r.w > 0) {
            EXPECT_EQ(c.want.x, r.x) << c.name;
            EXPECT_EQ(c.want.y, r.y) << c.name;
            EXPECT_EQ(c.want.w, r.w) << c.name;
            EXPECT_EQ(c.want.h, r.h) << c.name;
            EXPECT_EQ(0, r.x % 2) << c.name;
            EXPECT_EQ(0, r.y % 2) << c.name;
        } else {
            EXPECT_FALSE(r.gather) << c.name;
        }
    }
}

}  // namespace
