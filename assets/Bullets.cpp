#include "Bullets.h"

#include <cmath>

#include "Palette.h"

Rgba BulletColour(int n) { return pal::BulletColours[(n - 1) % 9]; }

namespace {
const Rgba kRim = Hex(0x101018, 0.85);

// Two rims: a thin dark line with a band of the bullet's own saturated colour
// just outside it, so the edge holds on the pale clouds of stage 1 (the dark
// line) and on the dark fog of stage 2 (the coloured band) alike.
void DoubleRim(cairo_t* cr, Rgba col, double width) {
    const double band = 0.5;
    cairo_save(cr);
    SetColor(cr, WithAlpha(Mix(col, Hex(0xffffff), 0.2), 0.75));
    cairo_set_line_width(cr, width + 2 * band);
    cairo_stroke_preserve(cr);
    SetColor(cr, kRim);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Halo, coloured body, white core and a thin dark rim.
void Orb(cairo_t* cr, double cx, double cy, double r, Rgba col, double halo) {
    if (halo > 0) Glow(cr, cx, cy, r + halo, WithAlpha(col, 0.5), 1.8);

    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.45, 1, 1, 1);
    Rgba body = Mix(col, Hex(0xffffff), 0.15);
    cairo_pattern_add_color_stop_rgb(p, 0.62, body.r, body.g, body.b);
    Rgba edge = Mix(col, Hex(0), 0.25);
    cairo_pattern_add_color_stop_rgb(p, 1, edge.r, edge.g, edge.b);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    DoubleRim(cr, col, std::max(0.8, r * 0.1));
}

void FillWithCore(cairo_t* cr, double cx, double cy, double r, Rgba col) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.35, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.7, col.r, col.g, col.b);
    Rgba edge = Mix(col, Hex(0), 0.3);
    cairo_pattern_add_color_stop_rgb(p, 1, edge.r, edge.g, edge.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    DoubleRim(cr, col, std::max(0.8, r * 0.08));
}

// An additive bullet: a small halo, a crisp coloured ring and a hard white
// core, so that dozens of them overlapping still read one by one.
void HardGlow(cairo_t* cr, double cx, double cy, double halo, double body, double core, Rgba col) {
    Glow(cr, cx, cy, halo, WithAlpha(col, 0.42), 2.4);
    cairo_arc(cr, cx, cy, body, 0, 2 * M_PI);
    SetColor(cr, Mix(col, Hex(0), 0.1));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, body - 0.6, 0, 2 * M_PI);
    cairo_set_line_width(cr, 1.1);
    SetColor(cr, Mix(col, Hex(0xffffff), 0.45));
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, core, 0, 2 * M_PI);
    SetColor(cr, Hex(0xffffff));
    cairo_fill(cr);
}
}  // namespace

