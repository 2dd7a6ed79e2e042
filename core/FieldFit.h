// The screens drawn over a run (game over, clear, replay save) were laid out
// for the whole 640 x 480 screen, and their pictures would run over the HUD
// panels. A FieldFit draws such a layout shrunk uniformly into the field
// (screen x 20 to 440), on a plate, so that the HUD stays readable.
#pragma once

struct FieldFit {
    double scale = 1;         // 1 = the layout as it is
    double left = 0, top = 0; // where the layout's (0, 0) lands

    int X(double x) const { return static_cast<int>(left + x * scale); }
    int Y(double y) const { return static_cast<int>(top + y * scale); }
    bool Identity() const { return scale == 1 && left == 0 && top == 0; }
};

// The layout as it is, for screens that own the whole screen (the title's).
inline constexpr FieldFit kWholeScreen{};
// The end-of-run screens' layout (x 30 to 610) shrunk into the field.
extern const FieldFit kEndScreenFit;

// A picture with its top-left corner at layout point (x, y), scaled by the
// fit (filtered, so shrunk lettering keeps its strokes).
void FitImage(const FieldFit& fit, int x, int y, int img);
// A picture centred on a layout point, turned by `angle` radians.
void FitImageRotated(const FieldFit& fit, int x, int y, double angle, int img);

// An ink plate with gold hairlines above and below, at opacity k (0..1), in
// screen pixels: what the staged texts and the fitted screens sit on.
void DrawPlate(int x1, int y1, int x2, int y2, double k);
