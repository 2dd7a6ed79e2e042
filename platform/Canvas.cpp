// The 640x480 picture. The window backend draws into a target texture and
// shows it scaled into the window; the offscreen picture is a software
// renderer on a plain surface, which needs no display at all. Either way the
// last presented frame is kept apart, for screenshots.
#include "platform/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/Images.h"
#include "platform/Layers.h"
#include "platform/Lifecycle.h"
#include "platform/Platform.h"
#include "platform/ReducedLayer.h"
#include "platform/TestHooks.h"
#include "platform/Text.h"
#include "platform/Window.h"

bool g_drawActive = false;

namespace {

SDL_Renderer* g_renderer = nullptr;
// The window's two frames trade places at each present, so the presented
// one is kept without a copy (every scene clears before it draws).
SDL_Texture* g_target = nullptr;         // window: the frame being drawn
SDL_Texture* g_shown = nullptr;          // window: the last presented frame
SDL_Texture* g_sharp = nullptr;          // window: the shown frame enlarged by a whole number
int g_sharpScale = 0;                    // g_sharp's scale (0: none made)
SDL_Surface* g_canvas = nullptr;         // software: the frame being drawn
SDL_Surface* g_shownSurface = nullptr;   // software: the last presented frame
int g_renderChoice = -1;                 // SetOffscreenRendering: -1 backend default
bool g_subtractSupported = false;

SDL_Texture* CreateTarget() {
    SDL_Texture* t = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kScreenWidth,
                                       kScreenHeight);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(g_renderer, t);
    SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
    SDL_RenderClear(g_renderer);
    return t;
}

bool CreateTargets() {
    g_target = CreateTarget();
    g_shown = CreateTarget();
    SDL_SetRenderTarget(g_renderer, g_target);
    return g_target && g_shown;
}

void DestroyTargets() {
    if (g_target) SDL_DestroyTexture(g_target);
    if (g_shown) SDL_DestroyTexture(g_shown);
    if (g_sharp) SDL_DestroyTexture(g_sharp);
    g_target = g_shown = g_sharp = nullptr;
    g_sharpScale = 0;
}

bool ProbeSubtract() {
    const SDL_BlendMode sub = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE,
                                                         SDL_BLENDOPERATION_REV_SUBTRACT, SDL_BLENDFACTOR_ZERO,
                                                         SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    const bool ok = SDL_SetRenderDrawBlendMode(g_renderer, sub) == 0;
    SDL_SetRenderDrawBlendMode(g_renderer, SDL_BLENDMODE_NONE);
    return ok;
}

SDL_Surface* NewScreenSurface() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) {
        SDL_FillRect(s, nullptr, 0xFF000000u);
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    }
    return s;
}

bool EnsureSoftwareCanvas() {
    if (g_renderer) return true;
    g_canvas = NewScreenSurface();
    g_shownSurface = NewScreenSurface();
    if (g_canvas && g_shownSurface) g_renderer = SDL_CreateSoftwareRenderer(g_canvas);
    if (!g_renderer) {
        CanvasDestroy();
        return false;
    }
    g_subtractSupported = ProbeSubtract();
    return true;
}

// Makes sure there is a last presented picture to read: the window's, or the
// software canvas (created on demand, black until something is rendered).
bool HaveShownPicture() {
    if (!PlatformRunning()) return false;
    if (WindowBackendRunning()) return g_shown != nullptr;
    return EnsureSoftwareCanvas();
}

// Reads a rectangle of the last presented picture as RGB24 into pixels.
bool ReadShown(const SDL_Rect& rect, void* pixels, int pitch) {
    if (!HaveShownPicture()) return false;
    if (g_shownSurface) {
        SDL_Surface* part = SDL_CreateRGBSurfaceWithFormatFrom(pixels, rect.w, rect.h, 24, pitch, SDL_PIXELFORMAT_RGB24);
        if (!part) return false;
        SDL_Rect from = rect;
        const bool ok = SDL_BlitSurface(g_shownSurface, &from, part, nullptr) == 0;
        SDL_FreeSurface(part);
        return ok;
    }
    SDL_SetRenderTarget(g_renderer, g_shown);
    const int rc = SDL_RenderReadPixels(g_renderer, &rect, SDL_PIXELFORMAT_RGB24, pixels, pitch);
    SDL_SetRenderTarget(g_renderer, g_target);
    return rc == 0;
}

bool g_presentSkipped = false;
void (*g_presentOverlay)() = nullptr;

