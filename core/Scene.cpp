#include "core/Scene.h"

#include <algorithm>
#include <cstdio>

#include "core/Assets.h"
#include "core/Input.h"
#include "core/SideSettings.h"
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

namespace {
constexpr int64_t kMaxLateMicros = 4000;
}  // namespace

void FPS::Wait() {
    phase += 1;
    if (phase == 3) phase = 0;
    int64_t period = phase == 0 ? 16000 : 17000;
    int64_t now = GetTimeMicros();
    remaining = last + period - now;
    int64_t ms = (carry + remaining) / 1000;
    if (ms > 0) {
        WaitMs(static_cast<int>(ms));
        // A busy machine wakes a sleeper late; left alone, every late wake
        // would lengthen its frame and the game would run below 60 per
        // second. The lateness (up to a few milliseconds) comes off the next
        // frame's sleep.
        const int64_t late = GetTimeMicros() - now - ms * 1000;
        carry = (carry + remaining) % 1000 - std::clamp<int64_t>(late, 0, kMaxLateMicros);
    } else {
        carry = 0;
    }
    last = GetTimeMicros();
}

void FPS::Draw(int x, int y) {
    if (measured == 0 || !Comfort.showFps) return;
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

bool StepFrame(Scene& scene, const std::function<void()>& afterUpdate,
               const std::function<bool()>& beforeUpdate) {
    // The messages first, then the keys: a press that arrived while the
    // last frame was drawn counts in this frame, not the next.
    if (PumpMessages() != 0) {
        scene.Finished = true;
        NextScene = SceneExit;
        return false;
    }
    UpdateInput();
    if (beforeUpdate && !beforeUpdate()) return true;
    scene.Update();
    if (afterUpdate) afterUpdate();
    ClearSePlayed();
    return true;
}

