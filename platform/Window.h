// The game window: creation, title, icon, windowed/full-screen switching.
#pragma once

struct SDL_Window;
struct SDL_Surface;

bool WindowCreate();
void WindowDestroy();
SDL_Window* WindowHandle();
bool WindowWantsVSync();

// Where the 640x480 picture goes in a window of outW x outH pixels: the largest
// whole-number scale that fits, centred, with black bars around it; a window
// smaller than the picture gets it shrunk to fit, keeping its shape.
struct LetterboxRect {
    int x, y, w, h;
};
LetterboxRect ComputeLetterbox(int outW, int outH);

// The 32x32 window icon, drawn in code (caller frees the surface).
SDL_Surface* CreateWindowIconSurface();
