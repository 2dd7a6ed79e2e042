/*
 * Paints the last boss figure and her magic circles with cairo onto a Canvas. PaintPetra2 calls
 * the helpers back to front: clock halo, hair, cape and gown, sleeves and watch, face and eyes,
 * then a gear hairpin. Each later shape covers the earlier ones, so changing the order changes
 * what shows. The helpers use fixed coordinates centred on x = 25, reaching from about x 2 to 48
 * and y 4 to 66. PaintPetra2Circle only picks colours for PaintMagicCircle from Boss2.
 */
#include "Boss3.h"

#include <cmath>

#include "Boss2.h"
#include "Gears.h"
#include "Palette.h"

namespace {
const Rgba kLine = Hex(0x0c1020);
const Rgba kSilver = Hex(0xdfe6f2);
const Rgba kGown = Hex(0x22346c);

// The clock face behind her head, hands just short of midnight.
void ClockHalo(cairo_t* cr, double cx, double cy, double r) {
    // fill_preserve keeps the disc path, so the same circle is filled dark and then outlined in
    // silver.
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetColor(cr, Hex(0x101830, 0.6));
    cairo_fill_preserve(cr);
    SetColor(cr, WithAlpha(kSilver, 0.9));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Angles run clockwise from twelve o'clock: x uses sin and y uses -cos. For example, h = 3
    // gives a = π/2, which points straight right of the centre.
    for (int h = 0; h < 12; ++h) {
        const double a = h * M_PI / 6;
        // Every third hour (12, 3, 6, 9) gets a longer tick, starting at r - 3.2 instead of r - 2.
        const double in = h % 3 == 0 ? r - 3.2 : r - 2;
        cairo_move_to(cr, cx + in * std::sin(a), cy - in * std::cos(a));
        cairo_line_to(cr, cx + (r - 0.6) * std::sin(a), cy - (r - 0.6) * std::cos(a));
    }
    SetColor(cr, WithAlpha(kSilver, 0.8));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    // Only the tips of the hands show past her head.
    for (double a : {-0.12, -0.5}) {
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + (r - 2.5) * std::sin(a), cy - (r - 2.5) * std::cos(a));
    }
    SetColor(cr, Hex(0xffd070, 0.9));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
}

void Hair(cairo_t* cr) {
    // Longer than her sister figure's and parted into two falls.
    cairo_move_to(cr, 25, 8);
    // The outline runs down the left fall, up to the parting at (25, 39), down the right fall and
    // back over the crown to the start.
    cairo_curve_to(cr, 5, 9, 6, 42, 2, 57);
    cairo_curve_to(cr, 9, 55, 13, 52, 17, 46);
    cairo_curve_to(cr, 20, 42, 23, 40, 25, 39);
    cairo_curve_to(cr, 27, 40, 30, 42, 33, 46);
    cairo_curve_to(cr, 37, 52, 41, 55, 48, 57);
    cairo_curve_to(cr, 44, 42, 45, 9, 25, 8);
    cairo_close_path(cr);
    // The gradient runs from y 8 to y 57, the hair's top and bottom, so it spans the whole shape.
    // The pattern can be destroyed after the fill because cairo_set_source holds its own
    // reference.
    cairo_pattern_t* hp = cairo_pattern_create_linear(0, 8, 0, 57);
    cairo_pattern_add_color_stop_rgb(hp, 0, 0.93, 0.95, 1);
    cairo_pattern_add_color_stop_rgb(hp, 0.6, 0.66, 0.72, 0.9);
    cairo_pattern_add_color_stop_rgb(hp, 1, 0.36, 0.42, 0.66);
    cairo_set_source(cr, hp);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(hp);
    SetColor(cr, kLine);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void Gown(cairo_t* cr) {
    // A cape from the shoulders, under a straight midnight gown.
    cairo_move_to(cr, 17, 30);
    cairo_curve_to(cr, 9, 40, 5, 54, 3, 64);
    cairo_line_to(cr, 47, 64);
    cairo_curve_to(cr, 45, 54, 41, 40, 33, 30);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x0e1430));
    cairo_fill_preserve(cr);
    SetColor(cr, kLine);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, 19, 31);
    cairo_line_to(cr, 31, 31);
    cairo_curve_to(cr, 33, 44, 38, 56, 39, 64);
    cairo_curve_to(cr, 30, 65.5, 20, 65.5, 11, 64);
    cairo_curve_to(cr, 12, 56, 17, 44, 19, 31);
    cairo_close_path(cr);
    // The horizontal gradient spans the gown's width, x 11 to 39. Both edges are dark and the
    // centre is kGown raised by 0.12, 0.14 and 0.2.
    cairo_pattern_t* dp = cairo_pattern_create_linear(11, 0, 39, 0);
    cairo_pattern_add_color_stop_rgb(dp, 0, 0.09, 0.12, 0.28);
    cairo_pattern_add_color_stop_rgb(dp, 0.5, kGown.r + 0.12, kGown.g + 0.14, kGown.b + 0.2);
    cairo_pattern_add_color_stop_rgb(dp, 1, 0.09, 0.12, 0.28);
    cairo_set_source(cr, dp);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(dp);
    SetColor(cr, kLine);
    cairo_stroke(cr);
    // Silver hem, and twelve hour studs down the front.
    cairo_move_to(cr, 12, 62.5);
    cairo_curve_to(cr, 20, 64.5, 30, 64.5, 38, 62.5);
    SetColor(cr, kSilver);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    // Six studs, 4.6 apart, run from y 35 to y 58 down the centre line.
    for (int k = 0; k < 6; ++k) {
        cairo_arc(cr, 25, 35 + k * 4.6, 0.8, 0, 2 * M_PI);
        SetColor(cr, Hex(0xffd070, 0.9));
        cairo_fill(cr);
    }
    // A high collar of silver behind her neck.
    cairo_move_to(cr, 17, 31);
    cairo_curve_to(cr, 15, 27, 17, 25, 19, 27);
    cairo_move_to(cr, 33, 31);
    cairo_curve_to(cr, 35, 27, 33, 25, 31, 27);
    SetColor(cr, kSilver);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

