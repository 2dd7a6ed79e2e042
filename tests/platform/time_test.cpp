/*
 * Tests the platform clock and the quit request. SetFakeClock points the clock at a caller-owned
 * microsecond counter: GetTimeMicros reads it, GetTimeMs gives it in whole milliseconds, and
 * WaitMs advances it. Passing nullptr returns to the real clock, which must never run backwards. A
 * quit request stays reported by PumpMessages until the platform is shut down and started again,
 * and QuitRequested reads it without clearing it.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/Platform.h"
#include "tests/platform/PlatformFixture.h"

TEST(PlatformTime, FakeClockAdvancesByTheWaitedTime) {
    int64_t now = 5'000'000'123;
    SetFakeClock(&now);
    EXPECT_EQ(5'000'000'123, GetTimeMicros());
    // 5'000'000'123 µs divided by 1000 drops the 123, leaving 5'000'000 ms.
    EXPECT_EQ(5'000'000, GetTimeMs());
    // The waits total 17 + 17 + 16 = 50 ms, so the counter moves forward by 50'000 µs.
    for (int ms : {17, 17, 16}) WaitMs(ms);
    EXPECT_EQ(5'000'050'123, now);
    WaitMs(0);
    WaitMs(-3);
    EXPECT_EQ(5'000'050'123, GetTimeMicros());
    now += 7;
    EXPECT_EQ(5'000'050'130, GetTimeMicros());
    // This restores the real clock so no later test reads through a pointer to this dead local.
    SetFakeClock(nullptr);
}

TEST(PlatformTime, RealClockIsMonotonicAndWaitSleepsLongEnough) {
    SetFakeClock(nullptr);
    const int64_t a = GetTimeMicros();
    WaitMs(5);
    const int64_t b = GetTimeMicros();
    EXPECT_GE(b - a, 5000);
    EXPECT_GE(GetTimeMs(), int(a / 1000));
    int64_t previous = GetTimeMicros();
    for (int i = 0; i < 1000; ++i) {
        const int64_t t = GetTimeMicros();
        EXPECT_GE(t, previous);
        previous = t;
    }
}

class PlatformQuitTest : public PlatformFixture {};

TEST_F(PlatformQuitTest, QuitRequestIsReportedUntilShutdown) {
    Start(Backend::Headless);
    EXPECT_EQ(0, PumpMessages());
    RequestQuit();
    EXPECT_NE(0, PumpMessages());
    // A second pump still reports the request, so pumping does not clear it.
    EXPECT_NE(0, PumpMessages());
    ShutdownPlatform();
    ASSERT_EQ(0, InitPlatform());
    EXPECT_EQ(0, PumpMessages());
}

// The loading scene reads the request after a long load without pumping again.
TEST_F(PlatformQuitTest, QuitRequestCanBeReadWithoutPumpingAndWithdrawn) {
    Start(Backend::Headless);
    EXPECT_FALSE(QuitRequested());
    RequestQuit();
    EXPECT_TRUE(QuitRequested());
    EXPECT_TRUE(QuitRequested()) << "reading does not consume it";
    RequestQuit(false);
    EXPECT_FALSE(QuitRequested());
    EXPECT_EQ(0, PumpMessages());
}
