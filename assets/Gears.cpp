/*
 * Builds gear wheels with cairo and paints them as sprites. GearOutline traces the toothed rim
 * path, which DrawGear uses, adding spoke windows or round holes and filling with a brushed-metal
 * gradient, a shade, and rim and hub details. PaintGear turns a GearKind into a GearLook sized to
 * the canvas, with extras for the cursor, power gauge and base gear. PaintFireGear paints three
 * glowing fire variants from the same outline.
 */
#include "Gears.h"

#include <cmath>

#include "Palette.h"

// Appends one closed toothed sub-path. The first tooth starts at the top (angle -π/2). With 12
// teeth the pitch is 30°, so each tooth has a 5.4° root land, a rising flank to 9°, a tip arc to
// 18.6° and a falling flank to 22.2°, then root arc to 30°.
void GearOutline(cairo_t* cr, double cx, double cy, double radius, int teeth, double depth) {
    const double root = radius - depth;
    const double pitch = 2 * M_PI / teeth;
    // A new sub-path, so the outline is not joined by a line to whatever path the caller already
    // has.
    cairo_new_sub_path(cr);
    for (int i = 0; i < teeth; ++i) {
        double a = i * pitch - M_PI / 2;
        // Tooth profile: root land, rising flank, flat tip, falling flank.
        double a0 = a, a1 = a + pitch * 0.18, a2 = a + pitch * 0.30, a3 = a + pitch * 0.62, a4 = a + pitch * 0.74;
        // Maps a polar angle and radius around the centre to a point.
        auto pt = [&](double ang, double r) { return std::pair<double, double>{cx + r * std::cos(ang), cy + r * std::sin(ang)}; };
        if (i == 0) {
            auto p = pt(a0, root);
            cairo_move_to(cr, p.first, p.second);
        }
        // Each tooth ends its root arc at the next tooth's a0, so the pieces join without gaps.
        cairo_arc(cr, cx, cy, root, a0, a1);
        auto p2 = pt(a2, radius);
        cairo_line_to(cr, p2.first, p2.second);
        cairo_arc(cr, cx, cy, radius, a2, a3);
        auto p4 = pt(a4, root);
        cairo_line_to(cr, p4.first, p4.second);
        cairo_arc(cr, cx, cy, root, a4, a + pitch);
    }
    cairo_close_path(cr);
}

namespace {
// Brushed-metal source: diagonal bands of light and shade over the base.
cairo_pattern_t* MetalPattern(double cx, double cy, double r, Rgba base) {
    // The gradient runs along the diagonal of the gear's bounding square, top-left to
    // bottom-right. The caller owns the pattern and must destroy it.
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
    Rgba hi = Mix(base, Hex(0xffffff), 0.45), mid = base, lo = Mix(base, Hex(0x000000), 0.45);
    const Rgba stops[] = {hi, mid, lo, Mix(mid, hi, 0.5), lo, mid, Mix(lo, Hex(0), 0.3)};
    const double at[] = {0.0, 0.22, 0.42, 0.55, 0.7, 0.85, 1.0};
    for (int i = 0; i < 7; ++i) cairo_pattern_add_color_stop_rgba(p, at[i], stops[i].r, stops[i].g, stops[i].b, 1);
    return p;
}
}  // namespace

