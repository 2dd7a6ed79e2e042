#include "bosses/boss3/Boss3Phases.h"

#include "run/GameState.h"

// hpMax and hp by difficulty where they differ (N, H, EX). Bonuses are paid
// only without a bomb or a miss during the attack: DifficultyRate x
// (perFrame x time left + base).
const PhaseRow kBoss3Phases[17] = {
    // class                   id                      hpMax               hp                  time  bonus
    {"Boss3Start",           kBoss3Start,           1000,               5,                  160,  kNoBonus},
    {"Boss3First",           kBoss3First,           1100,               1100,               2400, {10, 10000, true}},
    {"Boss3FirstToSecond",   kBoss3FirstToSecond,   1000,               5,                  200,  kNoBonus},
    {"Boss3Second",          kBoss3Second,          1500,               1500,               2400, {10, 10000, true}},
    {"Boss3SecondToThird",   kBoss3SecondToThird,   1000,               5,                  200,  kNoBonus},
    {"Boss3Third",           kBoss3Third,           2700,               2700,               3000, {6, 15000, true}},
    {"Boss3ThirdToForth",    kBoss3ThirdToForth,    1000,               5,                  200,  kNoBonus},
    {"Boss3Forth",           kBoss3Forth,           3000,               3000,               2700, {10, 10000, true}},
    {"Boss3ForthToFifth",    kBoss3ForthToFifth,    1000,               5,                  200,  kNoBonus},
    {"Boss3Fifth",           kBoss3Fifth,           {2500, 2500, 3000}, {2500, 2500, 3000}, 3600, {13, 8000, true}},
    {"Boss3FifthToSixth",    kBoss3FifthToSixth,    1000,               5,                  200,  kNoBonus},
    {"Boss3Sixth",           kBoss3Sixth,           {3600, 4000, 4000}, {3600, 4000, 4000}, 4800, {4, 15000, true}},
    {"Boss3SixthToSeventh",  kBoss3SixthToSeventh,  1000,               5,                  200,  kNoBonus},
    {"Boss3Seventh",         kBoss3Seventh,         1,                  1,                  4800, {0, 20000, true}},
    {"Boss3SeventhToEighth", kBoss3SeventhToEighth, 1000,               5,                  320,  kNoBonus},
    {"Boss3Eighth",          kBoss3Eighth,          5500,               5500,               5940, {10, 0, true}},
    {"Boss3End",             kBoss3End,             0,                  1,                  0,    kNoBonus},
};

const PhaseRow& Boss3Row(PhaseId id) { return FindPhase(kBoss3Phases, id); }

PhaseSpec Boss3Spec(PhaseId id) { return Boss3Row(id).Spec(Difficulty); }
