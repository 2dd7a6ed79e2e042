// The staff roll after a cleared run: how it rolls, how each key ends it,
// and that it always leads to the title.
#include <gtest/gtest.h>

#include <memory>

#include "SceneDriver.h"
#include "app/SceneLoop.h"
#include "front/scStaffRoll.h"

namespace {

using StaffRoll = FrontSceneTest;

TEST(StaffRollLayout, LinesRiseInOrderAndTheLastComesToRest) {
    const int32_t rest = StaffRollRestFrame();
    ASSERT_GT(rest, 0);
    EXPECT_LT(rest, 60 * 60) << "a short roll";
    for (int i = 0; i < StaffLineCount; ++i) {
        EXPECT_EQ(StaffLineY(i, 0), 480 + i * kStaffLineStep) << "line " << i << " waits below the screen";
        for (int32_t f = 1; f <= rest + 100; f += 37) {
            EXPECT_LE(StaffLineY(i, f), StaffLineY(i, f - 1)) << "line " << i << " went down at frame " << f;
            if (i > 0) {
                EXPECT_EQ(StaffLineY(i, f) - StaffLineY(i - 1, f), kStaffLineStep);
            }
        }
        EXPECT_EQ(StaffLineY(i, rest), StaffLineY(i, rest + 500)) << "the roll stops once the last line rests";
    }
    const int last = StaffLineY(StaffLineCount - 1, rest);
    EXPECT_GT(last, 120);
    EXPECT_LT(last, 360) << "the closing words rest near the middle";
    EXPECT_GT(StaffLineY(StaffLineCount - 1, rest - 1), last) << "and only come to rest at that frame";
}

TEST_F(StaffRoll, EveryWayOutLeadsToTheTitle) {
    const int32_t rest = StaffRollRestFrame();
    struct Case {
        const char* what;
        int pressAt, buttons;   // a press at that frame (0: none)
        int32_t closesAt;       // the frame the closing fade starts
    };
    const Case cases[] = {
        {"left alone", 0, 0, rest + kStaffRestFrames},
        {"X goes back at once", 10, BtnBomb, 10},
        {"Esc goes back at once", 25, BtnEsc, 25},
        {"fire while rolling skips to the closing words", 10, BtnShot, rest + kStaffRestFrames - 10},
        {"fire on the closing words ends it", rest + 5, BtnShot, rest + 5},
    };
    for (const Case& c : cases) {
        NextScene = SceneStaffRoll;
        std::unique_ptr<Scene> scene(CreateScene(SceneStaffRoll));
        auto* roll = dynamic_cast<scStaffRoll*>(scene.get());
        ASSERT_NE(roll, nullptr);
        int frame = 0;
        while (roll->closing < 0 && frame < rest + kStaffRestFrames + 10) {
            ++frame;
            Frame(*roll, frame == c.pressAt ? c.buttons : 0);
            if (frame == c.pressAt && c.buttons == BtnShot && c.pressAt < rest) {
                EXPECT_EQ(roll->frames, rest) << c.what << ": the closing words at once";
            }
        }
        // The fire skip leaves the rest of the wait, counted from the jump.
        const int32_t expected = c.buttons == BtnShot && c.pressAt < rest ? c.pressAt + kStaffRestFrames : c.closesAt;
        EXPECT_EQ(frame, expected) << c.what;
        EXPECT_FALSE(roll->Finished) << c.what << ": the fade comes first";
        const int fade = RunToEnd(*roll, 100);
        EXPECT_EQ(fade, kStaffCloseFrames) << c.what;
        EXPECT_TRUE(roll->Finished) << c.what;
        EXPECT_EQ(NextScene, SceneTitle) << c.what;
    }
}

TEST_F(StaffRoll, HeldKeysFromTheClearScreenDoNotSkipIt) {
    // Fire held through the last menu must not count as a press here: the
    // key goes down under the scene before.
    std::unique_ptr<Scene> before(CreateScene(SceneStaffRoll));
    Frame(*before, BtnShot);
    std::unique_ptr<Scene> scene(CreateScene(SceneStaffRoll));
    auto* roll = dynamic_cast<scStaffRoll*>(scene.get());
    ASSERT_NE(roll, nullptr);
    for (int i = 0; i < 50; ++i) Frame(*roll, BtnShot);
    EXPECT_EQ(roll->closing, -1);
    EXPECT_LT(roll->frames, StaffRollRestFrame()) << "a held key is no press";
}

}  // namespace
