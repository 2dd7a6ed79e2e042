// The renderer and the 640x480 picture every draw goes into.
#pragma once

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// True while draws reach a renderer. Every draw function tests it first, so a
// headless run drops its thousands of draws per frame at the cost of a branch.
extern bool g_drawActive;

// Window backend: a renderer for the window (GPU driver preferred) with the
// 640x480 target the frame is drawn into.
bool CanvasCreateForWindow(SDL_Window* window, bool vsync);
// Offscreen/Headless: applies SetOffscreenRendering (or the backend's default)
// and creates the software canvas when rendering is wanted. false = failed.
bool CanvasApplyRenderingChoice();
void CanvasDestroy();
SDL_Renderer* CanvasRenderer();
// The window's frame being drawn (null for the software canvas).
SDL_Texture* CanvasFrameTexture();
void CanvasSetVSync(bool on);
// The GPU device was lost: every texture must be made again.
void CanvasRecoverFromDeviceReset();
// Whether the renderer takes the subtractive blend (software renderers don't).
bool CanvasSupportsSubtract();
