#include "bosses/boss2/Boss2Phases.h"

#include <algorithm>
#include <iterator>

// clang-format off
const PhaseRow kBoss2Phases[17] = {
    // class                  id                    hpMax   hp      time  bonus
    {"Boss2Start",            kBoss2Start,          1000,   5,      240,  kNoBonus},
    {"Boss2First",            kBoss2First,          2000,   2000,   2400, PhaseBonus{10, 10000, true}},
    {"Boss2FirstToSecond",    kBoss2FirstToSecond,  2000,   5,      300,  kNoBonus},
    {"Boss2Second",           kBoss2Second,         2000,   2000,   2700, PhaseBonus{10, 10000, true}},
    {"Boss2SecondToThird",    kBoss2SecondToThird,  2000,   5,      300,  kNoBonus},
    {"Boss2Third_N",          kBoss2Third,          1500,   1500,   3600, PhaseBonus{10, 10000, false}},
    {"Boss2Third_H",          kBoss2Third,          1500,   1500,   3600, PhaseBonus{15, 15000, false}},
    {"Boss2Third_EX",         kBoss2Third,          1500,   1500,   3600, PhaseBonus{20, 20000, false}},
    {"Boss2ThirdToForth",     kBoss2ThirdToForth,   2000,   5,      300,  kNoBonus},
    {"Boss2Forth",            kBoss2Forth,          1200,   1200,   2100, PhaseBonus{10, 10000, true}},
    {"Boss2ForthToFifth",     kBoss2ForthToFifth,   2000,   5,      300,  kNoBonus},
    {"Boss2Fifth",            kBoss2Fifth,          1200,   1200,   3600, PhaseBonus{8, 10000, true}},
    {"Boss2FifthToSixth",     kBoss2FifthToSixth,   2000,   5,      300,  kNoBonus},
    {"Boss2Sixth_N",          kBoss2Sixth,          20000,  20000,  6000, PhaseBonus{10, 20000, false}},
    {"Boss2Sixth_H",          kBoss2Sixth,          20000,  20000,  6000, PhaseBonus{20, 30000, false}},
    {"Boss2Sixth_EX",         kBoss2Sixth,          20000,  20000,  6000, PhaseBonus{30, 40000, false}},
    {"Boss2END",              kBoss2END,            5,      0,      2,    kNoBonus},
};
// clang-format on

const PhaseRow& Boss2Phase(PhaseId id, int difficulty) {
    const PhaseRow& first = FindPhase(kBoss2Phases, id);
    const int rows = static_cast<int>(std::count_if(std::begin(kBoss2Phases), std::end(kBoss2Phases),
                                                    [&](const PhaseRow& r) { return r.id == id; }));
    if (rows == 1) return first;
    return (&first)[std::clamp(difficulty, 0, rows - 1)];
}
