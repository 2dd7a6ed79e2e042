// Microsecond clock and sleeping. Tests can replace the clock: WaitMs then
// advances the fake time instead of sleeping, so frame pacing runs instantly.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/Lifecycle.h"
#include "platform/Platform.h"
#include "platform/TestHooks.h"

namespace {

int64_t* g_fakeClock = nullptr;
int64_t g_fakeLateness = 0;
// The longest single sleep in WaitMs: window events are pumped between slices.
constexpr int64_t kSliceMicros = 2000;

int64_t RealMicros() {
    static const Uint64 start = SDL_GetPerformanceCounter();
    static const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 ticks = SDL_GetPerformanceCounter() - start;
    // Split so that ticks * 1000000 cannot overflow.
    return int64_t(ticks / frequency * 1000000 + ticks % frequency * 1000000 / frequency);
}

}  // namespace

int64_t GetTimeMicros() { return g_fakeClock ? *g_fakeClock : RealMicros(); }

int GetTimeMs() { return int(GetTimeMicros() / 1000); }

void WaitMs(int ms) {
    if (g_fakeClock) {
        if (ms > 0) *g_fakeClock += int64_t(ms) * 1000 + g_fakeLateness;
        return;
    }
    const int64_t deadline = RealMicros() + int64_t(std::max(ms, 0)) * 1000;
    for (;;) {
        PollPlatformEvents();
        const int64_t left = deadline - RealMicros();
        if (left <= 0) break;
        std::this_thread::sleep_for(std::chrono::microseconds(std::min(left, kSliceMicros)));
    }
}

void SetFakeClock(int64_t* microsNow) { g_fakeClock = microsNow; }

void SetFakeWakeLateness(int64_t micros) { g_fakeLateness = micros; }
