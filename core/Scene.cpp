#include "core/Scene.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/ReplayPacer.h"
#include "app/RunInputFeed.h"
#include "app/WindowKeys.h"
#include "core/Assets.h"
#include "core/Input.h"
#include "platform/Platform.h"

int NextScene = SceneLogo;

Scene::Scene() {
    fps.font = CreateFontHandle(nullptr, 11, 0);
    fps.measured = 0;
    fps.windowStart = 0;
    fps.framesInWindow = 0;
    ApplyBgmVolume();
    ApplySeVolume();
}

Scene::~Scene() {
    Finished = true;
    ApplyBgmVolume();
    ApplySeVolume();
    DeleteFontHandle(fps.font);
}

void FPS::Wait() {
    phase += 1;
    if (phase == 3) phase = 0;
    int64_t period = phase == 0 ? 16000 : 17000;
    int64_t now = GetTimeMicros();
    remaining = last + period - now;
    int64_t ms = (carry + remaining) / 1000;
    if (ms > 0) {
        WaitMs(static_cast<int>(ms));
        carry = (carry + remaining) % 1000;
    } else {
        carry = 0;
    }
    last = GetTimeMicros();
}

void FPS::Draw(int x, int y) {
    if (measured == 0) return;
    std::snprintf(text, sizeof text, "%4.1f", static_cast<double>(measured));
    DrawTextWithFont(x, y, text, GetColor(255, 255, 255), font, 0);
}

void CountFrame(Scene& scene) {
    FPS& f = scene.fps;
    f.framesInWindow += 1;
    if (f.framesInWindow >= 60) {
        int64_t now = GetTimeMicros();
        f.measured = static_cast<float>(60000000.0 / static_cast<double>(now - f.windowStart));
        f.windowStart = now;
        f.framesInWindow = 0;
    }
}

namespace {
// Benchmarks only (VELMORA_PACING_LOG=FILE): the wall clock in microseconds
// after every presented frame, to measure start-up and frame pacing from
// outside. Nothing reads it back.
void LogPacing() {
    static FILE* log = [] {
        const char* path = std::getenv("VELMORA_PACING_LOG");
        return path && *path ? std::fopen(path, "w") : nullptr;
    }();
    if (!log) return;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(log, "%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    std::fflush(log);
}
}  // namespace

bool StepFrame(Scene& scene, const std::function<void()>& afterUpdate,
               const std::function<bool()>& beforeUpdate) {
    UpdateInput();
    if (PumpMessages() != 0) {
        scene.Finished = true;
        NextScene = SceneExit;
        return false;
    }
    if (beforeUpdate && !beforeUpdate()) return true;
    scene.Update();
    if (afterUpdate) afterUpdate();
    ClearSePlayed();
    return true;
}

void RunScene(Scene& scene) {
    FPS& f = scene.fps;
    f.windowStart = GetTimeMicros();
    f.measured = 0;
    f.framesInWindow = 0;
    f.remaining = f.last = f.carry = 0;
    f.phase = 0;
    ReplayPacer pacer;
    while (!scene.Finished) {
        bool shown = true;
        const bool alive = StepFrame(
            scene,
            [&] {
                SetPresentSkipped(false);
                if (shown) LogPacing();
            },
            [&] {
                HandleWindowKeys(scene);
                if (scene.Finished) return false;
                // A replay watched fast still runs every frame; it only shows fewer.
                shown = pacer.BeginFrame(scene);
                SetPresentSkipped(!shown);
                RunInputFeed::FromEnvironment().Feed(scene);
                return true;
            });
        if (!alive) return;
        if (scene.Finished) return;
        CountFrame(scene);
        const int waits = pacer.WaitsAfterFrame();
        if (waits == 0) continue;
        for (int i = 0; i < waits; ++i) f.Wait();
        f.last = GetTimeMicros();
    }
}
