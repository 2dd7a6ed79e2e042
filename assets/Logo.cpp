/*
 * Paints the logo scene. The maker's logo is a brass gear beside two lines of text. The loading
 * background is a radial glow with four large gears in the corners, dimmed by a dark overlay. The
 * letters of "presented by" are drawn one per fixed cell.
 */
#include "Logo.h"

#include <cmath>
#include <string>

#include "Gears.h"
#include "Palette.h"

void PaintLogo(Canvas& c) {
    cairo_t* cr = c.cr();
    const double h = c.height();
    GearLook g;
    g.radius = 38;
    g.teeth = 14;
    g.toothDepth = 6;
    g.spokes = 5;
    g.rimWidth = 6;
    g.hubRadius = 9;
    g.metal = pal::Brass;
    // With radius 38 at x = 44, the gear spans x 6 to 82, so text starting at x 92 clears it.
    DrawGear(cr, 44, h / 2, g);
    TextStyle st = HeadingStyle(40);
    st.spacing = 2;
    DrawText(cr, "COGWORK", 92, h / 2 - 14, st, Align::Left);
    TextStyle sub = MenuStyle(20);
    sub.spacing = 6;
    DrawText(cr, "SOFTWORKS", 94, h / 2 + 24, sub, Align::Left);
}

void PaintLoadBack(Canvas& c) {
    cairo_t* cr = c.cr();
    const int w = c.width(), h = c.height();
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2.0, h / 2.0, 40, w / 2.0, h / 2.0, w * 0.7);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.12, 0.16, 0.26);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.02, 0.03, 0.06);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // Faint gear tracery in the corners.
    const double pos[4][3] = {{40, 60, 120}, {610, 80, 90}, {80, 450, 100}, {590, 430, 140}};
    for (const auto& q : pos) {
        GearLook g;
        g.radius = q[2];
        // Tooth count scales with size: radius 120 gives 20 teeth, radius 90 gives 15.
        g.teeth = int(q[2] / 6);
        g.toothDepth = q[2] * 0.1;
        g.spokes = 6;
        g.rimWidth = q[2] * 0.1;
        g.hubRadius = q[2] * 0.2;
        g.metal = Hex(0x2a3448);
        DrawGear(cr, q[0], q[1], g);
    }
    // A translucent dark layer over the whole picture, gears included, keeps the tracery faint.
    cairo_rectangle(cr, 0, 0, w, h);
    SetColor(cr, Hex(0x05070c, 0.45));
    cairo_fill(cr);
}

void PaintPresentedBy(Canvas& c) {
    // One letter per 19 x 35 cell, all at one size on one baseline.
    const std::string letters = "presented by";
    TextStyle st = MenuStyle(26);
    st.outlineWidth = 2;
    st.shadow = false;
    // The loop runs once per character of the 12-character string. Cell i is centred at i × 19 +
    // 9.5, and the space's cell stays empty.
    for (int i = 0; i < 12; ++i) {
        std::string s(1, letters[size_t(i)]);
        if (s == " ") continue;
        DrawText(c.cr(), s, i * 19 + 9.5, 24 - 26 * 0.365, st, Align::Centre);
    }
}
