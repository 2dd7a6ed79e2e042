#include "bosses/boss1/Boss1Phases.h"

namespace {
using enum PhaseKind;
// "Tabby", every phase. hp is the starting hp, time the time limit (the
// starting timeLeft); t in a bonus is timeLeft when the attack ends. The
// order of the fight is Boss1Chain.cpp's.
//
//  class                  id                   kind        hpMax  hp    time  bonus                    how it ends
constexpr PhaseRow kPhases[] = {
    {"Boss1Start",         kBoss1Start,         Entry,      1000,  5,    240,  kNoBonus},               // back at y 150
    {"Boss1First",         kBoss1First,         Attack,     1000,  1000, 2400, CleanBonus(10, 10000)},  // hp or time 0
    {"Boss1FirstToSecond", kBoss1FirstToSecond, Transition, 1000,  5,    200,  kNoBonus},               // refill 5: frame 201
    {"Boss1Second",        kBoss1Second,        Attack,     1000,  1000, 2400, CleanBonus(10, 10000)},
    {"Boss1SecondToThird", kBoss1SecondToThird, Transition, 500,   5,    400,  kNoBonus},               // refill 2: frame 401
    {"Boss1Third",         kBoss1Third,         Attack,     640,   640,  2400, CleanBonus(20, 10000)},
    {"Boss1ThirdToForth",  kBoss1ThirdToForth,  Transition, 1000,  5,    400,  kNoBonus},               // refill 3: frame 400
    {"Boss1Forth",         kBoss1Forth,         Attack,     660,   660,  2400, CleanBonus(30, 10000)},
    {"Boss1END",           kBoss1END,           Exit,       1,     0,    0,    kNoBonus},               // no time limit: y <= -50
};

// kBoss1ENDDropped is not a phase of its own: the exit moves on to it once
// it dropped its bomb item.
static_assert(CoversPhases(kPhases, kBoss1Start, kBoss1END), "every phase of boss 1 has one row");
}  // namespace

const PhaseRow& Boss1Phase(PhaseId id) { return FindPhase(kPhases, id); }

std::span<const PhaseRow> Boss1Phases() { return kPhases; }
