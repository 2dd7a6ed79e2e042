// The window icon: a small heroine's-eye view of the game, a navy disc with a
// pink bullet ring around a white star, drawn pixel by pixel.
#include <SDL.h>

#include <cmath>

#include "platform/Window.h"

namespace {

Uint32 Pixel(const SDL_PixelFormat* f, int r, int g, int b, int a) {
    return SDL_MapRGBA(f, Uint8(r), Uint8(g), Uint8(b), Uint8(a));
}

}  // namespace

SDL_Surface* CreateWindowIconSurface() {
    constexpr int kSize = 32;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    const float c = (kSize - 1) / 2.0f;
    for (int y = 0; y < kSize; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < kSize; ++x) {
            const float dx = float(x) - c, dy = float(y) - c;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float angle = std::atan2(dy, dx);
            Uint32 p = Pixel(s->format, 0, 0, 0, 0);
            if (d <= 15.5f) p = Pixel(s->format, 24, 28, 72, 255);                   // night sky
            if (d > 13.5f && d <= 15.5f) p = Pixel(s->format, 120, 130, 200, 255);  // rim
            // Eight pink bullets on a ring.
            for (int i = 0; i < 8; ++i) {
                const float a = float(i) * 0.785398f;
                const float bx = c + 10.0f * std::cos(a), by = c + 10.0f * std::sin(a);
                const float bd = std::hypot(float(x) - bx, float(y) - by);
                if (bd <= 1.6f) p = Pixel(s->format, 255, 140, 200, 255);
            }
            // A five-pointed star in the middle: radius swings with the angle.
            const float star = 3.0f + 3.5f * std::pow(std::fabs(std::cos(2.5f * angle)), 3.0f);
            if (d <= star) p = Pixel(s->format, 255, 250, 230, 255);
            row[x] = p;
        }
    }
    return s;
}
