// Drawing state shared by image and text drawing.
#pragma once

struct SDL_Texture;

// Puts the current blend mode, opacity, brightness and filter on a texture.
// false: the draw must be skipped (the renderer refuses the blend mode, or
// the draw would change nothing).
bool PrepareTexture(SDL_Texture* texture, int trans);
void ResetDrawState();

// The whole drawing state, to be put back later (draw layers).
struct DrawState {
    int blendMode, blendParam;
    int red, green, blue;
    int filter;
};
DrawState CurrentDrawState();
// Adds a draw made outside the image calls (a layer laid over the frame) to
// SentPixels, in the pixels of the current target at its scale.
void CountSentPixels(double pixels);
void RestoreDrawState(const DrawState& state);
