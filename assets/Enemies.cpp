#include "Enemies.h"

#include <cmath>

#include "Gears.h"
#include "Palette.h"

namespace {
const Rgba kOutline = Hex(0x140c08);

void Eye(cairo_t* cr, double x, double y, double r, Rgba col) {
    Glow(cr, x, y, r * 2.4, WithAlpha(col, 0.6));
    RadialFill(cr, x, y, r, Hex(0xffffff), col, Mix(col, Hex(0), 0.5));
}

// Translucent insect wing from (x, y), angled.
void Wing(cairo_t* cr, double x, double y, double len, double width, double angle, Rgba tint) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -width, len * 0.9, -width * 0.8, len, 0);
    cairo_curve_to(cr, len * 0.8, width * 0.5, len * 0.3, width * 0.5, 0, 0);
    cairo_close_path(cr);
    SetColor(cr, WithAlpha(tint, 0.55));
    cairo_fill_preserve(cr);
    SetColor(cr, WithAlpha(Mix(tint, Hex(0), 0.6), 0.9));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Body(cairo_t* cr, double cx, double cy, double rx, double ry, Rgba metal) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - rx * 0.3, cy - ry * 0.4, 0, cx, cy, std::max(rx, ry));
    Rgba hi = Mix(metal, Hex(0xffffff), 0.55), lo = Mix(metal, Hex(0), 0.55);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, metal.r, metal.g, metal.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColor(cr, kOutline);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// Flap phase of a 5-cel 0-1-2-3-4-3-2-1 cycle: -1 (up) .. 1 (down).
double Flap(int cel, int cels) { return -1 + 2.0 * (cel - 1) / (cels - 1); }

void Fairy(cairo_t* cr, int cel) {
    double f = Flap(cel, 5);
    for (int s : {-1, 1}) {
        Wing(cr, 27 + s * 5, 20, 22, 9, (s < 0 ? M_PI : 0) + s * (-0.5 + 0.45 * f), Hex(0xa0f0ff));
        Wing(cr, 27 + s * 5, 24, 16, 6, (s < 0 ? M_PI : 0) + s * (0.35 + 0.3 * f), Hex(0xc0ffe0));
    }
    Body(cr, 27, 25, 9, 11, pal::Brass);
    // Riveted band and a red eye looking down at the player.
    cairo_rectangle(cr, 18.5, 23, 17, 2.5);
    SetColor(cr, pal::BrassDark);
    cairo_fill(cr);
    Eye(cr, 27, 29, 3.2, Hex(0xff3040));
    GearLook g;
    g.radius = 4.5;
    g.teeth = 8;
    g.toothDepth = 1.3;
    g.spokes = 0;
    g.rimWidth = 1;
    g.hubRadius = 1.5;
    g.metal = pal::Copper;
    DrawGear(cr, 27, 15, g);
}

void Beetle(cairo_t* cr, int cel) {
    double f = Flap(cel, 5);
    // Two propellers whose blades turn with the cel.
    for (int s : {-1, 1}) {
        double px = 27 + s * 17, py = 14;
        for (int b = 0; b < 3; ++b) {
            double a = b * 2 * M_PI / 3 + cel * 0.42 * s;
            cairo_save(cr);
            cairo_translate(cr, px, py);
            cairo_rotate(cr, a);
            cairo_scale(cr, 9, 2.2);
            cairo_arc(cr, 0.5, 0, 0.5, 0, 2 * M_PI);
            cairo_restore(cr);
        }
        SetColor(cr, Hex(0xd0e0f0, 0.7));
        cairo_fill(cr);
        RadialFill(cr, px, py, 2.5, pal::BrassLight, pal::Brass, pal::BrassDark);
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, 27 + s * 8, 22);
        SetColor(cr, pal::SteelDark);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // Copper shell split down the middle, legs paddling with the cel.
    for (int s : {-1, 1}) {
        cairo_move_to(cr, 27 + s * 8, 34);
        cairo_line_to(cr, 27 + s * (14 + 2 * f), 44);
    }
    SetColor(cr, kOutline);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    Body(cr, 27, 27, 13, 14, pal::Copper);
    cairo_move_to(cr, 27, 14);
    cairo_line_to(cr, 27, 41);
    SetColor(cr, kOutline);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    Eye(cr, 22, 31, 2.6, Hex(0x40ff80));
    Eye(cr, 32, 31, 2.6, Hex(0x40ff80));
}

