// Gears: real toothed wheels with spokes, rims and metallic shading, for the
// title, the HUD, the menu cursors and the bomb's fire gears.
#pragma once

#include <cairo.h>

#include "Canvas.h"

enum class GearKind { Base, G300, G250, G220, G200, G180, PowerGauge, G150, G120, Cursor };

struct GearLook {
    double radius = 50;      // tip radius
    int teeth = 12;
    double toothDepth = 8;
    int spokes = 5;          // 0 = solid disc with round holes
    double rimWidth = 10;
    double hubRadius = 12;
    Rgba metal;              // base colour
};

// Draws a gear centred at (cx, cy) with the given look.
void DrawGear(cairo_t* cr, double cx, double cy, const GearLook& look);
// The gear outline alone (teeth), as a path.
void GearOutline(cairo_t* cr, double cx, double cy, double radius, int teeth, double depth);

void PaintGear(Canvas& c, GearKind kind);
void PaintFireGear(Canvas& c, int variant);
