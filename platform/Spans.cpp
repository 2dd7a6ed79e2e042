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
    // Spans that reach the band being read: one with the same columns there
    // grows down instead of adding a rectangle (a fog layer whose bands are
    // all full width is one rectangle, not sixty strips of triangles).
    std::vector<size_t> open, next;
    for (int top = 0; top < h; top += kBand) {
        const int rows = SDL_min(kBand, h - top);
        used.assign(size_t(w), false);
        for (int y = top; y < top + rows; ++y) {
            const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < w; ++x)
                if (row[x * 4 + 3] != 0) used[size_t(x)] = true;
        }
        std::vector<SDL_Rect> band;
        for (int x = 0; x < w;) {
            if (!used[size_t(x)]) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < w && used[size_t(x)]) ++x;
            if (!band.empty() && from - (band.back().x + band.back().w) < kJoinGap)
                band.back().w = x - band.back().x;
            else
                band.push_back({from, top, x - from, rows});
        }
        next.clear();
        for (const SDL_Rect& r : band) {
            size_t at = spans.size();
            for (size_t i : open)
                if (spans[i].x == r.x && spans[i].w == r.w) at = i;
            if (at == spans.size())
                spans.push_back(r);
            else
                spans[at].h += r.h;
            next.push_back(at);
        }
        open.swap(next);
    }
    SDL_FreeSurface(rgba);
    return spans;
}
