#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <random>

#include "platform/Platform.h"
#include "platform/TestHooks.h"

// Known outputs of the 1998 reference MT19937 (init_genrand(5489)).
TEST(PlatformRandom, MatchesTheReferenceGenerator) {
    SeedRandom(5489u);
    EXPECT_EQ(3499211612u, RandomNext32());
    EXPECT_EQ(581869302u, RandomNext32());
    EXPECT_EQ(3890346734u, RandomNext32());
    for (int i = 4; i < 10000; ++i) RandomNext32();
    EXPECT_EQ(4123659995u, RandomNext32());
}

TEST(PlatformRandom, OneSeedGivesOneSequence) {
    SeedRandom(20240601u);
    uint32_t first[64];
    for (uint32_t& v : first) v = RandomNext32();
    Random(10);
    SeedRandom(20240601u);
    for (uint32_t v : first) EXPECT_EQ(v, RandomNext32());
}

// A generator never seeded behaves as if seeded with 4357. Checked in a fresh
// process, since other tests seed the shared generator.
TEST(PlatformRandomDeathTest, UnseededGeneratorStartsFromSeed4357) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::mt19937 reference(4357u);
    const uint32_t a = reference(), b = reference();
    EXPECT_EXIT(
        {
            const bool same = RandomNext32() == a && RandomNext32() == b;
            std::exit(same ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Random(n) takes the high 32 bits of the next output times n + 1.
TEST(PlatformRandom, RangeIsHighBitsOfOutputTimesNPlusOne) {
    const int cases[] = {0, 1, 2, 99, 359, 65535, 1 << 30, INT_MAX};
    for (int n : cases) {
        SeedRandom(777u);
        uint32_t raw[200];
        for (uint32_t& v : raw) v = RandomNext32();
        SeedRandom(777u);
        for (uint32_t v : raw) {
            const int r = Random(n);
            EXPECT_EQ(int((uint64_t(v) * (uint64_t(n) + 1)) >> 32), r) << "n=" << n;
            EXPECT_GE(r, 0);
            EXPECT_LE(r, n);
        }
    }
}

TEST(PlatformRandom, EdgeRangesAndTheirDraws) {
    SeedRandom(1u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(0, Random(0));
    for (int i = 0; i < 100; ++i) EXPECT_EQ(0, Random(-1));
    // Every call draws exactly one output, whatever n.
    SeedRandom(9u);
    Random(0);
    Random(INT_MAX);
    const uint32_t third = RandomNext32();
    SeedRandom(9u);
    RandomNext32();
    RandomNext32();
    EXPECT_EQ(third, RandomNext32());
    // The largest output reaches n, the smallest 0.
    int highest = 0, lowest = 1;
    SeedRandom(3u);
    for (int i = 0; i < 2000; ++i) {
        const int r = Random(1);
        highest = std::max(highest, r);
        lowest = std::min(lowest, r);
    }
    EXPECT_EQ(1, highest);
    EXPECT_EQ(0, lowest);
}
