// The operations the game calls for window, drawing, text, sound, input, time
// and randomness. Only platform/*.cpp include SDL; everything else goes through
// these functions, so the headless backend runs the very same game code.
// What only tests, benchmarks and the headless runner call (backend choice,
// injected input, a fake clock, screen reads) is in platform/TestHooks.h.
#pragma once

#include <cstdint>
#include <vector>

// ---- Window ----------------------------------------------------------------
void SetWindowIcon(int resourceId);
void SetWindowTitle(const char* text);
void SetUseArchive(bool on);
void SetArchiveExtension(const char* ext);
void SetWaitVSync(bool on);
void SetWindowedMode(bool windowed);
int SetScreenMode(int w, int h, int bits, int hz);
// How the 640x480 picture fills the window or the screen, its shape always
// kept: as large as fits (any factor: whole-number enlargement with sharp
// pixels, then a smooth step to the final size), whole-number factors only
// (black bars), or a window of 1, 2 or 3 times the picture (full screen then
// fits as ScaleFit does).
enum PictureScaling { ScaleFit = 0, ScaleWhole = 1, ScaleWindow1 = 2, ScaleWindow2 = 3, ScaleWindow3 = 4 };
void SetPictureScaling(int mode);
// Root folder of the asset tree. Default: "<directory of the executable>/data";
// an installed game points it at its shared data folder.
void SetAssetRoot(const char* dir);
const char* GetAssetRoot();
// Writes the last finished picture (the one PresentFrame showed) as PNG. 0 = ok.
// A plain write for tests and benchmarks; the game and the runner write
// EncodeScreenPng's bytes through the guarded file writer.
int SaveScreenPng(const char* path);
// The same picture as PNG bytes in memory (for a writer that guards the file).
bool EncodeScreenPng(std::vector<uint8_t>& png);
int InitPlatform();          // 0 ok, -1 failure
void ShutdownPlatform();
int PumpMessages();          // non-zero = quit requested
// The quit request as the last pump left it, without pumping.
bool QuitRequested();
// True once after the window lost the keyboard focus (seen by PumpMessages).
bool TakeFocusLost();
constexpr int kBackBuffer = -2;
void SetDrawTarget(int target);
void ClearScreen();
void PresentFrame();
// While skipped, the frame's drawing operations and PresentFrame do nothing:
// the frame is not shown (fast-forward). The last shown picture stays. The
// skip is a hold of its own: the benchmarks' suspension neither ends it nor
// is ended by it.
void SetPresentSkipped(bool skipped);
// Called by every window present after the frame is copied to the window and
// before it is shown; draws there land on the window only, never in the
// picture SaveScreenPng reads (nullptr: none).
void SetPresentOverlay(void (*draw)());
// Frees the textures of the large pictures and of the texts drawn so far
// (between scenes that share few of them); a later draw makes them again.
void ReleaseScenePictures();

// ---- Images -------------------------------------------------------------
// Paths are written with '\' separators ("graphic\\chara\\hiyori_c.png").
// A failed load returns -1; drawing -1 (or 0) does nothing.
int LoadImage(const char* path);
int LoadDividedImage(const char* path, int count, int columns, int rows, int cellW, int cellH, int* handles);
int GetImageSize(int img, int* w, int* h);   // 0 ok, -1 unknown handle

// ---- Drawing (trans non-zero = honour alpha) -----------------------------
unsigned int GetColor(int r, int g, int b);
void DrawImage(int x, int y, int img, int trans);
void DrawImageStretched(int x1, int y1, int x2, int y2, int img, int trans);
void DrawImageRect(int x, int y, int srcX, int srcY, int w, int h, int img, int trans, int flip);
void DrawImageRotated(int x, int y, double scale, double angle, int img, int trans, int flip = 0);
void DrawImageRotatedPivot(int x, int y, int pivotX, int pivotY, double scale, double angle, int img, int trans, int flip = 0);
void DrawBox(int x1, int y1, int x2, int y2, unsigned int colour, int filled);
void DrawLine(int x1, int y1, int x2, int y2, unsigned int colour, int thickness = 1);

// ---- Drawing state (kept until changed) ------------------------------------
enum BlendMode { BlendNone = 0, BlendAlpha = 1, BlendAdd = 2, BlendSub = 3 };
void SetBlendMode(int mode, int param);      // param clamped to 0..255
void SetDrawBrightness(int r, int g, int b);
void SetFilterMode(int mode);                // 0 nearest, 1 bilinear

// ---- Text (UTF-8) ---------------------------------------------------------
void SetFontSize(int size);
void DrawText(int x, int y, const char* text, unsigned int colour, unsigned int edgeColour = 0);
int CreateFontHandle(const char* face, int size, int thickness);   // face nullptr = default
void DrawTextWithFont(int x, int y, const char* text, unsigned int colour, int font, unsigned int edgeColour = 0);
void DeleteFontHandle(int font);

// ---- Sound ------------------------------------------------------------------
enum PlayType { PlayOnce = 1, PlayLoop = 3 };
void SetSoundLoadMode(int mode);             // 3 = stream later loads from file
int LoadSound(const char* path, int buffers);   // -1 on failure
int DuplicateSound(int handle, int buffers);
int PlaySound(int handle, int type, int fromStart);
int IsSoundPlaying(int handle);              // > 0 playing
int StopSound(int handle);
int SetSoundVolume(int volume, int handle);  // 0..255
// An effect started from its beginning with its volume rising over `ms`, and
// one leaving over `ms` (music tracks always leave with a short fade of their
// own). Headless, the same as PlaySound and StopSound.
int FadeInSound(int handle, int type, int ms);
int FadeOutSound(int handle, int ms);

// ---- Input --------------------------------------------------------------
// 256 bytes, one per DirectInput scan code, non-zero while held.
int GetKeyboardState(unsigned char* keys);
int GetPadState(int pad);                    // pad 1..4 -> kit button mask
// Names the player reads on the configuration screen: a key by its scan
// code ("Z", "Left Shift"), a pad button by its bit in the kit's mask ("A",
// "Start", "D-pad up"); "" for none.
const char* KeyCodeName(int code);
const char* PadBitName(int bit);

// Kit pad mask bits.
enum PadBits : int {
    PadDown = 0x0001, PadLeft = 0x0002, PadRight = 0x0004, PadUp = 0x0008,
    PadButton1 = 0x0010, PadButton2 = 0x0020, PadButton3 = 0x0040, PadButton4 = 0x0080,
    PadButton5 = 0x0100, PadButton6 = 0x0200, PadButton7 = 0x0400, PadButton8 = 0x0800,
    PadButton9 = 0x1000, PadButton10 = 0x2000,
};

// ---- Time ------------------------------------------------------------------
int64_t GetTimeMicros();
int GetTimeMs();
void WaitMs(int ms);                         // sleeps while pumping window events

// ---- Random ---------------------------------------------------------------
void SeedRandom(uint32_t seed);
int Random(int n);                           // 0..n
