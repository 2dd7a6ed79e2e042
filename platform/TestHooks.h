// Operations for tests, benchmarks and the headless runner: choosing the
// backend, injecting input, a fake clock, reading the finished picture. Game
// code never includes this header; the floor check enforces it.
#pragma once

#include <cstdint>

// ---- Backend choice (before InitPlatform) -------------------------------
enum class Backend {
    Window,        // real SDL window, audio and input
    Headless,      // no display, no audio; drawing calls are accepted and dropped
    Offscreen,     // no display, no audio; drawing rendered into a 640x480 surface
};
// Chooses the backend. Default: Window, unless the environment variable
// VELMORA_HEADLESS is set ("1"/"headless" -> Headless, "offscreen" -> Offscreen).
void SetBackend(Backend b);
Backend GetBackend();

// ---- The finished picture -------------------------------------------------
// Renders draws into the off-screen picture from now on (Offscreen/Headless only),
// or stops doing so. Lets a headless run render just the frames it screenshots.
void SetOffscreenRendering(bool on);
// Benchmarks: while on, draws and presents do nothing in any backend, the
// window's too; the game code around them (which may draw Random or create
// effects) still runs, so a replay stays in step at headless speed.
void SetDrawingSuspended(bool on);
// Reads one pixel (0xRRGGBB) of that same picture, for tests and image checks.
// 0 = ok, -1 = outside the screen or no picture.
int ReadScreenPixel(int x, int y, unsigned* rgb);
// Benchmarks: the pixels of every picture sent to the renderer so far (the
// parts a blended draw sends, turned and scaled sizes, in the pixels of the
// target they fill: a quarter inside a layer of half the resolution, plus the
// layer laid over the frame), a measure of the rasteriser's fill that a busy
// machine does not disturb.
double SentPixels();


// ---- Window -------------------------------------------------------------------
// Makes PumpMessages report a quit request, as closing the window does (lets a
// headless run exercise the quit path); false withdraws it. Cleared by
// InitPlatform/ShutdownPlatform.
void RequestQuit(bool on = true);
// Reports a focus loss as the window would (headless tests).
void SignalFocusLost();

// ---- Sound ------------------------------------------------------------------
// Headless bookkeeping: how often a handle was started.
int GetSoundPlayCount(int handle);
// With a device: the handle of the music track heard now, -1 while a track
// that was stopped or replaced fades out, 0 when none sounds.
int AudibleMusic();
// With a device: which take of an effect (1 = the file itself) its handle's
// sound started last; 0 before any, -1 for an unknown handle.
int LastTakePlayed(int handle);
// With a device: the bytes of decoded sound a handle's effect holds now (its
// takes included); 0 while it waits for its first play, -1 for an unknown
// handle.
long DecodedSoundBytes(int handle);

// ---- Input --------------------------------------------------------------
// Headless input: what GetKeyboardState/GetPadState return until changed.
void InjectKeyboardState(const unsigned char* keys);
void InjectPadState(int pad, int mask);

// ---- Time ------------------------------------------------------------------
// Replaces the clock (nullptr restores the real one). WaitMs advances a fake
// clock by the waited time instead of sleeping.
void SetFakeClock(int64_t* microsNow);
// A fake clock's sleeper wakes this many microseconds late, as on a busy
// machine (0: on time).
void SetFakeWakeLateness(int64_t micros);

// ---- Random ---------------------------------------------------------------
uint32_t RandomNext32();                     // raw generator output
// Hash of the generator's whole state, drawing nothing: two runs that agree on
// it will draw the same numbers from here on (the headless runner's hashes).
uint64_t RandomStateHash();
