// The rule engine of the stage scripts and the scene's two entry points.
#include "core/Assets.h"
#include "core/Scene.h"
#include "effects/Effects.h"
#include "game/StageScript.h"
#include "game/scGame.h"

namespace {
constexpr int kBurstKind = 10;
}  // namespace

// Codes below PatA pass through unchanged, so an arg may hold a plain pattern; PatB on difficulty
// 1 gives 4.
int ResolvePattern(int code) {
    switch (code) {
        case PatA: return Difficulty == 2 ? 2 : 0;
        case PatB: return Difficulty == 0 ? 2 : 4;
        case PatC: return Difficulty == 1 ? 0 : -2;
        case PatD: return Difficulty == 2 ? 4 : 0;
        default: return code;
    }
}

bool RuleApplies(const StageRule& r, int f) {
    // A difficulty outside 0-2 matches no rule and is never used as a shift count; OnNH (3) sets
    // bits 0 and 1.
    if (Difficulty < 0 || Difficulty > 2 || !(r.difficulties & (1 << Difficulty))) return false;
    // step must not be zero. The rule {1860, 3260, 360} fires on 1860, 2220, 2580 and 2940; 3300
    // is past last.
    return f >= r.first && f <= r.last && (f - r.first) % r.step == 0;
}

void RunScript(scGame& game, const StageRule* rules, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (RuleApplies(rules[i], game.stageFrame)) rules[i].action(game, rules[i]);
}

void Burst(scGame&, const StageRule& r) {
    // Each spiral draws its own heading as it is made.
    for (int i = 0; i < 6; ++i) new CEnemyEffect(kBurstKind, r.x, r.y);
}

void BurstPair(scGame& game, const StageRule& r) {
    Burst(game, r);
    StageRule mirrored = r;
    mirrored.x = -r.x;
    Burst(game, mirrored);
}

// The next StepLogic adds one, so the following pass runs on target + 1.
void Jump(scGame& game, const StageRule& r) { game.stageFrame = r.arg; }

void Sound(scGame&, const StageRule& r) { PlaySe(r.arg); }
