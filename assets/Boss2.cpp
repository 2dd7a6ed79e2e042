/*
 * Paints the second boss, Petra, and her attack sprites with cairo: her figure with open or
 * blinking eyes, a pulsing option orb, the laser beam, charge and light flashes, burst effects,
 * the hexagram and magic-square circles, and a rune-ringed backdrop. The two helpers only build
 * paths, rune marks around a circle and star polygons, and leave the colour and stroke to the
 * caller. Sprites that begin with FillBlack get an opaque black ground, which PaintBossLight's
 * comments tie to additive drawing; the others keep transparency around their shapes. The effects
 * take their sizes from the Canvas, while the figure, option and backdrop use fixed coordinates.
 */
#include "Boss2.h"

#include <cmath>

#include "Gears.h"
#include "Palette.h"

namespace {
const Rgba kLine = Hex(0x1a0c24);
const Rgba kHair = Hex(0xd8d0f0);
const Rgba kDress = Hex(0x5a2a9a);

// A rune ring: marks around a circle, used by the magic circles.
void Runes(cairo_t* cr, double cx, double cy, double r, int count, double size, uint32_t seed) {
    // Marks are spaced evenly around the circle. Rotating by a + pi/2 points each mark's local -y
    // outward, so the triangle's apex faces away from the centre. Only paths are added: save and
    // restore scope the transform, not the path, so a single stroke by the caller draws every
    // mark.
    for (int i = 0; i < count; ++i) {
        double a = 2 * M_PI * i / count;
        cairo_save(cr);
        cairo_translate(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        cairo_rotate(cr, a + M_PI / 2);
        // The hashed value of index and seed picks the shape; anything from 3 up falls through to
        // the cross.
        int shape = int(Hash01(uint32_t(i), seed) * 4);
        switch (shape) {
        case 0: cairo_move_to(cr, -size, size); cairo_line_to(cr, 0, -size); cairo_line_to(cr, size, size); break;
        case 1: cairo_rectangle(cr, -size * 0.7, -size * 0.7, size * 1.4, size * 1.4); break;
        case 2: cairo_arc(cr, 0, 0, size * 0.8, 0, 2 * M_PI); cairo_move_to(cr, 0, -size); cairo_line_to(cr, 0, size); break;
        default: cairo_move_to(cr, -size, -size); cairo_line_to(cr, size, size); cairo_move_to(cr, size, -size); cairo_line_to(cr, -size, size); break;
        }
        cairo_restore(cr);
    }
}

// Walks points + 1 vertices, jumping step places around the circle from the top (-pi/2) plus rot
// and ending back on the first vertex. With 6 and 2 the indices run 0, 2, 4, 0, 2, 4, 0, which is
// a triangle; with 4 and 1 they make a square. The path is left open for the caller to stroke.
void Polygram(cairo_t* cr, double cx, double cy, double r, int points, int step, double rot) {
    for (int i = 0; i <= points; ++i) {
        double a = rot + 2 * M_PI * ((i * step) % points) / points - M_PI / 2;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
}
}  // namespace

void PaintPetra(Canvas& c, bool blink) {
    cairo_t* cr = c.cr();
    // Long hair behind her.
    cairo_move_to(cr, 25, 8);
    cairo_curve_to(cr, 6, 10, 8, 40, 5, 52);
    cairo_curve_to(cr, 14, 50, 20, 44, 25, 40);
    cairo_curve_to(cr, 30, 44, 36, 50, 45, 52);
    cairo_curve_to(cr, 42, 40, 44, 10, 25, 8);
    cairo_close_path(cr);
    // The vertical gradient spans y 8 to 52, the hair's full height, going from pale at the crown
    // to lilac at the tips.
    cairo_pattern_t* hp = cairo_pattern_create_linear(0, 8, 0, 52);
    cairo_pattern_add_color_stop_rgb(hp, 0, 0.95, 0.93, 1);
    cairo_pattern_add_color_stop_rgb(hp, 1, 0.62, 0.55, 0.85);
    cairo_set_source(cr, hp);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(hp);
    SetColor(cr, kLine);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Dress: a flared violet gown with a gold hem.
    cairo_move_to(cr, 19, 31);
    cairo_line_to(cr, 31, 31);
    cairo_curve_to(cr, 34, 44, 42, 56, 44, 63);
    cairo_curve_to(cr, 32, 66, 18, 66, 6, 63);
    cairo_curve_to(cr, 8, 56, 16, 44, 19, 31);
    cairo_close_path(cr);
    // The horizontal gradient spans the dress's width from 6 to 44: dark at both edges and a
    // brightened kDress in the middle.
    cairo_pattern_t* dp = cairo_pattern_create_linear(6, 0, 44, 0);
    cairo_pattern_add_color_stop_rgb(dp, 0, 0.22, 0.08, 0.4);
    cairo_pattern_add_color_stop_rgb(dp, 0.5, kDress.r + 0.15, kDress.g + 0.1, kDress.b + 0.1);
    cairo_pattern_add_color_stop_rgb(dp, 1, 0.22, 0.08, 0.4);
    cairo_set_source(cr, dp);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(dp);
    SetColor(cr, kLine);
    cairo_stroke(cr);
    // The gold hem is laid just above the dress's lower curve, followed by a faint brass seam down
    // the front.
    cairo_move_to(cr, 7.5, 61);
    cairo_curve_to(cr, 18, 64, 32, 64, 42.5, 61);
    SetColor(cr, pal::Brass);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, 25, 32);
    cairo_line_to(cr, 25, 62);
    SetColor(cr, WithAlpha(pal::BrassLight, 0.7));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Sleeves and hands held before her, a gem between them.
    for (int s : {-1, 1}) {
        cairo_move_to(cr, 25 + s * 6, 31);
        cairo_curve_to(cr, 25 + s * 16, 32, 25 + s * 15, 44, 25 + s * 5, 45);
        cairo_close_path(cr);
        SetColor(cr, Mix(kDress, Hex(0xffffff), 0.15));
        cairo_fill_preserve(cr);
        SetColor(cr, kLine);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // The gem is centred at (25, 45), where both sleeve curves end.
    Glow(cr, 25, 45, 7, Hex(0xff60ff, 0.8));
    RadialFill(cr, 25, 45, 2.8, Hex(0xffffff), Hex(0xff70e0), Hex(0x801080));
    // Face.
    RadialFill(cr, 25, 21, 8.5, Hex(0xfff4ec), Hex(0xfbe0d4), Hex(0xe0b8a8));
    cairo_arc(cr, 25, 21, 8.5, 0, 2 * M_PI);
    SetColor(cr, kLine);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Fringe.
    cairo_move_to(cr, 16.5, 20);
    cairo_curve_to(cr, 16, 10, 34, 10, 33.5, 20);
    cairo_curve_to(cr, 31, 16, 28, 17, 27, 15);
    cairo_curve_to(cr, 25, 18, 21, 17, 20, 15);
    cairo_curve_to(cr, 19, 17, 18, 18, 16.5, 20);
    cairo_close_path(cr);
    SetColor(cr, kHair);
    cairo_fill_preserve(cr);
    SetColor(cr, kLine);
    cairo_stroke(cr);
    // Eyes: violet, or closed lines on the blink frame.
    for (int s : {-1, 1}) {
        // The eyes sit 3.6 either side of centre. On the blink frame a short downward-curving lid
        // line replaces the oval and glint.
        double ex = 25 + s * 3.6, ey = 22.5;
        if (blink) {
            cairo_move_to(cr, ex - 2, ey);
            cairo_curve_to(cr, ex - 1, ey + 1.2, ex + 1, ey + 1.2, ex + 2, ey);
            SetColor(cr, kLine);
            cairo_set_line_width(cr, 1.1);
            cairo_stroke(cr);
        } else {
            cairo_save(cr);
            cairo_translate(cr, ex, ey);
            cairo_scale(cr, 1.7, 2.2);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            SetColor(cr, Hex(0xa040e0));
            cairo_fill(cr);
            cairo_arc(cr, ex - 0.5, ey - 0.8, 0.6, 0, 2 * M_PI);
            SetColor(cr, Hex(0xffffff));
            cairo_fill(cr);
        }
    }
    cairo_move_to(cr, 23.8, 27);
    cairo_line_to(cr, 26.2, 27);
    SetColor(cr, Hex(0xc06070));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    // A brass gear hairpin.
    GearLook g;
    g.radius = 4.2;
    g.teeth = 8;
    g.toothDepth = 1.2;
    g.spokes = 0;
    g.rimWidth = 1;
    g.hubRadius = 1.4;
    g.metal = pal::Brass;
    DrawGear(cr, 33, 13, g);
}

void PaintPetraOption(Canvas& c, int frame) {
    cairo_t* cr = c.cr();
    // frame counts from 1. pulse is 1.0 on frame 1 and dips to about 0.73 on frame 3 (cosine of
    // 4pi/5); frame 6 would repeat frame 1, so five frames make the loop.
    const double pulse = 0.85 + 0.15 * std::cos((frame - 1) * 2 * M_PI / 5);
    Glow(cr, 16, 16, 15 * pulse, Hex(0xc060ff, 0.55));
    RadialFill(cr, 16, 16, 7, Hex(0xffffff), Hex(0xd080ff), Hex(0x6020a0));
    // A brass ring with four teeth turning a fifth of a quarter per frame.
    cairo_arc(cr, 16, 16, 10, 0, 2 * M_PI);
    SetColor(cr, pal::Brass);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int k = 0; k < 4; ++k) {
        // The teeth step 18 degrees per frame, so five frames turn them 90 degrees, exactly the
        // spacing between teeth, and the loop closes without a jump. Each tooth runs from radius 9
        // to 13.5, crossing the ring at 10.
        double a = k * M_PI / 2 + (frame - 1) * (M_PI / 2) / 5;
        cairo_move_to(cr, 16 + 9 * std::cos(a), 16 + 9 * std::sin(a));
        cairo_line_to(cr, 16 + 13.5 * std::cos(a), 16 + 13.5 * std::sin(a));
    }
    SetColor(cr, pal::BrassLight);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void PaintLaser(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // Transparent edges, violet body, white core; it swells in over the
    // first 16 pixels from the pivot at the top.
    cairo_pattern_t* across = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(across, 0, 0.6, 0.2, 1, 0);
    cairo_pattern_add_color_stop_rgba(across, 0.25, 0.7, 0.35, 1, 0.7);
    cairo_pattern_add_color_stop_rgba(across, 0.4, 0.95, 0.85, 1, 1);
    cairo_pattern_add_color_stop_rgba(across, 0.5, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(across, 0.6, 0.95, 0.85, 1, 1);
    cairo_pattern_add_color_stop_rgba(across, 0.75, 0.7, 0.35, 1, 0.7);
    cairo_pattern_add_color_stop_rgba(across, 1, 0.6, 0.2, 1, 0);
    // Built in a group: the across gradient is painted first, then DEST_IN keeps it only as far as
    // the along mask's alpha allows. That alpha rises from 0 at the top to 1 at 16 pixels; 16.0 /
    // h turns pixels into a gradient offset, for example 0.125 on a 128-high canvas. push_group
    // saves the context state and pop restores it, so the final paint uses the earlier operator,
    // not DEST_IN.
    cairo_push_group(cr);
    cairo_set_source(cr, across);
    cairo_paint(cr);
    cairo_pattern_destroy(across);
    cairo_pattern_t* along = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(along, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(along, 16.0 / h, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(along, 1, 0, 0, 0, 1);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source(cr, along);
    cairo_paint(cr);
    cairo_pattern_destroy(along);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void PaintCharge(Canvas& c, int n) {
    cairo_t* cr = c.cr();
    // Black ground first. n of 1 gives a soft violet glow with a white core; any other n gives a
    // brighter glow with a filled star.
    FillBlack(cr, c.width(), c.height());
    const double cx = c.width() / 2.0, cy = c.height() / 2.0;
    if (n == 1) {
        Glow(cr, cx, cy, cx - 1, Hex(0xa050ff, 0.9), 1.6);
        Glow(cr, cx, cy, cx * 0.4, Hex(0xffffff, 1.0), 1.3);
    } else {
        Glow(cr, cx, cy, cx - 1, Hex(0xe080ff, 0.7), 1.8);
        Star(cr, cx, cy, cx - 2, 2.5, 4, 0);
        SetColor(cr, Hex(0xffe8ff));
        cairo_fill(cr);
    }
}

void PaintMagicSquare(Canvas& c, int ring, int frame) {
    // Ring 1 is violet and every other ring gold, always at full strength.
    PaintMagicCircle(c, ring, frame, ring == 1 ? Hex(0xd090ff) : Hex(0xf0c860), 1.0);
}

void PaintMagicCircle(Canvas& c, int ring, int frame, Rgba line, double strength) {
    cairo_t* cr = c.cr();
    const double cx = c.width() / 2.0, cy = c.height() / 2.0, r = cx - 3;
    // Frames 2-4 are the burst: the figure breaks up and fades outward.
    const double fade = strength * (frame == 1 ? 1.0 : 1.0 - 0.22 * (frame - 1));
    const double grow = frame == 1 ? 1.0 : 1.0 + 0.05 * (frame - 1);
    Glow(cr, cx, cy, r, WithAlpha(line, 0.18 * fade), 1.2);
    cairo_set_line_width(cr, 2);
    if (frame > 1) {
        // Burst frames dash the rings and the figure, with dashes and gaps growing each frame: 22
        // on and 14 off at frame 2, 34 on and 24 off at frame 4. The dash offset shifts by 3 per
        // frame, and the dash is cleared before the runes are drawn.
        double dashes[2] = {10.0 + 6 * frame, 4.0 + 5 * frame};
        cairo_set_dash(cr, dashes, 2, frame * 3.0);
    }
    SetColor(cr, WithAlpha(line, 0.95 * fade));
    cairo_arc(cr, cx, cy, r * grow * 0.97, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * grow * 0.82, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.4);
    // Ring 1 is a hexagram: the second triangle is turned 60 degrees to fill the other three
    // points.
    if (ring == 1) {
        Polygram(cr, cx, cy, r * 0.8 * grow, 6, 2, 0);   // hexagram: two triangles
        Polygram(cr, cx, cy, r * 0.8 * grow, 6, 2, M_PI / 6 * 2);
    } else {
        // The magic square: two squares at 45 degrees.
        Polygram(cr, cx, cy, r * 0.8 * grow, 4, 1, 0);
        Polygram(cr, cx, cy, r * 0.8 * grow, 4, 1, M_PI / 4);
    }
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_line_width(cr, 1.2);
    // The runes sit at 0.895 r, midway between the rings at 0.97 and 0.82. The seed ring * 10 +
    // frame gives each ring and frame its own mix of shapes, with 16 marks for ring 1 and 24
    // otherwise.
    Runes(cr, cx, cy, r * 0.895 * grow, ring == 1 ? 16 : 24, ring == 1 ? 3.2 : 3.0, uint32_t(ring * 10 + frame));
    SetColor(cr, WithAlpha(Mix(line, Hex(0xffffff), 0.4), 0.9 * fade));
    cairo_stroke(cr);
    // The inner circle at 0.3 r ignores grow.
    cairo_arc(cr, cx, cy, r * 0.3, 0, 2 * M_PI);
    SetColor(cr, WithAlpha(line, 0.7 * fade));
    cairo_stroke(cr);
}

void PaintBossLight(Canvas& c, int n) {
    cairo_t* cr = c.cr();
    const double cx = c.width() / 2.0, cy = c.height() / 2.0;
    switch (n) {
    case 1:   // drawn without a blend of its own: a transparent glow
        Glow(cr, cx, cy, cx - 1, Hex(0xf0d0ff, 0.9), 1.5);
        Glow(cr, cx, cy, cx * 0.35, Hex(0xffffff, 1.0), 1.2);
        break;
    case 2: {   // additive ray: six of them, turned, make the opening star
        FillBlack(cr, c.width(), c.height());
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // Scaling y by 0.08 squashes the whole glow, gradient included, into a thin horizontal
        // ray. The white centre glow is drawn unscaled after the restore.
        cairo_scale(cr, 1, 0.08);
        Glow(cr, 0, 0, cx - 1, Hex(0xd8a0ff, 1.0), 1.2);
        cairo_restore(cr);
        Glow(cr, cx, cy, 10, Hex(0xffffff, 0.9));
        break;
    }
    case 3:   // additive thin ring that grows to fill the screen
        FillBlack(cr, c.width(), c.height());
        // The same circle is stroked twice: first as a wide translucent violet band, then as a
        // thin white core along its middle.
        cairo_arc(cr, cx, cy, cx - 3, 0, 2 * M_PI);
        SetColor(cr, Hex(0xc080ff, 0.6));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, cx - 3, 0, 2 * M_PI);
        SetColor(cr, Hex(0xffffff, 0.9));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        break;
    default:
        // Any other n: a warm glow with no black ground.
        Glow(cr, cx, cy, cx - 1, Hex(0xffe0a0, 0.8), 1.6);
        break;
    }
}

void PaintBossEffect(Canvas& c, int n) {
    cairo_t* cr = c.cr();
    const double cx = c.width() / 2.0, cy = c.height() / 2.0;
    switch (n) {
    case 1:   // alpha or subtractive particle: transparent around it
        Glow(cr, cx, cy, cx - 1, Hex(0xb070ff, 0.75), 1.6);
        Star(cr, cx, cy, cx - 4, 3, 4, 0);
        SetColor(cr, Hex(0xf0e0ff, 0.8));
        cairo_fill(cr);
        break;
    case 2:
        // Case 2 and the default both start from black; the default is a bare white glow.
        FillBlack(cr, c.width(), c.height());
        Glow(cr, cx, cy, cx - 1, Hex(0xff70d0, 0.6), 1.6);
        Star(cr, cx, cy, cx - 3, 6, 8, 0);
        SetColor(cr, Hex(0xffc0f0, 0.85));
        cairo_fill(cr);
        break;
    default:
        FillBlack(cr, c.width(), c.height());
        Glow(cr, cx, cy, cx - 1, Hex(0xffffff, 0.8), 2.2);
        break;
    }
}

void PaintBossBack(Canvas& c) {
    cairo_t* cr = c.cr();
    const double cx = 50, cy = 50;
    // Fixed layout centred at (50, 50): a violet disc fading to transparent by radius 49, a ring
    // at 40, and 20 rune marks at 44 built from the fixed seed 77 and stroked together in one
    // colour.
    RadialFill(cr, cx, cy, 49, Hex(0x3a1a5a, 0.85), Hex(0x24103c, 0.6), Hex(0x100820, 0.0), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_arc(cr, cx, cy, 40, 0, 2 * M_PI);
    SetColor(cr, Hex(0xa070e0, 0.6));
    cairo_stroke(cr);
    Runes(cr, cx, cy, 44, 20, 2.2, 77);
    SetColor(cr, Hex(0xc8a0ff, 0.55));
    cairo_stroke(cr);
}
