// Fonts and the cache of rendered strings.
#pragma once

// Frees the cached string textures (renderer going away).
void TextReleaseTextures();
// Closes every open font (platform shutting down); handles stay valid.
void TextShutdown();
