#include "Backdrops.h"

#include <algorithm>
#include <cmath>

#include "Gears.h"
#include "Palette.h"

namespace {
double Smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Every pixel of the surface (premultiplied ARGB32) as a callback.
template <class F>
void EachPixel(Canvas& c, F&& f) {
    cairo_surface_t* s = c.surface();
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < c.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < c.width(); ++x) f(x, y, row[x]);
    }
    cairo_surface_mark_dirty(s);
}

uint32_t Pack(Rgba c, double a) {
    auto q = [](double v) { return uint32_t(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
    return (q(a) << 24) | (q(c.r * a) << 16) | (q(c.g * a) << 8) | q(c.b * a);
}

// Scales a premultiplied pixel by k (0..1).
uint32_t Fade(uint32_t p, double k) {
    auto ch = [&](int shift) { return uint32_t(((p >> shift) & 0xff) * k + 0.5) << shift; };
    return ch(24) | ch(16) | ch(8) | ch(0);
}

// Feathers the picture into an irregular oval: the haze swallows its edges.
void Feather(Canvas& c, uint32_t seed, double softness) {
    const double cx = c.width() / 2.0, cy = c.height() / 2.0;
    EachPixel(c, [&](int x, int y, uint32_t& p) {
        const double dx = (x - cx) / cx, dy = (y - cy) / cy;
        const double ragged = (Fbm(x / 30.0, y / 30.0, seed, 3) - 0.5) * 0.5;
        const double k = Smooth((1.0 - std::sqrt(dx * dx + dy * dy) + ragged) / softness);
        p = Fade(p, k);
    });
}

// A street lamp or a lit window: a warm dot with a small halo.
void Lamp(cairo_t* cr, double x, double y, double r, Rgba colour) {
    Glow(cr, x, y, r * 3.5, WithAlpha(colour, 0.45));
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    SetColor(cr, colour);
    cairo_fill(cr);
}

// A clock face seen from far above: rim, hour ticks and hands at midnight.
void FarDial(cairo_t* cr, double cx, double cy, double r, Rgba metal, Rgba face) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetColor(cr, face);
    cairo_fill_preserve(cr);
    SetColor(cr, metal);
    cairo_set_line_width(cr, std::max(1.5, r * 0.12));
    cairo_stroke(cr);
    cairo_set_line_width(cr, std::max(1.0, r * 0.06));
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_move_to(cr, cx + r * 0.72 * std::cos(a), cy + r * 0.72 * std::sin(a));
        cairo_line_to(cr, cx + r * 0.88 * std::cos(a), cy + r * 0.88 * std::sin(a));
    }
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.04, cy - r * 0.62);
    cairo_stroke(cr);
}
}  // namespace