void Rotor(cairo_t* cr, int cel) {
    // A toothed saw disc spinning one seventh of a tooth pitch per cel.
    GearLook g;
    g.radius = 21;
    g.teeth = 12;
    g.toothDepth = 5;
    g.spokes = 3;
    g.rimWidth = 3;
    g.hubRadius = 7;
    g.metal = pal::Steel;
    cairo_save(cr);
    cairo_translate(cr, 24, 24);
    cairo_rotate(cr, (cel - 1) * (2 * M_PI / 12) / 7);
    DrawGear(cr, 0, 0, g);
    cairo_restore(cr);
    Eye(cr, 24, 24, 4.2, Hex(0xc060ff));
}

void LanternOwl(cairo_t* cr, int cel) {
    // The mid-boss: a brass owl lantern with a pulsing heart and beating wings.
    double f = std::sin((cel - 1) * 2 * M_PI / 7);
    for (int s : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, 30 + s * 10, 26);
        cairo_rotate(cr, s * (0.2 + 0.25 * f));
        for (int k = 0; k < 4; ++k) {
            cairo_move_to(cr, 0, k * 4.0);
            cairo_curve_to(cr, s * 10, -8.0 + k * 4, s * 18, -2.0 + k * 5, s * 20, 4.0 + k * 5);
            cairo_curve_to(cr, s * 12, 6.0 + k * 4, s * 6, 6.0 + k * 4, 0, 6.0 + k * 4);
            cairo_close_path(cr);
        }
        SetColor(cr, Mix(pal::Copper, pal::Brass, 0.4));
        cairo_fill_preserve(cr);
        SetColor(cr, kOutline);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    Body(cr, 30, 32, 14, 17, pal::Brass);
    // Lantern window with the pulsing heart.
    RoundedRect(cr, 23, 30, 14, 14, 4);
    SetColor(cr, Hex(0x201008));
    cairo_fill(cr);
    double pulse = 0.75 + 0.25 * std::cos((cel - 1) * 2 * M_PI / 7);
    Glow(cr, 30, 37, 10 * pulse, Hex(0xffa030, 0.95), 1.3);
    // Ear tufts and the two great eyes.
    for (int s : {-1, 1}) {
        cairo_move_to(cr, 30 + s * 6, 17);
        cairo_line_to(cr, 30 + s * 13, 8);
        cairo_line_to(cr, 30 + s * 12, 19);
        cairo_close_path(cr);
        SetColor(cr, pal::BrassDark);
        cairo_fill(cr);
        cairo_arc(cr, 30 + s * 6, 22, 5, 0, 2 * M_PI);
        SetColor(cr, Hex(0xf0e0c0));
        cairo_fill(cr);
        Eye(cr, 30 + s * 6, 22, 2.6, Hex(0xff6020));
    }
}

