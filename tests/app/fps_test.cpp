#include <gtest/gtest.h>

#include "core/Scene.h"
#include "platform/Platform.h"
#include "platform/TestHooks.h"

namespace {
struct FpsClock : ::testing::Test {
    int64_t now = 0;
    void SetUp() override { SetFakeClock(&now); }
    void TearDown() override {
        SetFakeWakeLateness(0);
        SetFakeClock(nullptr);
    }
};
}  // namespace

TEST_F(FpsClock, CycleOf17_17_16MillisecondsMakesSixtyFramesPerSecond) {
    FPS f;
    now = 1'000'000;
    f.last = now;
    for (int frame = 0; frame < 60; ++frame) {
        now += 2'000;   // two milliseconds of work per frame
        f.Wait();
    }
    EXPECT_EQ(1'000'000 + 1'000'000, now);
}

// A busy machine wakes a sleeper late. The lateness comes off the next
// sleep, so sixty frames still take a second (give or take the last wake and
// the carried remainder); uncaught, 300 us a wake would cost 18 ms a second.
TEST_F(FpsClock, LateWakesAreTakenOffTheNextSleep) {
    for (int64_t late : {300, 900, 2'500}) {
        SetFakeWakeLateness(late);
        FPS f;
        now = 1'000'000;
        f.last = now;
        for (int frame = 0; frame < 60; ++frame) {
            now += 2'000;
            f.Wait();
        }
        EXPECT_NEAR(1'000'000 + 1'000'000, now, late + 1'000) << late;
    }
}

TEST_F(FpsClock, SubMillisecondRemainderIsCarried) {
    FPS f;
    now = 500'000;
    f.last = now;
    now += 1'500;            // 17000 - 1500 = 15500 us left
    f.Wait();                // phase 1: waits 15 ms, carries 500
    EXPECT_EQ(500, f.carry);
    EXPECT_EQ(500'000 + 16'500, now);
    now += 1'000;            // 17000 - 1000 + 500 carried
    f.Wait();                // 16500 us: waits 16 ms, the 500 stays carried
    EXPECT_EQ(500, f.carry);
    EXPECT_EQ(500'000 + 16'500 + 17'000, now);
}

TEST_F(FpsClock, OverrunsAndTinyRemaindersWaitNothing) {
    struct Case { int64_t work; int64_t carryIn; int64_t waited; int64_t carryOut; };
    const Case cases[] = {
        {20'000, 0, 0, 0},     // overrun: not caught up
        {16'500, 0, 0, 0},     // 500 us left: below a millisecond
        {16'001, 300, 1'000, 299},   // 999 + 300 -> waits 1 ms
        {16'000, 0, 1'000, 0},
    };
    for (const Case& c : cases) {
        FPS f;
        f.phase = 0;   // next frame is 17 ms
        now = 100'000;
        f.last = now;
        f.carry = c.carryIn;
        now += c.work;
        int64_t before = now;
        f.Wait();
        EXPECT_EQ(c.waited, now - before) << c.work;
        EXPECT_EQ(c.carryOut, f.carry) << c.work;
        EXPECT_EQ(now, f.last);
    }
}

TEST_F(FpsClock, TheFirstFrameOfASceneNeverSleeps) {
    FPS f;   // last = 0
    now = 5'000'000'000;
    f.Wait();
    EXPECT_EQ(5'000'000'000, now);
}
