#include "platform/Atlas.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// A power of two, so that the texture coordinates of a picture drawn
// unscaled at whole pixels are exact binary fractions, as on its own texture.
constexpr int kPageSide = 1024;
constexpr int kLargestSide = 256;
constexpr int kBorder = 1;

struct Page {
    SDL_Texture* texture;
    int filter;
    int shelfX, shelfY, shelfH;   // pictures fill rows (shelves) left to right
};

std::vector<Page> g_pages;
int g_placed = 0;
bool g_withSoftware = false;


SDL_Texture* NewPage(SDL_Renderer* renderer, int filter) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, kPageSide, kPageSide);
    if (!t) return nullptr;
    // Defined contents everywhere, though only placed pictures are read.
    const std::vector<uint8_t> clear(size_t(kPageSide) * kPageSide * 4, 0);
    if (SDL_UpdateTexture(t, nullptr, clear.data(), kPageSide * 4) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_SetTextureScaleMode(t, filter ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return t;
}

// Finds room for a w x h box on a page of the filter, opening a page if none
// has it.
Page* Room(SDL_Renderer* renderer, int filter, int w, int h, int* x, int* y) {
    for (Page& p : g_pages) {
        if (p.filter != filter) continue;
        if (p.shelfX + w > kPageSide) {   // the next shelf
            p.shelfY += p.shelfH;
            p.shelfX = 0;
            p.shelfH = 0;
        }
        if (p.shelfY + h > kPageSide) continue;
        *x = p.shelfX;
        *y = p.shelfY;
        p.shelfX += w;
        if (h > p.shelfH) p.shelfH = h;
        return &p;
    }
    SDL_Texture* t = NewPage(renderer, filter);
    if (!t) return nullptr;
    g_pages.push_back({t, filter, w, 0, h});
    *x = *y = 0;
    return &g_pages.back();
}

}  // namespace

bool AtlasTakes(const SDL_Surface* picture) {
    if (!picture || picture->w > kLargestSide || picture->h > kLargestSide) return false;
    if (SDL_HasColorKey(const_cast<SDL_Surface*>(picture))) return false;
    switch (picture->format->format) {
    case SDL_PIXELFORMAT_ABGR8888:
    case SDL_PIXELFORMAT_ARGB8888:
    case SDL_PIXELFORMAT_RGBA8888:
    case SDL_PIXELFORMAT_BGRA8888:
    // Opaque pictures (the additive glows) too: the renderer draws their own
    // textures with alpha 1, as a page does with the 255 they are given.
    case SDL_PIXELFORMAT_RGB24:
    case SDL_PIXELFORMAT_BGR24:
    case SDL_PIXELFORMAT_RGB888:
    case SDL_PIXELFORMAT_BGR888:
        return true;
    default:
        return false;
    }
}

AtlasSpot AtlasPlace(SDL_Renderer* renderer, SDL_Surface* picture, int filter) {
    const AtlasSpot none{nullptr, 0, 0};
    if (!renderer || !AtlasTakes(picture) || !AtlasUsedBy(renderer)) return none;
    // RGBA bytes, the same values in another order.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) return none;
    const int w = rgba->w, h = rgba->h;
    const int bw = w + 2 * kBorder, bh = h + 2 * kBorder;
    std::vector<uint32_t> box(size_t(bw) * bh);
    for (int y = 0; y < bh; ++y) {
        const int sy = SDL_clamp(y - kBorder, 0, h - 1);
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + sy * rgba->pitch);
        for (int x = 0; x < bw; ++x) box[size_t(y) * bw + x] = row[SDL_clamp(x - kBorder, 0, w - 1)];
    }
    SDL_FreeSurface(rgba);

    int x = 0, y = 0;
    Page* page = Room(renderer, filter, bw, bh, &x, &y);
    if (!page) return none;
    const SDL_Rect at{x, y, bw, bh};
    if (SDL_UpdateTexture(page->texture, &at, box.data(), bw * 4) != 0) return none;
    ++g_placed;
    return {page->texture, x + kBorder, y + kBorder};
}

void AtlasRelease() {
    for (Page& p : g_pages) SDL_DestroyTexture(p.texture);
    g_pages.clear();
    g_placed = 0;
}

int AtlasPlacedCount() { return g_placed; }

// The software renderer has no cost per texture change to save, and draws a
// part of a texture through other blitters than a whole one (rotated
// sprites come out a level or two apart): it keeps one texture per picture.
bool AtlasUsedBy(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return false;
    return g_withSoftware || (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

void AtlasWithSoftwareRenderer(bool on) { g_withSoftware = on; }
