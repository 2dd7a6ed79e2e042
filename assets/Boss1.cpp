/*
 * Paints the first boss's sprites with cairo: the tabby cat in five poses, her flame aura, and the
 * bell bomb pickup with its glow. The small helpers either fill a path the caller has just built
 * (FillFur) or build and paint their own shapes. FrontHead and SideCat layer these helpers back to
 * front, and PaintCat places and transforms them for each pose. Every routine draws at fixed pixel
 * coordinates onto the Canvas's cairo context and never clears it first.
 */
#include "Boss1.h"

#include <cmath>

#include "Palette.h"

namespace {
const Rgba kFur = Hex(0xf0a040);
const Rgba kFurDark = Hex(0xb86018);
const Rgba kLine = Hex(0x2a1404);

// Fills whatever path the caller has just built, so the outline comes from that path while (cx,
// cy, r) only place the shading: a pale highlight offset 0.3 r up and left, fur orange at half
// radius, dark fur at 1.2 r. fill_preserve keeps the path for the dark 1.3-wide outline stroke,
// which then consumes it.
void FillFur(cairo_t* cr, double cx, double cy, double r) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, 0, cx, cy, r * 1.2);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.86, 0.6);
    cairo_pattern_add_color_stop_rgb(p, 0.5, kFur.r, kFur.g, kFur.b);
    cairo_pattern_add_color_stop_rgb(p, 1, kFurDark.r, kFurDark.g, kFurDark.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColor(cr, kLine);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
}

// One translucent dark stroke with round ends; it sets its own colour, width and cap, and the
// round cap stays set on the context afterwards.
void Stripe(cairo_t* cr, double x0, double y0, double x1, double y1, double w) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    SetColor(cr, Hex(0x8a3a08, 0.85));
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Each oval is traced under a scaled transform that is restored before painting, so the path keeps
// its oval shape while the 0.8 outline is not stretched. The green iris is r wide by 1.2 r tall,
// the pupil a vertical slit 0.35 by 1.1, then a white glint up and to the left.
void CatEye(cairo_t* cr, double x, double y, double r) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 1.2);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColor(cr, Hex(0x70f060));
    cairo_fill_preserve(cr);
    SetColor(cr, kLine);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 0.35, 1.1);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColor(cr, Hex(0x101010));
    cairo_fill(cr);
    cairo_arc(cr, x - r * 0.3, y - r * 0.4, r * 0.25, 0, 2 * M_PI);
    SetColor(cr, Hex(0xffffff));
    cairo_fill(cr);
}

// Front face centred at (cx, cy) with head radius r.
void FrontHead(cairo_t* cr, double cx, double cy, double r) {
    // Ears come first so the head drawn after covers their bases; each side gets an outer fur
    // triangle, then a pink triangle inset within it.
    for (int s : {-1, 1}) {
        cairo_move_to(cr, cx + s * r * 0.3, cy - r * 0.75);
        cairo_line_to(cr, cx + s * r * 0.95, cy - r * 1.25);
        cairo_line_to(cr, cx + s * r * 0.95, cy - r * 0.3);
        cairo_close_path(cr);
        FillFur(cr, cx + s * r * 0.7, cy - r * 0.8, r * 0.5);
        cairo_move_to(cr, cx + s * r * 0.45, cy - r * 0.72);
        cairo_line_to(cr, cx + s * r * 0.85, cy - r * 1.05);
        cairo_line_to(cr, cx + s * r * 0.85, cy - r * 0.5);
        cairo_close_path(cr);
        SetColor(cr, Hex(0xffb0b8));
        cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.1, 0.95);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_restore(cr);
    // The head is 1.1 r wide and 0.95 r tall, while the fur gradient radius stays r.
    FillFur(cr, cx, cy, r);
    // Three forehead stripes narrow slightly as they run down, then one cheek stripe per side
    // reaches in from just past the head's edge at 1.05 r.
    for (int k = -1; k <= 1; ++k) Stripe(cr, cx + k * r * 0.3, cy - r * 0.9, cx + k * r * 0.22, cy - r * 0.5, r * 0.12);
    for (int s : {-1, 1}) Stripe(cr, cx + s * r * 1.05, cy + r * 0.05, cx + s * r * 0.75, cy + r * 0.1, r * 0.1);
    CatEye(cr, cx - r * 0.4, cy - r * 0.05, r * 0.22);
    CatEye(cr, cx + r * 0.4, cy - r * 0.05, r * 0.22);
    cairo_move_to(cr, cx - r * 0.12, cy + r * 0.28);
    cairo_line_to(cr, cx + r * 0.12, cy + r * 0.28);
    cairo_line_to(cr, cx, cy + r * 0.42);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xff7090));
    cairo_fill(cr);
    cairo_set_line_width(cr, 0.7);
    SetColor(cr, Hex(0x3a2010, 0.8));
    // Whiskers: two per side, all added as subpaths and stroked together in one call.
    for (int s : {-1, 1})
        for (int k = 0; k < 2; ++k) {
            cairo_move_to(cr, cx + s * r * 0.3, cy + r * (0.38 + 0.1 * k));
            cairo_line_to(cr, cx + s * r * 1.2, cy + r * (0.3 + 0.22 * k));
        }
    cairo_stroke(cr);
}

