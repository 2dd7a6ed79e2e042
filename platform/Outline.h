// The outline of a sprite's visible part. Most bullet pictures are a round
// or pointed shape in a square of transparent corners; a blended draw of
// those corners changes nothing, yet a software rasteriser blends every
// pixel it is sent. Sent as the octagon around the visible pixels, a dense
// field of bullets costs a good part less with the very same picture.
#pragma once

#include <cstdint>

struct SDL_Surface;

struct OutlinePoint {
    float x, y;
};

struct Outline {
    int count = 0;        // 0: no worthwhile saving, send the rectangle
    OutlinePoint p[8];    // picture coordinates, clockwise from the top edge
    float area = 0;       // in pixels of the picture
};

// The octagon (sides along the axes and the diagonals) around every pixel
// whose alpha (w x h bytes, row by row) is not 0, grown so that smooth
// filtering at any scale or angle never reads a visible pixel from outside
// it, and kept inside the picture. Empty when it would save less than a
// tenth of the rectangle.
Outline VisibleOutline(int w, int h, const uint8_t* alpha);
// The same for a decoded picture; empty for one without an alpha channel.
Outline PictureOutline(SDL_Surface* picture);
