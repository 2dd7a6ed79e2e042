// Image handles: a path plus a cell rectangle; cells share their sheet's texture.
#pragma once

struct SDL_Texture;

struct ImageCell {
    SDL_Texture* texture;   // null: unknown handle or unusable file
    int x, y, w, h;         // the cell inside the texture
};
// The texture of a handle, loaded on its first draw.
ImageCell ImageForDrawing(int img);
// Frees every texture (renderer going away); handles stay valid and reload.
void ImagesReleaseTextures();