void PaintFarPiece(Canvas& c, int variant) {
    cairo_t* cr = c.cr();
    const int w = c.width(), h = c.height();
    const bool district = variant >= 5;
    const uint32_t seed = 900 + uint32_t(variant) * 13;
    // The ground under the haze: dark slate, bluer in the outer streets,
    // warmer among the clock district's brass roofs.
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    const Rgba ground = district ? Hex(0x2a2434) : Hex(0x1a2636);
    const Rgba roof = district ? Hex(0x4a3a3a) : Hex(0x2c3a50);
    const Rgba roofLit = district ? Hex(0x7a5c40) : Hex(0x44587a);
    cairo_rectangle(cr, 0, 0, w, h);
    SetColor(cr, ground);
    cairo_fill(cr);
    // Crooked blocks of roofs between the streets, each roof a little askew,
    // as a hand would set them down.
    const double street = 7;
    for (double by = 3; by < h; by += 24 + 8 * Hash01(seed, uint32_t(by))) {
        const double rowH = 13 + 6 * Hash01(seed + 1, uint32_t(by));
        for (double bx = 4; bx < w; bx += 0) {
            const double bw = 9 + 16 * Hash01(seed + 2, uint32_t(bx), uint32_t(by));
            // A courtyard now and then breaks the row.
            if (Hash01(seed + 9, uint32_t(bx), uint32_t(by)) < 0.12) {
                bx += bw;
                continue;
            }
            const Rgba tone = Mix(roof, Hex(district ? 0x6a3a30 : 0x3a3048), Hash01(seed + 10, uint32_t(bx), uint32_t(by)) * 0.6);
            const double tilt = (Hash01(seed + 3, uint32_t(bx), uint32_t(by)) - 0.5) * 0.12;
            cairo_save(cr);
            cairo_translate(cr, bx + bw / 2, by + rowH / 2);
            cairo_rotate(cr, tilt);
            cairo_rectangle(cr, -bw / 2, -rowH / 2, bw, rowH);
            cairo_pattern_t* p = cairo_pattern_create_linear(0, -rowH / 2, 0, rowH / 2);
            cairo_pattern_add_color_stop_rgb(p, 0, roofLit.r, roofLit.g, roofLit.b);
            cairo_pattern_add_color_stop_rgb(p, 0.45, tone.r, tone.g, tone.b);
            cairo_pattern_add_color_stop_rgb(p, 1, tone.r * 0.7, tone.g * 0.7, tone.b * 0.7);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
            // The ridge line.
            cairo_move_to(cr, -bw / 2 + 2, -rowH * 0.1);
            cairo_line_to(cr, bw / 2 - 2, -rowH * 0.1);
            SetColor(cr, WithAlpha(Mix(roof, Hex(0x000000), 0.5), 0.8));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            cairo_restore(cr);
            // Now and then a lit window under the eaves.
            if (Hash01(seed + 4, uint32_t(bx), uint32_t(by)) < 0.45)
                Lamp(cr, bx + bw * Hash01(seed + 5, uint32_t(bx)), by + rowH - 3, 1.2, Hex(0xffd890));
            bx += bw + 3;
        }
        // The street below the row, strung with lanterns.
        const double sy = by + rowH + street / 2;
        for (double lx = 6 + 10 * Hash01(seed + 6, uint32_t(by)); lx < w; lx += 16 + 10 * Hash01(seed + 7, uint32_t(lx)))
            Lamp(cr, lx, sy + (Hash01(seed + 8, uint32_t(lx)) - 0.5) * 2, 1.5, Hex(0xffc070));
    }
    if (district) {
        // The square of a clock tower, seen from above, brass and lamplit.
        const double cx = w * (0.35 + 0.3 * Hash01(seed, 77)), cy = h * (0.4 + 0.2 * Hash01(seed, 78));
        const double r = 22 + 10 * Hash01(seed, 79);
        Glow(cr, cx, cy, r * 2.2, Hex(0xffb060, 0.35));
        FarDial(cr, cx, cy, r, pal::Brass, Hex(0xe8dcc0));
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4 + 0.2;
            Lamp(cr, cx + r * 1.45 * std::cos(a), cy + r * 1.45 * std::sin(a), 1.8, Hex(0xffe0a0));
        }
    }
    // The night's haze over all of it, thicker where the noise says.
    EachPixel(c, [&](int x, int y, uint32_t& p) {
        const double n = Fbm(x / 40.0, y / 40.0, seed + 20, 3);
        const double haze = 0.25 + 0.35 * Smooth((n - 0.35) * 2);
        const Rgba veil = Hex(0x22406a);
        const double r = ((p >> 16) & 0xff) / 255.0, g = ((p >> 8) & 0xff) / 255.0, b = (p & 0xff) / 255.0;
        p = Pack({r + (veil.r - r) * haze, g + (veil.g - g) * haze, b + (veil.b - b) * haze, 1}, 1);
    });
    Feather(c, seed + 30, 0.45);
}

void PaintNearWisp(Canvas& c, int variant) {
    const int w = c.width(), h = c.height();
    const bool lantern = variant >= 4;
    const uint32_t seed = 1300 + uint32_t(variant) * 29;
    const Rgba shadow = lantern ? Hex(0x5a3a4a) : Hex(0x2a3c64);
    const Rgba body = lantern ? Hex(0xa08488) : Hex(0x7088b0);
    const Rgba lit = lantern ? Hex(0xf0dcc8) : Hex(0xd8e4f6);
    const Rgba glowUnder = Hex(0xffa860);
    const double cx = w / 2.0, cy = h / 2.0;
    EachPixel(c, [&](int x, int y, uint32_t& p) {
        // A long bank, thicker in the middle, torn at the ends by the noise.
        const double dx = (x - cx) / cx, dy = (y - cy) / cy;
        const double envelope = 1.0 - dx * dx * 0.9 - dy * dy * 1.2;
        const double n0 = Fbm(x / 44.0, y / 34.0, seed, 3);
        const double n1 = Fbm(x / 44.0, (y + 5) / 34.0, seed, 3);
        const double d = n0 * 0.7 + envelope * 0.6;
        const double a = Smooth((d - 0.56) * 3.0) * 0.72;
        if (a <= 0) {
            p = 0;
            return;
        }
        // Light from above: a top that thins below is lit, an underside dark.
        const double light = std::clamp(0.55 + (n0 - n1) * 4 - dy * 0.35, 0.0, 1.0);
        Rgba col = light < 0.5 ? Mix(shadow, body, light * 2) : Mix(body, lit, (light - 0.5) * 2);
        // In the clock district the undersides catch the lanterns' amber.
        if (lantern) col = Mix(col, glowUnder, Smooth(dy * 1.5) * 0.35);
        p = Pack(col, a);
    });
}

