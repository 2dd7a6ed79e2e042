// The game window: creation, title, icon, windowed/full-screen switching.
#pragma once

struct SDL_Window;
struct SDL_Surface;

bool WindowCreate();
void WindowDestroy();
SDL_Window* WindowHandle();
bool WindowWantsVSync();

// Where the 640x480 picture goes in a window of outW x outH pixels, centred
// and keeping its shape: as large as fits (wholeOnly false), or at the largest
// whole-number scale that fits, with black bars around it. A window smaller
// than the picture gets it shrunk to fit either way.
struct LetterboxRect {
    int x, y, w, h;
};
LetterboxRect ComputeLetterbox(int outW, int outH, bool wholeOnly);
// The letterbox of the current scaling choice (SetPictureScaling).
LetterboxRect WindowLetterbox(int outW, int outH);
// The whole-number scale the picture is first enlarged by (sharp pixels)
// before a smooth step to a final size of boxW pixels across: the smallest
// that reaches it, so the smooth step only ever shrinks. 1 below 640.
int SharpPrescale(int boxW);

// The 32x32 window icon, drawn in code (caller frees the surface).
SDL_Surface* CreateWindowIconSurface();
