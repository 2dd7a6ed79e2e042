// The golden replays as benchmarks (run from the repository root, or set
// VELMORA_GOLDEN_DIR): headless frames per second of each replay, logic only
// and logic plus draw submission through the headless backend, and the worst
// frame of each. Every drawn playback checks its last traced hash against the
// golden trace, so the figures are of the very run the tests replay (and the
// split of a frame into logic and drawing below is the game's own).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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
#include "run/Pools.h"
#include "tests/whole/GoldenRuns.h"
#include "tools/sim/Sim.h"
#include "tools/sim/StateDump.h"

namespace {

using Clock = std::chrono::steady_clock;

// The goldens live in more than one file: read the run's own before it plays.
bool LoadGoldens(const GoldenRun& run) {
    std::ifstream in(GoldenSavePath(run), std::ios::binary);
    if (!in) return false;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ParseSave(bytes.data(), bytes.size());
    return true;
}

// A playback set up as the headless runner sets up a run.
scGame* StartPlayback(const GoldenRun& run) {
    SimInitPlatform();
    ResetKeyConfig();
    std::memset(Input.keys, 0, sizeof Input.keys);
    std::memset(Input.prevKeys, 0, sizeof Input.prevKeys);
    Input.word = Input.prevWord = 0;
    HoldKeysFor(0);
    UpdateInput();
    Difficulty = run.difficulty;
    PlaybackSlot = run.slot + 1;
    SimInvincible = run.invincible;   // not in the replay: as recorded
    int state = run.stage == 2 ? SceneGameStage2 : SceneGame;
    NextScene = state;
    return StartRun(state);
}

void EndPlayback(scGame* game) {
    delete game;
    CurrentGame = nullptr;
    PlaybackSlot = 0;
    SimInvincible = false;
}

struct PlayResult {
    int64_t frames = 0;
    double seconds = 0;
    double worstLogicUs = 0, worstDrawUs = 0;
    int64_t worstLogicFrame = 0, worstDrawFrame = 0;
    int mostBullets = 0;
    int64_t densestFrame = 0;
    std::string lastTracedHash;
};

// Plays one golden replay to its end. withDraw: submit each frame's drawing
// too; perFrameTiming: time the two halves of every frame apart.
PlayResult Play(const GoldenRun& run, bool withDraw, bool perFrameTiming) {
    PlayResult r;
    scGame* game = StartPlayback(run);
    auto start = Clock::now();
    for (int64_t frame = 1;; ++frame) {
        UpdateInput();
        auto t0 = perFrameTiming ? Clock::now() : Clock::time_point{};
        // The frame's own split: a frame the pre-step takes (a dialogue
        // line) has drawn itself; the end of the recording finishes the run.
        const bool fieldMoved = game->StepLogic();
        if (game->Finished) break;
        auto t1 = perFrameTiming ? Clock::now() : Clock::time_point{};
        if (withDraw && fieldMoved) game->DrawStep();
        ClearSePlayed();
        if (perFrameTiming) {
            auto t2 = Clock::now();
            double logic = std::chrono::duration<double, std::micro>(t1 - t0).count();
            double draw = std::chrono::duration<double, std::micro>(t2 - t1).count();
            if (logic > r.worstLogicUs) r.worstLogicUs = logic, r.worstLogicFrame = frame;
            if (draw > r.worstDrawUs) r.worstDrawUs = draw, r.worstDrawFrame = frame;
        }
        if (BulletPool->Count() > r.mostBullets) r.mostBullets = BulletPool->Count(), r.densestFrame = frame;
        if (frame % kTraceEvery == 0) {
            char buf[17];
            std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(StateHash(*game)));
            r.lastTracedHash = buf;
        }
        r.frames = frame;
    }
    r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    EndPlayback(game);
    return r;
}

// Boss phases publish their HUD values while drawing (and those are part of
// the state hash), so a playback without drawing is checked by its length only.
bool CheckAgainstTrace(benchmark::State& state, const GoldenRun& run, const PlayResult& r, bool drawn) {
    GoldenTrace trace;
    if (!trace.Read(TracePath(GoldenDir(), run)) || trace.hashes.empty()) {
        state.SkipWithError("golden trace missing (run from the repository root)");
        return false;
    }
    if (r.frames != trace.frames || (drawn && r.lastTracedHash != trace.hashes.back().second)) {
        state.SkipWithError("the playback does not match its golden trace");
        return false;
    }
    return true;
}

void BM_GoldenPlayback(benchmark::State& state, GoldenRun run, bool withDraw) {
    if (!LoadGoldens(run)) {
        state.SkipWithError("golden save file not found in tests/data (run from the repository root)");
        return;
    }
    PlayResult r;
    int64_t frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        r = Play(run, withDraw, false);
        frames += r.frames;
        seconds += r.seconds;
    }
    if (!CheckAgainstTrace(state, run, r, withDraw)) return;
    state.counters["frames"] = static_cast<double>(r.frames);
    state.counters["fps"] = frames / seconds;
    state.counters["x_realtime"] = frames / seconds / 60.0;
}

void BM_GoldenWorstFrame(benchmark::State& state, GoldenRun run) {
    if (!LoadGoldens(run)) {
        state.SkipWithError("golden save file not found in tests/data (run from the repository root)");
        return;
    }
    PlayResult r, worst;
    worst.worstLogicUs = worst.worstDrawUs = 1e300;
    for (auto _ : state) {
        r = Play(run, true, true);
        worst.worstLogicUs = std::min(worst.worstLogicUs, r.worstLogicUs);
        worst.worstDrawUs = std::min(worst.worstDrawUs, r.worstDrawUs);
    }
    if (!CheckAgainstTrace(state, run, r, true)) return;
    // The least of each playback's worst frame: a frame that is slow in every
    // repetition, not one the machine happened to preempt.
    state.counters["worst_logic_us"] = worst.worstLogicUs;
    state.counters["worst_draw_us"] = worst.worstDrawUs;
    state.counters["worst_logic_frame"] = static_cast<double>(r.worstLogicFrame);
    state.counters["most_bullets"] = r.mostBullets;
    state.counters["densest_frame"] = static_cast<double>(r.densestFrame);
}

const int registered = [] {
    for (const GoldenRun& run : kGoldenRuns) {
        std::string name = run.name;
        benchmark::RegisterBenchmark(("GoldenLogicOnly/" + name).c_str(), BM_GoldenPlayback, run, false)
            ->Unit(benchmark::kMillisecond)->Iterations(3);
        benchmark::RegisterBenchmark(("GoldenLogicAndDraw/" + name).c_str(), BM_GoldenPlayback, run, true)
            ->Unit(benchmark::kMillisecond)->Iterations(3);
        benchmark::RegisterBenchmark(("GoldenWorstFrame/" + name).c_str(), BM_GoldenWorstFrame, run)
            ->Unit(benchmark::kMillisecond)->Iterations(3);
    }
    return 0;
}();

}  // namespace
