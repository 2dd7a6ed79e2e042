/*
 * Checks the keyboard and pad layer. SDL key names and scancodes must map to the DirectInput codes
 * that the key configuration uses. The scancode table must give each key one code, except for one
 * alias. Keyboard and pad state injected in the headless build must read back unchanged. A
 * controller snapshot must turn into the kit's button mask. The tests use no fixture, so any state
 * they inject is cleared again before they finish.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/Pads.h"
#include "platform/Platform.h"
#include "platform/ScanCodes.h"
#include "platform/TestHooks.h"

namespace {

// Pairs an SDL key name with the DirectInput code it must give.
struct KeyCase {
    const char* sdlName;
    int dik;
};

// DirectInput codes the key configuration and the menus rely on.
const KeyCase kNamedKeys[] = {
    {"Up", 200},          {"Left", 203},        {"Right", 205},       {"Down", 208},
    {"Left Shift", 42},   {"Right Shift", 54},  {"Left Ctrl", 29},    {"Right Ctrl", 157},
    {"Left Alt", 56},     {"Right Alt", 184},   {"Escape", 1},        {"Space", 57},
    {"Return", 28},       {"Backspace", 14},    {"Tab", 15},          {"Keypad Enter", 156},
    {"Home", 199},        {"End", 207},         {"PageUp", 201},      {"PageDown", 209},
    {"Insert", 210},      {"Delete", 211},      {"F1", 59},           {"F10", 68},
    {"F11", 87},          {"F12", 88},          {"Keypad 0", 82},     {"Keypad 7", 71},
    {"Keypad 5", 76},     {"Keypad .", 83},     {"Keypad /", 181},    {"Keypad *", 55},
    {"Keypad -", 74},     {"Keypad +", 78},     {"1", 2},             {"9", 10},
    {"0", 11},            {"CapsLock", 58},     {"Left GUI", 219},    {"Right GUI", 220},
};

}  // namespace

TEST(PlatformScanCodes, NamedKeysGiveTheirDirectInputCodes) {
    // The key name is printed with any failure, so a wrong code points to its key.
    for (const KeyCase& k : kNamedKeys) EXPECT_EQ(k.dik, DikFromKeyName(k.sdlName)) << k.sdlName;
}

// Letters follow the rows of the keyboard: Q.. from 0x10, A.. from 0x1E, Z.. from 0x2C.
TEST(PlatformScanCodes, LettersFollowTheKeyboardRows) {
    // The letter at index i of a row gives the row's first code plus i. For example, W gives 0x11
    // and M, at index 6 of the third row, gives 0x2C + 6 = 0x32.
    const std::pair<const char*, int> rows[] = {{"QWERTYUIOP", 0x10}, {"ASDFGHJKL", 0x1E}, {"ZXCVBNM", 0x2C}};
    int letters = 0;
    for (const auto& [row, first] : rows) {
        for (int i = 0; row[i]; ++i, ++letters) {
            // DikFromKeyName takes a C string, so each letter is passed as a one-character name.
            const char name[2] = {row[i], 0};
            EXPECT_EQ(first + i, DikFromKeyName(name)) << name;
        }
    }
    // 10 + 9 + 7 letters make 26, so every letter of the alphabet is checked once.
    EXPECT_EQ(26, letters);
}

// One DirectInput code per physical key: only the ISO key beside Return, which
// SDL may report under either of two codes, shares its code.
TEST(PlatformScanCodes, NoTwoKeysShareACodeExceptTheKnownAlias) {
    // Groups the SDL names by the code they give, so a code given by more than one key shows as a
    // list longer than one.
    std::map<int, std::vector<std::string>> byDik;
    for (int i = 0; i < ScanCodeTableSize(); ++i) {
        const ScanCodeEntry& e = ScanCodeTable()[i];
        // Every code must lie in 1..255, an index into the 256-byte keyboard state.
        ASSERT_GT(e.dik, 0);
        ASSERT_LT(e.dik, 256);
        const std::string name = SdlScancodeName(e.sdlScancode);   // SDL leaves some keys unnamed
        byDik[e.dik].push_back(name.empty() ? "scancode " + std::to_string(e.sdlScancode) : name);
    }
    for (const auto& [dik, names] : byDik) {
        // Code 0x2B, the ISO key beside Return, is the one code allowed exactly two entries.
        if (dik == 0x2B) {
            EXPECT_EQ(2u, names.size());
            continue;
        }
        // On failure this names the first and last of the keys that share the code.
        EXPECT_EQ(1u, names.size()) << "code " << dik << " shared by " << names.front() << " and " << names.back();
    }
    // Each SDL scancode appears once.
    std::map<int, int> seen;
    // The post-increment gives the count before this entry, so the first appearance reads 0 and
    // any repeat reads at least 1.
    for (int i = 0; i < ScanCodeTableSize(); ++i) EXPECT_EQ(0, seen[ScanCodeTable()[i].sdlScancode]++);
}

TEST(PlatformScanCodes, KeysWithoutACodeGiveZero) {
    // F24 has an SDL name but no code. An unknown name, a null name and scancodes outside the
    // table all give 0 as well.
    EXPECT_EQ(0, DikFromKeyName("F24"));
    EXPECT_EQ(0, DikFromKeyName("no such key"));
    EXPECT_EQ(0, DikFromKeyName(nullptr));
    EXPECT_EQ(0, DikFromSdlScancode(-5));
    EXPECT_EQ(0, DikFromSdlScancode(100000));
}

TEST(PlatformInput, HeadlessReadsWhatWasInjected) {
    unsigned char keys[256] = {};
    keys[200] = 1;
    keys[44] = 1;
    InjectKeyboardState(keys);
    unsigned char read[256];
    ASSERT_EQ(0, GetKeyboardState(read));
    for (int i = 0; i < 256; ++i) EXPECT_EQ(keys[i], read[i]) << i;
    // Passing null clears the injected keys, so key 200 reads 0 afterwards and later tests see no
    // key held.
    InjectKeyboardState(nullptr);
    GetKeyboardState(read);
    EXPECT_EQ(0, read[200]);

    // Only pad 2 is set, so pads 0 and 5 read 0. Setting pad 2 back to 0 clears it.
    InjectPadState(2, PadButton1 | PadUp);
    EXPECT_EQ(PadButton1 | PadUp, GetPadState(2));
    EXPECT_EQ(0, GetPadState(0));
    EXPECT_EQ(0, GetPadState(5));
    InjectPadState(2, 0);
    EXPECT_EQ(0, GetPadState(2));
}

namespace {

struct PadCase {
    const char* what;
    PadSnapshot snapshot;
    int mask;
};

// A zeroed snapshot: no button is pressed and both sticks are centred.
PadSnapshot Pad() { return PadSnapshot{}; }
// Applies a lambda to a zeroed snapshot, so each case sets only the fields it names.
template <class F>
PadSnapshot Pad(F set) {
    PadSnapshot s{};
    set(s);
    return s;
}

}  // namespace

// A stick reading of exactly kStickDeadZone still gives 0, and one step beyond it gives a
// direction. Negative Y means up. Pointing the d-pad and the stick the same way sets the bit once.
// The last case combines 0x10, 0x20 and 0x400 into 0x0430.
TEST(PlatformPads, ControllerLayoutMapsToTheKitMask) {
    const PadCase cases[] = {
        {"nothing", Pad(), 0},
        {"d-pad down", Pad([](PadSnapshot& s) { s.dpadDown = true; }), PadDown},
        {"d-pad left", Pad([](PadSnapshot& s) { s.dpadLeft = true; }), PadLeft},
        {"d-pad right", Pad([](PadSnapshot& s) { s.dpadRight = true; }), PadRight},
        {"d-pad up", Pad([](PadSnapshot& s) { s.dpadUp = true; }), PadUp},
        {"A", Pad([](PadSnapshot& s) { s.a = true; }), 0x0010},
        {"B", Pad([](PadSnapshot& s) { s.b = true; }), 0x0020},
        {"X", Pad([](PadSnapshot& s) { s.x = true; }), 0x0040},
        {"Y", Pad([](PadSnapshot& s) { s.y = true; }), 0x0080},
        {"left shoulder", Pad([](PadSnapshot& s) { s.leftShoulder = true; }), 0x0100},
        {"right shoulder", Pad([](PadSnapshot& s) { s.rightShoulder = true; }), 0x0200},
        {"back", Pad([](PadSnapshot& s) { s.back = true; }), 0x0400},
        {"start", Pad([](PadSnapshot& s) { s.start = true; }), 0x0800},
        {"left stick press", Pad([](PadSnapshot& s) { s.leftStick = true; }), 0x1000},
        {"right stick press", Pad([](PadSnapshot& s) { s.rightStick = true; }), 0x2000},
        {"stick inside dead zone", Pad([](PadSnapshot& s) { s.leftX = kStickDeadZone; s.leftY = -kStickDeadZone; }), 0},
        {"stick right", Pad([](PadSnapshot& s) { s.leftX = kStickDeadZone + 1; }), PadRight},
        {"stick left", Pad([](PadSnapshot& s) { s.leftX = -kStickDeadZone - 1; }), PadLeft},
        {"stick down", Pad([](PadSnapshot& s) { s.leftY = 32767; }), PadDown},
        {"stick up-left", Pad([](PadSnapshot& s) { s.leftX = -32768; s.leftY = -32768; }), PadUp | PadLeft},
        {"d-pad and stick agree", Pad([](PadSnapshot& s) { s.dpadUp = true; s.leftY = -20000; }), PadUp},
        {"shot, bomb and slow", Pad([](PadSnapshot& s) { s.a = s.b = s.back = true; }), 0x0430},
    };
    for (const PadCase& c : cases) EXPECT_EQ(c.mask, PadMaskFromSnapshot(c.snapshot)) << c.what;
}
