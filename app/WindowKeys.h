// Keys of the window rather than of the game, handled between frames: the
// screenshot key, the full-screen toggle and the pause on focus loss.
#pragma once

#include <string>

#include "core/Assets.h"   // ShownFullScreen

class Scene;

// Once per frame after the window's messages were pumped.
void HandleWindowKeys(Scene& scene);

// F11 / Alt+Enter: what the configuration screen's screen-mode switch does,
// kept in global.sav.
void ToggleFullScreen(Scene& scene);

// Saves the last shown picture in screenshots/ beside global.sav. Returns
// the file's path, or "" when it could not be written.
const char* TakeScreenshot();

// Shows `text` in the window's corner for `frames` frames, over the picture
// and never in it (nor in a screenshot); a later notice replaces it.
void ShowWindowNotice(const std::string& text, int frames);
