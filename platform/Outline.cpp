#include "platform/Outline.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {
// A bilinear read at a point takes the texels within one texel of it, so a
// point more than one texel from every visible pixel reads nothing visible.
constexpr float kMargin = 1.0f;
constexpr float kWorthIt = 0.9f;   // at most this share of the rectangle
}  // namespace

Outline VisibleOutline(SDL_Surface* picture) {
    Outline out;
    if (!picture || !SDL_ISPIXELFORMAT_ALPHA(picture->format->format)) return out;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) return out;
    const int w = rgba->w, h = rgba->h;
    // Bounds of the visible pixel squares along x, y, x + y and x - y.
    int minX = w, maxX = -1, minY = h, maxY = -1;
    int minS = w + h, maxS = -1, minD = w, maxD = -h;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
        for (int x = 0; x < w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x + 1);
            minY = std::min(minY, y), maxY = std::max(maxY, y + 1);
            minS = std::min(minS, x + y), maxS = std::max(maxS, x + y + 2);
            minD = std::min(minD, x - y - 1), maxD = std::max(maxD, x - y + 1);
        }
    }
    SDL_FreeSurface(rgba);
    if (maxX < 0) return out;   // wholly transparent: the rectangle will do
    const float x0 = std::max(0.0f, minX - kMargin), x1 = std::min(float(w), maxX + kMargin);
    const float y0 = std::max(0.0f, minY - kMargin), y1 = std::min(float(h), maxY + kMargin);
    // A diagonal side at least touches the box; it is grown by the margin
    // measured along both axes.
    const float s0 = std::max(x0 + y0, minS - 2 * kMargin), s1 = std::min(x1 + y1, maxS + 2 * kMargin);
    const float d0 = std::max(x0 - y1, minD - 2 * kMargin), d1 = std::min(x1 - y0, maxD + 2 * kMargin);
    const SDL_FPoint p[8] = {{s0 - y0, y0}, {d1 + y0, y0}, {x1, x1 - d1}, {x1, s1 - x1},
                             {s1 - y1, y1}, {d0 + y1, y1}, {x0, x0 - d0}, {x0, s0 - x0}};
    // The cut corners must not overlap, or the sides come out of order.
    if (p[0].x > p[1].x || p[2].y > p[3].y || p[5].x > p[4].x || p[7].y > p[6].y) return out;
    float area = 0;
    for (int i = 0; i < 8; ++i) {
        const SDL_FPoint& a = p[i];
        const SDL_FPoint& b = p[(i + 1) % 8];
        area += a.x * b.y - b.x * a.y;
    }
    if (area / 2 > kWorthIt * float(w) * float(h)) return out;
    std::copy(std::begin(p), std::end(p), out.p);
    out.count = 8;
    out.area = area / 2;
    return out;
}