void DrawGear(cairo_t* cr, double cx, double cy, const GearLook& g) {
    // Save/restore keeps the even-odd fill rule, line width and sources from leaking to the
    // caller.
    cairo_save(cr);
    const double root = g.radius - g.toothDepth;
    const double rimInner = root - g.rimWidth;

    // Body with windows between the spokes (even-odd leaves them open).
    cairo_new_path(cr);
    GearOutline(cr, cx, cy, g.radius, g.teeth, g.toothDepth);
    // Each window is an annular sector between the hub and the rim. Its ends are pulled in by
    // spokeHalf divided by the radius, so the spoke left between windows is about 2·spokeHalf
    // pixels wide at both radii.
    if (g.spokes > 0) {
        const double spokeHalf = std::max(2.0, g.radius * 0.07);
        for (int s = 0; s < g.spokes; ++s) {
            double a0 = 2 * M_PI * s / g.spokes, a1 = 2 * M_PI * (s + 1) / g.spokes;
            double inner = g.hubRadius + g.radius * 0.06;
            // Rotor example: radius 21, root 16, rimInner 13, inner 8.26. That gives spokeHalf 2,
            // gapOuter 0.154 and gapInner 0.242 rad. Its 2.094 rad sector keeps 1.61 rad, so it is
            // drawn.
            double gapOuter = spokeHalf / rimInner, gapInner = spokeHalf / inner;
            // Skips a window that would be a sliver after the inner inset, leaving that spoke span
            // solid.
            if (a1 - a0 - 2 * gapInner <= 0.05) continue;
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy, rimInner, a0 + gapOuter, a1 - gapOuter);
            cairo_arc_negative(cr, cx, cy, inner, a1 - gapInner, a0 + gapInner);
            cairo_close_path(cr);
        }
    } else {
        // Without spokes, six round holes sit midway between hub and rim, each with a radius of
        // 28% of that span.
        int holes = 6;
        for (int h = 0; h < holes; ++h) {
            double a = 2 * M_PI * h / holes;
            double rr = (rimInner + g.hubRadius) / 2;
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + rr * std::cos(a), cy + rr * std::sin(a), (rimInner - g.hubRadius) * 0.28, 0, 2 * M_PI);
        }
    }
    // Even-odd turns the windows inside the outline into holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_pattern_t* metal = MetalPattern(cx, cy, g.radius, g.metal);
    cairo_set_source(cr, metal);
    // The path is kept so the shade and then the outline stroke reuse it, covering the teeth and
    // the window edges alike.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(metal);
    // Shade toward the teeth so the wheel reads as round.
    cairo_pattern_t* shade = cairo_pattern_create_radial(cx, cy, root * 0.3, cx, cy, g.radius);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(shade, 0.75, 0, 0, 0, 0.05);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.4);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    // Edge width grows with size but never drops below 1 pixel, e.g. radius 120 gives 2.
    const double edge = std::max(1.0, g.radius / 60);
    cairo_set_line_width(cr, edge);
    SetColor(cr, WithAlpha(Mix(g.metal, Hex(0), 0.7), 0.9));
    cairo_stroke(cr);

    // Rim grooves and a bright rim edge.
    cairo_set_line_width(cr, edge);
    // A light groove just inside the tooth roots and a dark one at the inner rim edge.
    cairo_arc(cr, cx, cy, root - edge, 0, 2 * M_PI);
    SetColor(cr, WithAlpha(Mix(g.metal, Hex(0xffffff), 0.5), 0.55));
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, rimInner + edge * 0.5, 0, 2 * M_PI);
    SetColor(cr, WithAlpha(Mix(g.metal, Hex(0), 0.6), 0.7));
    cairo_stroke(cr);

    // Hub: boss, axle hole, bolts.
    RadialFill(cr, cx, cy, g.hubRadius, Mix(g.metal, Hex(0xffffff), 0.5), g.metal, Mix(g.metal, Hex(0), 0.5), 0.55);
    cairo_set_line_width(cr, edge);
    cairo_arc(cr, cx, cy, g.hubRadius, 0, 2 * M_PI);
    SetColor(cr, WithAlpha(Mix(g.metal, Hex(0), 0.7), 0.9));
    cairo_stroke(cr);
    // The dark axle hole covers 35% of the hub radius.
    cairo_arc(cr, cx, cy, g.hubRadius * 0.35, 0, 2 * M_PI);
    SetColor(cr, Hex(0x0a0a0a, 0.9));
    cairo_fill(cr);
    // Bolts appear only on hubs of 10 pixels or more, six of them at 30° plus multiples of 60°,
    // set at 68% of the hub radius.
    if (g.hubRadius >= 10) {
        for (int b = 0; b < 6; ++b) {
            double a = M_PI / 6 + b * M_PI / 3, rr = g.hubRadius * 0.68;
            RadialFill(cr, cx + rr * std::cos(a), cy + rr * std::sin(a), g.hubRadius * 0.12, Mix(g.metal, Hex(0xffffff), 0.7),
                       g.metal, Mix(g.metal, Hex(0), 0.6));
        }
    }
    cairo_restore(cr);
}

