// Image and primitive drawing with the kit's drawing state: blend mode with its
// parameter, brightness and filter, kept until changed.
#include "platform/Draw.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Canvas.h"
#include "platform/DeferredDraws.h"
#include "platform/Images.h"
#include "platform/Outline.h"
#include "platform/Platform.h"
#include "platform/TestHooks.h"

namespace {

int g_blendMode = BlendNone;
Uint8 g_blendParam = 255;
Uint8 g_bright[3] = {255, 255, 255};
SDL_ScaleMode g_scaleMode = SDL_ScaleModeNearest;

constexpr double kPi = 3.14159265358979323846;

int Clamp255(int v) { return std::clamp(v, 0, 255); }

// dst - src * srcAlpha for the colour, the destination's alpha kept.
SDL_BlendMode SubtractiveBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_REV_SUBTRACT,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

// The SDL blend and the alpha modulation that give the kit's mode. The
// parameter becomes the source alpha: opacity for alpha blending, and the
// share of the source added or subtracted for the other two.
SDL_BlendMode CurrentBlend(int trans, Uint8* alpha) {
    switch (g_blendMode) {
    case BlendAlpha:
        *alpha = g_blendParam;
        return SDL_BLENDMODE_BLEND;
    case BlendAdd:
        *alpha = g_blendParam;
        return SDL_BLENDMODE_ADD;
    case BlendSub:
        *alpha = g_blendParam;
        return SubtractiveBlend();
    default:
        *alpha = 255;
        return trans ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    }
}

// A blended draw at parameter 0 leaves every pixel as it was (nothing added,
// subtracted or mixed in), so it is not sent at all: a software rasteriser
// would still blend every pixel of it.
bool LeavesPicture() { return g_blendMode != BlendNone && g_blendParam == 0; }

// Sets the draw colour and blend for boxes and lines; false = skip the draw.
bool PrepareColour(SDL_Renderer* r, unsigned int colour) {
    if (LeavesPicture()) return false;
    Uint8 alpha;
    const SDL_BlendMode mode = CurrentBlend(0, &alpha);
    if (SDL_SetRenderDrawBlendMode(r, mode) != 0) return false;
    const Uint8 red = Uint8(((colour >> 16) & 0xFF) * g_bright[0] / 255);
    const Uint8 green = Uint8(((colour >> 8) & 0xFF) * g_bright[1] / 255);
    const Uint8 blue = Uint8((colour & 0xFF) * g_bright[2] / 255);
    SDL_SetRenderDrawColor(r, red, green, blue, alpha);
    return true;
}

double g_sentPixels = 0;

// Counted in the pixels of the target: a draw into a layer of half the
// resolution fills a quarter of its size.
void CountSent(double pixels) {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(CanvasRenderer(), &sx, &sy);
    g_sentPixels += pixels * double(sx) * double(sy);
}

// Sends a sprite of a page as its outline (platform/Outline.h) where the
// blend leaves the rest of its rectangle unchanged. dst, angle (degrees)
// and centre (relative to dst) as SDL_RenderCopyExF takes them. False: send
// the rectangle.
bool SendOutline(const ImageCell& c, const SDL_FRect& dst, double angle, SDL_FPoint centre, bool flip) {
    if (!c.outline) return false;
    SDL_BlendMode mode;
    int texW = 0, texH = 0;
    if (SDL_GetTextureBlendMode(c.texture, &mode) != 0 || mode == SDL_BLENDMODE_NONE ||
        SDL_QueryTexture(c.texture, nullptr, nullptr, &texW, &texH) != 0)
        return false;
    SDL_Color colour;
    SDL_GetTextureColorMod(c.texture, &colour.r, &colour.g, &colour.b);
    SDL_GetTextureAlphaMod(c.texture, &colour.a);
    const double radians = angle * kPi / 180.0;
    const float cs = angle == 0 ? 1.0f : float(std::cos(radians)), sn = angle == 0 ? 0.0f : float(std::sin(radians));
    const float kx = dst.w / float(c.w), ky = dst.h / float(c.h);
    SDL_Vertex v[8];
    for (int i = 0; i < 8; ++i) {
        const OutlinePoint& o = c.outline->p[i];
        const float dx = (flip ? float(c.w) - o.x : o.x) * kx - centre.x, dy = o.y * ky - centre.y;
        v[i].position = {dst.x + centre.x + cs * dx - sn * dy, dst.y + centre.y + sn * dx + cs * dy};
        v[i].color = colour;
        v[i].tex_coord = {(float(c.x) + o.x) / float(texW), (float(c.y) + o.y) / float(texH)};
    }
    static const int kFan[18] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7};
    if (SDL_RenderGeometry(CanvasRenderer(), c.texture, v, 8, kFan, 18) != 0) return false;
    CountSent(double(c.outline->area) * kx * ky);
    return true;
}

