/*
 * Finds the screen boxes of turned pictures and groups consecutive soft draws into runs worth
 * mixing at half resolution. FindSoftRun clips each soft draw's box to the screen, sums their
 * areas and unites them. It then widens the union by a margin, snaps it to even pixels, and
 * gathers the run when the summed area reaches twice the rectangle.
 */
#include "platform/SoftRuns.h"

#include <algorithm>
#include <cmath>

namespace {
// Smooth filtering reaches a pixel beyond a picture's edge, and the layer is
// scaled up smoothly too: a margin keeps both inside the rectangle.
constexpr float kMargin = 2.0f;
constexpr double kWorth = 2.0;

float Area(const ScreenBox& b) { return std::max(0.0f, b.x1 - b.x0) * std::max(0.0f, b.y1 - b.y0); }

ScreenBox Clip(const ScreenBox& b, int screenW, int screenH) {
    return {std::max(b.x0, 0.0f), std::max(b.y0, 0.0f), std::min(b.x1, float(screenW)),
            std::min(b.y1, float(screenH))};
}
}  // namespace

ScreenBox TurnedBox(float x, float y, float px, float py, float w, float h, double angle) {
    const float cs = angle == 0 ? 1.0f : float(std::cos(angle)), sn = angle == 0 ? 0.0f : float(std::sin(angle));
    ScreenBox box{x, y, x, y};
    const float cornerX[4] = {0, w, w, 0}, cornerY[4] = {0, 0, h, h};
    for (int i = 0; i < 4; ++i) {
        const float dx = cornerX[i] - px, dy = cornerY[i] - py;
        const float sx = x + cs * dx - sn * dy, sy = y + sn * dx + cs * dy;
        box = {std::min(box.x0, sx), std::min(box.y0, sy), std::max(box.x1, sx), std::max(box.y1, sy)};
    }
    return box;
}

SoftRun FindSoftRun(const SoftDraw* draws, size_t count, size_t begin, int screenW, int screenH) {
    SoftRun run{begin, false, 0, 0, 0, 0};
    ScreenBox all{0, 0, 0, 0};
    double filled = 0;
    for (; run.end < count && draws[run.end].soft; ++run.end) {
        const ScreenBox b = Clip(draws[run.end].box, screenW, screenH);
        // Draws wholly off screen add no area, but they still belong to the run.
        if (Area(b) <= 0) continue;
        filled += Area(b);
        // The first box with area replaces the empty starting box, so the union is not stretched
        // to the origin.
        all = Area(all) <= 0 ? b : ScreenBox{std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::max(all.x1, b.x1),
                                             std::max(all.y1, b.y1)};
    }
    if (filled <= 0) return run;
    all = Clip({all.x0 - kMargin, all.y0 - kMargin, all.x1 + kMargin, all.y1 + kMargin}, screenW, screenH);
    // Even corners, so the layer's texels fall whole on the frame's pixels.
    const int x0 = int(std::floor(all.x0)) & ~1, y0 = int(std::floor(all.y0)) & ~1;
    // Rounds up to an even pixel, for example: ceil 100.2 is 101, 102 after the masking; ceil
    // 101.3 is 102, still 102.
    const int x1 = std::min(screenW, (int(std::ceil(all.x1)) + 1) & ~1);
    const int y1 = std::min(screenH, (int(std::ceil(all.y1)) + 1) & ~1);
    run.x = x0, run.y = y0, run.w = x1 - x0, run.h = y1 - y0;
    // For example, a 100x50 rectangle gathers with 10000 filled pixels but not with 9000.
    run.gather = run.w > 0 && run.h > 0 && filled >= kWorth * double(run.w) * double(run.h);
    return run;
}
