#include "app/SceneLoop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/FrameFeed.h"
#include "app/ReplayPacer.h"
#include "app/WindowKeys.h"
#include "core/Assets.h"
#include "core/Input.h"
#include "core/SideSettings.h"
#include "game/ReplaySeek.h"
#include "game/scGame.h"
#include "platform/Platform.h"

FrameFeed* InstalledFrameFeed = nullptr;

namespace {
// Benchmarks only (VELMORA_PACING_LOG=FILE): the wall clock in microseconds
// after every presented frame and the input word that frame played, to
// measure start-up, frame pacing and the delay from a key to the picture
// from outside. Nothing reads it back.
void LogPacing() {
    static FILE* log = [] {
        const char* path = std::getenv("VELMORA_PACING_LOG");
        return path && *path ? std::fopen(path, "w") : nullptr;
    }();
    if (!log) return;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(log, "%lld %d\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()),
                 Input.word);
    std::fflush(log);
}
}  // namespace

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
                if (InstalledFrameFeed) InstalledFrameFeed->Feed(scene);
                return true;
            });
        if (!alive) return;
        if (scene.Finished) return;
        // A jump forward in a replay plays its frames before the next one shows.
        if (Seek.pending) {
            if (auto* game = dynamic_cast<scGame*>(&scene)) CarryOutSeek(*game);
        }
        CountFrame(scene);
        const int waits = pacer.WaitsAfterFrame();
        if (waits == 0) continue;
        for (int i = 0; i < waits; ++i) f.Wait();
        f.last = GetTimeMicros();
    }
}
