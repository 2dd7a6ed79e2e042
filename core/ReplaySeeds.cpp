#include "core/ReplaySeeds.h"

#include <array>
#include <random>

#include "core/CRand.h"

namespace {
bool fresh = false;
int fed = -1;   // -1: nothing fed

std::mt19937& FreshGenerator() {
    // Seeded with several words: one 32-bit seed would allow only 2^32 of
    // the generator's streams.
    static std::mt19937 generator = [] {
        std::random_device entropy;
        std::array<uint32_t, 8> words{};
        for (uint32_t& w : words) w = entropy();
        std::seed_seq seq(words.begin(), words.end());
        return std::mt19937(seq);
    }();
    return generator;
}
}  // namespace

void UseSeedChain(uint32_t seed) {
    fresh = false;
    fed = -1;
    CSRand(seed);
}

void UseFreshSeeds() {
    fresh = true;
    fed = -1;
}

bool UsingFreshSeeds() { return fresh; }

void FeedNextSeed(int seed) { fed = seed & 0x7FFF; }

int DrawReplaySeed() {
    if (fed >= 0) {
        const int seed = fed;
        fed = -1;
        return seed;
    }
    // The top 15 bits: the same range as the chain's.
    if (fresh) return static_cast<int>(FreshGenerator()() >> 17);
    // Each seed comes from the chain as reseeded on the previous frame.
    return CRand();
}