void Bird(cairo_t* cr, int cel) {
    // Side view, flying to the right; wings up, level, down.
    const double wingY[3] = {-14, -2, 10};
    double wy = wingY[cel - 1];
    cairo_move_to(cr, 24, 22);
    cairo_curve_to(cr, 20, 22 + wy * 0.5, 14, 22 + wy, 8, 22 + wy * 1.1);
    cairo_curve_to(cr, 16, 26 + wy * 0.3, 22, 27, 30, 26);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x88a8c8, 0.85));
    cairo_fill_preserve(cr);
    SetColor(cr, kOutline);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Tail fins.
    cairo_move_to(cr, 12, 26);
    cairo_line_to(cr, 2, 20);
    cairo_line_to(cr, 4, 30);
    cairo_close_path(cr);
    SetColor(cr, pal::Copper);
    cairo_fill(cr);
    Body(cr, 27, 27, 15, 8, pal::Steel);
    // Beak and eye.
    cairo_move_to(cr, 41, 24);
    cairo_line_to(cr, 52, 27);
    cairo_line_to(cr, 41, 30);
    cairo_close_path(cr);
    SetColor(cr, pal::Brass);
    cairo_fill_preserve(cr);
    SetColor(cr, kOutline);
    cairo_stroke(cr);
    Eye(cr, 37, 25, 2.3, Hex(0xffd020));
    // Near wing over the body.
    cairo_move_to(cr, 30, 24);
    cairo_curve_to(cr, 30, 24 + wy * 0.6, 24, 22 + wy * 1.2, 18, 22 + wy * 1.3);
    cairo_curve_to(cr, 26, 28 + wy * 0.2, 32, 29, 36, 27);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xb0d0f0, 0.95));
    cairo_fill_preserve(cr);
    SetColor(cr, kOutline);
    cairo_stroke(cr);
}

// A kill burst on black: the game draws it twice, additively, growing to five
// times its size, so it is painted as a thin shock ring with a soft trailing
// edge and a scatter of sparks, and almost nothing in the middle: bullets
// must stay visible through it at every size.
void Burst(cairo_t* cr, double cx, double cy, double r, Rgba col, uint32_t seed) {
    const Rgba pale = Mix(col, Hex(0xffffff), 0.45);
    // The faintest tint inside, fading out toward the centre.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r * 0.9);
    cairo_pattern_add_color_stop_rgba(p, 0, col.r, col.g, col.b, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 0.6, col.r, col.g, col.b, 0.05);
    cairo_pattern_add_color_stop_rgba(p, 0.93, col.r, col.g, col.b, 0.28);
    cairo_pattern_add_color_stop_rgba(p, 1, col.r, col.g, col.b, 0.0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r * 0.9, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The shock front: one thin bright line.
    cairo_arc(cr, cx, cy, r * 0.86, 0, 2 * M_PI);
    SetColor(cr, WithAlpha(pale, 0.8));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // Sparks: short thin streaks flying out between the middle and the ring.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 14; ++i) {
        double a = 2 * M_PI * (i + Hash01(uint32_t(i), seed) * 0.8) / 14;
        double r0 = r * (0.45 + 0.25 * Hash01(uint32_t(i), seed, 1));
        double r1 = r0 + r * (0.1 + 0.14 * Hash01(uint32_t(i), seed, 2));
        cairo_move_to(cr, cx + r0 * std::cos(a), cy + r0 * std::sin(a));
        cairo_line_to(cr, cx + r1 * std::cos(a), cy + r1 * std::sin(a));
        SetColor(cr, WithAlpha(i % 3 == 0 ? pale : col, 0.75));
        cairo_set_line_width(cr, 1.0 + 0.5 * (i % 2));
        cairo_stroke(cr);
    }
    // A few loose embers just inside the ring.
    for (int i = 0; i < 8; ++i) {
        double a = 2 * M_PI * Hash01(uint32_t(i), seed, 3), d = r * (0.6 + 0.22 * Hash01(uint32_t(i), seed, 4));
        cairo_arc(cr, cx + d * std::cos(a), cy + d * std::sin(a), 0.9, 0, 2 * M_PI);
        SetColor(cr, WithAlpha(pale, 0.7));
        cairo_fill(cr);
    }
}
}  // namespace

void PaintEnemy(Canvas& c, int family, int cel) {
    cairo_t* cr = c.cr();
    switch (family) {
    case 1: Fairy(cr, cel); break;
    case 2: Beetle(cr, cel); break;
    case 3: Rotor(cr, cel); break;
    case 4: LanternOwl(cr, cel); break;
    case 5: Bird(cr, cel); break;
    }
}

