/*
 * Holds one PhaseRow per phase of boss 3 and looks rows up by id. The static_assert stops the
 * build unless CoversPhases accepts the table for the ids kBoss3Start to kBoss3End. Boss3Phase
 * passes the lookup to FindPhase, and Boss3Phases hands out the whole table as a span in listed
 * order. That order matches the full path of Boss3SuccessorOf. As an example of the bonus formula,
 * Boss3First with 1000 frames left pays 10 x 1000 + 10000 = 20000, times DifficultyRate.
 * Boss3Eighth's base of 0 leaves just 10 per frame.
 */
#include "bosses/boss3/Boss3Phases.h"

namespace {
using enum PhaseKind;
// "Petra2", every phase. hpMax and hp by difficulty where they differ (N, H,
// EX). Bonuses are paid only without a bomb or a miss during the attack:
// DifficultyRate x (perFrame x time left + base). The order of the fight is
// Boss3Chain.cpp's.
//
//  class                  id                     kind        hpMax               hp                  time  bonus
constexpr PhaseRow kPhases[] = {
    {"Boss3Start",           kBoss3Start,           Entry,      1000,               5,                  160,  kNoBonus},
    {"Boss3First",           kBoss3First,           Attack,     1100,               1100,               2400, CleanBonus(10, 10000)},
    {"Boss3FirstToSecond",   kBoss3FirstToSecond,   Transition, 1000,               5,                  200,  kNoBonus},
    {"Boss3Second",          kBoss3Second,          Attack,     1500,               1500,               2400, CleanBonus(10, 10000)},
    {"Boss3SecondToThird",   kBoss3SecondToThird,   Transition, 1000,               5,                  200,  kNoBonus},
    {"Boss3Third",           kBoss3Third,           Attack,     2700,               2700,               3000, CleanBonus(6, 15000)},
    {"Boss3ThirdToForth",    kBoss3ThirdToForth,    Transition, 1000,               5,                  200,  kNoBonus},
    {"Boss3Forth",           kBoss3Forth,           Attack,     3000,               3000,               2700, CleanBonus(10, 10000)},
    {"Boss3ForthToFifth",    kBoss3ForthToFifth,    Transition, 1000,               5,                  200,  kNoBonus},
    {"Boss3Fifth",           kBoss3Fifth,           Attack,     {2500, 2500, 3000}, {2500, 2500, 3000}, 3600, CleanBonus(13, 8000)},
    {"Boss3FifthToSixth",    kBoss3FifthToSixth,    Transition, 1000,               5,                  200,  kNoBonus},
    {"Boss3Sixth",           kBoss3Sixth,           Attack,     {3600, 4000, 4000}, {3600, 4000, 4000}, 4800, CleanBonus(4, 15000)},
    {"Boss3SixthToSeventh",  kBoss3SixthToSeventh,  Transition, 1000,               5,                  200,  kNoBonus},
    {"Boss3Seventh",         kBoss3Seventh,         Attack,     1,                  1,                  4800, CleanBonus(0, 20000)},
    {"Boss3SeventhToEighth", kBoss3SeventhToEighth, Transition, 1000,               5,                  320,  kNoBonus},
    {"Boss3Eighth",          kBoss3Eighth,          Attack,     5500,               5500,               5940, CleanBonus(10, 0)},
    {"Boss3End",             kBoss3End,             Exit,       0,                  1,                  0,    kNoBonus},
};

static_assert(CoversPhases(kPhases, kBoss3Start, kBoss3End), "every phase of boss 3 has one row");
}  // namespace

// The result refers into a table with static storage, so it stays valid for the whole run.
const PhaseRow& Boss3Phase(PhaseId id) { return FindPhase(kPhases, id); }

std::span<const PhaseRow> Boss3Phases() { return kPhases; }
