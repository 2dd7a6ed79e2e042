#include "core/CRand.h"

namespace {
uint32_t state = 1;   // as if seeded with 1, like the C library's rand
}

int CRand() {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state / 65536u) % 32768u);
}

void CSRand(unsigned seed) { state = seed; }

uint32_t CRandState() { return state; }
