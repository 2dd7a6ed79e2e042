/*
 * Implements the shared painting helpers: a Canvas owns one ARGB32 cairo image surface and its
 * context, painters draw on cr() with the free functions here, and EncodePng flushes the surface
 * and streams it into a byte string. Colours are straight Rgba doubles that SetColor and the
 * gradient helpers pass to cairo. Text goes through UseGameFont, which binds a per-thread FreeType
 * face and fixed font options. TextWidth sums per-character advances, DrawText lays its layers
 * over TextPath, and DrawFitted sizes text from a measurement at size 100. Hash01 feeds Noise, and
 * Noise feeds Fbm, giving deterministic, optionally periodic value noise.
 */
#include "Canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <stdexcept>
#include <vector>

// Each channel is one byte of 0xRRGGBB scaled to [0, 1]; for example, 0x80ff00 gives r ≈ 0.502, g
// = 1 and b = 0.
Rgba Hex(uint32_t rgb, double a) {
    return Rgba{((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, a};
}

// Blends every channel linearly, alpha included: t = 0 gives a and t = 1 gives b. t is not
// clamped, so values outside [0, 1] extrapolate.
Rgba Mix(Rgba a, Rgba b, double t) {
    return Rgba{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba WithAlpha(Rgba c, double a) {
    c.a = a;
    return c;
}

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cr_ = cairo_create(surface_);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

// The context is destroyed before the surface it draws on. Copying is deleted, so each surface and
// context has one owner.
Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

namespace {
// This is the write callback for cairo's PNG stream. closure is the std::string from EncodePng,
// and the chunks are appended in the order cairo delivers them.
cairo_status_t AppendPng(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}
}  // namespace

std::string Canvas::EncodePng() const {
    // Flushing first makes any pending drawing reach the surface memory before it is encoded.
    cairo_surface_flush(surface_);
    std::string out;
    if (cairo_surface_write_to_png_stream(surface_, AppendPng, &out) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("PNG encoding failed");
    return out;
}

void SetColor(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// The SOURCE operator replaces pixels instead of blending, so existing colour and alpha are
// overwritten with opaque black. save/restore keeps the caller's operator and source.
void FillBlack(cairo_t* cr, int w, int h) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Nine stops at t = 0, 1/8, …, 1 approximate alpha = core.a·(1−t)^falloff. With falloff 2 and
// core.a 0.6, the stop at t = 0.5 has alpha 0.15 and the stop at t = 1 is transparent. The pattern
// stays set as cr's source after return.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgba core, double falloff) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    const int steps = 8;
    for (int i = 0; i <= steps; ++i) {
        double t = double(i) / steps;
        double a = core.a * std::pow(1.0 - t, falloff);
        cairo_pattern_add_color_stop_rgba(p, t, core.r, core.g, core.b, a);
    }
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void RadialFill(cairo_t* cr, double cx, double cy, double r, Rgba inner, Rgba mid, Rgba outer, double midStop) {
    // The start circle, of radius 0, is shifted up and left by 0.25r and 0.3r, so the inner colour
    // sits as an off-centre highlight while the outer colour still reaches the disc's edge.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.25, cy - r * 0.3, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(p, midStop, mid.r, mid.g, mid.b, mid.a);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Clamping keeps opposite corners from overlapping: a 10×30 box with r = 8 is drawn with r =
    // 5.
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    // The arcs run clockwise from the top-right corner. cairo links each arc to the previous one
    // with a straight segment, and those segments form the sides.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Outer and inner vertices alternate, 2·points in all, π/points apart. The −π/2 term puts vertex 0
// straight up when rotation is 0, so five points give tips 72° apart with notches halfway between.
void Star(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        double r = (i % 2 == 0) ? rOuter : rInner;
        double a = rotation + i * M_PI / points - M_PI / 2;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// A vertical gradient runs from a top 25% toward white, through base at 45%, to a bottom 35%
// toward black. A warm rim stroke and a dark line inset 2.5 px give the bevel, and alpha scales
// every layer.
void MetalPlate(cairo_t* cr, double x, double y, double w, double h, double radius, Rgba base, double alpha) {
    cairo_save(cr);
    RoundedRect(cr, x, y, w, h, radius);
    cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x, y + h);
    Rgba hi = Mix(base, Hex(0xffffff), 0.25), lo = Mix(base, Hex(0x000000), 0.35);
    cairo_pattern_add_color_stop_rgba(p, 0, hi.r, hi.g, hi.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.45, base.r, base.g, base.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, lo.r, lo.g, lo.b, alpha);
    cairo_set_source(cr, p);
    // fill_preserve keeps the rounded outline, so the rim is stroked on the same path.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgba(cr, 0.95, 0.8, 0.5, 0.55 * alpha);
    cairo_stroke(cr);
    // The inset radius shrinks by 2 and is floored at 0, so small corner radii never go negative.
    RoundedRect(cr, x + 2.5, y + 2.5, w - 5, h - 5, std::max(0.0, radius - 2));
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45 * alpha);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// ---- Text -----------------------------------------------------------------

namespace {
// One FreeType face per face and thread: FreeType faces must not be shared
// between threads. They live until the process ends.
cairo_font_face_t* OpenFace(const char* file) {
    // A failure to initialise FreeType or to load the file throws a runtime_error. The face is
    // wrapped for cairo with no load flags.
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("FreeType init failed");
    FT_Face ft = nullptr;
    if (FT_New_Face(lib, file, 0, &ft) != 0) throw std::runtime_error(std::string("cannot open font ") + file);
    return cairo_ft_font_face_create_for_ft_face(ft, 0);
}

cairo_font_face_t* GameFontFace(Face face) {
    // thread_local statics initialise on a thread's first call, so that call opens both faces. If
    // OpenFace throws, the exception reaches that caller and a later call tries again.
    thread_local cairo_font_face_t* body = OpenFace(VELMORA_BODY_FONT_FILE);
    thread_local cairo_font_face_t* display = OpenFace(VELMORA_DISPLAY_FONT_FILE);
    return face == Face::Display ? display : body;
}

// Half the capital height of each face, in ems: text is centred on its caps.
double HalfCap(Face face) { return face == Face::Display ? 0.33 : 0.36; }
}  // namespace

// Face, size and options are set on cr's current state, so callers that must not leak the change
// wrap this in save/restore, as TextWidth and DrawText do.
void UseGameFont(cairo_t* cr, double size, Face face) {
    cairo_set_font_face(cr, GameFontFace(face));
    cairo_set_font_size(cr, size);
    // Fixed options: the output must not depend on the machine's font settings.
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
}

namespace {
// Splits UTF-8 into one string per character.
std::vector<std::string> Characters(const std::string& s) {
    // The lead byte sets the length: below 0x80 one byte, below 0xe0 two, below 0xf0 three,
    // otherwise four. "é" (0xC3 0xA9) becomes one two-byte string, and substr clamps a sequence
    // cut off at the end.
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

void TextPath(cairo_t* cr, const std::string& utf8, double x, double baseline, double spacing) {
    // With no extra spacing, the whole string is laid out by cairo in a single call.
    if (spacing == 0) {
        cairo_move_to(cr, x, baseline);
        cairo_text_path(cr, utf8.c_str());
        return;
    }
    double pen = x;
    // Each character starts at the pen, and the pen then moves by that character's advance plus
    // spacing. With spacing 2, "AB" puts B at x + advance(A) + 2.
    for (const std::string& ch : Characters(utf8)) {
        cairo_move_to(cr, pen, baseline);
        cairo_text_path(cr, ch.c_str());
        cairo_text_extents_t e;
        cairo_text_extents(cr, ch.c_str(), &e);
        pen += e.x_advance + spacing;
    }
}
}  // namespace

// Spacing is added only between characters: three characters with advance 10 and spacing 2 give
// 34, and an empty string gives 0. save/restore leaves cr's font unchanged.
double TextWidth(cairo_t* cr, const std::string& utf8, double size, double spacing, Face face) {
    cairo_save(cr);
    UseGameFont(cr, size, face);
    double w = 0;
    auto chars = Characters(utf8);
    for (const std::string& ch : chars) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, ch.c_str(), &e);
        w += e.x_advance;
    }
    if (!chars.empty()) w += spacing * double(chars.size() - 1);
    cairo_restore(cr);
    return w;
}

// The layers go, in order: an optional shadow, an outline stroked at twice outlineWidth, and a
// gradient fill drawn last so it covers the inner half of the outline stroke.
double DrawText(cairo_t* cr, const std::string& utf8, double x, double cy, const TextStyle& st, Align align) {
    double w = TextWidth(cr, utf8, st.size, st.spacing, st.face);
    // Right alignment ends the advance at x, and centre alignment puts x at w/2, so width 80
    // centred on 100 starts at 60.
    double left = align == Align::Left ? x : align == Align::Centre ? x - w / 2 : x - w;
    // Lowering the baseline by half the cap height centres capitals on cy: size 40 with the Body
    // face gives cy + 14.4.
    double baseline = cy + st.size * HalfCap(st.face);
    cairo_save(cr);
    UseGameFont(cr, st.size, st.face);
    // Round joins stop wide strokes from spiking at sharp glyph corners.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (st.shadow) {
        cairo_new_path(cr);
        TextPath(cr, utf8, left + st.size * 0.06, baseline + st.size * 0.08, st.spacing);
        // The shadow's alpha follows top.a, so fading text fades its shadow too.
        cairo_set_source_rgba(cr, 0, 0, 0, 0.45 * st.top.a);
        // The shadow is stroked one pixel wider than the outline and then filled, so it covers the
        // whole outlined shape.
        cairo_set_line_width(cr, st.outlineWidth * 2 + 1);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    TextPath(cr, utf8, left, baseline, st.spacing);
    if (st.outlineWidth > 0) {
        SetColor(cr, st.outline);
        cairo_set_line_width(cr, st.outlineWidth * 2);
        cairo_stroke_preserve(cr);
    }
    // The gradient runs from 0.75·size above the baseline down to the baseline. Pixels beyond
    // either end take the nearest stop's colour.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, baseline - st.size * 0.75, 0, baseline);
    cairo_pattern_add_color_stop_rgba(p, 0, st.top.r, st.top.g, st.top.b, st.top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, st.bottom.r, st.bottom.g, st.bottom.b, st.bottom.a);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    return w;
}

// ---- Noise ----------------------------------------------------------------

double Hash01(uint32_t a, uint32_t b, uint32_t c) {
    // The three inputs are mixed into 32 bits, and xor-shift and multiply rounds spread the bits.
    // The top 24 bits times 2^-24 give a value in [0, 1).
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return (h >> 8) * (1.0 / 16777216.0);
}

double Noise(double x, double y, uint32_t seed, int periodX, int periodY) {
    double fx = std::floor(x), fy = std::floor(y);
    // floor runs before the int conversion so negative inputs pick the correct cell: x = −0.3
    // gives ix −1 and tx 0.7.
    int ix = int(fx), iy = int(fy);
    double tx = x - fx, ty = y - fy;
    // The double modulo maps negative cells into [0, p): with p = 4, cell −1 hashes like cell 3. A
    // period of p ≤ 0 leaves coordinates unwrapped.
    auto wrap = [](int v, int p) { return p > 0 ? ((v % p) + p) % p : v; };
    auto at = [&](int cx, int cy) {
        return Hash01(uint32_t(wrap(cx, periodX)), uint32_t(wrap(cy, periodY)), seed);
    };
    // The smoothstep 3t²−2t³ gives zero slope at cell edges. At (2.5, 0) the result is the mean of
    // the corner values at x = 2 and x = 3.
    double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    double a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Each octave doubles the frequency, halves the amplitude and offsets the seed. The period doubles
// along with the coordinates, so every octave tiles over the same area. Dividing by norm keeps the
// sum in [0, 1]: three octaves weigh 0.5, 0.25 and 0.125 out of 0.875.
double Fbm(double x, double y, uint32_t seed, int octaves, int periodX, int periodY) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * Noise(x, y, seed + uint32_t(o) * 101u, periodX, periodY);
        norm += amp;
        amp *= 0.5;
        x *= 2;
        y *= 2;
        periodX *= 2;
        periodY *= 2;
    }
    return sum / norm;
}

void DrawFitted(cairo_t* cr, const std::string& utf8, double x, double y, double w, double h, TextStyle st, double fill) {
    cairo_save(cr);
    UseGameFont(cr, 100, st.face);
    cairo_text_extents_t e;
    cairo_text_extents(cr, utf8.c_str(), &e);
    cairo_restore(cr);
    // Text with no ink, such as spaces or an empty string, draws nothing, which also avoids
    // dividing by zero below.
    if (e.height <= 0 || e.width <= 0) return;
    const double margin = st.outlineWidth * 2 + 1;
    // Size is the smaller of the height fit and the width fit. Ink 70×140 at size 100 in a
    // 40-high, 60-wide box with fill 0.8 and outline 3 (margin 7) gives min(32/70, 53/140)·100 ≈
    // 37.9.
    double size = 100 * std::min(fill * h / e.height, (w - margin) / e.width);
    if (st.outlineWidth <= 0) size = 100 * std::min(fill * h / e.height, (w - 1) / e.width);
    double scale = size / 100;
    double inkX = e.x_bearing * scale, inkY = e.y_bearing * scale;
    double inkW = e.width * scale, inkH = e.height * scale;
    // Subtracting the scaled bearings turns the centred ink box into the pen origin and baseline
    // that DrawText needs.
    double left = x + (w - inkW) / 2 - inkX;
    double baseline = y + (h - inkH) / 2 - inkY;
    st.size = size;
    // DrawText centres on cap height; convert the baseline back to that centre.
    DrawText(cr, utf8, left, baseline - size * HalfCap(st.face), st, Align::Left);
}
