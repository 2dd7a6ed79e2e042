// SDL scancodes to DirectInput scan codes (the numbers the key configuration
// and GetKeyboardState use). No SDL types here, so tests can check the table.
#pragma once

struct ScanCodeEntry {
    int sdlScancode;
    int dik;
};
const ScanCodeEntry* ScanCodeTable();
int ScanCodeTableSize();
// 0 when the key has no DirectInput code.
int DikFromSdlScancode(int sdlScancode);
// By SDL's key name ("Up", "Left Shift", "Keypad 0"); 0 when unknown or unmapped.
int DikFromKeyName(const char* sdlName);
// SDL's name of a scancode ("" when it has none).
const char* SdlScancodeName(int sdlScancode);
