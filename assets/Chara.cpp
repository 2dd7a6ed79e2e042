/*
 * Paints the heroine sprite and her option orb in fixed pixel coordinates centred near x = 25.
 * PaintHeroine tilts the whole context by the bank pose, then draws from back to front: backlight
 * glow, both wings, legs, dress, hair tails, head and ribbon, each covering what came before. Wing
 * fans four mirrored feathers and places a small gear from Gears.h at the shoulder. PaintHeroine
 * leaves its rotation on the Canvas context when it returns.
 */
#include "Chara.h"

#include <cmath>

#include "Gears.h"
#include "Palette.h"

namespace {
// side is −1 for the left wing and +1 for the right, and scaling x by side mirrors the feather. f
// = 3 is the shortest feather (12.4·spread) and f = 0 the longest (19·spread). The longest is
// drawn last, so it lies on top.
void Wing(cairo_t* cr, double side, double spread) {
    // Four feathers fanned from the shoulder, brass-ribbed.
    for (int f = 3; f >= 0; --f) {
        double ang = (-0.55 + f * 0.32) * side;
        double len = (19 - f * 2.2) * spread;
        cairo_save(cr);
        // Each feather gets its own frame, pivoted at the shoulder (25 + 3·side, 23) and rotated
        // by ang. save/restore undoes that frame before the next feather.
        cairo_translate(cr, 25 + side * 3, 23);
        cairo_rotate(cr, ang);
        cairo_scale(cr, side, 1);
        cairo_move_to(cr, 0, -1.5);
        cairo_curve_to(cr, len * 0.4, -5, len * 0.9, -4, len, 0);
        cairo_curve_to(cr, len * 0.8, 3.5, len * 0.4, 3.5, 0, 2);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, len, 0);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.95, 0.98, 1);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.55, 0.8, 1.0);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        SetColor(cr, Hex(0x1a2438));
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
        cairo_move_to(cr, 1, 0);
        cairo_line_to(cr, len * 0.85, 0);
        SetColor(cr, pal::Brass);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // The spokeless gear is drawn after the feathers, so it covers their roots at the joint.
    GearLook g;
    g.radius = 3.6;
    g.teeth = 8;
    g.toothDepth = 1.1;
    g.spokes = 0;
    g.rimWidth = 1;
    g.hubRadius = 1.2;
    g.metal = pal::Brass;
    DrawGear(cr, 25 + side * 4.5, 23, g);
}
}  // namespace

void PaintHeroine(Canvas& c, int bank) {
    cairo_t* cr = c.cr();
    // Banking: the near wing shortens, the body leans into the turn.
    double lean = bank == 1 ? 0.16 : bank == 2 ? -0.16 : 0;
    // Only one wing shrinks, to 72% of its length: the right wing for bank 1, the left wing for
    // bank 2.
    double rightSpread = bank == 1 ? 0.72 : 1.0, leftSpread = bank == 2 ? 0.72 : 1.0;
    // Translating to (25, 27), rotating and translating back turns the figure about that point.
    // There is no save/restore, so the tilt applies to all later drawing.
    cairo_translate(cr, 25, 27);
    cairo_rotate(cr, lean);
    cairo_translate(cr, -25, -27);
    // Soft light behind her so she reads on dark clouds.
    Glow(cr, 25, 26, 20, Hex(0xffffff, 0.18));
    // The wings are drawn before the body, so the dress covers their roots.
    Wing(cr, -1, leftSpread);
    Wing(cr, 1, rightSpread);
    // Legs.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2.6);
    SetColor(cr, Hex(0x202030));
    cairo_move_to(cr, 23, 40);
    cairo_line_to(cr, 22.5, 46);
    cairo_move_to(cr, 27, 40);
    cairo_line_to(cr, 27.5, 46);
    cairo_stroke(cr);
    // Dress: rose with a cream apron band and a brass belt.
    cairo_move_to(cr, 21, 22);
    cairo_line_to(cr, 29, 22);
    cairo_line_to(cr, 33.5, 41);
    cairo_curve_to(cr, 28, 43.5, 22, 43.5, 16.5, 41);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(16, 0, 34, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.62, 0.12, 0.28);
    cairo_pattern_add_color_stop_rgb(p, 0.45, 0.92, 0.36, 0.52);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.55, 0.1, 0.25);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColor(cr, Hex(0x2a0810));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_rectangle(cr, 20.5, 29, 9, 2);
    SetColor(cr, pal::Brass);
    cairo_fill(cr);
    cairo_move_to(cr, 18.5, 38.5);
    cairo_curve_to(cr, 23, 40.5, 27, 40.5, 31.5, 38.5);
    SetColor(cr, Hex(0xfff0e0, 0.9));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // Head seen from behind: chestnut hair, twin tails, a red ribbon.
    for (int s : {-1, 1}) {
        cairo_move_to(cr, 25 + s * 5, 16);
        cairo_curve_to(cr, 25 + s * 10, 19, 25 + s * 10, 26, 25 + s * 8, 30);
        cairo_curve_to(cr, 25 + s * 6.5, 26, 25 + s * 5.5, 21, 25 + s * 3.5, 19);
        cairo_close_path(cr);
        SetColor(cr, Hex(0x6a3a1c));
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(0x2a1408));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    RadialFill(cr, 25, 15, 6.5, Hex(0xa86a3a), Hex(0x7a4420), Hex(0x4a2410));
    // RadialFill fills the disc and consumes its path, so the arc is added again to stroke the
    // outline.
    cairo_arc(cr, 25, 15, 6.5, 0, 2 * M_PI);
    SetColor(cr, Hex(0x2a1408));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Both ribbon loops go into one path, then are filled and stroked together after the loop.
    for (int s : {-1, 1}) {
        cairo_move_to(cr, 25, 9.5);
        cairo_line_to(cr, 25 + s * 5, 6.5);
        cairo_line_to(cr, 25 + s * 4.5, 11);
        cairo_close_path(cr);
    }
    SetColor(cr, Hex(0xe02838));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0x400810));
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
}

// A glow of radius 6 at (6, 6) surrounds a lit sphere of radius 4.2, and a brass ring at radius
// 4.4 is stroked just outside the sphere.
void PaintOption(Canvas& c) {
    cairo_t* cr = c.cr();
    Glow(cr, 6, 6, 6, Hex(0x80d0ff, 0.6));
    RadialFill(cr, 6, 6, 4.2, Hex(0xffffff), Hex(0x60c0ff), Hex(0x2050a0));
    cairo_arc(cr, 6, 6, 4.4, 0, 2 * M_PI);
    SetColor(cr, pal::Brass);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}
