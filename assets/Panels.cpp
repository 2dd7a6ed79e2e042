#include "Panels.h"

#include <cmath>
#include <string>

#include "Gears.h"
#include "Palette.h"
#include "Title.h"

namespace {
// Small caption over a column or a group of rows.
void Caption(cairo_t* cr, const std::string& text, double x, double cy, Align align = Align::Centre) {
    TextStyle st = HintStyle(15);
    st.top = pal::BrassLight;
    st.bottom = pal::Brass;
    DrawText(cr, text, x, cy, st, align);
}

// A brass ornament line under headings.
void Rule(cairo_t* cr, double x0, double x1, double y) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.8, 0.63, 0.3, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 0.95, 0.85, 0.55, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.8, 0.63, 0.3, 0);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1, y);
    cairo_set_source(cr, p);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
}

// Slot number badge of the replay panels.
void Badge(cairo_t* cr, double cx, double cy, int n) {
    RadialFill(cr, cx, cy, 17, pal::BrassLight, pal::Brass, pal::BrassDark);
    cairo_arc(cr, cx, cy, 17, 0, 2 * M_PI);
    SetColor(cr, pal::Ink);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    TextStyle st = MenuStyle(22);
    st.top = Hex(0x2a1a06);
    st.bottom = Hex(0x1a1006);
    st.outline = Hex(0xfff0c0, 0.8);
    st.outlineWidth = 1;
    st.shadow = false;
    DrawText(cr, std::to_string(n), cx, cy, st, Align::Centre);
}
// The backing plate of a title sub-screen: the game lays these screens over
// the title menu, and only a nearly opaque plate of their own keeps the
// title's logo and words from showing through their rows and numbers.
void Plate(cairo_t* cr, double x, double y, double w, double h) {
    RoundedRect(cr, x, y, w, h, 14);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.07, 0.10, 0.19, 1.0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.03, 0.05, 0.11, 1.0);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColor(cr, WithAlpha(pal::Brass, 0.75));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    RoundedRect(cr, x + 5, y + 5, w - 10, h - 10, 10);
    SetColor(cr, WithAlpha(pal::BrassDark, 0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}
}  // namespace

void PaintConfigBase(Canvas& c, int part) {
    cairo_t* cr = c.cr();
    const int w = c.width(), h = c.height();
    cairo_save(cr);
    if (part == 1) cairo_rectangle(cr, 0, 0, w / 2, h);
    if (part == 2) cairo_rectangle(cr, w / 2, 0, w - w / 2, h);
    if (part != 0) cairo_clip(cr);
    // Deep blue panel: drawn with alpha 100-150 it dims whatever is under it.
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2.0, h / 2.0, 60, w / 2.0, h / 2.0, w * 0.65);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.05, 0.08, 0.16);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.0, 0.01, 0.03);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // Fine engraved lines so the panel reads as metal rather than paint.
    for (int y = 2; y < h; y += 4) {
        cairo_move_to(cr, 0, y + 0.5);
        cairo_line_to(cr, w, y + 0.5);
    }
    SetColor(cr, Hex(0x203048, 0.25));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    RoundedRect(cr, 8, 8, w - 16, h - 16, 12);
    SetColor(cr, WithAlpha(pal::Brass, 0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void PaintPageArrow(Canvas& c, bool left) {
    cairo_t* cr = c.cr();
    const double d = left ? -1 : 1;
    Glow(cr, 15, 15, 15, Hex(0xffd070, 0.35));
    cairo_move_to(cr, 15 - 8 * d, 5);
    cairo_line_to(cr, 15 + 9 * d, 15);
    cairo_line_to(cr, 15 - 8 * d, 25);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 5, 0, 25);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.95, 0.7);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.8, 0.55, 0.2);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColor(cr, pal::Ink);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void PaintConfigSprite(Canvas& c) {
    cairo_t* cr = c.cr();
    Plate(cr, 16, 16, 608, 416);
    DrawText(cr, "Configuration", 320, 62, HeadingStyle(34), Align::Centre);
    Rule(cr, 160, 480, 90);
    // Screen mode: the cursor gears sit at x 65/275 (window) and 275/556.
    Caption(cr, "Screen mode", 320, 122);
    DrawText(cr, "Window", 170, 156, MenuStyle(22), Align::Centre);
    DrawText(cr, "Full Screen", 415.5, 156, MenuStyle(22), Align::Centre);
    // Pad buttons: numbers are drawn at x 396-450 between gears at 348/468.
    Caption(cr, "Pad buttons", 320, 206);
    const char* pads[3] = {"Shot button", "Bomb button", "Slow button"};
    for (int i = 0; i < 3; ++i) DrawText(cr, pads[i], 322, 243 + 42 * i, MenuStyle(21), Align::Right);
    // Volumes: numbers at x 165-219 between gears at 145/279.
    const char* vols[2] = {"Music volume", "Effect volume"};
    for (int i = 0; i < 2; ++i) DrawText(cr, vols[i], 306, 369 + 42 * i, MenuStyle(21), Align::Left);
}

