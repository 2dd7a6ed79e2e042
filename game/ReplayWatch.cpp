/*
 * Reads the watching keys from the raw keyboard and pad, turns them into a playback speed and
 * draws that speed with the recorded frame number beside the marker. ChooseWatchSpeed takes what
 * ReadWatchKeys returns; DrawWatchStatus reads WatchSpeedNow and Seek.paused and draws nothing at
 * normal speed unless paused.
 */
#include "game/ReplayWatch.h"

#include <cstdio>

#include "core/Input.h"
#include "game/PlaybackSource.h"
#include "game/ReplaySeek.h"
#include "game/scGame.h"
#include "platform/Platform.h"

int WatchSpeedNow = WatchNormal;

namespace {
// DirectInput scan codes.
constexpr int kLeftCtrl = 0x1D, kRightCtrl = 0x9D, kTab = 0x0F, kLeftShift = 0x2A, kRightShift = 0x36;

bool KeyDown(int code) { return Input.keys[code] != 0; }
// True only on the frame the key goes down, so holding Tab flips the 8x toggle once, not every
// frame.
bool KeyPressed(int code) { return Input.keys[code] != 0 && Input.prevKeys[code] == 0; }
}  // namespace

WatchKeys ReadWatchKeys() {
    WatchKeys k;
    const int pad = Input.pads[0];
    k.fast = KeyDown(kLeftCtrl) || KeyDown(kRightCtrl) || (pad & PadButton6);
    k.slow = KeyDown(kLeftShift) || KeyDown(kRightShift) || (pad & PadButton5);
    k.toggle8 = KeyPressed(kTab) || PadPressed(0, PadButton4);
    return k;
}

// Shift beats the 8x toggle, which beats Ctrl: with fast8 set and Shift held the result is
// WatchHalf while fast8 stays set, so releasing Shift goes back to 8x.
int ChooseWatchSpeed(const WatchKeys& keys, bool& fast8) {
    if (keys.toggle8) fast8 = !fast8;
    if (keys.slow) return WatchHalf;
    if (fast8) return WatchFast8;
    if (keys.fast) return WatchFast4;
    return WatchNormal;
}

void DrawWatchStatus(const scGame& g) {
    if (PlaybackSlot == 0 || (WatchSpeedNow == WatchNormal && !Seek.paused)) return;
    char text[64];
    const char* speed = Seek.paused                  ? "paused"
                        : WatchSpeedNow == WatchHalf  ? "x0.5"
                        : WatchSpeedNow == WatchFast8 ? "x8"
                                                      : "x4";
    // Shows replayFrame + 1, so recorded frame 0 reads as 1.
    std::snprintf(text, sizeof text, "%s  %d/%d", speed, g.replayFrame + 1, PlaybackFrameCount());
    // Opaque whatever the marker's pulse left set.
    SetBlendMode(BlendNone, 255);
    const unsigned white = GetColor(255, 255, 255), black = GetColor(0, 0, 0);
    DrawText(470, 420, text, white, black);
    if (Seek.paused) {
        DrawText(24, 404, "P go on   . one frame   Left/Right 10 s", white, black);
        DrawText(24, 424, "PgUp/PgDn previous/next attack   Esc stop", white, black);
    }
}