void SleevesAndWatch(cairo_t* cr) {
    // s mirrors each sleeve about x = 25, so s = -1 starts the left sleeve at x 19.
    for (int s : {-1, 1}) {
        cairo_move_to(cr, 25 + s * 6, 31);
        cairo_curve_to(cr, 25 + s * 17, 33, 25 + s * 15, 45, 25 + s * 5, 46);
        cairo_close_path(cr);
        SetColor(cr, Mix(kGown, Hex(0xffffff), 0.18));
        cairo_fill_preserve(cr);
        SetColor(cr, kLine);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // She holds an open pocket watch where Petra held her gem.
    Glow(cr, 25, 45, 7.5, Hex(0x80e0ff, 0.75));
    cairo_arc(cr, 25, 45, 3.4, 0, 2 * M_PI);
    SetColor(cr, Hex(0xf4f8ff));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0x8a9aa8));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Two hands leave the watch centre: one points up to y 42.6, the other down and to the right.
    cairo_move_to(cr, 25, 45);
    cairo_line_to(cr, 25, 42.6);
    cairo_move_to(cr, 25, 45);
    cairo_line_to(cr, 26.6, 45.6);
    SetColor(cr, kLine);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
}

void FaceAndEyes(cairo_t* cr, bool blink) {
    // RadialFill paints the face. The arc after it is only stroked, which gives the outline.
    RadialFill(cr, 25, 21, 8.5, Hex(0xfbf4f4), Hex(0xeedcdc), Hex(0xc8b0b8));
    cairo_arc(cr, 25, 21, 8.5, 0, 2 * M_PI);
    SetColor(cr, kLine);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // A fringe swept to one side.
    cairo_move_to(cr, 16.5, 21);
    cairo_curve_to(cr, 15.5, 10, 34.5, 9, 33.5, 19);
    cairo_curve_to(cr, 30, 15, 26, 15.5, 22, 18);
    cairo_curve_to(cr, 20, 18.5, 18, 19.5, 16.5, 21);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xe4e8fa));
    cairo_fill_preserve(cr);
    SetColor(cr, kLine);
    cairo_stroke(cr);
    // Gold eyes, or closed lines on the blink frame.
    for (int s : {-1, 1}) {
        // The eyes sit at x 21.4 and 28.6.
        const double ex = 25 + s * 3.6, ey = 22.5;
        if (blink) {
            cairo_move_to(cr, ex - 2, ey);
            cairo_curve_to(cr, ex - 1, ey + 1.2, ex + 1, ey + 1.2, ex + 2, ey);
            SetColor(cr, kLine);
            cairo_set_line_width(cr, 1.1);
            cairo_stroke(cr);
        } else {
            // The scale turns the unit arc into an ellipse with radii 1.6 by 2.2. Cairo keeps the
            // path in device space, so restoring before the fill keeps the oval shape.
            cairo_save(cr);
            cairo_translate(cr, ex, ey);
            cairo_scale(cr, 1.6, 2.2);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            SetColor(cr, Hex(0xe8a020));
            cairo_fill(cr);
            cairo_arc(cr, ex, ey + 0.3, 0.7, 0, 2 * M_PI);
            SetColor(cr, Hex(0x3a1a04));
            cairo_fill(cr);
            cairo_arc(cr, ex - 0.5, ey - 0.9, 0.55, 0, 2 * M_PI);
            SetColor(cr, Hex(0xffffff));
            cairo_fill(cr);
        }
    }
    // A short flat mouth line.
    cairo_move_to(cr, 23.8, 27);
    cairo_line_to(cr, 26.2, 27);
    SetColor(cr, Hex(0x905068));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
}
}  // namespace

void PaintPetra2(Canvas& c, bool blink) {
    cairo_t* cr = c.cr();
    ClockHalo(cr, 25, 19, 15);
    Hair(cr);
    Gown(cr);
    SleevesAndWatch(cr);
    FaceAndEyes(cr, blink);
    // A steel gear hairpin on the other side from Petra's brass one.
    GearLook g;
    g.radius = 4.2;
    g.teeth = 10;
    g.toothDepth = 1.2;
    g.spokes = 0;
    g.rimWidth = 1;
    g.hubRadius = 1.4;
    g.metal = pal::Steel;
    DrawGear(cr, 17, 13, g);
}

void PaintPetra2Circle(Canvas& c, int ring) {
    // Ring 1 gets violet and every other ring value gets blue. The frame is fixed at 1, and 0.72
    // is the line strength.
    PaintMagicCircle(c, ring, 1, ring == 1 ? Hex(0x9a78e0) : Hex(0x6c90d0), 0.72);
}
