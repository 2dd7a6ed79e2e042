// The 15-bit generator that draws replay seeds. Game logic never calls it: it
// only turns one frame's seed into the next one, so any rand/srand pair would
// do; this is the classic linear congruential one, identical on every platform.
#pragma once

#include <cstdint>

int CRand();                  // 0..32767
void CSRand(unsigned seed);
uint32_t CRandState();        // the generator's whole state (state hashes)