void PaintTabbyField(Canvas& c) {
    cairo_t* cr = c.cr();
    const int w = c.width(), h = c.height();
    const double cx = w / 2.0, cy = h * 0.56, r = w * 0.36;
    // A warm dusk inside the dial only: the picture stays a disc, so the
    // fill it costs is the dial's, not the field's.
    cairo_pattern_t* wash = cairo_pattern_create_radial(cx, cy, r * 0.15, cx, cy, r * 1.02);
    cairo_pattern_add_color_stop_rgba(wash, 0, 0.55, 0.32, 0.12, 0.32);
    cairo_pattern_add_color_stop_rgba(wash, 0.85, 0.22, 0.10, 0.12, 0.45);
    cairo_pattern_add_color_stop_rgba(wash, 1, 0.14, 0.06, 0.10, 0.0);
    cairo_arc(cr, cx, cy, r * 1.02, 0, 2 * M_PI);
    cairo_set_source(cr, wash);
    cairo_fill(cr);
    cairo_pattern_destroy(wash);

    const Rgba amber = Hex(0xe8a850), deep = Hex(0x8a5a28);
    // The cat's ears over the dial, filled, with a paler inner ear.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx + side * r * 0.3, cy - r * 0.92);
        cairo_curve_to(cr, cx + side * r * 0.42, cy - r * 1.18, cx + side * r * 0.6, cy - r * 1.34, cx + side * r * 0.78,
                       cy - r * 1.36);
        cairo_curve_to(cr, cx + side * r * 0.84, cy - r * 1.1, cx + side * r * 0.86, cy - r * 0.9, cx + side * r * 0.84,
                       cy - r * 0.62);
        cairo_close_path(cr);
        SetColor(cr, WithAlpha(deep, 0.5));
        cairo_fill_preserve(cr);
        SetColor(cr, WithAlpha(amber, 0.5));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_move_to(cr, cx + side * r * 0.46, cy - r * 0.96);
        cairo_curve_to(cr, cx + side * r * 0.56, cy - r * 1.14, cx + side * r * 0.66, cy - r * 1.2, cx + side * r * 0.73,
                       cy - r * 1.22);
        cairo_curve_to(cr, cx + side * r * 0.76, cy - r * 1.04, cx + side * r * 0.76, cy - r * 0.92, cx + side * r * 0.74,
                       cy - r * 0.8);
        cairo_close_path(cr);
        SetColor(cr, Hex(0xe89080, 0.28));
        cairo_fill(cr);
    }
    // The dial: a toothed rim, an inner ring, paw prints for the hours.
    GearOutline(cr, cx, cy, r, 48, r * 0.05);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, r * 0.9, 2 * M_PI, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetColor(cr, WithAlpha(deep, 0.5));
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * M_PI);
    SetColor(cr, WithAlpha(amber, 0.35));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6 - M_PI / 2;
        const double px = cx + r * 0.68 * std::cos(a), py = cy + r * 0.68 * std::sin(a);
        const double s = i % 3 == 0 ? 1.3 : 0.9;
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_rotate(cr, a + M_PI / 2);
        cairo_scale(cr, s, s);
        SetColor(cr, WithAlpha(amber, 0.42));
        cairo_arc(cr, 0, 3, 6, 0, 2 * M_PI);
        cairo_fill(cr);
        for (int toe = -1; toe <= 2; ++toe) {
            const double tx = (toe - 0.5) * 4.4, ty = -5 - (toe == 0 || toe == 1 ? 2 : 0);
            cairo_arc(cr, tx, ty, 2.3, 0, 2 * M_PI);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    // Whiskers out to the sides, drawn with a wavering hand.
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int side : {-1, 1}) {
        for (int k = 0; k < 3; ++k) {
            const double y0 = cy + r * 0.15 + k * 12;
            cairo_move_to(cr, cx + side * r * 0.3, y0);
            cairo_curve_to(cr, cx + side * r * 0.6, y0 - 6 + k * 4, cx + side * r * 0.85, y0 - 2 + k * 7,
                           cx + side * r * 1.1, y0 + k * 10 - 6);
        }
    }
    SetColor(cr, WithAlpha(amber, 0.3));
    cairo_stroke(cr);
    // Hands stopped at midnight, the minute hand a tail.
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - r * 0.5);
    SetColor(cr, WithAlpha(deep, 0.55));
    cairo_stroke(cr);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, cx, cy);
    cairo_curve_to(cr, cx + 10, cy - r * 0.3, cx - 12, cy - r * 0.5, cx + 4, cy - r * 0.7);
    cairo_stroke(cr);
    Glow(cr, cx, cy, r * 0.18, Hex(0xffd080, 0.35));
}

