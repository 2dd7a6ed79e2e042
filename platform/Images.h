// Image handles: a path plus a cell rectangle; cells share their sheet's texture,
// small sheets share pages.
#pragma once

struct SDL_Texture;

struct ImageCell {
    SDL_Texture* texture;   // null: unknown handle or unusable file
    int x, y, w, h;         // the cell inside the texture
};
// The texture of a handle for a draw with the filter (0 nearest, 1 linear),
// loaded on its first draw.
ImageCell ImageForDrawing(int img, int filter);
// Frees every texture (renderer going away); handles stay valid and reload.
void ImagesReleaseTextures();
