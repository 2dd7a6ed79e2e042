#include "bosses/boss2/Boss2Phases.h"

namespace {
using enum PhaseKind;
// "Petra", every phase. hp is the starting hp, time the time limit (the
// starting timeLeft); t in a bonus is timeLeft when the attack ends. The third
// and sixth attacks have a class per difficulty (_N, _H, _EX) sharing one id,
// and pay an unscaled bonus per difficulty. The order of the fight is
// Boss2Chain.cpp's.
//
//  class                 id                   kind        hpMax  hp     time  bonus
constexpr PhaseRow kPhases[] = {
    {"Boss2Start",        kBoss2Start,         Entry,      1000,  5,     240,  kNoBonus},
    {"Boss2First",        kBoss2First,         Attack,     2000,  2000,  2400, CleanBonus(10, 10000)},
    {"Boss2FirstToSecond", kBoss2FirstToSecond, Transition, 2000, 5,     300,  kNoBonus},
    {"Boss2Second",       kBoss2Second,        Attack,     2000,  2000,  2700, CleanBonus(10, 10000)},
    {"Boss2SecondToThird", kBoss2SecondToThird, Transition, 2000, 5,     300,  kNoBonus},
    {"Boss2Third",        kBoss2Third,         Attack,     1500,  1500,  3600,
     {SureBonus(10, 10000), SureBonus(15, 15000), SureBonus(20, 20000)}},
    {"Boss2ThirdToForth", kBoss2ThirdToForth,  Transition, 2000,  5,     300,  kNoBonus},
    {"Boss2Forth",        kBoss2Forth,         Attack,     1200,  1200,  2100, CleanBonus(10, 10000)},
    {"Boss2ForthToFifth", kBoss2ForthToFifth,  Transition, 2000,  5,     300,  kNoBonus},
    {"Boss2Fifth",        kBoss2Fifth,         Attack,     1200,  1200,  3600, CleanBonus(8, 10000)},
    {"Boss2FifthToSixth", kBoss2FifthToSixth,  Transition, 2000,  5,     300,  kNoBonus},
    {"Boss2Sixth",        kBoss2Sixth,         Attack,     20000, 20000, 6000,
     {SureBonus(10, 20000), SureBonus(20, 30000), SureBonus(30, 40000)}},
    {"Boss2END",          kBoss2END,           Exit,       5,     0,     2,    kNoBonus},
};

static_assert(CoversPhases(kPhases, kBoss2Start, kBoss2END), "every phase of boss 2 has one row");
}  // namespace

const PhaseRow& Boss2Phase(PhaseId id) { return FindPhase(kPhases, id); }

std::span<const PhaseRow> Boss2Phases() { return kPhases; }
