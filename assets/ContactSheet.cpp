/*
 * Renders every picture in the asset table onto fixed-size contact-sheet pages and writes them as
 * numbered PNG files, so the generated art can be checked by eye. WriteContactSheets sorts the
 * pictures into small and big lists and lays each list out in a grid of cells, where DrawCell
 * paints one picture over a checkerboard with its name and size. A final page holds two composed
 * screens, a play frame and the title menu, built by Put, which paints pictures the way the game
 * places them. Page numbers run on across all three kinds of page.
 */
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "AssetTable.h"
#include "Canvas.h"
#include "Generator.h"
#include "Palette.h"

namespace {
// Every page is this size, and the two composed screens each take one 640 by 480 quarter of it.
constexpr int kPageW = 1280, kPageH = 960;

// Grey checkerboard so transparent parts and black backgrounds both show.
void Checker(cairo_t* cr, double x, double y, double w, double h) {
    // The clip cuts the squares on the right and bottom edges to the box, since the loops round
    // the box up to whole 8-pixel squares.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int j = 0; j * 8 < h; ++j)
        for (int i = 0; i * 8 < w; ++i) {
            // Alternates two greys by the parity of column plus row, so neighbouring squares
            // always differ.
            double v = ((i + j) % 2) ? 0.42 : 0.55;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_rectangle(cr, x + i * 8, y + j * 8, 8, 8);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

void DrawCell(cairo_t* cr, const PictureSpec& p, double x, double y, double w, double h) {
    const double labelH = 30;
    const double boxW = w - 8, boxH = h - labelH - 6;
    // Fits the picture into the box under the label. For example, on a small-picture page a cell
    // is 128 by about 137, so the box is 120 by about 101; a 32 by 32 picture gets min(3.75,
    // 3.16), which is then floored to 3 and drawn at 96 by 96.
    double scale = std::min(boxW / p.width, boxH / p.height);
    // A zoom above 1 is floored to a whole number and capped at 4, so upscaled pixels stay square.
    // Shrinks, such as 0.925 for a 640 by 480 picture in a 632 by 444 box, stay fractional.
    if (scale > 1) scale = std::min(std::floor(scale), 4.0);   // whole-number zoom for tiny ones
    const double iw = p.width * scale, ih = p.height * scale;
    const double ix = x + (w - iw) / 2, iy = y + 4 + (boxH - ih) / 2;
    Checker(cr, ix, iy, iw, ih);
    Canvas pic(p.width, p.height);
    p.paint(pic);
    cairo_save(cr);
    cairo_translate(cr, ix, iy);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, pic.surface(), 0, 0);
    // Nearest-neighbour keeps enlarged pixels sharp, while a smoothing filter is used only when
    // the picture is shrunk.
    cairo_pattern_set_filter(cairo_get_source(cr), scale >= 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    // Drops everything up to the first slash. A path with no slash gives npos, and npos + 1 wraps
    // to 0, so the whole path is kept.
    std::string name = p.path.substr(p.path.find('/') + 1);
    TextStyle st = HintStyle(11);
    st.outlineWidth = 0;
    st.top = st.bottom = Hex(0xffffff);
    DrawText(cr, name, x + w / 2, y + h - labelH + 9, st, Align::Centre);
    char size[32];
    std::snprintf(size, sizeof size, "%d x %d", p.width, p.height);
    st.top = st.bottom = Hex(0xa0b0c0);
    DrawText(cr, size, x + w / 2, y + h - labelH + 22, st, Align::Centre);
}

const PictureSpec& Find(const std::string& path) {
    for (const PictureSpec& p : Pictures())
        if (p.path == path) return p;
    throw std::runtime_error("no picture " + path);
}

// Draws a table picture the way the game does: top-left at (x, y), or
// centred and turned when `centred` is set.
void Put(cairo_t* cr, const std::string& path, double x, double y, bool centred = false, double angle = 0,
         double alpha = 1.0, int cell = -1, int cellW = 0, int cellH = 0) {
    // Throws if the path is not in the table, which ends the whole run.
    const PictureSpec& p = Find(path);
    Canvas pic(p.width, p.height);
    p.paint(pic);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The second translate shifts by half the picture, so (x, y) becomes the picture's centre and
    // the rotation turns it about that centre.
    if (centred) {
        cairo_rotate(cr, angle);
        cairo_translate(cr, -p.width / 2.0, -p.height / 2.0);
    }
    // Paints one cell of a sprite strip. For example, a picture 120 wide with 12 by 18 cells has
    // 10 columns, so cell 13 is taken from (36, 18); the clip keeps only a cell-sized window and
    // the translate slides that cell into it.
    if (cell >= 0) {
        int cols = p.width / cellW;
        double sx = (cell % cols) * cellW, sy = (cell / cols) * cellH;
        cairo_rectangle(cr, 0, 0, cellW, cellH);
        cairo_clip(cr);
        cairo_translate(cr, -sx, -sy);
    }
    cairo_set_source_surface(cr, pic.surface(), 0, 0);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// A frame of play as the game composes it, to check the HUD's places.
void GamePreview(cairo_t* cr) {
    // The background and fog are clipped to the play field from x = 20 to 440, so they cannot
    // spill under the side panels.
    cairo_save(cr);
    cairo_rectangle(cr, 20, 0, 420, 480);
    cairo_clip(cr);
    Put(cr, "graphic/system/game/Back1.png", 20, 0, false, 0, 0.63);
    Put(cr, "graphic/system/game/Fog1.png", 20, 0, false, 0, 0.3);
    cairo_restore(cr);
    // Each Put paints over what came before, so this order sets the layering: field, player, boss,
    // bullets, then the HUD frames, gears and figures on top.
    Put(cr, "graphic/chara/hiyori_c.png", 230 - 25, 400 - 25);
    Put(cr, "graphic/boss/boss2/magicsquare2-1.png", 230, 130, true, 0.3);
    Put(cr, "graphic/boss/boss2/magicsquare1-1.png", 230, 130, true, -0.5);
    Put(cr, "graphic/boss/boss2/boss2_1.png", 230 - 25, 120 - 33);
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        Put(cr, "graphic/bullet/bullet" + std::to_string(i % 9 + 1) + ".png", 230 + 90 * std::cos(a) - 15, 220 + 90 * std::sin(a) - 15);
        Put(cr, "graphic/bullet/rbullet" + std::to_string(i % 9 + 1) + ".png", 230 + 150 * std::cos(a), 240 + 130 * std::sin(a), true, a);
    }
    Put(cr, "graphic/system/game/HPBarFrame.png", 26, 8);
    Put(cr, "graphic/system/game/HPBar1.png", 29, 11);
    Put(cr, "graphic/system/game/Bank_l.png", 0, 0);
    Put(cr, "graphic/system/game/Bank_r_2.png", 440, 0);
    Put(cr, "graphic/system/gear/gear220.png", 607, 504, true, -0.35);
    Put(cr, "graphic/system/gear/gear180_3.png", 628, 287, true, -M_PI / 2);
    Put(cr, "graphic/system/gear/gear250.png", 640, 73, true, -0.4);
    Put(cr, "graphic/system/gear/gear150.png", 516, 201, true, -0.14);
    // Painted after three of the gears so it covers part of them, while gear120 below sits above
    // it.
    Put(cr, "graphic/system/game/Bank_r_1.png", 440, 0);
    Put(cr, "graphic/system/gear/gear120.png", 517, 381, true, 0);
    Put(cr, "graphic/system/game/StageName.png", 534, 29, false, 0, 1, 3, 96, 22);
    const char* high = "0123450", *score = "0098760", *graze = "0321", *power = "2150";
    for (int i = 0; i < 7; ++i) {
        // Each digit character minus '0' gives the cell index in the number strip, so "0123450"
        // draws those seven digits 12 pixels apart.
        Put(cr, "graphic/number.png", 543 + 12 * i, 75, false, 0, 1, high[i] - '0', 12, 18);
        Put(cr, "graphic/number.png", 543 + 12 * i, 118, false, 0, 1, score[i] - '0', 12, 18);
    }
    for (int i = 0; i < 4; ++i) {
        Put(cr, "graphic/number.png", 579 + 12 * i, 244, false, 0, 1, graze[i] - '0', 12, 18);
        Put(cr, "graphic/number.png", 579 + 12 * i, 280, false, 0, 1, power[i] - '0', 12, 18);
    }
    // Icons step 26 pixels to the left for each extra life or bomb.
    for (int i = 0; i < 3; ++i) Put(cr, "graphic/system/game/LifeIcon.png", 602 - 26 * i, 184);
    for (int i = 0; i < 2; ++i) Put(cr, "graphic/system/game/BombIcon.png", 602 - 26 * i, 212);
    Put(cr, "graphic/system/config/EscSprite.png", 480, 440, false, 0, 0.8);
}

// The title menu as the game composes it.
void TitlePreview(cairo_t* cr) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    Put(cr, "graphic/system/title/back.png", 0, 0, false, 0, 120 / 255.0);
    cairo_save(cr);
    // The add operator is confined between save and restore, so only the two glow layers brighten
    // the background and every later Put paints normally.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    Put(cr, "graphic/system/title/back_glow1.png", 0, 0, false, 0, 0.3);
    Put(cr, "graphic/system/title/back_glow2.png", 0, 0, false, 0, 0.5);
    cairo_restore(cr);
    const struct { const char* name; double x, y; } gears[] = {
        {"basegear", 140, 340}, {"gear300", 294, 479}, {"gear250", 428, 278}, {"gear200", 612, 120},
        {"gear180", 597, 360}, {"gear150", 530, 490}, {"gear120", 486, 187}};
    for (const auto& g : gears) Put(cr, std::string("graphic/system/gear/") + g.name + ".png", g.x, g.y, true, 0.1);
    Put(cr, "graphic/system/title/title.png", 10, 20);
    Put(cr, "graphic/system/title/spriteboard.png", 10, 218);
    Put(cr, "graphic/system/title/sprite.png", 40, 220);
    // Puts the cursor at y = int(39.5 + 256) = 295.
    Put(cr, "graphic/system/title/system_cursor_h_1.png", 30, int(1 * 39.5 + 256));
}

void WritePage(const Canvas& page, const std::string& dir, int n) {
    char name[32];
    std::snprintf(name, sizeof name, "contact-%02d.png", n);
    // Opens with truncation, so a rerun overwrites an existing page of the same number.
    std::ofstream out(std::filesystem::path(dir) / name, std::ios::binary | std::ios::trunc);
    std::string png = page.EncodePng();
    out.write(png.data(), std::streamsize(png.size()));
}
}  // namespace

int WriteContactSheets(const std::string& dir) {
    std::filesystem::create_directories(dir);
    std::vector<const PictureSpec*> big, small;
    // A picture counts as big if either side is at least 300 pixels.
    for (const PictureSpec& p : Pictures()) (p.width >= 300 || p.height >= 300 ? big : small).push_back(&p);
    int pageNo = 0;
    auto layout = [&](const std::vector<const PictureSpec*>& list, int cols, int rows) {
        const double cw = double(kPageW) / cols, ch = double(kPageH) / rows;
        // Each page takes up to cols times rows pictures; for example, 75 small pictures fill one
        // 70-cell page and put 5 on a second.
        for (size_t start = 0; start < list.size(); start += size_t(cols * rows)) {
            Canvas page(kPageW, kPageH);
            cairo_set_source_rgb(page.cr(), 0.12, 0.13, 0.16);
            cairo_paint(page.cr());
            for (size_t k = 0; k < size_t(cols * rows) && start + k < list.size(); ++k)
                DrawCell(page.cr(), *list[start + k], double(k % size_t(cols)) * cw, double(k / size_t(cols)) * ch, cw, ch);
            WritePage(page, dir, ++pageNo);
        }
    };
    // Small pictures come first, so their pages get the lowest numbers, then the big ones, then
    // the preview page.
    layout(small, 10, 7);
    layout(big, 2, 2);
    // Two screens composed as the game draws them.
    Canvas page(kPageW, kPageH);
    cairo_set_source_rgb(page.cr(), 0.12, 0.13, 0.16);
    cairo_paint(page.cr());
    cairo_save(page.cr());
    cairo_rectangle(page.cr(), 0, 0, 640, 480);
    cairo_clip(page.cr());
    GamePreview(page.cr());
    cairo_restore(page.cr());
    cairo_save(page.cr());
    // The title screen goes in the bottom-right quarter, diagonal from the play frame in the
    // top-left, and each is clipped to its own quarter.
    cairo_translate(page.cr(), 640, 480);
    cairo_rectangle(page.cr(), 0, 0, 640, 480);
    cairo_clip(page.cr());
    TitlePreview(page.cr());
    cairo_restore(page.cr());
    WritePage(page, dir, ++pageNo);
    std::printf("velmora-assetgen: %d contact sheets in %s\n", pageNo, dir.c_str());
    // Always returns 0; failures surface only as exceptions.
    return 0;
}
