/*
 * Paints the HUD pictures with cairo onto a Canvas. It covers the left bank, the back and front
 * layers of the right-hand panel, the life and bomb icons, and the HP bar with its frame. Every
 * size in the two shape helpers scales from one number, which lets the icon painters call them at
 * a fixed centre and size. The plates on the right front are placed at fixed pixel positions.
 * Those positions match where the game draws digits and icons, so both sides must change together.
 */
#include "Hud.h"

#include <cmath>

#include "Palette.h"

// Scales everything from r. The body is filled and outlined, then the collar sits above it, and a
// fuse runs from the collar's top to the spark at (cx + 0.7r, cy - 1.7r).
void DrawBombShape(cairo_t* cr, double cx, double cy, double r) {
    RadialFill(cr, cx, cy, r, Hex(0x8090a8), Hex(0x303848), Hex(0x0c1018), 0.5);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetColor(cr, Hex(0x05070a));
    // The outline width is floored at one pixel: at r = 7.5, r * 0.1 gives 0.75, which becomes 1.
    cairo_set_line_width(cr, std::max(1.0, r * 0.1));
    cairo_stroke(cr);
    // Brass collar, fuse and spark.
    cairo_rectangle(cr, cx - r * 0.35, cy - r * 1.15, r * 0.7, r * 0.35);
    SetColor(cr, pal::Brass);
    cairo_fill(cr);
    cairo_move_to(cr, cx, cy - r * 1.15);
    cairo_curve_to(cr, cx + r * 0.2, cy - r * 1.5, cx + r * 0.6, cy - r * 1.4, cx + r * 0.7, cy - r * 1.7);
    SetColor(cr, Hex(0xe0d0b0));
    cairo_set_line_width(cr, std::max(1.0, r * 0.12));
    cairo_stroke(cr);
    // Drawn last so the glow sits over the fuse's end.
    Glow(cr, cx + r * 0.7, cy - r * 1.7, r * 0.55, Hex(0xffe070, 1.0), 1.2);
}

// Scales from s. Each wing is mirrored by `side` and filled and stroked before the heart, so the
// heart covers the wings' inner ends.
void DrawWingedHeart(cairo_t* cr, double cx, double cy, double s) {
    // Wings.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx + side * s * 0.3, cy - s * 0.1);
        cairo_curve_to(cr, cx + side * s * 0.9, cy - s * 0.7, cx + side * s * 1.25, cy - s * 0.3, cx + side * s * 1.1, cy + s * 0.1);
        cairo_curve_to(cr, cx + side * s * 0.8, cy, cx + side * s * 0.6, cy + s * 0.15, cx + side * s * 0.3, cy + s * 0.15);
        cairo_close_path(cr);
        SetColor(cr, Hex(0xf0f4ff));
        // fill_preserve keeps the path so the stroke follows the same outline.
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(0x303850));
        cairo_set_line_width(cr, std::max(0.8, s * 0.08));
        cairo_stroke(cr);
    }
    // Heart.
    cairo_move_to(cr, cx, cy + s * 0.7);
    cairo_curve_to(cr, cx - s * 0.9, cy + s * 0.05, cx - s * 0.55, cy - s * 0.75, cx, cy - s * 0.3);
    cairo_curve_to(cr, cx + s * 0.55, cy - s * 0.75, cx + s * 0.9, cy + s * 0.05, cx, cy + s * 0.7);
    cairo_close_path(cr);
    // A vertical gradient spanning roughly the heart's height, lighter at the top. The pattern is
    // released after the fill because the context holds its own reference.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - s * 0.6, 0, cy + s * 0.7);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.7, 0.8);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.85, 0.15, 0.35);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColor(cr, Hex(0x3a0818));
    cairo_set_line_width(cr, std::max(0.8, s * 0.08));
    cairo_stroke(cr);
}

// A horizontal gradient with a 2-pixel brass strip at x = w - 3, and round rivets down the centre.
void PaintBankLeft(Canvas& c) {
    cairo_t* cr = c.cr();
    const int w = c.width(), h = c.height();
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.08, 0.1, 0.16);
    cairo_pattern_add_color_stop_rgb(p, 0.7, 0.18, 0.22, 0.32);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.1, 0.12, 0.18);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_rectangle(cr, w - 3, 0, 2, h);
    SetColor(cr, pal::Brass);
    cairo_fill(cr);
    // Rivets every 48 pixels from y = 24: a 480-high bank gets 10, at 24, 72, ..., 456.
    for (int y = 24; y < h; y += 48) RadialFill(cr, w / 2.0 - 1, y, 3, pal::BrassLight, pal::Brass, pal::BrassDark);
}

void PaintBankRightBack(Canvas& c) {
    cairo_t* cr = c.cr();
    const int w = c.width(), h = c.height();
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.12, 0.15, 0.24);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.05, 0.06, 0.1);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // Machinery behind the gears: faint struts and a hex pattern.
    cairo_set_line_width(cr, 1);
    // Nine struts 23 pixels apart (x = 12 to 196), stroked together as one path in one colour.
    for (int i = 0; i < 9; ++i) {
        double x = 12 + i * 23;
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, h);
    }
    SetColor(cr, Hex(0x304060, 0.3));
    cairo_stroke(cr);
    // The half-pixel offset puts each 1-pixel line on exactly one pixel row instead of blurring it
    // over two.
    for (int y = 0; y < h; y += 60) {
        cairo_move_to(cr, 0, y + 0.5);
        cairo_line_to(cr, w, y + 0.5);
    }
    SetColor(cr, Hex(0x000000, 0.35));
    cairo_stroke(cr);
}