// The shown frame ready to be stretched into box: a whole-number scale goes
// straight with nearest pixels; any other is first enlarged by a whole number
// with nearest pixels and then smoothed down to the box, so pixel edges stay
// sharp and no column comes out wider than its neighbours.
SDL_Texture* SharpPicture(const LetterboxRect& box) {
    const bool wholeScale = box.w % kScreenWidth == 0 && box.w * kScreenHeight == box.h * kScreenWidth;
    const int k = SharpPrescale(box.w);
    if (wholeScale || k == 1) {
        SDL_SetTextureScaleMode(g_shown, wholeScale ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        return g_shown;
    }
    if (k != g_sharpScale) {
        if (g_sharp) SDL_DestroyTexture(g_sharp);
        g_sharp = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kScreenWidth * k,
                                    kScreenHeight * k);
        g_sharpScale = g_sharp ? k : 0;
        if (!g_sharp) {   // too large for this renderer: smooth the whole way
            SDL_SetTextureScaleMode(g_shown, SDL_ScaleModeLinear);
            return g_shown;
        }
        SDL_SetTextureBlendMode(g_sharp, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(g_sharp, SDL_ScaleModeLinear);
    }
    SDL_SetRenderTarget(g_renderer, g_sharp);
    SDL_SetTextureScaleMode(g_shown, SDL_ScaleModeNearest);
    SDL_RenderCopy(g_renderer, g_shown, nullptr, nullptr);
    SDL_SetRenderTarget(g_renderer, nullptr);
    return g_sharp;
}

void PresentToWindow() {
    std::swap(g_target, g_shown);
    SDL_SetRenderTarget(g_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(g_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(g_renderer, &outW, &outH);
    const LetterboxRect box = WindowLetterbox(outW, outH);
    // Bars only when the picture leaves some: a software rasteriser would
    // fill the whole window for nothing.
    if (box.x != 0 || box.y != 0 || box.w != outW || box.h != outH) SDL_RenderClear(g_renderer);
    const SDL_Rect dst{box.x, box.y, box.w, box.h};
    SDL_RenderCopy(g_renderer, SharpPicture(box), nullptr, &dst);
    // Drawn on the window only: never part of the picture SaveScreenPng reads.
    if (g_presentOverlay) g_presentOverlay();
    SDL_RenderPresent(g_renderer);
    SDL_SetRenderTarget(g_renderer, g_target);
}

}  // namespace

bool CanvasCreateForWindow(SDL_Window* window, bool vsync) {
    // The GLES2 renderer takes the subtractive blend; others are fallbacks.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    // Naming a driver turns batching off unless asked for; the game draws
    // thousands of sprites a frame.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    g_renderer = SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_ACCELERATED);
    if (!g_renderer) g_renderer = SDL_CreateRenderer(window, -1, flags);
    if (!g_renderer) g_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!g_renderer || !CreateTargets()) {
        CanvasDestroy();
        return false;
    }
    g_subtractSupported = ProbeSubtract();
    g_drawActive = true;
    return true;
}

bool CanvasApplyRenderingChoice() {
    if (WindowBackendRunning()) return true;
    const bool want = g_renderChoice >= 0 ? g_renderChoice == 1 : RunningBackend() == Backend::Offscreen;
    if (want && !EnsureSoftwareCanvas()) {
        g_drawActive = false;
        return false;
    }
    g_drawActive = want;
    return true;
}

void CanvasDestroy() {
    ReducedLayerRelease();
    ImagesReleaseTextures();
    TextReleaseTextures();
    DestroyTargets();
    if (g_renderer) SDL_DestroyRenderer(g_renderer);
    g_renderer = nullptr;
    if (g_canvas) SDL_FreeSurface(g_canvas);
    if (g_shownSurface) SDL_FreeSurface(g_shownSurface);
    g_canvas = g_shownSurface = nullptr;
    g_drawActive = false;
    g_renderChoice = -1;
    g_subtractSupported = false;
}

SDL_Renderer* CanvasRenderer() { return g_renderer; }

void ReleaseScenePictures() {
    ImagesReleaseOwnTextures();
    TextReleaseTextures();
}

SDL_Texture* CanvasFrameTexture() { return g_target; }

bool CanvasSupportsSubtract() { return g_subtractSupported; }

void CanvasSetVSync(bool on) {
    if (g_renderer && g_target) SDL_RenderSetVSync(g_renderer, on ? 1 : 0);
}

void CanvasRecoverFromDeviceReset() {
    if (!g_renderer || !g_target) return;
    ReducedLayerRelease();
    ImagesReleaseTextures();
    TextReleaseTextures();
    DestroyTargets();
    if (!CreateTargets()) g_drawActive = false;
}

void SetOffscreenRendering(bool on) {
    g_renderChoice = on ? 1 : 0;
    if (PlatformRunning()) CanvasApplyRenderingChoice();
}

namespace {
// Two holds keep drawing off, each set and cleared on its own: a benchmark's
// suspension and a fast-forwarded frame's skip. Drawing resumes, as it was,
// when neither holds any more.
bool g_drawingSuspended = false;
bool g_activeBeforeHold = false;

void SetDrawHold(bool& hold, bool on) {
    if (hold == on) return;
    const bool heldBefore = g_drawingSuspended || g_presentSkipped;
    hold = on;
    const bool heldNow = g_drawingSuspended || g_presentSkipped;
    if (!heldBefore && heldNow) {
        g_activeBeforeHold = g_drawActive;
        g_drawActive = false;
    } else if (heldBefore && !heldNow) {
        g_drawActive = g_activeBeforeHold;
    }
}
}  // namespace

void SetDrawingSuspended(bool on) { SetDrawHold(g_drawingSuspended, on); }

void SetDrawTarget(int target) {
    if (g_drawActive && target == kBackBuffer && g_target) SDL_SetRenderTarget(g_renderer, g_target);
}

void ClearScreen() {
    if (!g_drawActive) return;
    SDL_SetRenderDrawBlendMode(g_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
    SDL_RenderClear(g_renderer);
}

void SetPresentSkipped(bool skipped) {
    // A frame nobody will see is not drawn either: fast-forward on a software
    // rasteriser is bound by the fill, not by the game. Its Draw code still
    // runs whole; only the drawing operations do nothing.
    SetDrawHold(g_presentSkipped, skipped);
}

void SetPresentOverlay(void (*draw)()) { g_presentOverlay = draw; }

void PresentFrame() {
    if (!g_drawActive || g_presentSkipped) return;
    FlushDrawLayers();   // a kept draw belongs to this picture, not to the next one
    if (g_target) {
        PresentToWindow();
        return;
    }
    SDL_RenderFlush(g_renderer);
    SDL_BlitSurface(g_canvas, nullptr, g_shownSurface, nullptr);
}

namespace {
// A growing byte buffer behind an SDL_RWops, for a PNG made in memory.
struct MemoryOut {
    std::vector<uint8_t>* bytes;
    size_t at;
};

size_t MemoryWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* m = static_cast<MemoryOut*>(rw->hidden.unknown.data1);
    const size_t n = size * count;
    if (m->bytes->size() < m->at + n) m->bytes->resize(m->at + n);
    std::memcpy(m->bytes->data() + m->at, data, n);
    m->at += n;
    return count;
}

Sint64 MemorySeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* m = static_cast<MemoryOut*>(rw->hidden.unknown.data1);
    const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(m->at) : Sint64(m->bytes->size());
    if (base + offset < 0) return -1;
    m->at = static_cast<size_t>(base + offset);
    return Sint64(m->at);
}

Sint64 MemorySize(SDL_RWops* rw) { return Sint64(static_cast<MemoryOut*>(rw->hidden.unknown.data1)->bytes->size()); }

int MemoryClose(SDL_RWops*) { return 0; }
}  // namespace