// The rectangle of a picture, counted.
void SendRect(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double angle,
              const SDL_FPoint* centre, int flip) {
    // Unturned, it goes the way it always went: the software renderer blits
    // turned and unturned pictures differently.
    const int rc = angle == 0 && !centre && flip == 0
                       ? SDL_RenderCopyF(CanvasRenderer(), texture, &src, &dst)
                       : SDL_RenderCopyExF(CanvasRenderer(), texture, &src, &dst, angle, centre, SDL_RendererFlip(flip));
    if (rc == 0) CountSent(double(dst.w) * dst.h);
}

}  // namespace

double SentPixels() { return g_sentPixels; }

void CountSentPixels(double pixels) { CountSent(pixels); }

bool PrepareTexture(SDL_Texture* texture, int trans) {
    if (LeavesPicture()) return false;
    Uint8 alpha;
    const SDL_BlendMode mode = CurrentBlend(trans, &alpha);
    if (SDL_SetTextureBlendMode(texture, mode) != 0) return false;
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_SetTextureColorMod(texture, g_bright[0], g_bright[1], g_bright[2]);
    SDL_ScaleMode filter;
    if (SDL_GetTextureScaleMode(texture, &filter) != 0 || filter != g_scaleMode) {
        // A texture's filter is applied when its queued batch is drawn, so
        // draws queued with the other filter go out first; otherwise the last
        // filter set in a frame would hold for all of them.
        SDL_RenderFlush(CanvasRenderer());
        SDL_SetTextureScaleMode(texture, g_scaleMode);
    }
    return true;
}

DrawState CurrentDrawState() {
    return {g_blendMode, g_blendParam, g_bright[0], g_bright[1], g_bright[2], g_scaleMode == SDL_ScaleModeLinear ? 1 : 0};
}

void RestoreDrawState(const DrawState& s) {
    SetBlendMode(s.blendMode, s.blendParam);
    SetDrawBrightness(s.red, s.green, s.blue);
    SetFilterMode(s.filter);
}

void ResetDrawState() {
    g_blendMode = BlendNone;
    g_blendParam = 255;
    g_bright[0] = g_bright[1] = g_bright[2] = 255;
    g_scaleMode = SDL_ScaleModeNearest;
}

unsigned int GetColor(int r, int g, int b) {
    return (unsigned(Clamp255(r)) << 16) | (unsigned(Clamp255(g)) << 8) | unsigned(Clamp255(b));
}

void SetBlendMode(int mode, int param) {
    g_blendMode = (mode >= BlendNone && mode <= BlendSub) ? mode : BlendNone;
    g_blendParam = Uint8(Clamp255(param));
}

void SetDrawBrightness(int r, int g, int b) {
    g_bright[0] = Uint8(Clamp255(r));
    g_bright[1] = Uint8(Clamp255(g));
    g_bright[2] = Uint8(Clamp255(b));
}

void SetFilterMode(int mode) { g_scaleMode = mode ? SDL_ScaleModeLinear : SDL_ScaleModeNearest; }

