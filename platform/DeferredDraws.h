// The platform's side of the draw layers: what Draw.cpp hands over instead of
// drawing while a layer above 0 is current.
#pragma once

#include <cstdint>

enum class DeferredKind : uint8_t { Image, Stretched, Rect, Rotated, RotatedPivot, Box, Line };

// One kept draw: the arguments of its call, in the call's order.
struct DeferredDraw {
    DeferredKind kind;
    int a[9];
    double scale, angle;
    unsigned int colour;
};

// The current layer; 0 = draw now.
extern int g_drawLayer;
// Keeps the draw with the drawing state in force now.
void DeferDraw(const DeferredDraw& draw);
// Drops every kept draw (a frame begun anew).
void DropDeferredDraws();
