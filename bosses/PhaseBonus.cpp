/*
 * Computes an attack phase's bonus from the time left, clamping negative time to zero and scaling
 * only clean bonuses.
 */
#include "bosses/PhaseBonus.h"

#include <cstdint>

#include "run/GameState.h"

uint32_t PhaseBonus::Amount(int32_t t) const {
    if (t < 0) t = 0;
    const int64_t points = static_cast<int64_t>(perFrame) * t + base;
    if (!clean) return static_cast<uint32_t>(points);
    if (BombUsedFlag || MissFlag) return 0;
    return static_cast<uint32_t>(static_cast<int64_t>(DifficultyRate() * static_cast<double>(points)));
}