namespace {
// A dark translucent rounded panel whose brass outline follows the same preserved path.
void Plate(cairo_t* cr, double x, double y, double w, double h) {
    RoundedRect(cr, x, y, w, h, 5);
    SetColor(cr, Hex(0x0a0f1c, 0.86));
    cairo_fill_preserve(cr);
    SetColor(cr, WithAlpha(pal::Brass, 0.75));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// Labels sit at x = 12 inside each plate, in a heading style with a thinner outline and no shadow.
void Label(cairo_t* cr, const char* text, double y) {
    TextStyle st = HeadingStyle(15);
    st.outlineWidth = 2;
    st.shadow = false;
    DrawText(cr, text, 12, y, st, Align::Left);
}
}  // namespace

void PaintBankRightFront(Canvas& c) {
    cairo_t* cr = c.cr();
    const int w = c.width(), h = c.height();
    // Image x = screen x - 440. Digits are drawn at screen x 543-627 (7) and
    // 579-627 (4), 18 high; icons at 602 - 26 i, 24 high.
    Plate(cr, 88, 24, 108, 32);          // stage name cell at (94, 29)
    // Each plate spans image x 6 to 194; screen x 543 maps to image x 103, so the score digits
    // fall inside it.
    Plate(cr, 6, 68, 188, 31);           // high score, digits y 75
    Label(cr, "HiScore", 84);
    Plate(cr, 6, 111, 188, 31);          // score, digits y 118
    Label(cr, "Score", 127);
    Plate(cr, 6, 179, 188, 32);          // lives, icons y 184
    Label(cr, "Player", 196);
    Plate(cr, 6, 210, 188, 31);          // bombs, icons y 212
    Label(cr, "Bomb", 224);
    // Graze and power: the power gauge gear turns behind the gap left of the
    // digits, where its level pips show.
    Plate(cr, 6, 240, 86, 28);
    Label(cr, "Graze", 253);
    Plate(cr, 134, 240, 58, 28);
    Plate(cr, 6, 276, 86, 28);
    Label(cr, "Power", 289);
    Plate(cr, 134, 276, 58, 28);
    // Brass frame round the panel; open inside so the gears show.
    cairo_rectangle(cr, 1, 1, w - 2, h - 2);
    SetColor(cr, pal::BrassDark);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_rectangle(cr, 0.5, 0.5, 3, h - 1);
    SetColor(cr, pal::Brass);
    cairo_fill(cr);
    // Hairlines at y = 62 and 170 divide the panel into stage name, scores, and lives and bombs.
    cairo_move_to(cr, 6, 62);
    cairo_line_to(cr, 194, 62);
    cairo_move_to(cr, 6, 170);
    cairo_line_to(cr, 194, 170);
    SetColor(cr, WithAlpha(pal::BrassLight, 0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// At this centre and radius the spark's centre lands at (16.25, 1.25), just inside the picture's
// top.
void PaintBombIcon(Canvas& c) { DrawBombShape(c.cr(), 11, 14, 7.5); }

// The wings reach x = 12 ± 1.25 × 8.5, about 1.4 to 22.6, which fits a 24-wide icon.
void PaintLifeIcon(Canvas& c) { DrawWingedHeart(c.cr(), 12, 12, 8.5); }

// stage picks the colour as colours[stage - 1], so it must be 1, 2 or 3. The gradient runs from a
// lightened top through the base colour at 0.4 to a darkened bottom.
void PaintHpBar(Canvas& c, int stage) {
    cairo_t* cr = c.cr();
    const int w = c.width(), h = c.height();
    const Rgba colours[3] = {Hex(0x50e890), Hex(0xffc040), Hex(0xff3850)};
    Rgba base = colours[stage - 1];
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    Rgba hi = Mix(base, Hex(0xffffff), 0.6), lo = Mix(base, Hex(0), 0.35);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.4, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // Slanted light bands every 28 pixels: 392 = 14 x 28, so the texture
    // wraps without a seam as it scrolls.
    for (int k = -1; k <= w / 28; ++k) {
        double x = k * 28.0;
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + 6, 0);
        cairo_line_to(cr, x + 14, 0);
        cairo_line_to(cr, x + 8, h);
        cairo_close_path(cr);
    }
    SetColor(cr, Hex(0xffffff, 0.28));
    // All the bands are filled in one call with one translucent white.
    cairo_fill(cr);
}

// The half-pixel inset keeps the 1.5-wide brass line inside the picture. The dark fill forms the
// bar's empty background.
void PaintHpBarFrame(Canvas& c) {
    cairo_t* cr = c.cr();
    RoundedRect(cr, 0.5, 0.5, c.width() - 1, c.height() - 1, 3);
    SetColor(cr, Hex(0x06080e, 0.85));
    cairo_fill_preserve(cr);
    SetColor(cr, pal::Brass);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}
