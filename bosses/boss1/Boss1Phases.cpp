#include "bosses/boss1/Boss1Phases.h"

namespace {
// "Tabby", every phase. hp is the starting hp, time the time limit (the
// starting timeLeft); t in a bonus is timeLeft when the attack ends. The
// order of the fight is Boss1Chain.cpp's.
//
//  class                  id                   hpMax  hp    time  bonus                  kind, how it ends
constexpr PhaseRow kPhases[] = {
    {"Boss1Start",         kBoss1Start,         1000,  5,    240,  kNoBonus},               // entry: back at y 150
    {"Boss1First",         kBoss1First,         1000,  1000, 2400, CleanBonus(10, 10000)},  // attack: hp or time 0
    {"Boss1FirstToSecond", kBoss1FirstToSecond, 1000,  5,    200,  kNoBonus},               // transition, refill 5: frame 201
    {"Boss1Second",        kBoss1Second,        1000,  1000, 2400, CleanBonus(10, 10000)},  // attack
    {"Boss1SecondToThird", kBoss1SecondToThird, 500,   5,    400,  kNoBonus},               // transition, refill 2: frame 401
    {"Boss1Third",         kBoss1Third,         640,   640,  2400, CleanBonus(20, 10000)},  // attack
    {"Boss1ThirdToForth",  kBoss1ThirdToForth,  1000,  5,    400,  kNoBonus},               // transition, refill 3: frame 400
    {"Boss1Forth",         kBoss1Forth,         660,   660,  2400, CleanBonus(30, 10000)},  // attack
    {"Boss1END",           kBoss1END,           1,     0,    0,    kNoBonus},               // exit, no time limit: y <= -50
};

static_assert(CoversPhases(kPhases, kBoss1Start, kBoss1END), "every phase of boss 1 has one row");
}  // namespace

const PhaseRow& Boss1Phase(PhaseId id) { return FindPhase(kPhases, id); }
