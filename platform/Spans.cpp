#include "platform/Spans.h"

#include <cstdint>

namespace {
// Smaller bands and gaps leave out more, at more rectangles per draw.
constexpr int kBand = 8;
constexpr int kJoinGap = 8;
}  // namespace

std::vector<SDL_Rect> VisibleSpans(SDL_Surface* picture) {
    std::vector<SDL_Rect> spans;
    if (!picture || !SDL_ISPIXELFORMAT_ALPHA(picture->format->format)) return spans;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) return spans;
    const int w = rgba->w, h = rgba->h;
    std::vector<bool> used(static_cast<size_t>(w));
    for (int top = 0; top < h; top += kBand) {
        const int rows = SDL_min(kBand, h - top);
        used.assign(size_t(w), false);
        for (int y = top; y < top + rows; ++y) {
            const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < w; ++x)
                if (row[x * 4 + 3] != 0) used[size_t(x)] = true;
        }
        const size_t bandStart = spans.size();
        for (int x = 0; x < w;) {
            if (!used[size_t(x)]) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < w && used[size_t(x)]) ++x;
            SDL_Rect* last = spans.size() > bandStart ? &spans.back() : nullptr;
            if (last && from - (last->x + last->w) < kJoinGap)
                last->w = x - last->x;
            else
                spans.push_back({from, top, x - from, rows});
        }
    }
    SDL_FreeSurface(rgba);
    return spans;
}
