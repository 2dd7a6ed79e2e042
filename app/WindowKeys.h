// Keys of the window rather than of the game, handled between frames: the
// screenshot key, the full-screen toggle and the pause on focus loss.
#pragma once

class Scene;

// Whether the window is shown full screen now (a start with --windowed or
// --fullscreen may differ from the saved choice).
extern bool ShownFullScreen;

// Once per frame after the window's messages were pumped.
void HandleWindowKeys(Scene& scene);

// F11 / Alt+Enter: what the configuration screen's screen-mode switch does,
// kept in global.sav.
void ToggleFullScreen(Scene& scene);

// Saves the last shown picture in screenshots/ beside global.sav. Returns
// the file's path, or "" when it could not be written.
const char* TakeScreenshot();
