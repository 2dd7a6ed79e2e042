// The bonus an attack phase pays when it ends, whether the boss was shot down
// or the time ran out. t is the time left at that moment (0 or more).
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

// Boss 1
inline constexpr PhaseBonus BonusBoss1First{10, 10000, true};
inline constexpr PhaseBonus BonusBoss1Second{10, 10000, true};
inline constexpr PhaseBonus BonusBoss1Third{20, 10000, true};
inline constexpr PhaseBonus BonusBoss1Forth{30, 10000, true};

// Boss 2
inline constexpr PhaseBonus BonusBoss2First{10, 10000, true};
inline constexpr PhaseBonus BonusBoss2Second{10, 10000, true};
inline constexpr PhaseBonus BonusBoss2Forth{10, 10000, true};
inline constexpr PhaseBonus BonusBoss2Fifth{8, 10000, true};
inline constexpr PhaseBonus BonusBoss2Third_N{10, 10000, false};
inline constexpr PhaseBonus BonusBoss2Third_H{15, 15000, false};
inline constexpr PhaseBonus BonusBoss2Third_EX{20, 20000, false};
inline constexpr PhaseBonus BonusBoss2Sixth_N{10, 20000, false};
inline constexpr PhaseBonus BonusBoss2Sixth_H{20, 30000, false};
inline constexpr PhaseBonus BonusBoss2Sixth_EX{30, 40000, false};

// Boss 3
inline constexpr PhaseBonus BonusBoss3First{10, 10000, true};
inline constexpr PhaseBonus BonusBoss3Second{10, 10000, true};
inline constexpr PhaseBonus BonusBoss3Third{6, 15000, true};
inline constexpr PhaseBonus BonusBoss3Forth{10, 10000, true};
inline constexpr PhaseBonus BonusBoss3Fifth{13, 8000, true};
inline constexpr PhaseBonus BonusBoss3Sixth{4, 15000, true};
inline constexpr PhaseBonus BonusBoss3Seventh{0, 20000, true};
inline constexpr PhaseBonus BonusBoss3Eighth{10, 0, true};
