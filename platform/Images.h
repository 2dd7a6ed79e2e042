// Image handles: a path plus a cell rectangle; cells share their sheet's texture,
// small sheets share pages.
#pragma once

struct SDL_Texture;
struct SDL_Rect;
struct Outline;

struct ImageCell {
    SDL_Texture* texture = nullptr;   // null: unknown handle or unusable file
    int x = 0, y = 0, w = 0, h = 0;   // the cell inside the texture
    // A large picture with transparent parts: the rectangles (relative to the
    // cell) that a blended draw needs to send; null: draw it whole.
    const SDL_Rect* spans = nullptr;
    int spanCount = 0;
    // A sprite on a page: the part a blended draw needs to send; null: all.
    const Outline* outline = nullptr;
};
// The texture of a handle for a draw with the filter (0 nearest, 1 linear),
// loaded on its first draw.
ImageCell ImageForDrawing(int img, int filter);
// Frees every texture (renderer going away); handles stay valid and reload.
void ImagesReleaseTextures();
// Frees the textures of the large pictures (those not on a page); a later
// draw decodes the picture again.
void ImagesReleaseOwnTextures();
