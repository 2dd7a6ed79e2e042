// Headless runs of the stages, logic and drawing through the headless
// backend, as the runner plays them: all of stage 1 (from its frame 2, past
// the opening monologue), and stage 2 from its start up to the third boss's
// frame (9140 on N and H, 10100 on EX). The ship cannot be hit and fires
// nothing, so the mid-boss holds stage 2 until it times out. Reports frames
// per second and the multiple of real time (60 frames per second), by the
// wall clock.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <sstream>

#include "game/scGame.h"
#include "tools/sim/Sim.h"

namespace {

constexpr int kThirdBossFrame[3] = {9140, 9140, 10100};

void PlayStage(benchmark::State& state, int stage) {
    const int difficulty = static_cast<int>(state.range(0));
    int64_t frames = 0;
    for (auto _ : state) {
        SimOptions o;
        o.difficulty = difficulty;
        o.stage = stage;
        o.startFrame = stage == 1 ? 2 : 0;
        o.invincible = true;
        o.frames = 1000000;
        o.afterFrame = [&](int64_t, scGame& g) {
            ++frames;
            const bool done = stage == 1 ? g.stage != 1 : g.stageFrame >= kThirdBossFrame[difficulty];
            if (done) g.Finished = true;
        };
        std::ostringstream out, err;
        if (SimRun(o, out, err) != 0) state.SkipWithError("the runner failed");
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["x_real_time"] = benchmark::Counter(frames / 60.0, benchmark::Counter::kIsRate);
}

void BM_Stage1(benchmark::State& state) { PlayStage(state, 1); }
void BM_Stage2ToThirdBoss(benchmark::State& state) { PlayStage(state, 2); }

}  // namespace

BENCHMARK(BM_Stage1)->Arg(0)->Arg(1)->Arg(2)->ArgName("difficulty")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Stage2ToThirdBoss)->Arg(0)->Arg(1)->Arg(2)->ArgName("difficulty")->Unit(benchmark::kMillisecond)->UseRealTime();
