#include "platform/ReducedLayer.h"

#include <SDL.h>

#include "platform/Canvas.h"
#include "platform/Draw.h"

namespace {

constexpr int kFactor = 2;
SDL_Texture* g_layer = nullptr;
bool g_open = false;
SDL_Rect g_area{};

// The layer holds colour already weighted by its coverage, so laying it
// over the frame is frame = layer + frame x (1 - coverage); the frame keeps
// its alpha.
SDL_BlendMode PremultipliedOver() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

SDL_Texture* Layer(SDL_Renderer* r) {
    if (g_layer) return g_layer;
    g_layer = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kScreenWidth / kFactor,
                                kScreenHeight / kFactor);
    if (!g_layer) return nullptr;
    if (SDL_SetTextureBlendMode(g_layer, PremultipliedOver()) != 0) {
        ReducedLayerRelease();
        return nullptr;
    }
    SDL_SetTextureScaleMode(g_layer, SDL_ScaleModeLinear);
    return g_layer;
}

}  // namespace

bool BeginReducedLayer(int x, int y, int w, int h) {
    if (!g_drawActive || g_open || w <= 0 || h <= 0) return false;
    SDL_Renderer* r = CanvasRenderer();
    // Only the window's frame is a texture to come back to; the software
    // renderers draw exactly as they always did.
    if (!CanvasFrameTexture() || !CanvasSupportsSubtract()) return false;
    SDL_Texture* layer = Layer(r);
    if (!layer || SDL_SetRenderTarget(r, layer) != 0) return false;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    SDL_RenderSetScale(r, 1.0f / kFactor, 1.0f / kFactor);
    g_area = {x, y, w, h};
    g_open = true;
    return true;
}

void EndReducedLayer() {
    if (!g_open) return;
    g_open = false;
    SDL_Renderer* r = CanvasRenderer();
    SDL_RenderSetScale(r, 1.0f, 1.0f);
    SDL_SetRenderTarget(r, CanvasFrameTexture());
    const SDL_Rect src{g_area.x / kFactor, g_area.y / kFactor, g_area.w / kFactor, g_area.h / kFactor};
    if (SDL_RenderCopy(r, g_layer, &src, &g_area) == 0) CountSentPixels(double(g_area.w) * g_area.h);
}

void ReducedLayerRelease() {
    if (g_layer) SDL_DestroyTexture(g_layer);
    g_layer = nullptr;
    g_open = false;
}
