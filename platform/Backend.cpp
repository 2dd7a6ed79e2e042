// Backend choice, start-up and shut-down, and the window's event pump.
// Headless and Offscreen start neither SDL video nor audio, so they run
// without a display or a sound device.
#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/KeyLatch.h"
#include "platform/AssetFiles.h"
#include "platform/Canvas.h"
#include "platform/Draw.h"
#include "platform/Lifecycle.h"
#include "platform/Pads.h"
#include "platform/Platform.h"
#include "platform/Sound.h"
#include "platform/TestHooks.h"
#include "platform/Text.h"
#include "platform/Window.h"

namespace {

bool g_backendChosen = false;
Backend g_chosenBackend = Backend::Window;
bool g_running = false;
Backend g_runningBackend = Backend::Window;
bool g_quitRequested = false;
bool g_focusLost = false;

Backend BackendFromEnvironment() {
    const char* value = std::getenv("VELMORA_HEADLESS");
    if (!value) return Backend::Window;
    std::string v = value;
    std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (v == "1" || v == "headless") return Backend::Headless;
    if (v == "offscreen") return Backend::Offscreen;
    return Backend::Window;
}

void HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        g_quitRequested = true;
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) g_quitRequested = true;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) g_focusLost = true;
        break;
    case SDL_KEYDOWN:
        if (!e.key.repeat) LatchKeyDown(e.key.keysym.scancode);
        break;
    case SDL_KEYUP:
        LatchKeyUp(e.key.keysym.scancode);
        break;
    case SDL_RENDER_DEVICE_RESET:
        CanvasRecoverFromDeviceReset();
        break;
    case SDL_JOYDEVICEADDED:
    case SDL_JOYDEVICEREMOVED:
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
    case SDL_JOYHATMOTION:
    case SDL_JOYAXISMOTION:
        PadsHandleEvent(e);
        break;
    default:   // resizes need nothing: each present measures the window
        break;
    }
}

// Everything InitPlatform may have started, in reverse order; safe to call on
// a half-started platform.
void StopAll() {
    PadsClose();
    SoundShutdown();
    TextShutdown();
    CanvasDestroy();
    WindowDestroy();
    AssetFilesShutdown();
    ResetDrawState();
    SDL_Quit();
}

// SDL's video drivers that show nothing on any screen.
bool ShowsNoWindow(const std::string& driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// Left to itself, SDL falls back to a driver without a window when no display
// can be reached, and the game would run where nobody sees it. Unless the
// user names a driver (SDL_VIDEODRIVER), only drivers that show a window are
// tried.
void AskForAVisibleDriver() {
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (chosen && *chosen) return;
    std::string list;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string name = SDL_GetVideoDriver(i);
        if (ShowsNoWindow(name)) continue;
        list += (list.empty() ? "" : ",") + name;
    }
    if (!list.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, list.c_str());
}

bool WindowFailed(const char* what) {
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr, "velmora: %s: %s (DISPLAY=%s)\n",
                 what, SDL_GetError(), display && *display ? display : "unset");
    return false;
}

bool StartWindow() {
    AskForAVisibleDriver();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0)
        return WindowFailed("cannot open the game window, no display could be reached");
    if (!WindowCreate()) return WindowFailed("cannot open the game window");
    if (!CanvasCreateForWindow(WindowHandle(), WindowWantsVSync()))
        return WindowFailed("cannot draw into the game window");
    // No sound device is no reason to stop: the game then runs silently.
    SoundStartup(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0);
    PadsOpen();
    return true;
}

}  // namespace

void SetBackend(Backend b) {
    if (g_running) return;   // takes effect at the next InitPlatform only
    g_chosenBackend = b;
    g_backendChosen = true;
}

Backend GetBackend() { return g_backendChosen ? g_chosenBackend : BackendFromEnvironment(); }

bool PlatformRunning() { return g_running; }

Backend RunningBackend() { return g_running ? g_runningBackend : GetBackend(); }

bool WindowBackendRunning() { return g_running && g_runningBackend == Backend::Window; }

int InitPlatform() {
    if (g_running) return 0;
    SDL_SetMainReady();
    g_quitRequested = false;
    g_runningBackend = GetBackend();
    g_running = true;
    bool ok;
    if (g_runningBackend == Backend::Window) {
        ok = StartWindow();
    } else {
        ok = SDL_Init(0) == 0;
        SoundStartup(false);
        ok = ok && CanvasApplyRenderingChoice();
    }
    if (!ok) {
        StopAll();
        g_running = false;
        return -1;
    }
    return 0;
}

void ShutdownPlatform() {
    ClearKeyLatch();
    if (!g_running) return;
    StopAll();
    g_running = false;
    g_quitRequested = false;
}

void PollPlatformEvents() {
    ServiceSound();
    if (!WindowBackendRunning()) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
}

int PumpMessages() {
    PollPlatformEvents();
    return g_quitRequested ? 1 : 0;
}

bool QuitRequested() { return g_quitRequested; }

void RequestQuit(bool on) { g_quitRequested = on; }

bool TakeFocusLost() {
    const bool lost = g_focusLost;
    g_focusLost = false;
    return lost;
}

void SignalFocusLost() { g_focusLost = true; }
