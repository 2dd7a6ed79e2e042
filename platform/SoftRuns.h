// Soft runs: consecutive kept draws of large magnified pictures, added or
// mixed in with smooth filtering, such as the flashes of many grenades at
// once. A picture magnified three times or more has no detail finer than
// three pixels, so such a run looks the same mixed at half the resolution and laid
// over the frame in one blend (platform/ReducedLayer.h); where its draws
// overlap, a software rasteriser then fills a fraction of the pixels.
#pragma once

#include <cstddef>

// A rectangle of the screen; x1 and y1 lie just outside it.
struct ScreenBox {
    float x0, y0, x1, y1;
};

// The box around a picture of w x h screen pixels whose point (px, py) is
// put at (x, y) and that is turned about that point by angle radians, the
// way the renderer turns it.
ScreenBox TurnedBox(float x, float y, float px, float py, float w, float h, double angle);

// The least magnification of a soft draw.
constexpr double kSoftScale = 3.0;

struct SoftDraw {
    bool soft;       // magnified, smooth, added or mixed in
    ScreenBox box;   // meaningful when soft
};

struct SoftRun {
    size_t end;       // one past the run's last draw
    bool gather;      // worth mixing at half the resolution
    int x, y, w, h;   // the rectangle to mix: even, inside the screen
};

// The run of soft draws from draws[begin] on, which must be soft. It is
// worth gathering when its draws fill at least twice its rectangle: a
// gathered run costs a quarter of its draws, the rectangle laid over the
// frame once and the clearing of the small layer.
SoftRun FindSoftRun(const SoftDraw* draws, size_t count, size_t begin, int screenW, int screenH);
