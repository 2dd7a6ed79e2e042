// A cairo drawing surface for one picture, plus the drawing helpers that every
// painter shares: colours, glows, text in the game's font, tileable noise.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};
// 0xRRGGBB with an alpha.
Rgba Hex(uint32_t rgb, double a = 1.0);
Rgba Mix(Rgba a, Rgba b, double t);
Rgba WithAlpha(Rgba c, double a);

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // PNG bytes of the picture (un-premultiplied RGBA, no time stamps).
    std::string EncodePng() const;

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

void SetColor(cairo_t* cr, Rgba c);
// Opaque black: pictures drawn with additive blending add nothing there.
void FillBlack(cairo_t* cr, int w, int h);
// Radial glow: `core` at the centre fading to transparent at radius r.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgba core, double falloff = 2.0);
// Radial gradient through inner -> mid -> outer (outer at radius r).
void RadialFill(cairo_t* cr, double cx, double cy, double r, Rgba inner, Rgba mid, Rgba outer, double midStop = 0.6);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Star(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points, double rotation);
// Metal plate with bevel, used by panels and the HUD.
void MetalPlate(cairo_t* cr, double x, double y, double w, double h, double radius, Rgba base, double alpha = 1.0);

enum class Align { Left, Centre, Right };

// Body: the proportional face of menus, hints and numbers; Display: the bold
// serif of headings and the wordmark.
enum class Face { Body, Display };

struct TextStyle {
    double size = 24;
    Rgba top = Hex(0xfff6dc);
    Rgba bottom = Hex(0xe8b860);
    Rgba outline = Hex(0x1a1208);
    double outlineWidth = 3;
    bool shadow = true;
    double spacing = 0;   // extra pixels between characters
    Face face = Face::Body;
};

// Text in the game's font, vertically centred on cy (cap height), anchored at
// x by `align`. Returns the advance width.
double DrawText(cairo_t* cr, const std::string& utf8, double x, double cy, const TextStyle& style,
                Align align = Align::Left);
double TextWidth(cairo_t* cr, const std::string& utf8, double size, double spacing = 0, Face face = Face::Body);
// Selects one of the game's faces at `size` on cr (for code that lays text out itself).
void UseGameFont(cairo_t* cr, double size, Face face = Face::Body);

// Smooth value noise in [0, 1], periodic with periodX / periodY lattice cells
// (0 = not periodic), so textures built from it tile.
double Noise(double x, double y, uint32_t seed, int periodX = 0, int periodY = 0);
// Fractal sum of octaves of Noise; the period doubles with each octave.
double Fbm(double x, double y, uint32_t seed, int octaves, int periodX = 0, int periodY = 0);
// Deterministic hash to [0, 1).
double Hash01(uint32_t a, uint32_t b = 0, uint32_t c = 0);

// Text scaled to fill the box (ink height = fill x h, never wider than the
// box less its margin) and centred on its ink, for glyph cells and letters.
void DrawFitted(cairo_t* cr, const std::string& utf8, double x, double y, double w, double h, TextStyle style,
                double fill = 0.8);
