#include "Sheets.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Palette.h"

void PaintDigits(Canvas& c, bool boss) {
    // HUD digits in cream, the boss set in rose; cells 10 and 11 stay empty.
    TextStyle st;
    st.top = boss ? Hex(0xffe0e8) : Hex(0xffffff);
    st.bottom = boss ? Hex(0xff5a7a) : Hex(0xf0c060);
    st.outline = Hex(0x100808);
    st.outlineWidth = 1.6;
    st.shadow = false;
    for (int d = 0; d < 10; ++d)
        DrawFitted(c.cr(), std::to_string(d), d * 12, 0, 12, 18, st, 0.78);
}

void PaintScoreGlyphs(Canvas& c, bool small) {
    // Cells 0-8 hold "1".."9", then "0", "(", ")", "/", "?", ".", ":".
    const char* glyphs[16] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "(", ")", "/", "?", ".", ":"};
    const int cw = small ? 20 : 30, ch = small ? 28 : 42;
    TextStyle st = HeadingStyle(ch);
    st.outlineWidth = small ? 2 : 3;
    st.shadow = !small;
    for (int i = 0; i < 16; ++i) {
        double fill = (i >= 14) ? 0.2 : 0.72;          // '.' and ':' are small marks
        if (i == 10 || i == 11) fill = 0.85;           // brackets reach below the digits
        if (i == 15) fill = 0.5;
        double y = 0;
        if (i == 14) y = ch * 0.36;                     // the full stop sits on the baseline
        DrawFitted(c.cr(), glyphs[i], i * cw, y, cw, ch, st, fill);
    }
}

void PaintDifficultySheet(Canvas& c, bool small) {
    const char* names[4] = {"--", "N", "H", "EX"};
    const Rgba colours[4] = {pal::Steel, Hex(0x70e0a0), Hex(0xffa040), Hex(0xff5070)};
    const int w = small ? 50 : 100, h = small ? 20 : 40;
    for (int i = 0; i < 4; ++i) {
        cairo_t* cr = c.cr();
        double y = i * h;
        // A small badge: dark plate with a coloured edge, the letters on it.
        RoundedRect(cr, 1.5, y + 1.5, w - 3, h - 3, h * 0.3);
        SetColor(cr, Hex(0x101a2c, 0.85));
        cairo_fill_preserve(cr);
        SetColor(cr, colours[i]);
        cairo_set_line_width(cr, small ? 1.2 : 2);
        cairo_stroke(cr);
        TextStyle st = MenuStyle(h);
        st.top = Mix(colours[i], Hex(0xffffff), 0.6);
        st.bottom = colours[i];
        st.outlineWidth = small ? 1.5 : 2.5;
        st.shadow = false;
        DrawFitted(cr, names[i], 0, y, w, h, st, 0.62);
    }
}

namespace {
void Letters(Canvas& c, const char* letters, int count, int cellH, Rgba top, Rgba bottom) {
    TextStyle st = HeadingStyle(cellH);
    st.top = top;
    st.bottom = bottom;
    st.outlineWidth = 5;
    // One size for every letter, set by the widest and the tallest, so the
    // word keeps one cap height when the screen spaces its cells.
    cairo_t* cr = c.cr();
    double size = 1e9;
    std::vector<cairo_text_extents_t> ink(static_cast<size_t>(count));
    cairo_save(cr);
    UseGameFont(cr, 100, st.face);
    for (int i = 0; i < count; ++i) {
        std::string s(1, letters[i]);
        cairo_text_extents(cr, s.c_str(), &ink[size_t(i)]);
        size = std::min(size, 100 * std::min(0.7 * cellH / ink[size_t(i)].height, (64 - 11) / ink[size_t(i)].width));
    }
    cairo_restore(cr);
    st.size = size;
    for (int i = 0; i < count; ++i) {
        // Each letter centred in its own 64-pixel cell; the screen spaces the cells.
        const cairo_text_extents_t& e = ink[size_t(i)];
        double left = i * 64 + (64 - e.width * size / 100) / 2 - e.x_bearing * size / 100;
        DrawText(cr, std::string(1, letters[i]), left, cellH / 2.0, st, Align::Left);
    }
}
}  // namespace

void PaintGameOverLetters(Canvas& c) { Letters(c, "GAMEOVER", 8, 101, Hex(0xfff0f0), Hex(0xd03048)); }

void PaintGameClearLetters(Canvas& c) { Letters(c, "GAMECLEAR", 9, 114, Hex(0xfffff0), Hex(0xe8b040)); }

void PaintStageNames(Canvas& c) {
    // Cells: N stage 1, N stage 2, H stage 1, H stage 2, EX stage 1, EX stage 2, ending.
    const char* texts[7] = {"N  STAGE 1", "N  STAGE 2", "H  STAGE 1", "H  STAGE 2", "EX STAGE 1", "EX STAGE 2", "ENDING"};
    for (int i = 0; i < 7; ++i) {
        TextStyle st = HeadingStyle(16);
        st.outlineWidth = 2;
        st.shadow = false;
        DrawFitted(c.cr(), texts[i], 0, i * 22, 96, 22, st, 0.62);
    }
}
