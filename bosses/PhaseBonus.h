// The bonus an attack phase pays when it ends, whether the boss was shot down
// or the time ran out. t is the time left at that moment (0 or more). Each
// boss writes its bonuses in its own phase table (bosses/PhaseTable.h).
#pragma once

#include <cstdint>

struct PhaseBonus {
    int32_t perFrame;   // points per frame of time left
    int32_t base;       // points regardless of the time left
    // true: DifficultyRate x (perFrame t + base), paid only if the player
    // neither bombed nor missed during the phase; false: perFrame t + base,
    // unscaled, always paid.
    bool clean;

    // The points for time left t, truncated toward zero; 0 when a clean
    // bonus is forfeited.
    uint32_t Amount(int32_t t) const;
};

// DifficultyRate x (perFrame t + base), without a bomb or a miss only.
constexpr PhaseBonus CleanBonus(int32_t perFrame, int32_t base) { return PhaseBonus{perFrame, base, true}; }
// perFrame t + base, unscaled and always paid.
constexpr PhaseBonus SureBonus(int32_t perFrame, int32_t base) { return PhaseBonus{perFrame, base, false}; }