void DrawImage(int x, int y, int img, int trans) {
    if (!g_drawActive) return;
    if (g_drawLayer) return DeferDraw({DeferredKind::Image, {x, y, img, trans}, 0, 0, 0});
    const ImageCell c = ImageForDrawing(img, g_scaleMode == SDL_ScaleModeLinear);
    if (!c.texture || !PrepareTexture(c.texture, trans)) return;
    SDL_BlendMode mode;
    if (c.spans && SDL_GetTextureBlendMode(c.texture, &mode) == 0 && mode != SDL_BLENDMODE_NONE) {
        // Blended, the transparent parts change nothing: send the rest, the
        // parts off the screen not at all.
        for (int i = 0; i < c.spanCount; ++i) {
            const SDL_Rect& part = c.spans[i];
            const SDL_Rect dst{x + part.x, y + part.y, part.w, part.h};
            if (dst.x >= kScreenWidth || dst.y >= kScreenHeight || dst.x + dst.w <= 0 || dst.y + dst.h <= 0) continue;
            const SDL_Rect src{c.x + part.x, c.y + part.y, part.w, part.h};
            SendRect(c.texture, src, SDL_FRect{float(dst.x), float(dst.y), float(dst.w), float(dst.h)}, 0, nullptr, 0);
        }
        return;
    }
    const SDL_Rect src{c.x, c.y, c.w, c.h};
    const SDL_FRect dst{float(x), float(y), float(c.w), float(c.h)};
    if (!SendOutline(c, dst, 0, SDL_FPoint{0, 0}, false)) SendRect(c.texture, src, dst, 0, nullptr, 0);
}