bool EncodeScreenPng(std::vector<uint8_t>& png) {
    png.clear();
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 24, SDL_PIXELFORMAT_RGB24);
    if (!picture) return false;
    SDL_RWops* rw = SDL_AllocRW();
    MemoryOut out{&png, 0};
    bool ok = rw != nullptr;
    if (ok) {
        rw->hidden.unknown.data1 = &out;
        rw->write = MemoryWrite;
        rw->seek = MemorySeek;
        rw->size = MemorySize;
        rw->close = MemoryClose;
        const SDL_Rect all{0, 0, kScreenWidth, kScreenHeight};
        ok = ReadShown(all, picture->pixels, picture->pitch) && IMG_SavePNG_RW(picture, rw, 0) == 0;
        SDL_FreeRW(rw);
    }
    SDL_FreeSurface(picture);
    if (!ok) png.clear();
    return ok && !png.empty();
}

int SaveScreenPng(const char* path) {
    std::vector<uint8_t> png;
    if (!path || !*path || !EncodeScreenPng(png)) return -1;
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return -1;
    const bool written = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    return std::fclose(f) == 0 && written ? 0 : -1;
}

int ReadScreenPixel(int x, int y, unsigned* rgb) {
    if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return -1;
    Uint8 p[4] = {};
    if (!ReadShown(SDL_Rect{x, y, 1, 1}, p, 4)) return -1;
    if (rgb) *rgb = (unsigned(p[0]) << 16) | (unsigned(p[1]) << 8) | unsigned(p[2]);
    return 0;
}