void PaintConfigBackHint(Canvas& c) {
    DrawText(c.cr(), "Esc: save and return    Pause: cancel", c.width() / 2.0, c.height() / 2.0, HintStyle(16),
             Align::Centre);
}

void PaintScoreSprite(Canvas& c) {
    cairo_t* cr = c.cr();
    Plate(cr, 1, 1, c.width() - 2, c.height() - 2);
    // Drawn at (30, 20): the difficulty cell sits at x 420-520 here.
    DrawText(cr, "High Scores", 190, 22, HeadingStyle(32), Align::Centre);
    Rule(cr, 30, 350, 48);
    Caption(cr, "Score", 60 + 94.5, 64);
    Caption(cr, "Date", 249 + 162, 64);
    const char* ranks[9] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th"};
    for (int i = 0; i < 9; ++i) {
        TextStyle st = MenuStyle(17);
        if (i < 3) {
            st.top = pal::BrassLight;
            st.bottom = pal::Brass;
        }
        DrawText(cr, ranks[i], 52, 98 + 38 * i, st, Align::Right);
    }
}

void PaintReplaySprite(Canvas& c, ReplayPanel panel) {
    cairo_t* cr = c.cr();
    // Drawn at (45, 40): slot rows at y = 109 + 46 i here, 42 high.
    if (panel == ReplayPanel::Title) {
        Plate(cr, 1, 1, c.width() - 2, c.height() - 2);
        DrawText(cr, "Replays", 275, 32, HeadingStyle(32), Align::Centre);
        Rule(cr, 120, 430, 58);
    }
    Caption(cr, "Level", 120, 86);
    Caption(cr, "Date", 327, 86);
    for (int i = 0; i < 5; ++i) Badge(cr, 45, 130 + 46 * i, i + 1);
}

void PaintGameEndSprite(Canvas& c, int n) {
    cairo_t* cr = c.cr();
    switch (n) {
    case 1:   // game-over / clear menu at (80, 160): rows at y 120 and 185 here
        DrawText(cr, "Save Replay", 230, 120, MenuStyle(28), Align::Centre);
        DrawText(cr, "Continue", 230, 185, MenuStyle(28), Align::Centre);
        break;
    case 2:   // replay-save heading at (45, 40), over the slot numbers
        DrawText(cr, "Save Replay", 275, 32, HeadingStyle(32), Align::Centre);
        Rule(cr, 120, 430, 58);
        break;
    case 3: {
        TextStyle st = HeadingStyle(30);
        DrawText(cr, "SCORE", 285, 21, st, Align::Right);
        break;
    }
    case 4: {
        TextStyle st = HeadingStyle(24);
        st.outlineWidth = 2.5;
        DrawFitted(cr, "No.", 0, 6, 45, 36, st, 0.55);
        break;
    }
    case 5:   // retry menu at (80, 120): rows at y 120 and 185 here
        DrawText(cr, "Try Again?", 230, 40, HeadingStyle(30), Align::Centre);
        Rule(cr, 90, 370, 66);
        DrawText(cr, "Retry", 230, 120, MenuStyle(28), Align::Centre);
        DrawText(cr, "Return to Title", 230, 185, MenuStyle(28), Align::Centre);
        break;
    }
}

