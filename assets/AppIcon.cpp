/*
 * Paints the application icon with cairo on a square canvas whose width sets every size. It fills
 * a rounded background, then a brass gear ring with its centre cut out, then a glowing arrowhead
 * in that centre.
 */
#include "AppIcon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Canvas.h"

void PaintAppIcon(Canvas& c) {
    cairo_t* cr = c.cr();
    const double s = c.width();
    const double mid = s / 2;
    // The night field, rounded like a desktop tile.
    RoundedRect(cr, 0, 0, s, s, s * 0.18);
    // The clip limits the background to the rounded tile, and the restore lifts it for the shapes
    // drawn later.
    cairo_save(cr);
    cairo_clip(cr);
    RadialFill(cr, mid, mid, s * 0.75, Hex(0x3a2a5c), Hex(0x1d1533), Hex(0x0b0814));
    cairo_paint(cr);
    cairo_restore(cr);

    // The gear: twelve teeth on a ring. Small icons keep only its outline.
    const double outer = s * 0.44, inner = s * 0.36, hole = s * 0.25;
    cairo_new_path(cr);
    const int teeth = 12;
    // There are 24 arcs, each spanning pi/12 and alternating between the outer and inner radius;
    // cairo joins them with lines to make 12 teeth. For example, i = 0 runs from -pi/24 to pi/24
    // at the outer radius.
    for (int i = 0; i < teeth * 2; ++i) {
        const double a0 = (i - 0.5) * std::numbers::pi / teeth, a1 = (i + 0.5) * std::numbers::pi / teeth;
        const double r = i % 2 == 0 ? outer : inner;
        cairo_arc(cr, mid, mid, r, a0, a1);
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // The hole is drawn in the opposite direction, and with the even-odd rule it is left unfilled.
    cairo_arc_negative(cr, mid, mid, hole, 2 * std::numbers::pi, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_pattern_t* brass = cairo_pattern_create_linear(0, 0, s, s);
    cairo_pattern_add_color_stop_rgb(brass, 0, 0.98, 0.85, 0.48);
    cairo_pattern_add_color_stop_rgb(brass, 1, 0.62, 0.42, 0.16);
    cairo_set_source(cr, brass);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(brass);
    SetColor(cr, Hex(0x2a1a08, 0.8));
    // The width is at least one pixel; at 256 pixels it is 4.
    cairo_set_line_width(cr, std::max(1.0, s / 64));
    cairo_stroke(cr);
    // The default rule is restored for the later fills.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);

    // The ship: a bright arrowhead in the gear's eye, with its glow.
    Glow(cr, mid, mid, hole * 1.1, Hex(0xff9ad5, 0.9));
    // The arrowhead points up: its tip is 0.8 of the hole's radius above the centre and its notch
    // 0.35 below it.
    cairo_move_to(cr, mid, mid - hole * 0.8);
    cairo_line_to(cr, mid + hole * 0.55, mid + hole * 0.65);
    cairo_line_to(cr, mid, mid + hole * 0.35);
    cairo_line_to(cr, mid - hole * 0.55, mid + hole * 0.65);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xfff4fb));
    cairo_fill(cr);
}
