// Drawing state shared by image and text drawing.
#pragma once

struct SDL_Texture;

// Puts the current blend mode, opacity, brightness and filter on a texture.
// false: the renderer refuses the blend mode and the draw must be skipped.
bool PrepareTexture(SDL_Texture* texture, int trans);
void ResetDrawState();
