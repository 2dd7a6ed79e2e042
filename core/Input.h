// The logical button word: keyboard and pads folded into 14 bits once a frame.
// The word is also what replays store, so its bit layout is a file format.
#pragma once

#include <cstdint>

enum LogicalButton : int {
    BtnDown = 0x0001,
    BtnLeft = 0x0002,
    BtnRight = 0x0004,
    BtnUp = 0x0008,
    BtnShot = 0x0010,
    BtnBomb = 0x0020,
    BtnC = 0x0040,
    BtnA = 0x0080,
    BtnS = 0x0100,
    BtnD = 0x0200,
    BtnSlow = 0x0400,
    BtnSpace = 0x0800,
    BtnEsc = 0x1000,
    BtnPause = 0x2000,
};

// The buttons a replay records: only movement, shot, bomb and slow reach the
// game logic through one (slots, files and the state hash all use this).
inline constexpr int kRecordedButtons = BtnDown | BtnLeft | BtnRight | BtnUp | BtnShot | BtnBomb | BtnSlow;

// Button indices of the key configuration (its order differs from the bits).
enum ButtonIndex : int {
    IndexUp = 0, IndexDown = 1, IndexLeft = 2, IndexRight = 3,
    IndexShot = 4, IndexBomb = 5, IndexC = 6, IndexA = 7, IndexS = 8, IndexD = 9,
    IndexEsc = 10, IndexSlow = 11, IndexSpace = 12, IndexPause = 13,
    ButtonCount = 14,
};

// Logical bit of each button index.
extern const int ButtonBitOfIndex[ButtonCount];

struct KeyConfig {
    int padBit[ButtonCount];
    int padNumber[ButtonCount];   // 0..3 = pad 1..4
    int keyCode[ButtonCount];     // DirectInput scan codes
};

struct InputState {
    uint8_t prevKeys[256];
    uint8_t keys[256];
    int pads[4];
    int prevPads[4];   // the pads' masks a frame earlier, for their edges
    int prevWord;
    int word;
    KeyConfig config;
};

extern InputState Input;

void ResetKeyConfig();
void UpdateInput();
bool Pressed(int mask);
bool Held(int mask);
// A button of a pad's own mask (PadBits) pressed this frame; pad 0..3.
bool PadPressed(int pad, int bits);
int PadBitToNumber(int bit);
void AssignPadButton(int number, int button);
void InjectRecordedWord(int word);
