// One row of a boss's phase table: the numbers a phase starts with, kept in
// one table per boss (bosses/bossN/BossNPhases.cpp) so that a whole fight's
// hp, time limits and bonuses read in one place. A phase constructor looks its
// row up by id and hands Spec() to BeginPhase; an attack phase pays row.bonus
// when it ends.
#pragma once

#include <cstdint>

#include "bosses/CBoss.h"
#include "bosses/PhaseBonus.h"
#include "run/PhaseIds.h"

// A number that may differ by Difficulty (0 N, 1 H, 2 EX).
struct PerDifficulty {
    int32_t n, h, ex;
    constexpr PerDifficulty(int32_t all) : n(all), h(all), ex(all) {}
    constexpr PerDifficulty(int32_t n_, int32_t h_, int32_t ex_) : n(n_), h(h_), ex(ex_) {}
    constexpr int32_t At(int difficulty) const { return difficulty <= 0 ? n : difficulty == 1 ? h : ex; }
};

// Entry, transition and exit phases pay nothing.
inline constexpr PhaseBonus kNoBonus{0, 0, false};

// A bonus that may differ by Difficulty, as PerDifficulty.
struct PerDifficultyBonus {
    PhaseBonus n, h, ex;
    constexpr PerDifficultyBonus(PhaseBonus all) : n(all), h(all), ex(all) {}
    constexpr PerDifficultyBonus(PhaseBonus n_, PhaseBonus h_, PhaseBonus ex_) : n(n_), h(h_), ex(ex_) {}
    constexpr const PhaseBonus& At(int difficulty) const { return difficulty <= 0 ? n : difficulty == 1 ? h : ex; }
};

// What a phase is in its fight. Only attacks pay a bonus, count as captured
// in a practice, and keep their boss's bullets alive.
enum class PhaseKind : uint8_t { Entry, Attack, Transition, Exit };

struct PhaseRow {
    const char* cls;       // the phase class that starts from this row
    PhaseId id;
    PhaseKind kind;
    PerDifficulty hpMax;
    PerDifficulty hp;      // the starting hp
    int32_t time;          // timeLimit = the starting timeLeft
    PerDifficultyBonus bonus;

    // The constructor's numbers on the given difficulty.
    constexpr PhaseSpec Spec(int difficulty) const {
        return PhaseSpec{id, hpMax.At(difficulty), hp.At(difficulty), time};
    }
    // The bonus the phase pays on the given difficulty.
    constexpr const PhaseBonus& Bonus(int difficulty) const { return bonus.At(difficulty); }
};

// The row of `id` in a boss's table; a missing id is a programming error.
template <unsigned N>
constexpr const PhaseRow& FindPhase(const PhaseRow (&table)[N], PhaseId id) {
    for (const PhaseRow& row : table)
        if (row.id == id) return row;
    throw "phase id missing from its boss's table";
}

// True when every id from `first` to `last` has exactly one row, and a row
// pays a bonus only if it is an attack: for a static_assert beside a boss's
// table, so that a phase without its row, or with two, does not compile.
template <unsigned N>
constexpr bool CoversPhases(const PhaseRow (&table)[N], PhaseId first, PhaseId last) {
    for (int id = first; id <= last; ++id) {
        int rows = 0;
        for (const PhaseRow& row : table) rows += row.id == id ? 1 : 0;
        if (rows != 1) return false;
    }
    for (const PhaseRow& row : table) {
        if (row.id < first || row.id > last) return false;
        const bool pays = row.bonus.n.perFrame || row.bonus.n.base || row.bonus.h.perFrame || row.bonus.h.base ||
                          row.bonus.ex.perFrame || row.bonus.ex.base;
        if (pays && row.kind != PhaseKind::Attack) return false;
    }
    return true;
}

// True for the id of an attack phase of any boss (its table row says so);
// false for entries, transitions, exits, kNoPhase and boss 1's exit after its
// bomb drop.
bool IsAttack(PhaseId id);