void PaintPetraField(Canvas& c) {
    cairo_t* cr = c.cr();
    const int w = c.width(), h = c.height();
    const double cx = w / 2.0, cy = h / 2.0;
    // A violet deepening of the night within the orbits' reach, paler where
    // she stands; nothing outside it, so it costs only its own ellipse.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.0, 0.6);
    cairo_pattern_t* wash = cairo_pattern_create_radial(0, 0, 10, 0, 0, w * 0.5);
    cairo_pattern_add_color_stop_rgba(wash, 0, 0.42, 0.30, 0.62, 0.30);
    cairo_pattern_add_color_stop_rgba(wash, 0.6, 0.18, 0.10, 0.34, 0.42);
    cairo_pattern_add_color_stop_rgba(wash, 1, 0.06, 0.03, 0.14, 0.0);
    cairo_arc(cr, 0, 0, w * 0.5, 0, 2 * M_PI);
    cairo_set_source(cr, wash);
    cairo_fill(cr);
    cairo_pattern_destroy(wash);
    cairo_restore(cr);
    // The orbits of the hours she keeps, tilted ellipses, each with its
    // little frozen midnights strung along it.
    const Rgba line = Hex(0xc8b0f0), dial = Hex(0xe8e0ff), metal = Hex(0x9a80d0);
    for (int k = 0; k < 5; ++k) {
        const double rx = 48 + k * 32, ry = rx * (0.34 + 0.03 * k), tilt = -0.16 + 0.08 * k;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, tilt);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColor(cr, WithAlpha(line, 0.32 - k * 0.03));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        const int dials = 3 + k;
        for (int i = 0; i < dials; ++i) {
            const double a = i * 2 * M_PI / dials + k * 0.9 + Hash01(77, uint32_t(k), uint32_t(i)) * 0.4;
            const double ex = rx * std::cos(a), ey = ry * std::sin(a);
            const double px = cx + ex * std::cos(tilt) - ey * std::sin(tilt);
            const double py = cy + ex * std::sin(tilt) + ey * std::cos(tilt);
            const double s = 5 + 3 * Hash01(78, uint32_t(k), uint32_t(i)) + k;
            Glow(cr, px, py, s * 2.4, WithAlpha(Hex(0xb090ff), 0.25));
            cairo_push_group(cr);
            FarDial(cr, px, py, s, metal, dial);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.55);
        }
    }
    // Dust of stars, some of them hourglass-shaped sparkles.
    for (int i = 0; i < 70; ++i) {
        // Within the wash's ellipse, so the picture keeps its shape.
        const double a = Hash01(91, uint32_t(i)) * 2 * M_PI, d = std::sqrt(Hash01(92, uint32_t(i))) * 0.92;
        const double x = cx + std::cos(a) * d * w * 0.5, y = cy + std::sin(a) * d * w * 0.3;
        const double s = 0.6 + 1.6 * Hash01(93, uint32_t(i));
        if (i % 9 == 0) {
            Star(cr, x, y, s * 3, s * 0.8, 4, 0);
            SetColor(cr, Hex(0xf0e8ff, 0.55));
            cairo_fill(cr);
        } else {
            cairo_arc(cr, x, y, s * 0.6, 0, 2 * M_PI);
            SetColor(cr, Hex(0xe0d8ff, 0.3 + 0.3 * Hash01(94, uint32_t(i))));
            cairo_fill(cr);
        }
    }
}