void PaintDifficultyScreen(Canvas& c) {
    cairo_t* cr = c.cr();
    MetalPlate(cr, 150, 96, 380, 290, 16, pal::Navy, 0.78);
    DrawText(cr, "Select Difficulty", 340, 138, HeadingStyle(28), Align::Centre);
    Rule(cr, 200, 480, 162);
    // Cursor gears at x 225 and 408, rows y 210, 275, 340.
    const char* marks[3] = {"N", "H", "EX"};
    const char* names[3] = {"Normal", "Hard", "Extra"};
    const Rgba colours[3] = {Hex(0x70e0a0), Hex(0xffa040), Hex(0xff5070)};
    for (int i = 0; i < 3; ++i) {
        double y = 210 + 65 * i;
        TextStyle st = MenuStyle(40);
        st.top = Mix(colours[i], Hex(0xffffff), 0.55);
        st.bottom = colours[i];
        DrawText(cr, marks[i], 316.5, y, st, Align::Centre);
        DrawText(cr, names[i], 436, y, HintStyle(18), Align::Left);
    }
}

void PaintMessageWindow(Canvas& c) {
    cairo_t* cr = c.cr();
    // Drawn at (20, 0): the name is written at x 62-74, y 356; the text at
    // x 36 on rows y 400 and 425 (18-pixel font).
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 388, 0, 462);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.08, 0.12, 0.22, 0.88);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.02, 0.04, 0.09, 0.92);
    RoundedRect(cr, 22, 388, 376, 78, 10);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColor(cr, pal::Brass);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    RoundedRect(cr, 26, 392, 368, 70, 7);
    SetColor(cr, WithAlpha(pal::BrassLight, 0.35));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Name plate.
    MetalPlate(cr, 50, 348, 150, 34, 8, Mix(pal::Copper, pal::Navy, 0.55), 0.95);
    for (double x : {56.0, 194.0}) RadialFill(cr, x, 365, 2.5, pal::BrassLight, pal::Brass, pal::BrassDark);
}

void PaintPauseSprite(Canvas& c) {
    cairo_t* cr = c.cr();
    // Drawn at (150, 38): items centred on x 156 at rows y 122, 189, 256, 323.
    DrawText(cr, "PAUSE", 156, 46, HeadingStyle(40), Align::Centre);
    Rule(cr, 20, 292, 78);
    const char* items[4] = {"Resume", "Retry", "Return to Title", "Quit Game"};
    for (int i = 0; i < 4; ++i) DrawText(cr, items[i], 156, 122 + 67 * i, MenuStyle(26), Align::Centre);
}

void PaintEscHint(Canvas& c) {
    cairo_t* cr = c.cr();
    // A keycap and the word, so the hint reads at a glance.
    RoundedRect(cr, 2, 3, 44, 22, 5);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 3, 0, 25);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.95, 0.92, 0.85);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.7, 0.66, 0.58);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColor(cr, pal::Ink);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    TextStyle key = MenuStyle(14);
    key.top = Hex(0x202020);
    key.bottom = Hex(0x101010);
    key.outlineWidth = 0;
    key.shadow = false;
    DrawText(cr, "Esc", 24, 14, key, Align::Centre);
    DrawText(cr, "Back", 56, 14, HintStyle(17), Align::Left);
}

void PaintScenarioPicture(Canvas& c) {
    cairo_t* cr = c.cr();
    const int w = c.width(), h = c.height();
    PaintSkyline(cr, w, h, 23, 0.8);
    // Hiyori's silhouette crossing the moon.
    double mx = w * 0.78, my = h * 0.22;
    cairo_save(cr);
    cairo_translate(cr, mx - 10, my + 6);
    cairo_rotate(cr, -0.25);
    SetColor(cr, Hex(0x0a0c14, 0.95));
    cairo_arc(cr, 0, -14, 6, 0, 2 * M_PI);   // head
    cairo_fill(cr);
    cairo_move_to(cr, -5, -9);
    cairo_line_to(cr, 5, -9);
    cairo_line_to(cr, 9, 12);
    cairo_line_to(cr, -9, 12);
    cairo_close_path(cr);
    cairo_fill(cr);
    for (int s : {-1, 1}) {   // wings
        cairo_move_to(cr, 3 * s, -6);
        cairo_curve_to(cr, 20 * s, -22, 34 * s, -10, 30 * s, 4);
        cairo_curve_to(cr, 20 * s, -2, 10 * s, 2, 3 * s, 0);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Darken the band the white story text scrolls through (x 46-550).
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0.02, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0.8, 0, 0, 0.02, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0.02, 0.1);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}
