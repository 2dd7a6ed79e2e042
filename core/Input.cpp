/*
 * Folds the keyboard and up to four pads into one logical button word each frame and answers press
 * and hold queries from it. UpdateInput must run once per frame: it copies the current state into
 * the prev fields before reading, so Pressed and PadPressed compare against exactly one frame
 * earlier. During playback, InjectRecordedWord takes UpdateInput's place and sets the word from
 * the replay.
 */
#include "core/Input.h"

#include <cstring>
#include <utility>

#include "platform/Platform.h"

InputState Input{};

const int ButtonBitOfIndex[ButtonCount] = {
    BtnUp, BtnDown, BtnLeft, BtnRight, BtnShot, BtnBomb, BtnC,
    BtnA, BtnS, BtnD, BtnEsc, BtnSlow, BtnSpace, BtnPause,
};

namespace {
constexpr int kDefaultKeys[ButtonCount] = {200, 208, 203, 205, 44, 45, 46, 30, 31, 32, 1, 42, 57, 16};

// Pad button numbers 4..13 and the pad bit each one names.
constexpr int kPadBitOfNumber[10] = {0x0010, 0x0020, 0x0040, 0x0080, 0x0100,
                                     0x0200, 0x1000, 0x0400, 0x0800, 0x2000};
}  // namespace

void ResetKeyConfig() {
    // Each button gets its own logical bit as its pad bit, pad 1 and its default key.
    for (int b = 0; b < ButtonCount; ++b) {
        Input.config.padBit[b] = ButtonBitOfIndex[b];
        Input.config.padNumber[b] = 0;
        Input.config.keyCode[b] = kDefaultKeys[b];
    }
    // Pause sits on the pad's Start button, where players look for it (the
    // right-stick press is easily pressed by accident); Space takes the stick.
    std::swap(Input.config.padBit[IndexPause], Input.config.padBit[IndexSpace]);
}

void UpdateInput() {
    std::memcpy(Input.prevKeys, Input.keys, sizeof Input.keys);
    Input.prevWord = Input.word;
    Input.word = 0;
    std::memcpy(Input.prevPads, Input.pads, sizeof Input.pads);
    for (int i = 0; i < 4; ++i) Input.pads[i] = GetPadState(i + 1);
    GetKeyboardState(Input.keys);
    for (int b = 0; b < ButtonCount; ++b) {
        int code = Input.config.keyCode[b];
        // Codes outside 0..255 are skipped, as are pad numbers outside 0..3 below, so such a slot
        // leaves its button off. Keyboard and pad bits are ORed into the same word.
        if (code >= 0 && code < 256 && Input.keys[code]) Input.word |= ButtonBitOfIndex[b];
    }
    for (int b = 0; b < ButtonCount; ++b) {
        int pad = Input.config.padNumber[b];
        if (pad >= 0 && pad < 4 && (Input.pads[pad] & Input.config.padBit[b])) Input.word |= ButtonBitOfIndex[b];
    }
}

bool PadPressed(int pad, int bits) { return (Input.pads[pad] & bits) != 0 && (Input.prevPads[pad] & bits) == 0; }

// Needs a bit set now and clear a frame earlier, so holding a button gives true only on its first
// frame.
bool Pressed(int mask) { return (Input.word & mask) != 0 && (Input.prevWord & mask) == 0; }

bool Held(int mask) { return (Input.word & mask) != 0; }

// The table read backwards: 4..13 for a listed bit, -1 for any other.
int PadBitToNumber(int bit) {
    for (int i = 0; i < 10; ++i)
        if (kPadBitOfNumber[i] == bit) return i + 4;
    return -1;
}

void AssignPadButton(int number, int button) {
    // Numbers 5..13 take their table bit, and anything else falls back to the first entry. A
    // button that already had that bit gets this button's old bit in exchange, so the two trade
    // places.
    int fresh = (number >= 5 && number <= 13) ? kPadBitOfNumber[number - 4] : 0x0010;
    int old = Input.config.padBit[button];
    for (int b = 1; b < ButtonCount; ++b)
        if (Input.config.padBit[b] == fresh) Input.config.padBit[b] = old;
    Input.config.padBit[button] = fresh;
}

// Keys and pads are not read, so prevKeys is set from keys that stay unchanged.
void InjectRecordedWord(int word) {
    std::memcpy(Input.prevKeys, Input.keys, sizeof Input.keys);
    Input.prevWord = Input.word;
    Input.word = word;
}