void PaintDawn(Canvas& c) {
    const int h = c.height();
    // The same sky at sunrise: a rose and gold depth with banks of cloud lit
    // gold on top and lilac beneath. Every field tiles over the height.
    const Rgba low = Hex(0x6a5a8a), mid = Hex(0xc88a8a), high = Hex(0xf4c890);
    const Rgba shadow = Hex(0x8a78a8), body = Hex(0xe8b0a0), lit = Hex(0xfff0d0);
    EachPixel(c, [&](int x, int y, uint32_t& p) {
        const double n = Fbm(x / 60.0, y / 60.0, 2101, 5, 0, 8);
        const double t = std::clamp(n * 1.3 - 0.15, 0.0, 1.0);
        Rgba col = t < 0.55 ? Mix(low, mid, t / 0.55) : Mix(mid, high, (t - 0.55) / 0.45);
        for (int layer = 0; layer < 2; ++layer) {
            const double cell = layer == 0 ? 48 : 32;
            const uint32_t seed = layer == 0 ? 2611 : 2303;
            const int period = int(h / cell);
            const double n0 = Fbm(x / cell, y / cell, seed, 4, 0, period);
            const double n1 = Fbm(x / cell, (y + cell * 0.12) / cell, seed, 4, 0, period);
            const double light = std::clamp(0.5 + (n0 - n1) * 7, 0.0, 1.0);
            const double a = Smooth((n0 - 0.5) * 3.2) * (layer == 0 ? 0.6 : 0.5);
            const Rgba cloud = light < 0.5 ? Mix(shadow, body, light * 2) : Mix(body, lit, (light - 0.5) * 2);
            col = Mix(col, cloud, a);
        }
        p = Pack(col, 1);
    });
    // The great gears, gilded now by the morning.
    cairo_t* cr = c.cr();
    struct G { double x, y, r; int teeth, spokes; };
    const G great[] = {{70, 90, 90, 22, 5}, {330, 250, 120, 28, 6}, {160, 400, 60, 14, 4}, {400, 20, 50, 12, 5}};
    for (const G& g : great) {
        for (int dy : {-h, 0, h}) {
            GearLook look;
            look.radius = g.r;
            look.teeth = g.teeth;
            look.toothDepth = g.r * 0.1;
            look.spokes = g.spokes;
            look.rimWidth = g.r * 0.1;
            look.hubRadius = g.r * 0.18;
            look.metal = Hex(0xb88a58);
            cairo_push_group(cr);
            DrawGear(cr, g.x, g.y + dy, look);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.3);
        }
    }
}

void PaintDawnGlow(Canvas& c) {
    cairo_t* cr = c.cr();
    const int w = c.width(), h = c.height();
    // The sun just under the top edge: a gold bloom and long soft rays.
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2.0, -30, 10, w / 2.0, -30, h * 1.05);
    cairo_pattern_add_color_stop_rgba(p, 0, 1.0, 0.96, 0.82, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 0.3, 1.0, 0.80, 0.50, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, 1.0, 0.60, 0.45, 0.0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    for (int i = 0; i < 9; ++i) {
        const double a = M_PI / 2 + (i - 4) * 0.22 + (Hash01(55, uint32_t(i)) - 0.5) * 0.08;
        const double spread = 0.035 + 0.02 * Hash01(56, uint32_t(i));
        const double len = h * (0.8 + 0.3 * Hash01(57, uint32_t(i)));
        cairo_move_to(cr, w / 2.0, -30);
        cairo_line_to(cr, w / 2.0 + len * std::cos(a - spread), -30 + len * std::sin(a - spread));
        cairo_line_to(cr, w / 2.0 + len * std::cos(a + spread), -30 + len * std::sin(a + spread));
        cairo_close_path(cr);
        cairo_pattern_t* ray = cairo_pattern_create_linear(w / 2.0, -30, w / 2.0, -30 + len);
        cairo_pattern_add_color_stop_rgba(ray, 0, 1, 0.95, 0.8, 0.35);
        cairo_pattern_add_color_stop_rgba(ray, 1, 1, 0.85, 0.6, 0);
        cairo_set_source(cr, ray);
        cairo_fill(cr);
        cairo_pattern_destroy(ray);
    }
}
