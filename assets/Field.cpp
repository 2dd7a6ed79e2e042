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

void PaintBackground(Canvas& c) {
    cairo_t* cr = c.cr();
    const int w = c.width(), h = c.height();
    // A sea of cloud far below, in muted blues: noise periodic over the
    // height (8 cells of 60 pixels), so the picture tiles vertically.
    cairo_surface_t* s = c.surface();
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const Rgba deep = Hex(0x101c34), mid = Hex(0x28466a), light = Hex(0x6a8cb0);
    for (int y = 0; y < h; ++y) {
        unsigned char* row = data + y * stride;
        for (int x = 0; x < w; ++x) {
            double n = Fbm(x / 60.0, y / 60.0, 101, 5, 0, 8);
            double ridge = 1 - std::fabs(Fbm(x / 120.0, y / 120.0, 202, 3, 0, 4) * 2 - 1);
            double t = std::clamp(n * 1.3 - 0.2 + ridge * 0.25, 0.0, 1.0);
            Rgba col = t < 0.6 ? Mix(deep, mid, t / 0.6) : Mix(mid, light, (t - 0.6) / 0.4);
            Put(row, x, col.r, col.g, col.b, 1);
        }
    }
    cairo_surface_mark_dirty(s);
    // Great gears turning in the haze; each is drawn at y and y +/- 480 so
    // the parts crossing the edge reappear on the other side.
    struct G { double x, y, r; int teeth; };
    const G gears[] = {{70, 90, 90, 22}, {330, 250, 120, 28}, {160, 400, 60, 14}, {400, 20, 50, 12}};
    for (const G& g : gears) {
        for (int dy : {-h, 0, h}) {
            GearLook look;
            look.radius = g.r;
            look.teeth = g.teeth;
            look.toothDepth = g.r * 0.1;
            look.spokes = 5;
            look.rimWidth = g.r * 0.1;
            look.hubRadius = g.r * 0.18;
            look.metal = Hex(0x34506e);
            cairo_push_group(cr);
            DrawGear(cr, g.x, g.y + dy, look);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.35);
        }
    }
    // A wisp layer over the gears to push them into the distance.
    cairo_surface_flush(s);
    for (int y = 0; y < h; ++y) {
        unsigned char* row = data + y * stride;
        for (int x = 0; x < w; ++x) {
            double n = Fbm(x / 40.0, y / 40.0, 303, 4, 0, 12);
            double a = std::clamp((n - 0.5) * 1.6, 0.0, 0.5);
            uint32_t& p = reinterpret_cast<uint32_t*>(row)[x];
            double r = ((p >> 16) & 0xff) / 255.0, g = ((p >> 8) & 0xff) / 255.0, b = (p & 0xff) / 255.0;
            r += (0.55 - r) * a;
            g += (0.66 - g) * a;
            b += (0.8 - b) * a;
            Put(row, x, r, g, b, 1);
        }
    }
    cairo_surface_mark_dirty(s);
}

void PaintFog(Canvas& c, int layer) {
    const int w = c.width(), h = c.height();
    // Layers differ in grain and density; periods divide the 480-pixel height.
    const double cells[6] = {60, 40, 80, 30, 48, 96};     // pixels per noise cell
    const double cover[6] = {0.5, 0.55, 0.45, 0.6, 0.5, 0.4};
    const double cell = cells[layer - 1];
    const int periodY = int(h / cell);
    const Rgba tint = Mix(Hex(0xdce8f4), Hex(0xf4ecdc), (layer % 3) / 2.0);
    cairo_surface_t* s = c.surface();
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        unsigned char* row = data + y * stride;
        for (int x = 0; x < w; ++x) {
            double n = Fbm(x / cell, y / cell, 500 + uint32_t(layer) * 37, 5, 0, periodY);
            double a = std::clamp((n - cover[layer - 1]) * 2.6, 0.0, 1.0);
            a = a * a * (3 - 2 * a) * 0.85;
            Put(row, x, tint.r, tint.g, tint.b, a);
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