// Brass collar with a bell.
void Collar(cairo_t* cr, double cx, double cy, double w) {
    // The red band is 4 high and centred on cy; the bell is centred 3 below cy, so it hangs over
    // the band's lower edge.
    RoundedRect(cr, cx - w / 2, cy - 2, w, 4, 2);
    SetColor(cr, Hex(0xc02030));
    cairo_fill(cr);
    RadialFill(cr, cx, cy + 3, 3.2, pal::BrassLight, pal::Brass, pal::BrassDark);
}

// Side view facing right (mirror with a negative x scale), body centre (cx, cy).
void SideCat(cairo_t* cr, double cx, double cy, double stretch, double legSwing) {
    // Tail.
    cairo_move_to(cr, cx - 18 * stretch, cy - 2);
    // stretch scales only horizontal offsets, so tail, body and head spread along x while heights
    // stay fixed. The tail is stroked twice along the same preserved path, 6 wide in dark and then
    // 4 wide in fur, which leaves a 1-unit outline on each side.
    cairo_curve_to(cr, cx - 30 * stretch, cy - 6, cx - 32 * stretch, cy - 20, cx - 26 * stretch, cy - 22);
    SetColor(cr, kLine);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    SetColor(cr, kFur);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Legs.
    for (int k = 0; k < 2; ++k) {
        // The front leg sits at +12 * stretch and the hind leg at -12 * stretch. legSwing moves
        // the two feet 7 units per unit in opposite directions; for example, 0.9 puts the front
        // foot 6.3 forward and the hind foot 6.3 back.
        double lx = cx + (k == 0 ? 12 : -12) * stretch;
        double sw = (k == 0 ? legSwing : -legSwing);
        cairo_move_to(cr, lx, cy + 4);
        cairo_line_to(cr, lx + sw * 7, cy + 17);
        SetColor(cr, kLine);
        cairo_set_line_width(cr, 6);
        cairo_stroke_preserve(cr);
        SetColor(cr, Hex(0xffe0b0));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    // Body.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The body is a unit circle scaled to 20 * stretch by 10, while FillFur's gradient radius
    // stays 18.
    cairo_scale(cr, 20 * stretch, 10);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    FillFur(cr, cx, cy, 18);
    for (int k = -1; k <= 1; ++k) Stripe(cr, cx + k * 8 * stretch, cy - 9, cx + k * 8 * stretch - 2, cy - 2, 2.2);
    // Head.
    double hx = cx + 20 * stretch, hy = cy - 7;
    for (int e = 0; e < 2; ++e) {
        double ex = hx + (e == 0 ? -4 : 4);
        cairo_move_to(cr, ex - 4, hy - 6);
        cairo_line_to(cr, ex, hy - 15);
        cairo_line_to(cr, ex + 4, hy - 6);
        cairo_close_path(cr);
        FillFur(cr, ex, hy - 9, 5);
    }
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_scale(cr, 11, 9.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    FillFur(cr, hx, hy, 10);
    Stripe(cr, hx - 3, hy - 8, hx - 2, hy - 4, 1.6);
    CatEye(cr, hx + 4, hy - 1.5, 2.4);
    // The nose is at +10.5, just inside the head's 11-unit right edge, so it reads as the snout of
    // a right-facing cat. The collar is drawn last, under the head toward the neck.
    cairo_arc(cr, hx + 10.5, hy + 2.5, 1.6, 0, 2 * M_PI);
    SetColor(cr, Hex(0xff7090));
    cairo_fill(cr);
    Collar(cr, hx - 6, hy + 8, 8);
}
}  // namespace

void PaintCat(Canvas& c, int pose) {
    cairo_t* cr = c.cr();
    switch (pose) {
    case 1: {   // front, 50 x 50
        // Feet first, then body, head and collar, so each later part covers the join with the one
        // before.
        for (int s : {-1, 1}) {
            cairo_arc(cr, 25 + s * 9, 44, 5, 0, 2 * M_PI);
            FillFur(cr, 25 + s * 9, 44, 5);
        }
        cairo_save(cr);
        cairo_translate(cr, 25, 36);
        cairo_scale(cr, 14, 11);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        FillFur(cr, 25, 36, 14);
        FrontHead(cr, 25, 21, 13);
        Collar(cr, 25, 33, 16);
        break;
    }
    case 2: {   // dash, 50 x 100: running toward the bottom of the image
        // After the three transforms, a side-view point (x, y) lands at (50 - y, 25 + x), so the
        // right-facing cat runs down the image. Her centre (20, 30) lands at (20, 45), and the
        // speed lines from x = -22 to 2 fall at y 3 to 27, above her.
        cairo_save(cr);
        cairo_translate(cr, 25, 50);
        cairo_rotate(cr, M_PI / 2);
        cairo_translate(cr, -25, -25);
        // Speed lines behind her.
        for (int k = -2; k <= 2; ++k) {
            // The line ends fan out: they are 7 apart at the back and 6 apart at the front.
            cairo_move_to(cr, -22, 25 + k * 7);
            cairo_line_to(cr, 2, 25 + k * 6);
        }
        SetColor(cr, Hex(0xfff0d0, 0.6));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        SideCat(cr, 20, 30, 1.35, 1.0);
        cairo_restore(cr);
        break;
    }
    case 3: SideCat(cr, 36, 30, 1.0, 0.3); break;   // hovering, facing right
    case 4:   // moving left: mirror of a leaping cat
        // x becomes 80 - x, a mirror about x = 40. Since pose 5 draws the same cat unmirrored,
        // poses 4 and 5 are exact mirror images. Any pose outside 1-5 draws nothing.
        cairo_translate(cr, 80, 0);
        cairo_scale(cr, -1, 1);
        SideCat(cr, 36, 28, 1.1, 0.9);
        break;
    case 5: SideCat(cr, 36, 28, 1.1, 0.9); break;   // moving right
    }
}

void PaintCatAura(Canvas& c, int set, int frame) {
    cairo_t* cr = c.cr();
    const double cx = 64, cy = 64;
    // Lean by the boss's place: right sets lean right, left sets left.
    const double leans[5] = {0, 1.0, -1.0, 0.5, -0.5};
    // set indexes this five-entry table directly, so it must be 0-4.
    const double lean = leans[set];
    Glow(cr, cx, cy, 46, Hex(0xff9030, 0.35));
    // frame feeds only the hash, so the frames of one set differ only in how far each of the 14
    // tongues flickers.
    for (int i = 0; i < 14; ++i) {
        double a = 2 * M_PI * i / 14;
        double base = 26;
        double flick = Hash01(uint32_t(i), uint32_t(frame), uint32_t(set) + 40);
        // Taller above, and longer on the side the set leans to.
        double len = 14 + 18 * flick + 12 * std::max(0.0, -std::sin(a)) + 10 * lean * std::cos(a);
        // Worked case, set 1 (lean 1), tongue 0 at angle 0: len gains 10, giving 24 plus 18 times
        // the hashed flicker, and the tip angle turns 0.35 rad. Tongues at the very top and bottom
        // (cos a = 0) get no lean. Every tip is also raised by 6.
        double tipA = a + lean * 0.35 * std::sin(a + M_PI / 2);
        double tx = cx + (base + len) * std::cos(tipA), ty = cy + (base + len) * std::sin(tipA) - 6;
        // Each tongue runs out from the base circle at a - 0.22 to the tip and back in at a +
        // 0.22. Its two inner control points sit at unequal offsets, so the tongue curls slightly.
        cairo_move_to(cr, cx + base * std::cos(a - 0.22), cy + base * std::sin(a - 0.22));
        cairo_curve_to(cr, cx + (base + len * 0.5) * std::cos(a - 0.1), cy + (base + len * 0.5) * std::sin(a - 0.1), tx, ty, tx, ty);
        cairo_curve_to(cr, tx, ty, cx + (base + len * 0.5) * std::cos(a + 0.15), cy + (base + len * 0.5) * std::sin(a + 0.15),
                       cx + base * std::cos(a + 0.22), cy + base * std::sin(a + 0.22));
        cairo_close_path(cr);
    }
    // All 14 tongues are filled at once with one radial gradient: near-white at radius 20, orange
    // by radius 42 and fully transparent at 64, so any part past 64 vanishes.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 20, cx, cy, 64);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.7, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 0.55, 0.15, 0.7);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.8, 0.15, 0.05, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void PaintBombItem(Canvas& c) {
    cairo_t* cr = c.cr();
    // A great golden cat bell hanging from a ribbon knot at (54, 19), the
    // point it swings about.
    for (int s : {-1, 1}) {
        // Two ribbon loops, mirrored by s, each closed back at the knot.
        cairo_move_to(cr, 54, 19);
        cairo_curve_to(cr, 54 + s * 14, 4, 54 + s * 28, 10, 54 + s * 24, 24);
        cairo_curve_to(cr, 54 + s * 16, 22, 54 + s * 8, 22, 54, 19);
        cairo_close_path(cr);
        SetColor(cr, Hex(0xd02838));
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(0x400810));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_arc(cr, 54, 19, 5, 0, 2 * M_PI);
    SetColor(cr, Hex(0xe83848));
    cairo_fill(cr);
    // The ribbon tail runs from the knot down to y 32, which is the top of the bell (radius 32,
    // centred at y 64).
    cairo_move_to(cr, 54, 22);
    cairo_line_to(cr, 54, 32);
    SetColor(cr, Hex(0x400810));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Glow(cr, 54, 64, 46, Hex(0xffe080, 0.35));
    RadialFill(cr, 54, 64, 32, Hex(0xfff8d0), Hex(0xe8b840), Hex(0x805010), 0.55);
    cairo_arc(cr, 54, 64, 32, 0, 2 * M_PI);
    SetColor(cr, Hex(0x3a2404));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Band, slot and the word BOMB so the pickup reads.
    cairo_move_to(cr, 24, 58);
    cairo_curve_to(cr, 40, 64, 68, 64, 84, 58);
    SetColor(cr, Hex(0x805010));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The slot is a dark hole at y 80 with a line down to 94, just above the bell's bottom at 96.
    cairo_arc(cr, 54, 80, 5, 0, 2 * M_PI);
    SetColor(cr, Hex(0x2a1804));
    cairo_fill(cr);
    cairo_move_to(cr, 54, 84);
    cairo_line_to(cr, 54, 94);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The heading style is recoloured white to pale gold with a 3-wide outline and centred on the
    // bell's x.
    TextStyle st = HeadingStyle(20);
    st.top = Hex(0xffffff);
    st.bottom = Hex(0xffe0a0);
    st.outlineWidth = 3;
    DrawText(cr, "BOMB", 54, 47, st, Align::Centre);
}

void PaintBombItemGlow(Canvas& c) {
    cairo_t* cr = c.cr();
    // A glow plus a star path filled in translucent pale gold, both centred on (32, 32).
    Glow(cr, 32, 32, 31, Hex(0xffd060, 0.8), 1.4);
    Star(cr, 32, 32, 30, 8, 8, 0);
    SetColor(cr, Hex(0xfff0b0, 0.55));
    cairo_fill(cr);
}