void PaintShot(Canvas& c, int n) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    if (n == 2) {
        // Hit spark: a white-gold four-point flash.
        Glow(cr, w / 2, h / 2, 8, Hex(0xfff0a0, 0.8));
        Star(cr, w / 2, h / 2, 8, 1.6, 4, 0);
        SetColor(cr, Hex(0xffffff, 0.95));
        cairo_fill(cr);
        Star(cr, w / 2, h / 2, 5, 1.2, 4, M_PI / 4);
        SetColor(cr, Hex(0xffe080, 0.9));
        cairo_fill(cr);
        return;
    }
    // A needle of light pointing up, translucent so the bullets behind it
    // stay visible: azure (shot1, the only azure on the field) or rose (shot3).
    Rgba col = n == 1 ? Hex(0x6cb8ff) : Hex(0xff90c0);
    Glow(cr, w / 2, h * 0.42, w * 0.42, WithAlpha(col, 0.22), 2.0);
    cairo_move_to(cr, w / 2, 1);
    cairo_curve_to(cr, w / 2 + 3.5, h * 0.3, w / 2 + 2.8, h * 0.75, w / 2, h - 3);
    cairo_curve_to(cr, w / 2 - 2.8, h * 0.75, w / 2 - 3.5, h * 0.3, w / 2, 1);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    Rgba tip = Mix(col, Hex(0xffffff), 0.6);
    cairo_pattern_add_color_stop_rgba(p, 0, tip.r, tip.g, tip.b, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 0.45, col.r, col.g, col.b, 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, col.r, col.g, col.b, 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void PaintRoundBullet(Canvas& c, int n, BulletSize size) {
    cairo_t* cr = c.cr();
    const double cx = c.width() / 2.0, cy = c.height() / 2.0;
    Rgba col = BulletColour(n);
    switch (size) {
    case BulletSize::Tiny:
        // Crisp pellet (drawn with nearest filtering): no halo.
        Orb(cr, cx, cy, 4.6, col, 0);
        break;
    case BulletSize::Small: Orb(cr, cx, cy, 5.8, col, 3); break;
    case BulletSize::Medium: Orb(cr, cx, cy, 9.5, col, 5); break;
    case BulletSize::Large: {
        Orb(cr, cx, cy, 17, col, 7);
        // A glossy highlight makes the big ones read as bubbles.
        cairo_save(cr);
        cairo_translate(cr, cx - 6, cy - 7);
        cairo_scale(cr, 1.4, 0.8);
        Glow(cr, 0, 0, 5, Hex(0xffffff, 0.8), 1.2);
        cairo_restore(cr);
        break;
    }
    }
}

void PaintDiamondBullet(Canvas& c, int n) {
    cairo_t* cr = c.cr();
    Rgba col = BulletColour(n);
    // These come by the hundred in tight walls (the mines, the gold rain over
    // the sigil): a dark shadow instead of a coloured glow, so each diamond
    // darkens what lies under it and the walls read as separate points rather
    // than a pink wash. A small white heart, a deep body, a hard dark edge.
    Glow(cr, 9, 9, 9, Hex(0x06060c, 0.8), 0.9);
    cairo_move_to(cr, 9, 1.5);
    cairo_line_to(cr, 14, 9);
    cairo_line_to(cr, 9, 16.5);
    cairo_line_to(cr, 4, 9);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(9, 9, 0, 9, 9, 7.5);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.26, 1, 1, 1);
    Rgba body = Mix(col, Hex(0xffffff), 0.1);
    cairo_pattern_add_color_stop_rgb(p, 0.42, body.r, body.g, body.b);
    Rgba edge = Mix(col, Hex(0), 0.45);
    cairo_pattern_add_color_stop_rgb(p, 1, edge.r, edge.g, edge.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColor(cr, Hex(0x08080e, 0.95));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
}

void PaintTinyStarBullet(Canvas& c, int n) {
    cairo_t* cr = c.cr();
    Rgba col = BulletColour(n + 2);
    Star(cr, 6, 6, 5.6, 2.4, 4, M_PI / 4);
    FillWithCore(cr, 6, 6, 5.6, col);
}

void PaintTinyRingBullet(Canvas& c, int n) {
    cairo_t* cr = c.cr();
    Rgba col = BulletColour(n);
    // White body, coloured ring: reads as "hot" against any colour.
    cairo_arc(cr, 6, 6, 4.8, 0, 2 * M_PI);
    SetColor(cr, kRim);
    cairo_fill(cr);
    cairo_arc(cr, 6, 6, 4.0, 0, 2 * M_PI);
    SetColor(cr, col);
    cairo_fill(cr);
    cairo_arc(cr, 6, 6, 2.5, 0, 2 * M_PI);
    SetColor(cr, Hex(0xffffff));
    cairo_fill(cr);
}

void PaintRiceBullet(Canvas& c, int n, bool large) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), cy = h / 2;
    Rgba col = BulletColour(n);
    Glow(cr, w / 2, cy, h * 0.75, WithAlpha(col, 0.4));
    if (!large) {
        // Rice grain pointing along +x.
        cairo_save(cr);
        cairo_translate(cr, w / 2, cy);
        cairo_scale(cr, (w - 4) / 2, (h - 3) / 2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        FillWithCore(cr, w / 2, cy, w / 2, col);
    } else {
        // Blade: a sharp tip at +x, a guard and a short grip at -x.
        cairo_move_to(cr, w - 1, cy);
        cairo_curve_to(cr, w * 0.7, cy - h * 0.42, w * 0.35, cy - h * 0.38, w * 0.22, cy);
        cairo_curve_to(cr, w * 0.35, cy + h * 0.38, w * 0.7, cy + h * 0.42, w - 1, cy);
        cairo_close_path(cr);
        FillWithCore(cr, w * 0.55, cy, w * 0.45, col);
        cairo_rectangle(cr, 2, cy - 1.8, w * 0.22, 3.6);
        SetColor(cr, Mix(col, Hex(0), 0.4));
        cairo_fill_preserve(cr);
        SetColor(cr, kRim);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
}

void PaintSpinBullet(Canvas& c, int n) {
    cairo_t* cr = c.cr();
    const double cx = c.width() / 2.0, cy = c.height() / 2.0;
    if (n == 1) {
        Glow(cr, cx, cy, 10, Hex(0xffe060, 0.5));
        Star(cr, cx, cy, 9, 4, 5, 0);
        FillWithCore(cr, cx, cy, 9, Hex(0xffd040));
    } else {
        // Additive: a warm star on black (it flies over the blue sky), with a
        // small halo and a hard white heart.
        FillBlack(cr, c.width(), c.height());
        Glow(cr, cx, cy, 8, Hex(0xff7030, 0.45), 2.4);
        Star(cr, cx, cy, 9.5, 3.6, 5, 0);
        SetColor(cr, Hex(0xff9a48));
        cairo_fill(cr);
        Star(cr, cx, cy, 6.5, 2.6, 5, 0);
        SetColor(cr, Hex(0xffe0b0));
        cairo_fill(cr);
        cairo_arc(cr, cx, cy, 2.4, 0, 2 * M_PI);
        SetColor(cr, Hex(0xffffff));
        cairo_fill(cr);
    }
}

void PaintGlowBullet(Canvas& c, int set, int frame) {
    cairo_t* cr = c.cr();
    const double cx = c.width() / 2.0, cy = c.height() / 2.0;
    FillBlack(cr, c.width(), c.height());
    // Ember orange (over stage 1's blue sky), magenta, and gold (over the
    // navy fog of stage 2): none shares the hue of the field behind it.
    const Rgba colours[3] = {Hex(0xff7a34), Hex(0xff48c8), Hex(0xffc238)};
    Rgba col = colours[set - 1];
    // Three frames pulse: the halo breathes a little, the core stays hard.
    double k = 0.9 + 0.05 * frame;
    if (set == 3) {
        // A gold four-point star: crisp points, small halo, white heart.
        Glow(cr, cx, cy, cx * 0.55 * k, WithAlpha(col, 0.4), 2.4);
        Star(cr, cx, cy, cx * 0.62, 2.6, 4, frame * 0.2);
        SetColor(cr, Mix(col, Hex(0), 0.05));
        cairo_fill(cr);
        Star(cr, cx, cy, cx * 0.4, 1.8, 4, frame * 0.2);
        SetColor(cr, Mix(col, Hex(0xffffff), 0.6));
        cairo_fill(cr);
        cairo_arc(cr, cx, cy, 2.6, 0, 2 * M_PI);
        SetColor(cr, Hex(0xffffff));
        cairo_fill(cr);
        return;
    }
    if (set == 2) {
        // Six small satellites turning with the frames.
        for (int p = 0; p < 6; ++p) {
            double a = p * M_PI / 3 + frame * 0.15;
            cairo_arc(cr, cx + 9.5 * std::cos(a), cy + 9.5 * std::sin(a), 1.6, 0, 2 * M_PI);
            SetColor(cr, WithAlpha(Mix(col, Hex(0xffffff), 0.3), 0.85));
            cairo_fill(cr);
        }
    }
    HardGlow(cr, cx, cy, cx * 0.6 * k, 6.2, 3.4, col);
}

void PaintDropBullet(Canvas& c, int n) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    Rgba col = BulletColour(n + 3);
    // Teardrop pointing down (its flight), the tail above.
    Glow(cr, w / 2, h * 0.62, w * 0.6, WithAlpha(col, 0.45));
    cairo_move_to(cr, w / 2, 2);
    cairo_curve_to(cr, w / 2 + 2, h * 0.35, w - 2, h * 0.55, w - 2.5, h * 0.68);
    cairo_curve_to(cr, w - 3, h * 0.9, 3, h * 0.9, 2.5, h * 0.68);
    cairo_curve_to(cr, 2, h * 0.55, w / 2 - 2, h * 0.35, w / 2, 2);
    cairo_close_path(cr);
    FillWithCore(cr, w / 2, h * 0.68, w * 0.55, col);
}

