/*
 * Paints the title screen's pictures onto canvases: the menu words, a framed sprite board, a star,
 * the menu cursor in two frames, the skyline backdrop, two glow layers and the logo. Each function
 * draws straight onto the canvas's cairo context with the shared palette, text and gear helpers,
 * and carries nothing from one call to the next. The skyline is painted back to front (sky, stars,
 * moon, clouds, towers), so each layer covers the ones before it. Every hashed position comes from
 * the seed, so one seed always gives one picture.
 */
#include "Title.h"

#include <algorithm>
#include <cmath>

#include "Gears.h"
#include "Palette.h"

void PaintTitleMenu(Canvas& c) {
    // The cursor bar rests at y = 245 + 34 i on screen (30 high); the sheet
    // sits at y = 220, so item i is centred on y = 40 + 34 i here.
    const char* items[6] = {"Start", "High Scores", "Replays", "Configuration", "Practice", "Exit"};
    // Item 2, "Replays", lands at 40 + 68 = 108 here, which is 328 on screen: the middle of the
    // bar spanning 313 to 343.
    for (int i = 0; i < 6; ++i)
        DrawText(c.cr(), items[i], c.width() / 2.0, 40 + 34 * i, MenuStyle(22), Align::Centre);
}

void PaintSpriteBoard(Canvas& c) {
    cairo_t* cr = c.cr();
    // The plate is inset 2 px, so the rivets at 7 px sit between its edge and the brass line at 10
    // px.
    MetalPlate(cr, 2, 2, c.width() - 4, c.height() - 4, 14, pal::Navy, 0.82);
    // Rivets in the corners and a brass inner line.
    const double inset = 10;
    RoundedRect(cr, inset, inset, c.width() - 2 * inset, c.height() - 2 * inset, 8);
    cairo_set_line_width(cr, 1.5);
    SetColor(cr, WithAlpha(pal::Brass, 0.6));
    cairo_stroke(cr);
    // Two x and two y values give the four corner rivets.
    const double rx[2] = {7, c.width() - 7.0}, ry[2] = {7, c.height() - 7.0};
    for (double x : rx)
        for (double y : ry) RadialFill(cr, x, y, 3, pal::BrassLight, pal::Brass, pal::BrassDark);
}

void PaintStar(Canvas& c) {
    cairo_t* cr = c.cr();
    Glow(cr, 16, 16, 15, Hex(0xfff0c0, 0.7));
    Star(cr, 16, 16, 14, 3, 4, 0);
    SetColor(cr, Hex(0xffffff, 0.95));
    cairo_fill(cr);
}

