// A large translucent layer (the fog, the title's glows) drawn at half the
// resolution and laid over the frame in one blend. A software rasteriser pays
// for every pixel it blends: six full-field fog layers cost more than a
// thousand bullets, and a soft wash loses nothing at half the resolution.
#pragma once

// Draws until EndReducedLayer go into a transparent layer of half the
// resolution over the screen rectangle (x, y, w, h); the end lays the layer,
// smoothly scaled up, over that rectangle of the frame. Mixing draws into
// the layer first and then over the frame gives the frame the same colours
// as drawing them into it one by one. Where the renderer has no custom
// blends (the software renderer), or a layer is open already, the draws go
// into the frame as before and the result is false.
bool BeginReducedLayer(int x, int y, int w, int h);
void EndReducedLayer();
// Frees the layer's texture (renderer going away or reset).
void ReducedLayerRelease();