void PaintEnemyEffect(Canvas& c, int n) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), cx = w / 2, cy = h / 2;
    // Every enemy effect is drawn additively: black adds nothing.
    FillBlack(cr, int(w), int(h));
    switch (n) {
    case 1: Burst(cr, cx, cy, 30, Hex(0x60ff90), 1); break;
    case 2: Burst(cr, cx, cy, 30, Hex(0xffffff), 2); break;
    case 3: Burst(cr, cx, cy, 30, Hex(0xff8020), 3); break;
    case 4: Burst(cr, cx, cy, 30, Hex(0x40a0ff), 4); break;
    case 5: Burst(cr, cx, cy, 30, Hex(0xff50c0), 5); break;
    case 6:
        // Gathering spiral: three arms of light curling in.
        for (int arm = 0; arm < 3; ++arm) {
            for (int k = 0; k < 18; ++k) {
                double t = k / 17.0, a = arm * 2 * M_PI / 3 + t * 3.5, r = 3 + t * 19;
                Glow(cr, cx + r * std::cos(a), cy + r * std::sin(a), 3.5 - 1.5 * t, Hex(0xa0c0ff, 0.9 - 0.5 * t));
            }
        }
        Glow(cr, cx, cy, 8, Hex(0xffffff, 0.9));
        break;
    case 7:
        // Mid-boss aura: a violet ring with engraved marks.
        Glow(cr, cx, cy, 78, Hex(0x8040c0, 0.6), 1.3);
        cairo_arc(cr, cx, cy, 62, 0, 2 * M_PI);
        SetColor(cr, Hex(0xc080ff, 0.9));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, 52, 0, 2 * M_PI);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        for (int i = 0; i < 24; ++i) {
            double a = i * M_PI / 12;
            cairo_move_to(cr, cx + 54 * std::cos(a), cy + 54 * std::sin(a));
            cairo_line_to(cr, cx + 60 * std::cos(a + 0.05), cy + 60 * std::sin(a + 0.05));
        }
        SetColor(cr, Hex(0xe0c0ff, 0.8));
        cairo_stroke(cr);
        break;
    case 8:
        // Halo: a golden ring of light.
        cairo_arc(cr, cx, cy, 54, 0, 2 * M_PI);
        SetColor(cr, Hex(0xffc040, 0.35));
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, 54, 0, 2 * M_PI);
        SetColor(cr, Hex(0xfff0b0, 0.9));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        break;
    case 9:
        Glow(cr, cx, cy, 14, Hex(0xffe0ff, 0.7));
        Star(cr, cx, cy, 15, 2.2, 4, 0);
        SetColor(cr, Hex(0xffffff));
        cairo_fill(cr);
        break;
    }
}

void PaintItem(Canvas& c, int n) {
    cairo_t* cr = c.cr();
    // Heaps of these pour out after an attack: a small clear glyph in a soft,
    // half-transparent glow reads as sparkle and leaves the boss visible.
    // Score: a blue-white star gem; power: a small red tile with a P.
    Rgba col = n == 1 ? Hex(0x4a8cff) : Hex(0xff4656);
    Glow(cr, 8, 8, 7.5, WithAlpha(col, 0.4), 1.8);
    if (n == 1) {
        Star(cr, 8, 8, 5.2, 2.0, 4, 0);
        SetColor(cr, Mix(col, Hex(0), 0.25));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke_preserve(cr);
        SetColor(cr, Mix(col, Hex(0xffffff), 0.55));
        cairo_fill(cr);
        cairo_arc(cr, 8, 8, 1.3, 0, 2 * M_PI);
        SetColor(cr, Hex(0xffffff));
        cairo_fill(cr);
    } else {
        RoundedRect(cr, 4, 4, 8, 8, 2);
        SetColor(cr, WithAlpha(Mix(col, Hex(0), 0.1), 0.85));
        cairo_fill(cr);
        TextStyle st = MenuStyle(8);
        st.outlineWidth = 0.8;
        st.outline = Hex(0x400008);
        st.shadow = false;
        DrawFitted(cr, "P", 4, 4, 8, 8, st, 0.8);
    }
}
