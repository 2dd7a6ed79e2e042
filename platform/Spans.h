// The parts of a large picture that are not wholly transparent. A blended
// draw changes nothing where the picture's alpha is 0, so drawing only these
// parts gives the same frame with less to blend: the stage-2 fog layers are
// about half empty, and a software rasteriser blends every pixel it is sent.
#pragma once

#include <SDL.h>

#include <vector>

// Rectangles in the picture's own coordinates covering every pixel whose
// alpha is not 0: per band of rows, the runs of columns holding any such
// pixel. Empty for a picture without an alpha channel (draw it whole).
std::vector<SDL_Rect> VisibleSpans(SDL_Surface* picture);
