#include "Field.h"

#include <algorithm>
#include <cmath>

#include "Gears.h"
#include "Palette.h"

namespace {
// Writes one pixel (premultiplied ARGB32).
inline void Put(unsigned char* row, int x, double r, double g, double b, double a) {
    auto q = [](double v) { return uint32_t(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
    reinterpret_cast<uint32_t*>(row)[x] = (q(a) << 24) | (q(r * a) << 16) | (q(g * a) << 8) | q(b * a);
}
}  // namespace

namespace {
// Cloud shading from one noise field: the density just below a point minus
// the density at it says whether the point is a lit top (light comes from
// above) or a shadowed underside.
struct CloudSample {
    double density, light;   // both 0..1
};

CloudSample Cloud(double x, double y, double cell, uint32_t seed, int periodY, int octaves = 4) {
    double n0 = Fbm(x / cell, y / cell, seed, octaves, 0, periodY);
    double n1 = Fbm(x / cell, (y + cell * 0.12) / cell, seed, octaves, 0, periodY);
    return {n0, std::clamp(0.5 + (n0 - n1) * 7, 0.0, 1.0)};
}

double Smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// A gear of the backdrop, drawn at y and y +/- 480 so the parts crossing the
// edge reappear on the other side.
void BackGear(cairo_t* cr, double x, double y, double r, int teeth, int spokes, Rgba metal, double alpha, int h) {
    for (int dy : {-h, 0, h}) {
        GearLook look;
        look.radius = r;
        look.teeth = teeth;
        look.toothDepth = r * 0.1;
        look.spokes = spokes;
        look.rimWidth = r * 0.1;
        look.hubRadius = r * 0.18;
        look.metal = metal;
        cairo_push_group(cr);
        DrawGear(cr, x, y + dy, look);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
}

// Blends a cloud layer over the surface: banks of lit-topped cloud whose
// cover and colour change across the tile.
void CloudLayer(Canvas& c, double cell, uint32_t seed, double cover, double maxAlpha, Rgba shadow, Rgba body, Rgba lit) {
    const int w = c.width(), h = c.height();
    const int periodY = int(h / cell);
    cairo_surface_t* s = c.surface();
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        unsigned char* row = data + y * stride;
        for (int x = 0; x < w; ++x) {
            CloudSample k = Cloud(x, y, cell, seed, periodY);
            // Cover drifts with a slow second field, so some stretches are
            // open sky and others packed cloud: the repeat is harder to see.
            double drift = Fbm(x / (cell * 3), y / (cell * 3), seed + 7, 2, 0, std::max(1, periodY / 3));
            double a = Smooth((k.density - cover - (drift - 0.5) * 0.25) * 3.2) * maxAlpha;
            Rgba col = k.light < 0.5 ? Mix(shadow, body, k.light * 2) : Mix(body, lit, (k.light - 0.5) * 2);
            uint32_t& p = reinterpret_cast<uint32_t*>(row)[x];
            double r = ((p >> 16) & 0xff) / 255.0, g = ((p >> 8) & 0xff) / 255.0, b = (p & 0xff) / 255.0;
            Put(row, x, r + (col.r - r) * a, g + (col.g - g) * a, b + (col.b - b) * a, 1);
        }
    }
    cairo_surface_mark_dirty(s);
}
}  // namespace

void PaintBackground(Canvas& c) {
    cairo_t* cr = c.cr();
    const int w = c.width(), h = c.height();
    // Depth in layers, far to near: a deep sky with soft banks of cloud far
    // below, distant gears faint in the haze, a middle deck of cloud, the
    // great gears, then near wisps with lit tops. Every layer tiles over the
    // 480-pixel height; their different grains keep the seam and the repeat
    // from lining up.
    cairo_surface_t* s = c.surface();
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const Rgba deep = Hex(0x0e1830), mid = Hex(0x22405f), light = Hex(0x5a7ca4);
    for (int y = 0; y < h; ++y) {
        unsigned char* row = data + y * stride;
        for (int x = 0; x < w; ++x) {
            double n = Fbm(x / 60.0, y / 60.0, 101, 5, 0, 8);
            double ridge = 1 - std::fabs(Fbm(x / 120.0, y / 120.0, 202, 3, 0, 4) * 2 - 1);
            double t = std::clamp(n * 1.3 - 0.2 + ridge * 0.25, 0.0, 1.0);
            Rgba col = t < 0.6 ? Mix(deep, mid, t / 0.6) : Mix(mid, light, (t - 0.6) / 0.4);
            // A little warmth where the sky opens, as of lamps far below.
            double warm = Smooth((Fbm(x / 160.0, y / 160.0, 404, 2, 0, 3) - 0.55) * 4) * 0.12;
            col = Mix(col, Hex(0x8a6a58), warm);
            Put(row, x, col.r, col.g, col.b, 1);
        }
    }
    cairo_surface_mark_dirty(s);
    // Far gears: small, many, barely there.
    struct G { double x, y, r; int teeth, spokes; };
    const G far[] = {{30, 40, 28, 10, 4}, {250, 120, 36, 12, 5}, {120, 210, 22, 9, 3}, {390, 300, 32, 11, 4},
                     {200, 350, 26, 10, 4}, {60, 440, 34, 12, 5}, {330, 450, 20, 8, 3}};
    for (const G& g : far) BackGear(cr, g.x, g.y, g.r, g.teeth, g.spokes, Hex(0x3a5878), 0.22, h);
    CloudLayer(c, 48, 611, 0.5, 0.55, Hex(0x1a2c4c), Hex(0x46658c), Hex(0x8eaacc));
    // The great gears turning in the haze.
    const G great[] = {{70, 90, 90, 22, 5}, {330, 250, 120, 28, 6}, {160, 400, 60, 14, 4}, {400, 20, 50, 12, 5}};
    for (const G& g : great) BackGear(cr, g.x, g.y, g.r, g.teeth, g.spokes, Hex(0x34506e), 0.35, h);
    // Near wisps over everything, lit from above, to push the gears back.
    CloudLayer(c, 32, 303, 0.52, 0.45, Hex(0x2a3c60), Hex(0x6a84a8), Hex(0xc4d4ea));
}

void PaintFog(Canvas& c, int layer) {
    const int w = c.width(), h = c.height();
    // Stage 2 flies above a sea of cloud, and these layers are all of it: each
    // is a night-blue veil with billows of cloud in it, lit on their tops and
    // violet in their shadows. Layers differ in grain, cover and tint; the
    // periods divide the 480-pixel height so each tiles.
    const double cells[6] = {60, 40, 80, 30, 48, 96};     // pixels per noise cell
    const double cover[6] = {0.38, 0.42, 0.36, 0.45, 0.4, 0.34};
    const double cell = cells[layer - 1];
    const int periodY = int(h / cell);
    const Rgba veil = Mix(Hex(0x1c2c54), Hex(0x2a2450), (layer % 3) / 2.0);
    const Rgba shadow = Mix(Hex(0x3a4880), Hex(0x4a3c78), (layer % 2) * 1.0);
    const Rgba body = Mix(Hex(0x9aaed4), Hex(0xb0a8d0), (layer % 3) / 2.0);
    const Rgba lit = Mix(Hex(0xf4f6ff), Hex(0xfff0e0), (layer % 3) / 2.0);
    cairo_surface_t* s = c.surface();
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        unsigned char* row = data + y * stride;
        for (int x = 0; x < w; ++x) {
            CloudSample k = Cloud(x, y, cell, 500 + uint32_t(layer) * 37, periodY);
            double a = Smooth((k.density - cover[layer - 1]) * 2.8);
            Rgba col = k.light < 0.5 ? Mix(shadow, body, k.light * 2) : Mix(body, lit, (k.light - 0.5) * 2);
            // Deeper into a billow the cloud is denser and brighter.
            col = Mix(col, lit, Smooth((k.density - cover[layer - 1] - 0.15) * 3) * 0.35);
            Rgba out = Mix(veil, col, a);
            Put(row, x, out.r, out.g, out.b, 0.55 + 0.4 * a);
        }
    }
    cairo_surface_mark_dirty(s);
}

void PaintBackEffect(Canvas& c) {
    cairo_t* cr = c.cr();
    // A single petal, pale rose with a darker vein.
    cairo_move_to(cr, 20, 3);
    cairo_curve_to(cr, 34, 10, 34, 28, 20, 37);
    cairo_curve_to(cr, 6, 28, 6, 10, 20, 3);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(10, 3, 30, 37);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.92, 0.95, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.95, 0.6, 0.72, 0.9);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_move_to(cr, 20, 8);
    cairo_curve_to(cr, 22, 18, 21, 26, 20, 33);
    SetColor(cr, Hex(0xc05078, 0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void PaintSlowEffect(Canvas& c) {
    cairo_t* cr = c.cr();
    const int w = c.width(), h = c.height();
    FillBlack(cr, w, h);
    const double cx = w / 2.0, cy = h / 2.0;
    // Additive: violet edges closing in and a great clock face.
    cairo_pattern_t* v = cairo_pattern_create_radial(cx, cy, h * 0.3, cx, cy, h * 0.7);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0.35, 0.2, 0.6, 1);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
    cairo_set_line_width(cr, 3);
    for (double r : {180.0, 150.0}) {
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        SetColor(cr, Hex(0x4a3a8a));
        cairo_stroke(cr);
    }
    for (int t = 0; t < 60; ++t) {
        double a = t * M_PI / 30, r0 = (t % 5 == 0) ? 155 : 166;
        cairo_move_to(cr, cx + r0 * std::cos(a), cy + r0 * std::sin(a));
        cairo_line_to(cr, cx + 176 * std::cos(a), cy + 176 * std::sin(a));
    }
    cairo_set_line_width(cr, 2);
    SetColor(cr, Hex(0x6a58b0));
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 70 * std::cos(-2.2), cy + 70 * std::sin(-2.2));
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 120 * std::cos(-0.9), cy + 120 * std::sin(-0.9));
    SetColor(cr, Hex(0x5a4aa0));
    cairo_stroke(cr);
}
