#include "platform/Outline.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

namespace {
// A bilinear read at a point takes the texels within one texel of it, so a
// point more than one texel from every visible pixel reads nothing visible.
constexpr float kMargin = 1.0f;
constexpr float kWorthIt = 0.9f;   // at most this share of the rectangle
}  // namespace

Outline VisibleOutline(int w, int h, const uint8_t* alpha) {
    Outline out;
    // Bounds of the visible pixel squares along x, y, x + y and x - y.
    int minX = w, maxX = -1, minY = h, maxY = -1;
    int minS = w + h, maxS = -1, minD = w, maxD = -h;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (alpha[size_t(y) * size_t(w) + size_t(x)] == 0) continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x + 1);
            minY = std::min(minY, y), maxY = std::max(maxY, y + 1);
            minS = std::min(minS, x + y), maxS = std::max(maxS, x + y + 2);
            minD = std::min(minD, x - y - 1), maxD = std::max(maxD, x - y + 1);
        }
    }
    if (maxX < 0) return out;   // wholly transparent: the rectangle will do
    const float x0 = std::max(0.0f, minX - kMargin), x1 = std::min(float(w), maxX + kMargin);
    const float y0 = std::max(0.0f, minY - kMargin), y1 = std::min(float(h), maxY + kMargin);
    // A diagonal side at least touches the box; it is grown by the margin
    // measured along both axes.
    const float s0 = std::max(x0 + y0, minS - 2 * kMargin), s1 = std::min(x1 + y1, maxS + 2 * kMargin);
    const float d0 = std::max(x0 - y1, minD - 2 * kMargin), d1 = std::min(x1 - y0, maxD + 2 * kMargin);
    const OutlinePoint p[8] = {{s0 - y0, y0}, {d1 + y0, y0}, {x1, x1 - d1}, {x1, s1 - x1},
                               {s1 - y1, y1}, {d0 + y1, y1}, {x0, x0 - d0}, {x0, s0 - x0}};
    // The cut corners must not overlap, or the sides come out of order.
    if (p[0].x > p[1].x || p[2].y > p[3].y || p[5].x > p[4].x || p[7].y > p[6].y) return out;
    float area = 0;
    for (int i = 0; i < 8; ++i) {
        const OutlinePoint& a = p[i];
        const OutlinePoint& b = p[(i + 1) % 8];
        area += a.x * b.y - b.x * a.y;
    }
    if (area / 2 > kWorthIt * float(w) * float(h)) return out;
    std::copy(std::begin(p), std::end(p), out.p);
    out.count = 8;
    out.area = area / 2;
    return out;
}

Outline PictureOutline(SDL_Surface* picture) {
    if (!picture || !SDL_ISPIXELFORMAT_ALPHA(picture->format->format)) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) return {};
    std::vector<uint8_t> alpha(size_t(rgba->w) * size_t(rgba->h));
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) alpha[size_t(y) * size_t(rgba->w) + size_t(x)] = uint8_t(row[x] >> 24);
    }
    const Outline out = VisibleOutline(rgba->w, rgba->h, alpha.data());
    SDL_FreeSurface(rgba);
    return out;
}