namespace {
GearLook LookFor(GearKind kind, double size) {
    GearLook g;
    // Leaves a 1-pixel margin to the canvas edge.
    double r = size / 2 - 1;
    g.radius = r;
    switch (kind) {
    case GearKind::Base: g.teeth = 40; g.spokes = 6; g.metal = pal::Brass; break;
    case GearKind::G300: g.teeth = 32; g.spokes = 5; g.metal = pal::Copper; break;
    case GearKind::G250: g.teeth = 28; g.spokes = 4; g.metal = pal::Steel; break;
    case GearKind::G220: g.teeth = 24; g.spokes = 6; g.metal = pal::Brass; break;
    case GearKind::G200: g.teeth = 22; g.spokes = 0; g.metal = pal::Copper; break;
    case GearKind::G180: g.teeth = 20; g.spokes = 5; g.metal = pal::Steel; break;
    case GearKind::PowerGauge: g.teeth = 20; g.spokes = 0; g.metal = pal::Brass; break;
    case GearKind::G150: g.teeth = 18; g.spokes = 4; g.metal = pal::Brass; break;
    case GearKind::G120: g.teeth = 14; g.spokes = 3; g.metal = pal::Copper; break;
    case GearKind::Cursor: g.teeth = 10; g.spokes = 0; g.metal = pal::BrassLight; break;
    }
    // The proportions apply after the switch and have floors for small gears. Size 240 gives r
    // 119, depth 13.09, rim 14.28 and hub 26.18, so bolts are drawn. Size 32 gives r 15 and the
    // floors 4, 3 and 4.
    g.toothDepth = std::max(4.0, r * 0.11);
    g.rimWidth = std::max(3.0, r * 0.12);
    g.hubRadius = std::max(4.0, r * 0.22);
    return g;
}

// Level pips of the power gauge: one at the left, two at the top, three at
// the right, so the quarter turn at each power level brings the next to the
// visible left edge.
void PowerPips(cairo_t* cr, double cx, double cy, double r) {
    const double angles[3] = {M_PI, -M_PI / 2, 0};
    for (int level = 0; level < 3; ++level) {
        double a = angles[level];
        int n = level + 1;
        for (int k = 0; k < n; ++k) {
            // Centres a level's n pips on its angle, 0.16 rad apart. Three pips sit at -0.16, 0
            // and 0.16.
            double off = (k - (n - 1) / 2.0) * 0.16;
            // Pips sit at 82% of the given radius, which PaintGear passes as the tooth-root
            // radius.
            double px = cx + r * 0.82 * std::cos(a + off), py = cy + r * 0.82 * std::sin(a + off);
            Glow(cr, px, py, r * 0.16, Hex(0xffc040, 0.8));
            RadialFill(cr, px, py, r * 0.075, Hex(0xffffff), Hex(0xffd060), Hex(0xc06010));
        }
    }
}
}  // namespace

