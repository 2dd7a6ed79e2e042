// The game window. The picture itself is always 640x480; the window may have
// any size and is filled by the scaling the player chose.
#include "platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/Canvas.h"
#include "platform/Platform.h"

namespace {

SDL_Window* g_window = nullptr;
std::string g_title = "Velmora";
bool g_windowed = true;
bool g_vsync = true;
int g_scaling = ScaleFit;

int WindowFactor() { return g_scaling >= ScaleWindow1 && g_scaling <= ScaleWindow3 ? g_scaling - ScaleWindow1 + 1 : 1; }

// A fixed window size is the choice's own; fit and whole number leave the
// window as the player sized it.
void ApplyWindowSize() {
    if (!g_window || !g_windowed || g_scaling < ScaleWindow1) return;
    const int k = WindowFactor();
    SDL_SetWindowSize(g_window, kScreenWidth * k, kScreenHeight * k);
    SDL_SetWindowPosition(g_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void ApplyIcon() {
    if (!g_window) return;
    SDL_Surface* icon = CreateWindowIconSurface();
    if (!icon) return;
    SDL_SetWindowIcon(g_window, icon);
    SDL_FreeSurface(icon);
}

Uint32 FullScreenFlag() { return g_windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP; }

}  // namespace

bool WindowCreate() {
    const int k = WindowFactor();
    g_window = SDL_CreateWindow(g_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * k,
                                kScreenHeight * k, SDL_WINDOW_RESIZABLE | FullScreenFlag());
    if (!g_window) return false;
    SDL_SetWindowMinimumSize(g_window, kScreenWidth / 4, kScreenHeight / 4);
    ApplyIcon();
    return true;
}

void WindowDestroy() {
    if (g_window) SDL_DestroyWindow(g_window);
    g_window = nullptr;
}

SDL_Window* WindowHandle() { return g_window; }

bool WindowWantsVSync() { return g_vsync; }

LetterboxRect ComputeLetterbox(int outW, int outH, bool wholeOnly) {
    outW = std::max(outW, 1);
    outH = std::max(outH, 1);
    const int scale = std::min(outW / kScreenWidth, outH / kScreenHeight);
    int w, h;
    if (wholeOnly && scale >= 1) {
        w = kScreenWidth * scale;
        h = kScreenHeight * scale;
    } else if (outW * kScreenHeight <= outH * kScreenWidth) {
        w = outW;
        h = std::max(outW * kScreenHeight / kScreenWidth, 1);
    } else {
        h = outH;
        w = std::max(outH * kScreenWidth / kScreenHeight, 1);
    }
    return {(outW - w) / 2, (outH - h) / 2, w, h};
}

LetterboxRect WindowLetterbox(int outW, int outH) { return ComputeLetterbox(outW, outH, g_scaling == ScaleWhole); }

int SharpPrescale(int boxW) { return std::max(1, (boxW + kScreenWidth - 1) / kScreenWidth); }

void SetPictureScaling(int mode) {
    g_scaling = std::clamp(mode, int(ScaleFit), int(ScaleWindow3));
    ApplyWindowSize();
}

// The icon is painted in code (platform/WindowIcon.cpp); the start-up's
// resource number has no icon file behind it and selects nothing.
void SetWindowIcon(int resourceId) { ApplyIcon(); }

void SetWindowTitle(const char* text) {
    g_title = text ? text : "";
    if (g_window) SDL_SetWindowTitle(g_window, g_title.c_str());
}

void SetWaitVSync(bool on) {
    g_vsync = on;
    CanvasSetVSync(on);
}

// Full screen is the desktop's own mode: switching never recreates the
// renderer, so textures and image handles survive it.
void SetWindowedMode(bool windowed) {
    g_windowed = windowed;
    if (g_window) SDL_SetWindowFullscreen(g_window, FullScreenFlag());
    ApplyWindowSize();
}

int SetScreenMode(int w, int h, int bits, int hz) {
    return (w == kScreenWidth && h == kScreenHeight) ? 0 : -1;
}
