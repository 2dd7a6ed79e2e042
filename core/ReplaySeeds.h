// Where a live frame's replay seed comes from. A replay records every seed,
// so this only decides what a new run meets; playback never asks.
//
// The live game draws from a long-period generator seeded once per start from
// the operating system: the classic rand/srand chain on 15 bits falls into a
// cycle of a few hundred frames and starts the same way every time. The chain
// stays for reproducible runs (velmora-sim --seed N, the tests, the goldens).
#pragma once

#include <cstdint>

// The seed chain from `seed`, as srand(seed) would start it (the default).
void UseSeedChain(uint32_t seed);
// Fresh seeds from the long-period generator, seeded from the operating
// system's entropy on its first use in the process.
void UseFreshSeeds();
bool UsingFreshSeeds();

// The next frame's seed, 0..32767. A seed given by FeedNextSeed is taken
// first (once).
int DrawReplaySeed();

// The next DrawReplaySeed returns `seed` (0..32767) instead of drawing: a run
// fed from a replay file takes the file's seeds with its words.
void FeedNextSeed(int seed);
