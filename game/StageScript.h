// The stage scripts as data: each stage is a list of rules evaluated in order
// once per timeline frame. A rule names its frames, the difficulties it plays
// on and an action with its arguments. A jump changes stageFrame at its place
// in the list, so the rules after it see the new frame in the same pass.
#pragma once

#include <cstddef>
#include <cstdint>

class scGame;
struct StageRule;

using RuleAction = void (*)(scGame& game, const StageRule& rule);

struct StageRule {
    int first, last, step;   // frames first, first + step, ... up to and including last
    uint8_t difficulties;    // bit d set: the rule plays on difficulty d
    RuleAction action;
    int arg;                 // enemy pattern or difficulty letter, jump target, sound ...
    double x, y;
};

constexpr uint8_t OnAll = 7, OnN = 1, OnNH = 3, OnEX = 4;

// Patterns that depend on the difficulty.
enum PatternLetter : int {
    PatA = 1001,   // 0 on N and H, 2 on EX
    PatB,          // 2 on N, 4 on H and EX
    PatC,          // 0 on H, -2 on N and EX
    PatD,          // 0 on N and H, 4 on EX
};
int ResolvePattern(int code);

// True when `rule` applies to the current stageFrame and Difficulty.
bool RuleApplies(const StageRule& rule, int frame);
// Evaluates the rules in order; each reads stageFrame afresh.
void RunScript(scGame& game, const StageRule* rules, std::size_t count);

// ---- Actions shared by both stages ----------------------------------------
template <class E>
void Spawn(scGame&, const StageRule& r) {
    new E(ResolvePattern(r.arg), r.x, r.y);
}
// The classes created without a pattern.
template <class E>
void SpawnPlain(scGame&, const StageRule& r) {
    new E(r.x, r.y);
}
// At (x, y), then at (-x, y).
template <class E>
void SpawnPair(scGame&, const StageRule& r) {
    new E(r.x, r.y);
    new E(-r.x, r.y);
}
// Seven of a formation: pattern i at (x, y + 30 i).
template <class E>
void SpawnColumn(scGame&, const StageRule& r) {
    for (int i = 0; i < 7; ++i) new E(i, r.x, r.y + 30 * i);
}
// Six gathering spirals where an enemy is about to appear.
void Burst(scGame&, const StageRule& r);
// Bursts at (x, y), then at (-x, y).
void BurstPair(scGame&, const StageRule& r);
void Jump(scGame&, const StageRule& r);
void Sound(scGame&, const StageRule& r);