void PaintGear(Canvas& c, GearKind kind) {
    cairo_t* cr = c.cr();
    double cx = c.width() / 2.0, cy = c.height() / 2.0;
    // Size comes from the canvas width alone, while the centre uses both width and height.
    GearLook g = LookFor(kind, c.width());
    // The cursor replaces the proportional tooth, rim and hub sizes with fixed ones.
    if (kind == GearKind::Cursor) {
        // Small enough to need a dark edge to stand out on bright panels.
        g.toothDepth = 4;
        g.rimWidth = 3;
        g.hubRadius = 5;
        Glow(cr, cx, cy, g.radius + 1, Hex(0xffe8a0, 0.35));
    }
    DrawGear(cr, cx, cy, g);
    if (kind == GearKind::PowerGauge) PowerPips(cr, cx, cy, g.radius - g.toothDepth);
    if (kind == GearKind::Base) {
        // Engraved ring on the big title gear.
        cairo_set_line_width(cr, 2);
        cairo_arc(cr, cx, cy, g.hubRadius * 1.6, 0, 2 * M_PI);
        SetColor(cr, Hex(0x3a2808, 0.6));
        cairo_stroke(cr);
    }
}

void PaintFireGear(Canvas& c, int variant) {
    cairo_t* cr = c.cr();
    // The radius leaves a 2-pixel border for the glows and strokes.
    double cx = c.width() / 2.0, cy = c.height() / 2.0, r = c.width() / 2.0 - 2;
    if (variant == 1) {
        // The hot gear itself: white-hot rim fading to orange.
        Glow(cr, cx, cy, r, Hex(0xff8020, 0.55), 1.5);
        GearLook g;
        g.radius = r * 0.86;
        g.teeth = 24;
        g.toothDepth = r * 0.1;
        g.spokes = 6;
        g.rimWidth = r * 0.1;
        g.hubRadius = r * 0.2;
        g.metal = Hex(0xffa040);
        DrawGear(cr, cx, cy, g);
        Glow(cr, cx, cy, r * 0.5, Hex(0xfff0c0, 0.6), 1.2);
    } else if (variant == 2) {
        // Flame ring licking outward from a toothed outline.
        for (int i = 0; i < 48; ++i) {
            double a = 2 * M_PI * i / 48;
            // Flame tips reach 75–97% of r. Each is a triangle whose base spans ±0.09 rad at 45%
            // of r.
            double len = r * (0.75 + 0.22 * Hash01(uint32_t(i), 7));
            double w = 0.09;
            cairo_move_to(cr, cx + r * 0.45 * std::cos(a - w), cy + r * 0.45 * std::sin(a - w));
            cairo_line_to(cr, cx + len * std::cos(a), cy + len * std::sin(a));
            cairo_line_to(cr, cx + r * 0.45 * std::cos(a + w), cy + r * 0.45 * std::sin(a + w));
            cairo_close_path(cr);
        }
        cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r * 0.4, cx, cy, r);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.6, 0.9);
        cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 0.5, 0.1, 0.7);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.8, 0.1, 0.0, 0);
        cairo_set_source(cr, p);
        // All 48 flames are filled at once with one gradient that fades to transparent at r.
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        // The fill has consumed the path; the gear outline starts fresh so it is not stroked
        // together with the flames.
        cairo_new_path(cr);
        GearOutline(cr, cx, cy, r * 0.55, 18, r * 0.07);
        cairo_set_line_width(cr, 4);
        SetColor(cr, Hex(0xfff0b0, 0.85));
        cairo_stroke(cr);
    } else {
        // Sparks and a faint outer cog ring.
        cairo_new_path(cr);
        GearOutline(cr, cx, cy, r * 0.97, 36, r * 0.06);
        cairo_set_line_width(cr, 3);
        SetColor(cr, Hex(0xffb060, 0.7));
        cairo_stroke(cr);
        for (int i = 0; i < 70; ++i) {
            // Sparks fall 30–92% of r from the centre, with sizes from 2 to 7 before the glow's
            // 2.2 factor.
            double a = 2 * M_PI * Hash01(uint32_t(i), 31), d = r * (0.3 + 0.62 * Hash01(uint32_t(i), 32));
            double s = 2 + 5 * Hash01(uint32_t(i), 33);
            Glow(cr, cx + d * std::cos(a), cy + d * std::sin(a), s * 2.2, Hex(0xffd080, 0.9), 1.5);
        }
    }
}
