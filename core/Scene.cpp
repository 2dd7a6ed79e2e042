#include "core/Scene.h"

#include <cstdio>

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
