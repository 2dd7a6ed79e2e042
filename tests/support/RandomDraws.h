// Counting the numbers an action draws from the shared generator: every
// Random(n) takes exactly one output of it.
#pragma once

#include <cstdint>

#include "platform/Platform.h"
#include "platform/TestHooks.h"

// Runs `action` from the generator state of `seed`; returns how many outputs
// it drew (-1 if more than `limit`). Leaves the generator after the action.
template <class F>
int CountRandomDraws(uint32_t seed, F&& action, int limit = 2000) {
    SeedRandom(seed);
    action();
    const uint64_t after = RandomStateHash();
    SeedRandom(seed);
    for (int n = 0; n <= limit; ++n) {
        if (RandomStateHash() == after) {
            return n;
        }
        RandomNext32();
    }
    return -1;
}

// Starts counting at the current state: the number of draws `action` makes.
template <class F>
int DrawsOf(F&& action, int limit = 2000) {
    const uint32_t seed = RandomNext32();
    return CountRandomDraws(seed, action, limit);
}
