// Bullets must stay readable where they are thickest: a diamond in a packed
// wall of its kind, and gold diamonds over the last boss's circles. Each case
// composes the pictures as the game draws them (source-over at their corner)
// on the night fog and measures a bullet's heart against the ring of screen
// just outside its picture, as velmora-measure does on replay frames.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Boss2.h"
#include "Boss3.h"
#include "Bullets.h"
#include "Palette.h"

namespace {
constexpr double kGoal = 4.0;      // contrast ratio a bullet's heart keeps
constexpr int kDiamondHalf = 9;    // diamonds are 18 x 18, drawn at their corner

class Scene {
public:
    explicit Scene(int size) : c_(size, size) { FillRgb(pal::Night); }

    void FillRgb(Rgba col) {
        SetColor(c_.cr(), col);
        cairo_paint(c_.cr());
    }
    // Draws a picture centred at (x, y), scaled about its centre.
    void Put(const Canvas& pic, double x, double y, double scale = 1) {
        cairo_t* cr = c_.cr();
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, pic.surface(), -pic.width() / 2.0, -pic.height() / 2.0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    // Relative luminance of a pixel.
    double L(int x, int y) const {
        cairo_surface_flush(c_.surface());
        const unsigned char* row = cairo_image_surface_get_data(c_.surface()) + y * cairo_image_surface_get_stride(c_.surface());
        const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
        auto lin = [](uint32_t v) {
            const double c = v / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin((p >> 16) & 255) + 0.7152 * lin((p >> 8) & 255) + 0.0722 * lin(p & 255);
    }
    // The brightest pixel of the heart against the median of the ring 2 to 6
    // pixels outside the picture's half size.
    double Contrast(int x, int y, int half) const {
        double core = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) core = std::max(core, L(x + dx, y + dy));
        const double r0 = half + 2, r1 = r0 + 4;
        std::vector<double> ring;
        for (int dy = -int(r1); dy <= int(r1); ++dy)
            for (int dx = -int(r1); dx <= int(r1); ++dx) {
                const double d = std::hypot(dx, dy);
                if (d >= r0 && d <= r1) ring.push_back(L(x + dx, y + dy));
            }
        std::nth_element(ring.begin(), ring.begin() + long(ring.size() / 2), ring.end());
        return (core + 0.05) / (ring[ring.size() / 2] + 0.05);
    }

private:
    Canvas c_;
};
}  // namespace

// The mines of the EX fog lie in rings a mine's width apart; where rings
// cross, a bullet has neighbours on every side, some drawn after it.
TEST(BulletContrast, ADiamondInAPackedWallKeepsItsHeartReadable) {
    struct Case { int colour; double spacing; };
    const Case cases[] = {{1, 12}, {1, 10}, {2, 12}, {3, 12}, {3, 10}, {4, 12}, {5, 12}, {6, 12}, {6, 10}};
    for (const Case& k : cases) {
        Canvas pic(18, 18);
        PaintDiamondBullet(pic, k.colour);
        Scene s(200);
        // Hex-packed rows, drawn in order; the measured bullet is the middle
        // one, so the later half of its neighbours lie over it.
        std::vector<std::pair<int, int>> at;
        for (int r = 0; 10 + r * k.spacing * 0.87 < 190; ++r)
            for (double x = 10 + (r % 2) * k.spacing / 2; x < 190; x += k.spacing)
                at.emplace_back(int(std::round(x)), int(std::round(10 + r * k.spacing * 0.87)));
        for (const auto& [x, y] : at) s.Put(pic, x, y);
        const auto [cx, cy] = at[at.size() / 2];
        EXPECT_GE(s.Contrast(cx, cy, kDiamondHalf), kGoal) << "colour " << k.colour << " spacing " << k.spacing;
    }
}

// Her gold and orange rain (a diamond every 14 to 20 px) falls across her
// circles, which turn and pulse at about 1.2 times their size: the diamonds
// over them, on the lines or between, read as well as a wall on the open fog.
TEST(BulletContrast, GoldDiamondsOverTheLastBossCirclesStayReadable) {
    Canvas outer(160, 160), inner(128, 128);
    PaintPetra2Circle(outer, 2);
    PaintPetra2Circle(inner, 1);
    struct Case { int colour; double scale; double spacing; };
    const Case cases[] = {{3, 1.2, 14}, {3, 1.35, 14}, {3, 1.05, 16}, {2, 1.2, 14}, {2, 1.35, 16}};
    for (const Case& k : cases) {
        Canvas pic(18, 18);
        PaintDiamondBullet(pic, k.colour);
        Scene s(300);
        s.Put(outer, 150, 150, k.scale);
        s.Put(inner, 150, 150, k.scale);
        std::vector<std::pair<int, int>> at;
        for (int r = 0; 20 + r * k.spacing < 280; ++r)
            for (double x = 20 + (r % 2) * k.spacing / 2; x < 280; x += k.spacing)
                at.emplace_back(int(std::round(x)), int(std::round(20 + r * k.spacing)));
        for (const auto& [x, y] : at) s.Put(pic, x, y);
        std::vector<double> over;
        for (const auto& [x, y] : at)
            if (std::hypot(x - 150, y - 150) < 100) over.push_back(s.Contrast(x, y, kDiamondHalf));
        ASSERT_GT(over.size(), 100u);
        std::nth_element(over.begin(), over.begin() + long(over.size() / 2), over.end());
        EXPECT_GE(over[over.size() / 2], kGoal) << "colour " << k.colour << " scale " << k.scale << " spacing " << k.spacing;
    }
}

// Her circles are hers: the same figures as Petra's in cooler colours, and
// dimmer (Petra's outer gold is as bright as the gold diamonds).
TEST(BulletContrast, TheLastBossCirclesAreDimmerThanPetras) {
    for (int ring : {1, 2}) {
        const int size = ring == 1 ? 128 : 160;
        Canvas hers(size, size), petras(size, size);
        PaintPetra2Circle(hers, ring);
        PaintMagicSquare(petras, ring, 1);
        Scene a(size), b(size);
        a.Put(hers, size / 2.0, size / 2.0);
        b.Put(petras, size / 2.0, size / 2.0);
        double brightestHers = 0, brightestPetras = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                brightestHers = std::max(brightestHers, a.L(x, y));
                brightestPetras = std::max(brightestPetras, b.L(x, y));
            }
        EXPECT_GT(brightestHers, 0.05) << "ring " << ring << " must still show on the fog";
        EXPECT_LT(brightestHers, 0.6 * brightestPetras) << "ring " << ring;
    }
}
