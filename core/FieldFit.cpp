#include "core/FieldFit.h"

#include "platform/Platform.h"

// 580 layout pixels into 408 of the field: the end screens' letters, score
// and menu, x 30 to 610 in the layout, land between x 26 and 434.
const FieldFit kEndScreenFit{0.7034, 26 - 30 * 0.7034, 72};

void FitImage(const FieldFit& fit, int x, int y, int img) {
    if (fit.Identity()) {
        DrawImage(x, y, img, 1);
        return;
    }
    int w = 0, h = 0;
    if (GetImageSize(img, &w, &h) != 0) return;
    SetFilterMode(1);
    DrawImageStretched(fit.X(x), fit.Y(y), fit.X(x + w), fit.Y(y + h), img, 1);
    SetFilterMode(0);
}

void FitImageRotated(const FieldFit& fit, int x, int y, double angle, int img) {
    if (!fit.Identity()) SetFilterMode(1);
    DrawImageRotated(fit.X(x), fit.Y(y), fit.scale, angle, img, 1);
    SetFilterMode(0);
}

void DrawPlate(int x1, int y1, int x2, int y2, double k) {
    constexpr unsigned kInk = 0x1A1030, kGold = 0xF2D27A;
    SetBlendMode(BlendAlpha, static_cast<int>(170 * k));
    DrawBox(x1, y1, x2, y2, kInk, 1);
    SetBlendMode(BlendAlpha, static_cast<int>(220 * k));
    DrawBox(x1, y1, x2, y1 + 1, kGold, 1);
    DrawBox(x1, y2 - 1, x2, y2, kGold, 1);
    SetBlendMode(BlendNone, 255);
}