void PaintMenuCursor(Canvas& c, int frame) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // A translucent bar: the words under it must stay readable.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    // Frame 1 is the bright frame: a stronger bar, and lighter pointers further down.
    double a = frame == 1 ? 0.42 : 0.3;
    // The colour fades to clear over the outer 12% at each end, so the bar has no hard side edges.
    cairo_pattern_add_color_stop_rgba(p, 0, 1.0, 0.78, 0.35, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.12, 1.0, 0.78, 0.35, a);
    cairo_pattern_add_color_stop_rgba(p, 0.88, 1.0, 0.78, 0.35, a);
    cairo_pattern_add_color_stop_rgba(p, 1, 1.0, 0.78, 0.35, 0);
    // A radius of half the bar's height rounds its ends fully.
    RoundedRect(cr, 0, 3, w, h - 6, (h - 6) / 2);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 1.5);
    // Each edge line is bright in the middle and fades out at both ends; its pattern is destroyed
    // once stroked.
    for (double y : {3.5, h - 3.5}) {
        cairo_pattern_t* line = cairo_pattern_create_linear(0, 0, w, 0);
        cairo_pattern_add_color_stop_rgba(line, 0, 1, 0.9, 0.6, 0);
        cairo_pattern_add_color_stop_rgba(line, 0.5, 1, 0.95, 0.75, 0.9);
        cairo_pattern_add_color_stop_rgba(line, 1, 1, 0.9, 0.6, 0);
        cairo_move_to(cr, 10, y);
        cairo_line_to(cr, w - 10, y);
        cairo_set_source(cr, line);
        cairo_stroke(cr);
        cairo_pattern_destroy(line);
    }
    // Brass pointers at both ends.
    for (int side = 0; side < 2; ++side) {
        // `dir` mirrors the triangle so both pointers face inward: the left one's tip is at 20,
        // the right one's at w - 20.
        double x = side == 0 ? 14 : w - 14, dir = side == 0 ? 1 : -1;
        cairo_move_to(cr, x - 6 * dir, h / 2 - 7);
        cairo_line_to(cr, x + 6 * dir, h / 2);
        cairo_line_to(cr, x - 6 * dir, h / 2 + 7);
        cairo_close_path(cr);
        SetColor(cr, frame == 1 ? pal::BrassLight : pal::Brass);
        cairo_fill_preserve(cr);
        SetColor(cr, pal::Ink);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

void PaintSkyline(cairo_t* cr, int w, int h, uint32_t seed, double dusk) {
    // Sky: deep night at the top warming toward the horizon.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    // `dusk` blends the horizon from plum (0) to orange (1); the title uses 0.35.
    Rgba top = pal::Night, mid = Mix(pal::Navy, pal::Teal, 0.3), low = Mix(Hex(0x6a3a48), Hex(0xd08048), dusk);
    cairo_pattern_add_color_stop_rgb(sky, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(sky, 0.55, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, low.r, low.g, low.b);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    // Stars.
    for (int i = 0; i < 140; ++i) {
        // Hash channels 1 to 4 give each star its own x, y, size and brightness, with y kept to
        // the top 60% of the sky.
        double x = Hash01(uint32_t(i), seed, 1) * w, y = Hash01(uint32_t(i), seed, 2) * h * 0.6;
        double s = 0.5 + 1.3 * Hash01(uint32_t(i), seed, 3);
        Glow(cr, x, y, s * 2.5, Hex(0xfff4e0, 0.4 + 0.5 * Hash01(uint32_t(i), seed, 4)));
    }
    // Moon with a faint clock face.
    double mx = w * 0.78, my = h * 0.22, mr = h * 0.09;
    Glow(cr, mx, my, mr * 3, Hex(0xfff0d0, 0.25));
    RadialFill(cr, mx, my, mr, Hex(0xfffaf0), Hex(0xf0e0c0), Hex(0xc8b890));
    // Twelve ticks at 30° steps, each running from 0.75 to 0.9 of the radius, are stroked together
    // after the loop.
    for (int t = 0; t < 12; ++t) {
        double a = t * M_PI / 6;
        cairo_move_to(cr, mx + mr * 0.75 * std::cos(a), my + mr * 0.75 * std::sin(a));
        cairo_line_to(cr, mx + mr * 0.9 * std::cos(a), my + mr * 0.9 * std::sin(a));
    }
    cairo_set_line_width(cr, 1.2);
    SetColor(cr, Hex(0x8a7a5a, 0.7));
    cairo_stroke(cr);
    // Drifting cloud bands.
    cairo_surface_t* clouds = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    unsigned char* px = cairo_image_surface_get_data(clouds);
    int stride = cairo_image_surface_get_stride(clouds);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The band is a bell curve centred 62% of the way down; noise below 0.45 leaves the
            // sky clear. For n = 0.7 at the band centre, alpha is 0.25 × 2.2 × 0.55 ≈ 0.30.
            double n = Fbm(x / 90.0, y / 30.0, seed + 9, 4);
            double band = std::exp(-std::pow((y - h * 0.62) / (h * 0.22), 2));
            double a = std::clamp((n - 0.45) * 2.2, 0.0, 1.0) * band * 0.55;
            // Cairo's ARGB32 stores premultiplied colour, so each channel is scaled by the alpha
            // and never exceeds it.
            uint32_t A = uint32_t(a * 255), R = uint32_t(a * 200), G = uint32_t(a * 170), B = uint32_t(a * 190);
            // The stride is in bytes, so the row offset is added to the byte pointer before the
            // cast to 32-bit pixels.
            reinterpret_cast<uint32_t*>(px + y * stride)[x] = (A << 24) | (R << 16) | (G << 8) | B;
        }
    // Cairo must be told about the direct pixel writes before the surface is used as a source.
    cairo_surface_mark_dirty(clouds);
    cairo_set_source_surface(cr, clouds, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(clouds);
    // Clockwork towers along the bottom.
    Rgba ink = Mix(pal::Night, Hex(0x000000), 0.4);
    for (int i = 0; i < 14; ++i) {
        // Fourteen towers on a w/13 pitch, jittered and shifted 20 px left, overrun both edges so
        // the row has no gaps.
        double x = (i + Hash01(uint32_t(i), seed, 5) * 0.6) * w / 13.0 - 20;
        double tw = 26 + 34 * Hash01(uint32_t(i), seed, 6), th = h * (0.12 + 0.28 * Hash01(uint32_t(i), seed, 7));
        cairo_rectangle(cr, x, h - th, tw, th);
        // The roof overhangs 4 px on each side, rises 0.8 tower widths, and is filled together
        // with the body.
        cairo_move_to(cr, x - 4, h - th);
        cairo_line_to(cr, x + tw / 2, h - th - tw * 0.8);
        cairo_line_to(cr, x + tw + 4, h - th);
        cairo_close_path(cr);
        SetColor(cr, ink);
        cairo_fill(cr);
        // Only towers whose hash is above 0.45 carry a gear, placed 40% of the way up the body.
        if (Hash01(uint32_t(i), seed, 8) > 0.45) {
            GearLook g;
            g.radius = tw * 0.55;
            g.teeth = 10;
            g.toothDepth = g.radius * 0.18;
            g.spokes = 4;
            g.rimWidth = 3;
            g.hubRadius = 4;
            g.metal = Mix(ink, pal::Brass, 0.25);
            DrawGear(cr, x + tw / 2, h - th * 0.6, g);
        }
        // Lit windows.
        for (int k = 0; k < 5; ++k) {
            // Each of five window slots is lit on a hash of at least 0.5 and kept 5 px from the
            // left side and 10 px from the top and bottom.
            if (Hash01(uint32_t(i), uint32_t(k), seed + 10) < 0.5) continue;
            double wx = x + 5 + (tw - 12) * Hash01(uint32_t(i), uint32_t(k), seed + 11);
            double wy = h - th + 10 + (th - 20) * Hash01(uint32_t(i), uint32_t(k), seed + 12);
            cairo_rectangle(cr, wx, wy, 3, 5);
            SetColor(cr, Hex(0xffc060, 0.8));
            cairo_fill(cr);
        }
    }
}

void PaintTitleBack(Canvas& c) { PaintSkyline(c.cr(), c.width(), c.height(), 11, 0.35); }

void PaintTitleGlow(Canvas& c, int which) {
    cairo_t* cr = c.cr();
    FillBlack(cr, c.width(), c.height());
    // Any value other than 1 gives the warm layer.
    if (which == 1) {
        // Cool light from the upper left, where the title stands.
        Glow(cr, 180, 110, 330, Hex(0x2a6a9a, 0.55), 1.6);
        Glow(cr, 520, 420, 260, Hex(0x1a4a6a, 0.4), 1.8);
    } else {
        // Warm lamp light pulsing behind the gears on the right.
        Glow(cr, 560, 260, 300, Hex(0x6a3a10, 0.35), 1.8);
        Glow(cr, 140, 360, 220, Hex(0x5a3008, 0.3), 2.0);
    }
}

void PaintTitleLogo(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width();
    Glow(cr, w / 2, 80, 200, Hex(0xffd080, 0.18), 1.5);
    TextStyle st = HeadingStyle(96);
    st.spacing = 6;
    // The wordmark as large as the picture's width allows.
    st.size = std::min(96.0, 96 * (w - 40) / TextWidth(cr, "VELMORA", 96, st.spacing, st.face));
    // Keeping the outline in proportion gives about 6.9 at full size.
    st.outlineWidth = st.size / 14;
    DrawText(cr, "VELMORA", w / 2, 80, st, Align::Centre);
    // A brass rule with a cog in its middle, and the subtitle under it.
    cairo_set_line_width(cr, 3);
    // The light line is drawn second, over the upper half of the dark one, to give the rule a
    // highlight. The gear comes after both so it sits on top.
    cairo_move_to(cr, 40, 142);
    cairo_line_to(cr, w - 40, 142);
    SetColor(cr, pal::BrassDark);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, 40, 141);
    cairo_line_to(cr, w - 40, 141);
    SetColor(cr, pal::BrassLight);
    cairo_stroke(cr);
    GearLook g;
    g.radius = 14;
    g.teeth = 10;
    g.toothDepth = 3.5;
    g.spokes = 0;
    g.rimWidth = 3;
    g.hubRadius = 5;
    g.metal = pal::Brass;
    DrawGear(cr, w / 2, 142, g);
    TextStyle sub = MenuStyle(20);
    sub.spacing = 2;
    DrawText(cr, "Hiyori and the Clockwork Sky", w / 2, 172, sub, Align::Centre);
}
