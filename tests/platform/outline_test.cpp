// The outline a page sprite is sent as: every pixel a smooth read could take
// anything visible from lies inside it, and it is only used where it saves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/Outline.h"

namespace {

using AlphaAt = std::function<int(int, int)>;

std::vector<uint8_t> Alpha(int w, int h, const AlphaAt& alpha) {
    std::vector<uint8_t> a(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) a[size_t(y * w + x)] = uint8_t(alpha(x, y));
    return a;
}

// Whether the point lies inside (or on) the clockwise octagon.
bool Inside(const Outline& o, float px, float py) {
    for (int i = 0; i < o.count; ++i) {
        const OutlinePoint a = o.p[i], b = o.p[(i + 1) % o.count];
        if ((b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x) < -1e-4f) return false;
    }
    return true;
}

}  // namespace

// Round and pointed sprites, faint rims included: the square one texel
// around every visible pixel lies inside (as far as the picture reaches),
// the outline stays in the picture and is smaller than it.
TEST(Outline, HoldsEveryVisiblePixelWithRoomForSmoothReads) {
    struct Case {
        const char* name;
        int w, h;
        AlphaAt alpha;
    };
    const Case cases[] = {
        {"disc", 30, 30, [](int x, int y) { return std::hypot(x - 14.5, y - 14.5) < 14 ? 255 : 0; }},
        {"diamond", 18, 18, [](int x, int y) { return std::abs(x - 8.5) + std::abs(y - 8.5) < 9 ? 1 : 0; }},
        {"off-centre dot", 20, 12, [](int x, int y) { return x == 13 && y == 4 ? 40 : 0; }},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> alpha = Alpha(c.w, c.h, c.alpha);
        const Outline o = VisibleOutline(c.w, c.h, alpha.data());
        ASSERT_EQ(8, o.count) << c.name;
        EXPECT_LT(o.area, 0.9f * float(c.w * c.h)) << c.name;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                if (c.alpha(x, y) == 0) continue;
                for (const auto& [cx, cy] : {std::pair{x - 1, y - 1}, {x + 2, y - 1}, {x - 1, y + 2}, {x + 2, y + 2}}) {
                    const float px = std::clamp(float(cx), 0.0f, float(c.w));
                    const float py = std::clamp(float(cy), 0.0f, float(c.h));
                    EXPECT_TRUE(Inside(o, px, py)) << c.name << " pixel " << x << "," << y;
                }
            }
        for (const OutlinePoint& p : o.p) {
            EXPECT_TRUE(p.x >= 0 && p.x <= float(c.w) && p.y >= 0 && p.y <= float(c.h)) << c.name;
        }
    }
}

// Nothing to trim: visible into the corners, or wholly transparent.
TEST(Outline, SpritesWithNothingToTrimAreSentWhole) {
    const std::vector<uint8_t> full = Alpha(16, 16, [](int, int) { return 255; });
    const std::vector<uint8_t> corners =
        Alpha(16, 16, [](int x, int y) { return (x == 0 || x == 15) && (y == 0 || y == 15) ? 9 : 0; });
    const std::vector<uint8_t> empty = Alpha(16, 16, [](int, int) { return 0; });
    EXPECT_EQ(0, VisibleOutline(16, 16, full.data()).count);
    EXPECT_EQ(0, VisibleOutline(16, 16, corners.data()).count);
    EXPECT_EQ(0, VisibleOutline(16, 16, empty.data()).count);
}
