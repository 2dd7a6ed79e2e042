// The shared generator: MT19937 exactly as the 1998 reference code
// (std::mt19937 seeds with the reference init_genrand), 4357 when never seeded.
#include <cstdint>
#include <random>

#include "platform/Platform.h"
#include "platform/TestHooks.h"

namespace {

// A replay seeds the generator every frame, and most frames draw nothing:
// seeding (and the first draw's regeneration of the whole state) waits until
// something reads the generator. A seed replaced before that is never seen.
bool g_seedPending = false;
uint32_t g_pendingSeed = 0;

std::mt19937& Generator() {
    static std::mt19937 generator(4357u);
    if (g_seedPending) {
        g_seedPending = false;
        generator.seed(g_pendingSeed);
    }
    return generator;
}

}  // namespace

void SeedRandom(uint32_t seed) {
    g_pendingSeed = seed;
    g_seedPending = true;
}

uint32_t RandomNext32() { return uint32_t(Generator()()); }

// The high 32 bits of output * (n + 1): 0..n. Done in signed 64 bits, so
// n = INT_MAX cannot overflow and a negative n stays between n + 1 and 0
// instead of wrapping.
int Random(int n) {
    const int64_t range = int64_t(n) + 1;
    return int((int64_t(RandomNext32()) * range) >> 32);
}

// The next 624 outputs determine the whole MT19937 state (tempering is
// invertible), so hashing them from a copy identifies the state without
// drawing anything from the shared generator.
uint64_t RandomStateHash() {
    std::mt19937 copy = Generator();
    uint64_t h = 14695981039346656037ull;
    for (int i = 0; i < 624; ++i) {
        h ^= copy();
        h *= 1099511628211ull;
    }
    return h;
}
