// One frame of a crowded run: the bullet pool full (2000 bullets of mixed
// kinds), 1000 items and 100 effects. Measures the logic step of a frame
// (recording, stage script, pools) and its draw step (field, pools, HUD)
// apart, each frame timed on its own and reported as the median and 90th
// percentile over all timed frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bullets/CBullet.h"
#include "core/Scene.h"
#include "effects/Effects.h"
#include "game/scGame.h"
#include "items/CItem.h"
#include "platform/Platform.h"
#include "platform/TestHooks.h"
#include "run/Pools.h"
#include "tools/sim/Sim.h"

namespace {
// The kind ranges of the bullet table: small, medium, tiny, large, rice.
constexpr int kKinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18,
                          30, 31, 32, 33, 34, 60, 61, 62, 63, 64, 65, 70, 71, 72, 73, 74, 75, 76, 77, 78};
constexpr int kKindCount = sizeof kKinds / sizeof kKinds[0];

// Refills whatever left the pools during the last frame, away from the ship
// (at (0, 400)) so bullets neither hit nor graze it and items do not home.
void TopUp() {
    static int serial = 0;
    while (BulletPool->NumFreeTask > 0) {
        int i = serial++;
        double x = -200 + (i * 37) % 400;
        double y = 10 + (i * 53) % 250;
        new CBullet(kKinds[i % kKindCount], 0, x, y, (i * 29) % 360, 0, 0.5, 0);
    }
    while (ItemPool->NumFreeTask > 0) {
        int i = serial++;
        // Staggered ages: a couple expire each frame instead of all at once.
        if (CScoreItem* item = new CScoreItem(-200 + (i * 41) % 400, 20 + (i * 13) % 150, 30))
            item->frameCount = i % 500;
    }
    while (EffectPool->NumFreeTask > 0) {
        int i = serial++;
        if (i % 2)
            new CBackEffect(0, -150 + (i * 7) % 300, -(i % 30));
        else
            new CEnemyEffect(i % 3, -150 + (i * 11) % 300, 50 + (i * 17) % 200);
    }
}

struct CrowdedRun {
    scGame* game;
    CrowdedRun() {
        SimInitPlatform();
        Difficulty = 1;
        // Drifting bullets reach the ship now and then; its death would clear
        // the crowd around it, so it ignores hits here.
        SimInvincible = true;
        game = StartRun(SceneGame);
        game->stageFrame = 100;
        SeedRandom(1);
        TopUp();
    }
    ~CrowdedRun() {
        SimInvincible = false;
        delete game;
        CurrentGame = nullptr;
    }
};

template <class Frame>
void TimeFrames(benchmark::State& state, Frame frame) {
    CrowdedRun run;
    std::vector<double> micros;
    int bullets = 0, items = 0, effects = 0;
    for (auto _ : state) {
        TopUp();
        bullets = BulletPool->Count();
        items = ItemPool->Count();
        effects = EffectPool->Count();
        auto start = std::chrono::steady_clock::now();
        frame(*run.game);
        auto end = std::chrono::steady_clock::now();
        double s = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(s);
        micros.push_back(s * 1e6);
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["p90_us"] = micros[micros.size() * 9 / 10];
    }
    state.counters["bullets"] = bullets;
    state.counters["items"] = items;
    state.counters["effects"] = effects;
}

void BM_FrameLogic(benchmark::State& state) {
    int taken = 0;
    TimeFrames(state, [&taken](scGame& game) {
        if (!game.StepLogic()) ++taken;
    });
    // A frame a screen took (pause, dialogue, end of run) moved no pools: the
    // figure would be of something else.
    if (taken > 0) state.SkipWithError("a pre-step screen took frames of the crowded run");
}

void BM_FrameDrawHeadless(benchmark::State& state) {
    TimeFrames(state, [](scGame& game) { game.DrawStep(); });
}

// The same draw rendered into the software picture (what a screenshot costs).
void BM_FrameDrawOffscreen(benchmark::State& state) {
    SetOffscreenRendering(true);
    TimeFrames(state, [](scGame& game) { game.DrawStep(); });
    SetOffscreenRendering(false);
}

BENCHMARK(BM_FrameLogic)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameDrawHeadless)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameDrawOffscreen)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
