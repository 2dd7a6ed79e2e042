#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AssetTable.h"
#include "Canvas.h"
#include "Generator.h"
#include "Palette.h"

namespace {
constexpr int kPageW = 1280, kPageH = 960;

// Grey checkerboard so transparent parts and black backgrounds both show.
void Checker(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int j = 0; j * 8 < h; ++j)
        for (int i = 0; i * 8 < w; ++i) {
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
    double scale = std::min(boxW / p.width, boxH / p.height);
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
    cairo_pattern_set_filter(cairo_get_source(cr), scale >= 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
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

void WritePage(const Canvas& page, const std::string& dir, int n) {
    char name[32];
    std::snprintf(name, sizeof name, "contact-%02d.png", n);
    std::ofstream out(std::filesystem::path(dir) / name, std::ios::binary | std::ios::trunc);
    std::string png = page.EncodePng();
    out.write(png.data(), std::streamsize(png.size()));
}
}  // namespace

int WriteContactSheets(const std::string& dir) {
    std::filesystem::create_directories(dir);
    std::vector<const PictureSpec*> big, small;
    for (const PictureSpec& p : Pictures()) (p.width >= 300 || p.height >= 300 ? big : small).push_back(&p);
    int pageNo = 0;
    auto layout = [&](const std::vector<const PictureSpec*>& list, int cols, int rows) {
        const double cw = double(kPageW) / cols, ch = double(kPageH) / rows;
        for (size_t start = 0; start < list.size(); start += size_t(cols * rows)) {
            Canvas page(kPageW, kPageH);
            cairo_set_source_rgb(page.cr(), 0.12, 0.13, 0.16);
            cairo_paint(page.cr());
            for (size_t k = 0; k < size_t(cols * rows) && start + k < list.size(); ++k)
                DrawCell(page.cr(), *list[start + k], double(k % size_t(cols)) * cw, double(k / size_t(cols)) * ch, cw, ch);
            WritePage(page, dir, ++pageNo);
        }
    };
    layout(small, 10, 7);
    layout(big, 2, 2);
    std::printf("velmora-assetgen: %d contact sheets in %s\n", pageNo, dir.c_str());
    return 0;
}
