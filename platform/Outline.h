// The outline of a sprite's visible part. Most bullet pictures are a round
// or pointed shape in a square of transparent corners; a blended draw of
// those corners changes nothing, yet a software rasteriser blends every
// pixel it is sent. Sent as the octagon around the visible pixels, a dense
// field of bullets costs a good part less with the very same picture.
#pragma once

#include <SDL.h>

struct Outline {
    int count = 0;        // 0: no worthwhile saving, send the rectangle
    SDL_FPoint p[8];      // picture coordinates, clockwise from the top edge
    float area = 0;       // in pixels of the picture
};

// The octagon (sides along the axes and the diagonals) around every pixel of
// the picture whose alpha is not 0, grown so that smooth filtering at any
// scale or angle never reads a visible pixel from outside it, and kept
// inside the picture. Empty for a picture without alpha, or when it would
// save less than a tenth of the rectangle.
Outline VisibleOutline(SDL_Surface* picture);