void PaintGrenade(Canvas& c, int n) {
    cairo_t* cr = c.cr();
    const Rgba bands[3] = {pal::Brass, pal::Copper, pal::Steel};
    RadialFill(cr, 12, 13, 9, Hex(0x9098a8), Hex(0x404858), Hex(0x101418), 0.5);
    cairo_arc(cr, 12, 13, 9, 0, 2 * M_PI);
    SetColor(cr, kRim);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_rectangle(cr, 3.5, 11.5, 17, 3);
    SetColor(cr, bands[n - 1]);
    cairo_fill(cr);
    Glow(cr, 12, 4, 4, Hex(0xfff080, 1.0), 1.2);
}

void PaintBulletFlash(Canvas& c) {
    cairo_t* cr = c.cr();
    FillBlack(cr, c.width(), c.height());
    // Grown up to six times over the mine walls it sets off: a thin warm wash
    // and a bright heart, so the burst shows without veiling the bullets.
    Glow(cr, 32, 32, 30, Hex(0xff9a40, 0.28), 3.0);
    Glow(cr, 32, 32, 9, Hex(0xfff4d0, 0.9), 1.6);
}

void PaintBigBullet(Canvas& c, int n) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    if (n == 1) {
        // A violet comet pointing down.
        Glow(cr, w / 2, h * 0.62, w * 0.5, Hex(0xb060ff, 0.55));
        cairo_move_to(cr, w / 2, 3);
        cairo_curve_to(cr, w * 0.7, h * 0.3, w - 4, h * 0.5, w - 5, h * 0.65);
        cairo_curve_to(cr, w - 6, h - 4, 6, h - 4, 5, h * 0.65);
        cairo_curve_to(cr, 4, h * 0.5, w * 0.3, h * 0.3, w / 2, 3);
        cairo_close_path(cr);
        FillWithCore(cr, w / 2, h * 0.66, w * 0.48, Hex(0xb060ff));
        return;
    }
    // The white cat's spirits: head leading, tail streaming behind; the face
    // stays upright in both images (bbullet2 flies down, bbullet3 up).
    const bool down = n == 2;
    const double headY = down ? h * 0.66 : h * 0.34;
    const double tailDir = down ? -1 : 1;
    Glow(cr, w / 2, headY, 24, Hex(0xc8e0ff, 0.6));
    cairo_move_to(cr, w / 2 - 11, headY);
    cairo_curve_to(cr, w / 2 - 13, headY + tailDir * 16, w / 2 + 14, headY + tailDir * 20, w / 2 + 3, headY + tailDir * 31);
    cairo_curve_to(cr, w / 2 + 8, headY + tailDir * 18, w / 2 - 2, headY + tailDir * 12, w / 2 + 11, headY);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xe8f0ff, 0.9));
    cairo_fill(cr);
    for (int s : {-1, 1}) {   // ears
        cairo_move_to(cr, w / 2 + s * 13, headY - 5);
        cairo_line_to(cr, w / 2 + s * 14, headY - 20);
        cairo_line_to(cr, w / 2 + s * 4, headY - 11);
        cairo_close_path(cr);
    }
    cairo_arc(cr, w / 2, headY, 14.5, 0, 2 * M_PI);
    FillWithCore(cr, w / 2, headY, 15, Hex(0xa8c8ff));
    for (int s : {-1, 1}) {   // eyes
        cairo_arc(cr, w / 2 + s * 5.5, headY - 1, 2.2, 0, 2 * M_PI);
        SetColor(cr, Hex(0x2040a0));
        cairo_fill(cr);
    }
}

void PaintShurikenBullet(Canvas& c, int n) {
    cairo_t* cr = c.cr();
    Rgba col = n == 1 ? Hex(0x60f0c0) : Hex(0xff8060);
    Glow(cr, 9, 9, 9, WithAlpha(col, 0.45));
    for (int b = 0; b < 4; ++b) {
        double a = b * M_PI / 2;
        cairo_move_to(cr, 9, 9);
        cairo_line_to(cr, 9 + 8 * std::cos(a), 9 + 8 * std::sin(a));
        cairo_line_to(cr, 9 + 3.5 * std::cos(a + 1.1), 9 + 3.5 * std::sin(a + 1.1));
        cairo_close_path(cr);
    }
    FillWithCore(cr, 9, 9, 8, col);
}