void DrawImageStretched(int x1, int y1, int x2, int y2, int img, int trans) {
    if (!g_drawActive || x1 == x2 || y1 == y2) return;
    if (g_drawLayer) return DeferDraw({DeferredKind::Stretched, {x1, y1, x2, y2, img, trans}, 0, 0, 0});
    const ImageCell c = ImageForDrawing(img, g_scaleMode == SDL_ScaleModeLinear);
    if (!c.texture || !PrepareTexture(c.texture, trans)) return;
    // Corners given in reverse order mirror the picture.
    int flip = SDL_FLIP_NONE;
    if (x2 < x1) {
        std::swap(x1, x2);
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (y2 < y1) {
        std::swap(y1, y2);
        flip |= SDL_FLIP_VERTICAL;
    }
    const SDL_Rect src{c.x, c.y, c.w, c.h};
    const SDL_Rect dst{x1, y1, x2 - x1, y2 - y1};
    SDL_RenderCopyEx(CanvasRenderer(), c.texture, &src, &dst, 0.0, nullptr, SDL_RendererFlip(flip));
}

void DrawImageRect(int x, int y, int srcX, int srcY, int w, int h, int img, int trans, int flip) {
    if (!g_drawActive || w <= 0 || h <= 0) return;
    if (g_drawLayer) return DeferDraw({DeferredKind::Rect, {x, y, srcX, srcY, w, h, img, trans, flip}, 0, 0, 0});
    const ImageCell c = ImageForDrawing(img, g_scaleMode == SDL_ScaleModeLinear);
    if (!c.texture) return;
    // Only the part of the rectangle that lies inside the picture is drawn,
    // where it would have been drawn unclipped.
    const int sx0 = std::max(srcX, 0), sy0 = std::max(srcY, 0);
    const int sx1 = std::min(srcX + w, c.w), sy1 = std::min(srcY + h, c.h);
    if (sx0 >= sx1 || sy0 >= sy1 || !PrepareTexture(c.texture, trans)) return;
    const int dx = flip ? x + (srcX + w - sx1) : x + (sx0 - srcX);
    const SDL_Rect src{c.x + sx0, c.y + sy0, sx1 - sx0, sy1 - sy0};
    const SDL_Rect dst{dx, y + (sy0 - srcY), sx1 - sx0, sy1 - sy0};
    SDL_RenderCopyEx(CanvasRenderer(), c.texture, &src, &dst, 0.0, nullptr, flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void DrawImageRotated(int x, int y, double scale, double angle, int img, int trans, int flip) {
    if (!g_drawActive) return;
    if (g_drawLayer) return DeferDraw({DeferredKind::Rotated, {x, y, img, trans, flip}, scale, angle, 0});
    const ImageCell c = ImageForDrawing(img, g_scaleMode == SDL_ScaleModeLinear);
    if (!c.texture || !PrepareTexture(c.texture, trans)) return;
    if (scale < 0) {   // a negative scale is a half turn
        scale = -scale;
        angle += kPi;
    }
    const float w = float(c.w * scale), h = float(c.h * scale);
    if (w <= 0 || h <= 0) return;
    const SDL_Rect src{c.x, c.y, c.w, c.h};
    const SDL_FRect dst{float(x) - w / 2, float(y) - h / 2, w, h};
    const double degrees = angle * 180.0 / kPi;
    if (!SendOutline(c, dst, degrees, SDL_FPoint{w / 2, h / 2}, flip != 0))
        SendRect(c.texture, src, dst, degrees, nullptr, flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void DrawImageRotatedPivot(int x, int y, int pivotX, int pivotY, double scale, double angle, int img, int trans,
                           int flip) {
    if (!g_drawActive) return;
    if (g_drawLayer)
        return DeferDraw({DeferredKind::RotatedPivot, {x, y, pivotX, pivotY, img, trans, flip}, scale, angle, 0});
    const ImageCell c = ImageForDrawing(img, g_scaleMode == SDL_ScaleModeLinear);
    if (!c.texture || !PrepareTexture(c.texture, trans)) return;
    if (scale < 0) {
        scale = -scale;
        angle += kPi;
    }
    const float w = float(c.w * scale), h = float(c.h * scale);
    if (w <= 0 || h <= 0) return;
    // The pivot names a point of the picture; mirrored, that point moves.
    const float px = float((flip ? c.w - pivotX : pivotX) * scale), py = float(pivotY * scale);
    const SDL_Rect src{c.x, c.y, c.w, c.h};
    const SDL_FRect dst{float(x) - px, float(y) - py, w, h};
    const SDL_FPoint centre{px, py};
    const double degrees = angle * 180.0 / kPi;
    if (!SendOutline(c, dst, degrees, centre, flip != 0))
        SendRect(c.texture, src, dst, degrees, &centre, flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void DrawBox(int x1, int y1, int x2, int y2, unsigned int colour, int filled) {
    if (!g_drawActive) return;
    if (g_drawLayer) return DeferDraw({DeferredKind::Box, {x1, y1, x2, y2, filled}, 0, 0, colour});
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2) return;   // x2, y2 lie just outside the box
    SDL_Renderer* r = CanvasRenderer();
    if (!PrepareColour(r, colour)) return;
    const SDL_Rect rect{x1, y1, x2 - x1, y2 - y1};
    if (filled)
        SDL_RenderFillRect(r, &rect);
    else
        SDL_RenderDrawRect(r, &rect);
}

void DrawLine(int x1, int y1, int x2, int y2, unsigned int colour, int thickness) {
    if (!g_drawActive) return;
    if (g_drawLayer) return DeferDraw({DeferredKind::Line, {x1, y1, x2, y2, thickness}, 0, 0, colour});
    SDL_Renderer* r = CanvasRenderer();
    if (!PrepareColour(r, colour)) return;
    if (thickness <= 1) {
        SDL_RenderDrawLine(r, x1, y1, x2, y2);
        return;
    }
    // A thick line is a quad around the segment, in the draw colour and blend.
    const float dx = float(x2 - x1), dy = float(y2 - y1);
    const float length = std::sqrt(dx * dx + dy * dy);
    const float half = float(thickness) / 2;
    const float nx = length > 0 ? -dy / length * half : 0, ny = length > 0 ? dx / length * half : half;
    const float ex = length > 0 ? 0 : half;   // a zero-length line becomes a square
    SDL_Color col;
    SDL_GetRenderDrawColor(r, &col.r, &col.g, &col.b, &col.a);
    const SDL_FPoint none{0, 0};
    const SDL_Vertex v[4] = {
        {{float(x1) + nx - ex, float(y1) + ny}, col, none},
        {{float(x2) + nx + ex, float(y2) + ny}, col, none},
        {{float(x2) - nx + ex, float(y2) - ny}, col, none},
        {{float(x1) - nx - ex, float(y1) - ny}, col, none},
    };
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, nullptr, v, 4, indices, 6);
}
