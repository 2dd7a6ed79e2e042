// The outline a page sprite is sent as: every pixel a smooth read could take
// anything visible from lies inside it, and it is only used where it saves.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/Outline.h"

namespace {

// A w x h RGBA picture whose alpha at (x, y) is alpha(x, y).
SDL_Surface* Picture(int w, int h, const std::function<int(int, int)>& alpha) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) row[x] = (uint32_t(alpha(x, y)) << 24) | 0x00FFFFFFu;
    }
    return s;
}

// Whether the point lies inside (or on) the clockwise octagon.
bool Inside(const Outline& o, float px, float py) {
    for (int i = 0; i < o.count; ++i) {
        const SDL_FPoint a = o.p[i], b = o.p[(i + 1) % o.count];
        if ((b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x) < -1e-4f) return false;
    }
    return true;
}

}  // namespace

// Round and pointed sprites, faint rims included: the square one texel
// around every visible pixel lies inside, and the outline is smaller than
// the picture.
TEST(Outline, HoldsEveryVisiblePixelWithRoomForSmoothReads) {
    struct Case {
        const char* name;
        int w, h;
        std::function<int(int, int)> alpha;
    };
    const Case cases[] = {
        {"disc", 30, 30, [](int x, int y) { return std::hypot(x - 14.5, y - 14.5) < 14 ? 255 : 0; }},
        {"diamond", 18, 18, [](int x, int y) { return std::abs(x - 8.5) + std::abs(y - 8.5) < 9 ? 1 : 0; }},
        {"off-centre dot", 20, 12, [](int x, int y) { return x == 13 && y == 4 ? 40 : 0; }},
    };
    for (const Case& c : cases) {
        SDL_Surface* s = Picture(c.w, c.h, c.alpha);
        const Outline o = VisibleOutline(s);
        ASSERT_EQ(8, o.count) << c.name;
        EXPECT_LT(o.area, 0.9f * float(c.w * c.h)) << c.name;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                if (c.alpha(x, y) == 0) continue;
                for (const auto& [cx, cy] : {std::pair{x - 1, y - 1}, {x + 2, y - 1}, {x - 1, y + 2}, {x + 2, y + 2}}) {
                    const float px = std::clamp(float(cx), 0.0f, float(c.w)), py = std::clamp(float(cy), 0.0f, float(c.h));
                    EXPECT_TRUE(Inside(o, px, py)) << c.name << " pixel " << x << "," << y;
                }
            }
        for (const SDL_FPoint& p : o.p) {
            EXPECT_GE(p.x, 0) << c.name;
            EXPECT_LE(p.x, float(c.w)) << c.name;
            EXPECT_GE(p.y, 0) << c.name;
            EXPECT_LE(p.y, float(c.h)) << c.name;
        }
        SDL_FreeSurface(s);
    }
}

// Nothing to trim: visible into the corners, wholly transparent, or without
// an alpha channel at all (the additive glows, whose black still counts when
// drawn blended).
TEST(Outline, SpritesWithNothingToTrimAreSentWhole) {
    SDL_Surface* full = Picture(16, 16, [](int, int) { return 255; });
    SDL_Surface* corners = Picture(16, 16, [](int x, int y) { return (x == 0 || x == 15) && (y == 0 || y == 15) ? 9 : 0; });
    SDL_Surface* empty = Picture(16, 16, [](int, int) { return 0; });
    SDL_Surface* opaque = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(opaque, nullptr, 0);
    EXPECT_EQ(0, VisibleOutline(full).count);
    EXPECT_EQ(0, VisibleOutline(corners).count);
    EXPECT_EQ(0, VisibleOutline(empty).count);
    EXPECT_EQ(0, VisibleOutline(opaque).count);
    for (SDL_Surface* s : {full, corners, empty, opaque}) SDL_FreeSurface(s);
}
