#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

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

// Seeding waits for the first read, so a script of seeds, draws and state
// hashes must give what an eagerly seeded reference gives at every step:
// a later seed replaces an unread one, a repeated seed restarts, and a hash
// neither draws nor loses a seed.
TEST(PlatformRandom, SeedsTakeEffectAsIfAppliedAtOnce) {
    struct Step {
        char op;   // 's' seed, 'd' draw, 'h' state hash
        uint32_t seed;
    };
    struct Script {
        const char* name;
        std::vector<Step> steps;
    };
    const std::vector<Script> scripts = {
        {"the last of several unread seeds wins", {{'s', 1}, {'s', 2}, {'s', 3}, {'d', 0}, {'d', 0}}},
        {"the same seed again restarts the sequence", {{'s', 7}, {'d', 0}, {'d', 0}, {'s', 7}, {'d', 0}}},
        {"a seed equal to an unread one", {{'s', 7}, {'d', 0}, {'s', 8}, {'s', 7}, {'d', 0}}},
        {"a hash between seed and draw", {{'s', 5}, {'h', 0}, {'d', 0}, {'h', 0}, {'s', 6}, {'h', 0}, {'h', 0}}},
        {"seeds on frames without draws", {{'s', 11}, {'s', 12}, {'d', 0}, {'s', 13}, {'s', 14}, {'s', 15}, {'d', 0}}},
    };
    const auto hashOf = [](std::mt19937 copy) {
        uint64_t h = 14695981039346656037ull;
        for (int i = 0; i < 624; ++i) {
            h ^= copy();
            h *= 1099511628211ull;
        }
        return h;
    };
    for (const Script& s : scripts) {
        SCOPED_TRACE(s.name);
        SeedRandom(99u);
        std::mt19937 reference(99u);
        for (size_t i = 0; i < s.steps.size(); ++i) {
            SCOPED_TRACE(i);
            const Step& step = s.steps[i];
            if (step.op == 's') {
                SeedRandom(step.seed);
                reference.seed(step.seed);
            } else if (step.op == 'd') {
                EXPECT_EQ(uint32_t(reference()), RandomNext32());
            } else {
                EXPECT_EQ(hashOf(reference), RandomStateHash());
            }
        }
    }
}
