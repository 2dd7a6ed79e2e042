// Shared pages for the small pictures. Sprites drawn one after another from
// different pictures (items, bullets, effects) then come from one texture,
// so the renderer sends them as one batch instead of one draw call each: a
// software rasteriser pays for every texture change. A picture drawn with
// both filters sits on a page of each, since a page's filter is the one in
// force when its batch is drawn.
#pragma once

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

struct AtlasSpot {
    SDL_Texture* texture;   // null: not placed
    int x, y;               // the picture's top-left corner on the page
};

// Whether a decoded picture goes on a page: small, 8-bit colour with or
// without alpha (an opaque one is given alpha 255, which the GL renderer
// draws as it draws a texture without alpha), no colour key. Others keep a
// texture of their own.
bool AtlasTakes(const SDL_Surface* picture);

// Copies the picture onto a page of the filter (0 nearest, 1 linear), with a
// one-pixel border repeating its edges so that filtering at its rim reads
// what a texture of its own would. Null texture when the renderer refuses or
// is the software renderer.
AtlasSpot AtlasPlace(SDL_Renderer* renderer, SDL_Surface* picture, int filter);

// Frees every page (renderer going away).
void AtlasRelease();

// Whether the renderer draws from pages, and large pictures in parts
// (platform/Spans.h): not the software renderer, which keeps its pictures
// exactly as they were.
bool AtlasUsedBy(SDL_Renderer* renderer);

// Tests: how many pictures sit on pages now.
int AtlasPlacedCount();

// Tests: pages and parts for the software renderer too, so that they can be
// checked without a display.
void AtlasWithSoftwareRenderer(bool on);
