// A real render: each golden replay played back in a real window through the
// SDL renderer (opengles2, as the game asks for), without frame pacing. The
// 61 frames around the densest moment (most bullets alive) are played whole,
// logic and drawing as the game's frame does, and timed; the figures are
// shares of the 16.7 ms budget of a frame. Each replay is played three times
// and a frame's figure is its least, so that a frame the machine happened to
// preempt does not count. Beside the wall time, the CPU time of the whole
// process (a software rasteriser's threads included) tells a busy machine's
// waits from the work itself. Needs a display: run it under Xvfb with
// bench/window_bench.sh. Without DISPLAY it reports an error.
//
// densest_kpixels_sent counts the pixels the densest frame sends to the
// rasteriser (platform/TestHooks.h), which a busy machine does not disturb.
//
// With VELMORA_RENDER_FRAMES=DIR the first playback also saves every timed
// frame as DIR/<replay>-<frame>.png (outside the timing), so that two builds'
// pictures can be compared pixel for pixel.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#ifndef VELMORA_SOURCE_DIR
#define VELMORA_SOURCE_DIR "."
#endif
#include "core/Scene.h"
#include "core/Assets.h"
#include "core/Input.h"
#include "game/scGame.h"
#include "platform/Platform.h"
#include "platform/TestHooks.h"
#include "run/Pools.h"
#include "tests/whole/GoldenRuns.h"
#include "tools/sim/Sim.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kBudgetMs = 1000.0 / 60.0;
constexpr int kPlaybacks = 3;

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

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
        return 0;
    }();
    return state == 0;
}

// The goldens live in more than one file: read the run's own before it plays.
bool LoadGoldens(const GoldenRun& run) {
    std::ifstream in(GoldenSavePath(run), std::ios::binary);
    if (!in) return false;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ParseSave(bytes.data(), bytes.size());
    return true;
}

// A whole playback frame with the draws suspended: the game code of every
// Draw still runs (some draw Random), so the playback stays in step with the
// recording, at headless speed. False once the playback has ended.
bool QuietFrame(scGame& g) {
    SetDrawingSuspended(true);
    PumpMessages();
    g.Update();
    ClearSePlayed();
    SetDrawingSuspended(false);
    return !g.Finished;
}

scGame* Start(const GoldenRun& run) {
    ResetKeyConfig();
    std::memset(Input.keys, 0, sizeof Input.keys);
    HoldKeysFor(0);
    UpdateInput();
    Difficulty = run.difficulty;
    PlaybackSlot = run.slot + 1;
    SimInvincible = run.invincible;   // not in the replay: as recorded
    int scene = run.stage == 2 ? SceneGameStage2 : SceneGame;
    NextScene = scene;
    return StartRun(scene);
}

void End(scGame* game) {
    delete game;
    CurrentGame = nullptr;
    PlaybackSlot = 0;
    SimInvincible = false;
}

constexpr int64_t kAround = 30;   // frames rendered before and after the densest one

void BM_GoldenRenderWindow(benchmark::State& state, GoldenRun run) {
    if (!StartWindow() || !LoadGoldens(run)) {
        state.SkipWithError("needs DISPLAY (Xvfb) and the golden save files in tests/data (run from the repository root)");
        return;
    }
    // Find the densest moment: the frame with the most bullets alive.
    int64_t densest = 0;
    int mostBullets = -1;
    {
        scGame* game = Start(run);
        for (int64_t f = 1;; ++f) {
            UpdateInput();
            if (!QuietFrame(*game)) break;
            if (BulletPool->Count() > mostBullets) mostBullets = BulletPool->Count(), densest = f;
        }
        End(game);
    }
    constexpr double kNone = std::numeric_limits<double>::infinity();
    double densestPixels = 0;
    double densestMs = kNone, densestCpuMs = kNone, worstMs = kNone, meanMs = kNone, meanCpuMs = kNone;
    const char* framesDir = std::getenv("VELMORA_RENDER_FRAMES");
    bool first = true;
    for (auto _ : state) {
        // Up to the stretch around it without drawing, then whole frames as
        // the game plays them, drawn in the window.
        double worst = 0, total = 0, totalCpu = 0;
        int64_t timed = 0;
        scGame* game = Start(run);
        for (int64_t f = 1; f <= densest + kAround && !game->Finished; ++f) {
            UpdateInput();
            if (f < densest - kAround) {
                if (!QuietFrame(*game)) break;
                continue;
            }
            const double pixels0 = SentPixels();
            const double cpu0 = ProcessCpuMs();
            auto t0 = Clock::now();
            PumpMessages();
            game->Update();
            ClearSePlayed();
            double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            total += ms;
            totalCpu += ProcessCpuMs() - cpu0;
            ++timed;
            worst = std::max(worst, ms);
            if (f == densest) {
                densestMs = std::min(densestMs, ms);
                densestCpuMs = std::min(densestCpuMs, ProcessCpuMs() - cpu0);
                densestPixels = SentPixels() - pixels0;
            }
            if (framesDir && *framesDir && first) {
                const std::string path = std::string(framesDir) + "/" + run.name + "-" + std::to_string(f) + ".png";
                if (SaveScreenPng(path.c_str()) != 0) state.SkipWithError(("could not write " + path).c_str());
            }
        }
        End(game);
        first = false;
        worstMs = std::min(worstMs, worst);
        const double frames = static_cast<double>(std::max<int64_t>(timed, 1));
        meanMs = std::min(meanMs, total / frames);
        meanCpuMs = std::min(meanCpuMs, totalCpu / frames);
    }
    state.counters["densest_frame"] = static_cast<double>(densest);
    state.counters["most_bullets"] = mostBullets;
    state.counters["densest_ms"] = densestMs;
    state.counters["densest_cpu_ms"] = densestCpuMs;
    state.counters["densest_kpixels_sent"] = densestPixels / 1000;
    state.counters["densest_budget_pct"] = densestMs / kBudgetMs * 100;
    state.counters["around_mean_ms"] = meanMs;
    state.counters["around_mean_cpu_ms"] = meanCpuMs;
    state.counters["around_worst_ms"] = worstMs;
    state.counters["around_worst_budget_pct"] = worstMs / kBudgetMs * 100;
}

const int registered = [] {
    for (const GoldenRun& run : kGoldenRuns)
        benchmark::RegisterBenchmark((std::string("GoldenRenderWindow/") + run.name).c_str(), BM_GoldenRenderWindow, run)
            ->Unit(benchmark::kSecond)->Iterations(kPlaybacks);
    return 0;
}();

}  // namespace
