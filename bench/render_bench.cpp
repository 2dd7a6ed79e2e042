// A real render: each golden replay played back in a real window through the
// SDL renderer (opengles2, as the game asks for), without frame pacing, and
// every frame timed (logic and drawing, as the game's frame does). Reports the
// frame time at the densest moment (most bullets alive) and the worst frame,
// as shares of the 16.7 ms budget of a frame. Needs a display: run it under
// Xvfb with bench/window_bench.sh. Without DISPLAY it reports an error.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#ifndef VELMORA_SOURCE_DIR
#define VELMORA_SOURCE_DIR "."
#endif
#include "app/Scene.h"
#include "core/Assets.h"
#include "core/Input.h"
#include "game/Pools.h"
#include "game/scGame.h"
#include "platform/Platform.h"
#include "tests/whole/GoldenRuns.h"
#include "tools/sim/Sim.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kBudgetMs = 1000.0 / 60.0;

bool StartWindow() {
    static int state = [] {
        if (!std::getenv("DISPLAY")) return -1;
        ShutdownPlatform();
        SetBackend(Backend::Window);
        SetWaitVSync(false);
        SetWindowedMode(true);
        SetFilterMode(0);
        if (InitPlatform() != 0) return -1;
        SetDrawTarget(kBackBuffer);
        SetFontSize(16);
        LoadSoundEffects();
        LoadMusic();
        LoadImages();
        std::ifstream in(GoldenSavePath(), std::ios::binary);
        if (!in) return -2;
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ParseSave(bytes.data(), bytes.size());
        return 0;
    }();
    return state == 0;
}

void BM_GoldenRenderWindow(benchmark::State& state, GoldenRun run) {
    if (!StartWindow()) {
        state.SkipWithError("needs DISPLAY (Xvfb) and tests/data/golden.sav (run from the repository root)");
        return;
    }
    double densestMs = 0, worstMs = 0, totalMs = 0;
    int mostBullets = -1;
    int64_t frames = 0;
    for (auto _ : state) {
        ResetKeyConfig();
        std::memset(Input.keys, 0, sizeof Input.keys);
        HoldKeysFor(0);
        UpdateInput();
        Difficulty = run.difficulty;
        PlaybackSlot = run.slot + 1;
        int scene = run.stage == 2 ? SceneGameStage2 : SceneGame;
        NextScene = scene;
        scGame* game = StartRun(scene);
        while (!game->Finished) {
            auto t0 = Clock::now();
            UpdateInput();
            if (PumpMessages() != 0) break;
            game->Update();
            ClearSePlayed();
            double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            totalMs += ms;
            ++frames;
            worstMs = std::max(worstMs, ms);
            if (BulletPool->Count() > mostBullets) {
                mostBullets = BulletPool->Count();
                densestMs = ms;
            }
        }
        delete game;
        CurrentGame = nullptr;
        PlaybackSlot = 0;
    }
    state.counters["densest_ms"] = densestMs;
    state.counters["densest_budget_pct"] = densestMs / kBudgetMs * 100;
    state.counters["most_bullets"] = mostBullets;
    state.counters["mean_ms"] = totalMs / frames;
    state.counters["worst_ms"] = worstMs;
    state.counters["worst_budget_pct"] = worstMs / kBudgetMs * 100;
}

const int registered = [] {
    for (const GoldenRun& run : kGoldenRuns)
        benchmark::RegisterBenchmark((std::string("GoldenRenderWindow/") + run.name).c_str(), BM_GoldenRenderWindow, run)
            ->Unit(benchmark::kSecond)->Iterations(1);
    return 0;
}();

}  // namespace
