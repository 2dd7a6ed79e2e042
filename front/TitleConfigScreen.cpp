// The configuration screen: screen mode and scaling, volumes, the comfort
// options, and the key and pad button of every action. Values change at once
// (so they can be heard and seen); leaving saves them, the pause button
// cancels back to how they were when the screen opened.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/Assets.h"
#include "core/Faces.h"
#include "core/Input.h"
#include "core/Save.h"
#include "core/ScreenHelpers.h"
#include "core/Settings.h"
#include "core/SideSettings.h"
#include "front/scTitle.h"
#include "platform/Platform.h"

// Action row i (counted from ConfigRowFirstAction) edits the Input index at position i. The order
// matches the action names Up to Pause in kRowNames.
const int ConfigActionIndex[8] = {IndexUp, IndexDown, IndexLeft, IndexRight, IndexShot, IndexBomb, IndexSlow, IndexPause};
// Shared by the logic and the draw of the screen. It is reset and snapshotted on screenFrames 1.
ConfigPageState ConfigPage;

namespace {
// The key configuration in force when the screen opened, for a cancel.
KeyConfig KeysOnOpen;
// NewKeyPressed scans from code 1, so Esc wins over any other key that is new in the same frame.
constexpr int kEscCode = 1;   // Esc stops listening; it is never bound

// Indexed by row number, so the order must follow the ConfigRow numbering.
const char* const kRowNames[ConfigRowCount] = {
    "Screen", "Scaling", "Music volume", "Effect volume", "Screen shake", "Flashes", "Backdrop dimmed", "Frame rate",
    "Up", "Down", "Left", "Right", "Shot / confirm", "Bomb / back", "Focus (slow)", "Pause", "Reset keys and pad buttons",
};
// Indexed by Comfort.scaling, which ConfigValueText clamps to 0..4.
const char* const kScalingNames[5] = {"Fit the screen", "Whole-number scale", "Window x1", "Window x2", "Window x3"};

struct Layout {
    static constexpr int kLeft = 40, kRight = 600;
    static constexpr int kLabelX = 60, kValueX = 330, kKeyX = 300, kPadX = 450;
    // RowY puts the first action row 24 pixels below its plain place. DrawConfig draws the
    // Keyboard and Pad headings in that gap, at RowY(first action) - 24.
    static constexpr int kRowHeight = 21, kTextSize = 17;
    // Rows from y 62; the actions under a heading line of their own.
    static int RowY(int row) { return 62 + row * kRowHeight + (row >= ConfigRowFirstAction ? 24 : 0); }
};

// The action rows run from the first action up to, but not including, the reset row.
bool IsActionRow(int row) { return row >= ConfigRowFirstAction && row < ConfigRowDefaults; }

// Returns 1 only when the clamped value moved. With a step of 5 and a limit of 100, a value of 98
// becomes 100 and returns 1; the next step stays at 100 and returns 0.
int StepClamped(int& v, int direction, int step, int hi) {
    const int next = std::clamp(v + direction * step, 0, hi);
    const bool changed = next != v;
    v = next;
    return changed;
}

// The first key pressed this frame (raw, whatever it is bound to), or 0.
int NewKeyPressed() {
    // Code 0 is kept as "nothing pressed". When several keys are new at once, the lowest code
    // wins.
    for (int code = 1; code < 256; ++code)
        if (Input.keys[code] && !Input.prevKeys[code]) return code;
    return 0;
}

void Text(int x, int y, const std::string& text, unsigned colour) {
    // A black copy one pixel down and to the right acts as a shadow under the coloured text.
    DrawReadingText(x + 1, y + 1, text.c_str(), GetColor(0, 0, 0), Layout::kTextSize);
    DrawReadingText(x, y, text.c_str(), colour, Layout::kTextSize);
}

std::string KeyLabel(int index) {
    const char* name = KeyCodeName(Input.config.keyCode[index]);
    // An empty name shows as "(none)".
    return *name ? name : "(none)";
}

std::string PadLabel(int index) {
    const char* name = PadBitName(Input.config.padBit[index]);
    std::string label = *name ? name : "(none)";
    // Pad 0 gets no suffix. Other pads are shown counting from 1, so padNumber 1 reads "(pad 2)".
    if (Input.config.padNumber[index] != 0) label += " (pad " + std::to_string(Input.config.padNumber[index] + 1) + ")";
    return label;
}
}  // namespace

// Returns whether anything changed, so callers play the cursor sound only on a real change. The
// screen row only records the pending mode, which SaveConfig applies. Scaling and volume are
// applied at once.
bool StepConfigValue(int row, int direction) {
    switch (row) {
        case ConfigRowScreen: {
            const int next = direction > 0 ? 1 : 0;
            if (next == ConfigPage.pendingFullScreen) return false;
            ConfigPage.pendingFullScreen = next;
            return true;
        }
        case ConfigRowScaling:
            if (!StepClamped(Comfort.scaling, direction, 1, ScaleWindow3)) return false;
            SetPictureScaling(Comfort.scaling);
            return true;
        case ConfigRowMusic:
            if (!StepClamped(BgmVolume, direction, kVolumeStep, 100)) return false;
            ApplyBgmVolume();
            return true;
        case ConfigRowEffects:
            if (!StepClamped(SeVolume, direction, kVolumeStep, 100)) return false;
            ApplySeVolume();
            return true;
        case ConfigRowShake:
        case ConfigRowFlashes:
        case ConfigRowFps: {
            bool& v = row == ConfigRowShake ? Comfort.shake : row == ConfigRowFlashes ? Comfort.flashes : Comfort.showFps;
            // Left (-1) makes the option true and right makes it false.
            const bool next = direction < 0;   // on/full/shown on the left
            if (v == next) return false;
            v = next;
            return true;
        }
        // Only the stored percentage changes here; no apply call is made.
        case ConfigRowDim: return StepClamped(Comfort.dimPercent, direction, kDimStep, kMaxDimPercent);
        default: return false;
    }
}

const char* ConfigValueText(int row) {
    // The two numeric rows format into this shared static buffer, so the next such call overwrites
    // the text. DrawConfig copies it into a std::string at once.
    static char text[32];
    switch (row) {
        case ConfigRowScreen: return ConfigPage.pendingFullScreen ? "Full screen" : "Window";
        case ConfigRowScaling: return kScalingNames[std::clamp(Comfort.scaling, 0, 4)];
        case ConfigRowMusic: std::snprintf(text, sizeof text, "%d", BgmVolume); return text;
        case ConfigRowEffects: std::snprintf(text, sizeof text, "%d", SeVolume); return text;
        case ConfigRowShake: return Comfort.shake ? "On" : "Off";
        case ConfigRowFlashes: return Comfort.flashes ? "Full" : "Reduced";
        case ConfigRowDim: std::snprintf(text, sizeof text, "%d %%", Comfort.dimPercent); return text;
        case ConfigRowFps: return Comfort.showFps ? "Shown" : "Hidden";
        default: return "";
    }
}

// A key already used by another action is handed that action's place by a swap, so no two actions
// share a key. For example, with Shot on Z and Bomb on X, binding X to Shot moves Bomb to Z.
void BindActionKey(int index, int code) {
    const int former = Input.config.keyCode[index];
    for (int other : ConfigActionIndex)
        if (other != index && Input.config.keyCode[other] == code) Input.config.keyCode[other] = former;
    Input.config.keyCode[index] = code;
}

// Only a clash on pad 0 is swapped. The other action takes this action's former bit and pad
// number, and this action is then always bound on pad 0.
void BindActionPad(int index, int bit) {
    const int former = Input.config.padBit[index];
    for (int other : ConfigActionIndex)
        if (other != index && Input.config.padBit[other] == bit && Input.config.padNumber[other] == 0) {
            Input.config.padBit[other] = former;
            Input.config.padNumber[other] = Input.config.padNumber[index];
        }
    Input.config.padBit[index] = bit;
    Input.config.padNumber[index] = 0;
}

void scTitle::ConfigLogic() {
    ConfigPageState& p = ConfigPage;
    // The first frame saves every editable value, so that CancelConfig can restore it.
    if (screenFrames == 1) {
        p = ConfigPageState{};
        p.pendingFullScreen = FullScreen != 0 ? 1 : 0;
        p.bgmOnOpen = BgmVolume;
        p.seOnOpen = SeVolume;
        p.scalingOnOpen = Comfort.scaling;
        p.shakeOnOpen = Comfort.shake;
        p.flashesOnOpen = Comfort.flashes;
        p.fpsOnOpen = Comfort.showFps;
        p.dimOnOpen = Comfort.dimPercent;
        KeysOnOpen = Input.config;
    }
    if (screenFrames == -66) PlaySe(SeReplayClose);   // after a save, as it closes

    // Listening is checked first, so while a binding is awaited, Esc and Bomb bind or cancel the
    // binding rather than saving.
    if (screenFrames >= SubScreenInputFrame) {
        if (p.listening) ConfigListen();
        else if (Pressed(BtnEsc) || Pressed(BtnBomb)) SaveConfig();
        else if (Pressed(BtnPause)) CancelConfig();
        else ConfigMove();
    }
    // Recorded after ConfigListen has run, so on the next frame only buttons pressed since this
    // frame count as new.
    p.padsBefore = Input.pads[0];
}

void scTitle::ConfigListen() {
    ConfigPageState& p = ConfigPage;
    // ConfigMove turns listening on only on an action row, so row minus ConfigRowFirstAction is a
    // valid position.
    const int index = ConfigActionIndex[p.row - ConfigRowFirstAction];
    const int key = NewKeyPressed();
    // Esc is checked before the column, so it stops listening for a pad button too.
    if (key == kEscCode) {
        PlaySe(SeCancel);
        p.listening = false;
        return;
    }
    if (p.column == 0) {
        if (key == 0) return;
        BindActionKey(index, key);
    } else {
        // fresh & -fresh keeps only the lowest new bit, so one button is bound. For example,
        // 0b0110 gives 0b0010.
        const int fresh = Input.pads[0] & ~p.padsBefore;
        if (fresh == 0) return;
        BindActionPad(index, fresh & -fresh);
    }
    PlaySe(SeSelect);
    p.listening = false;
}

void scTitle::ConfigMove() {
    ConfigPageState& p = ConfigPage;
    if (Pressed(BtnUp) || Pressed(BtnDown)) {
        // Adding Count - 1 modulo Count steps up one row. From row 0 this wraps to the reset row.
        p.row = (p.row + (Pressed(BtnDown) ? 1 : ConfigRowCount - 1)) % ConfigRowCount;
        PlaySe(SeCursor);
        return;
    }
    const int direction = Pressed(BtnLeft) ? -1 : Pressed(BtnRight) ? 1 : 0;
    if (IsActionRow(p.row)) {
        // Left picks the keyboard column and right picks the pad column. Pressing toward the
        // column already chosen falls through, so Shot can then start listening.
        if (direction != 0 && p.column != (direction > 0 ? 1 : 0)) {
            p.column = direction > 0 ? 1 : 0;
            PlaySe(SeCursor);
        } else if (Pressed(BtnShot)) {
            p.listening = true;
            PlaySe(SeSelect);
        }
        return;
    }
    if (p.row == ConfigRowDefaults) {
        if (Pressed(BtnShot)) {
            ResetKeyConfig();
            PlaySe(SeSelect);
        }
        return;
    }
    // Confirm steps a two-way choice over too.
    if (direction == 0 && Pressed(BtnShot) && p.row != ConfigRowMusic && p.row != ConfigRowEffects && p.row != ConfigRowDim &&
        p.row != ConfigRowScaling) {
        // Only one of the two steps can change a two-way value, and short-circuiting applies just
        // that one, so the option flips. For example, with shake on, -1 leaves it true and +1
        // turns it off.
        if (StepConfigValue(p.row, -1) || StepConfigValue(p.row, 1)) PlaySe(SeCursor);
        return;
    }
    // After the change, so a volume step sounds at the new volume.
    if (direction != 0 && StepConfigValue(p.row, direction)) PlaySe(SeCursor);
}

void scTitle::SaveConfig() {
    PlaySe(SeReplaySave);
    // The mode is switched only when the pending choice differs from the current one.
    if (ConfigPage.pendingFullScreen != (FullScreen != 0 ? 1 : 0)) {
        FullScreen = ConfigPage.pendingFullScreen;
        // If switching fails, the title ends and moves to the exit scene.
        if (!SwitchScreenMode(FullScreen == 1)) {   // window closed while loading
            NextScene = SceneExit;
            Finished = true;
        }
    }
    WriteSave();
    WriteSideSettings();
    // A negative count starts the closing of the screen.
    screenFrames = -125;
    ApplyBgmVolume();
    ApplySeVolume();
}

void scTitle::CancelConfig() {
    const ConfigPageState& p = ConfigPage;
    // Every value snapshotted at open is restored, including the whole key configuration. The
    // screen mode needs no restore because the pending choice was never applied.
    BgmVolume = p.bgmOnOpen;
    SeVolume = p.seOnOpen;
    ApplyBgmVolume();
    ApplySeVolume();
    Comfort.scaling = p.scalingOnOpen;
    SetPictureScaling(Comfort.scaling);
    Comfort.shake = p.shakeOnOpen;
    Comfort.flashes = p.flashesOnOpen;
    Comfort.showFps = p.fpsOnOpen;
    Comfort.dimPercent = p.dimOnOpen;
    Input.config = KeysOnOpen;
    PlaySe(SeReplayClose);
    PlaySe(SeCancel);
    CloseSubScreen();
}

void scTitle::DrawConfig() {
    const int a = PanelTime();
    // Under the opaque page nothing of the title shows: it is not drawn, only
    // its gears keep turning.
    if (a >= 80) {
        TurnGears();
    } else {
        DrawMainMenu();
        DrawPanels();
    }
    // An opaque page once the panels have met: nothing of the title shows
    // through the rows.
    if (FadeIn(a, 70, 80, 1)) DrawBox(0, 0, 640, 480, GetColor(16, 20, 34), 1);
    if (!FadeIn(a, 80, 130, 1)) return;
    const ConfigPageState& p = ConfigPage;
    const unsigned white = GetColor(255, 255, 255), dim = GetColor(150, 160, 185), gold = GetColor(255, 214, 110);

    DrawReadingText(Layout::kLeft, 16, "Configuration", white, 26);
    Text(Layout::kKeyX, Layout::RowY(ConfigRowFirstAction) - 24, "Keyboard", dim);
    Text(Layout::kPadX, Layout::RowY(ConfigRowFirstAction) - 24, "Pad", dim);

    // The cursor: the row, and on an action row its keyboard or pad cell.
    SetBlendMode(BlendAlpha, 70);
    const int y = Layout::RowY(p.row);
    DrawBox(Layout::kLeft, y - 2, Layout::kRight, y + Layout::kRowHeight - 1, GetColor(120, 150, 255), 1);
    if (IsActionRow(p.row)) {
        const int x = p.column == 0 ? Layout::kKeyX : Layout::kPadX;
        SetBlendMode(BlendAlpha, 110);
        DrawBox(x - 8, y - 2, x + 142, y + Layout::kRowHeight - 1, GetColor(120, 150, 255), 1);
    }
    // Called again with its result unused, to put back the fade's blend after the cursor boxes
    // changed it.
    FadeIn(a, 80, 130, 1);

    // The state alternates every 20 frames, so a cell awaiting input blinks its prompt on and off.
    const bool blink = (screenFrames / 20) % 2 == 0;
    for (int row = 0; row < ConfigRowCount; ++row) {
        const int ry = Layout::RowY(row);
        const unsigned colour = row == p.row ? gold : white;
        Text(Layout::kLabelX, ry, kRowNames[row], colour);
        if (IsActionRow(row)) {
            const int index = ConfigActionIndex[row - ConfigRowFirstAction];
            const bool waitingKey = p.listening && row == p.row && p.column == 0;
            const bool waitingPad = p.listening && row == p.row && p.column == 1;
            if (!waitingKey || blink) Text(Layout::kKeyX, ry, waitingKey ? "press a key" : KeyLabel(index), colour);
            if (!waitingPad || blink) Text(Layout::kPadX, ry, waitingPad ? "press a button" : PadLabel(index), colour);
        } else if (row != ConfigRowDefaults) {
            // Chevrons mark the value that left and right will change, on the cursor row only.
            const std::string value = row == p.row ? std::string("< ") + ConfigValueText(row) + " >" : ConfigValueText(row);
            Text(Layout::kValueX, ry, value, colour);
        }
    }

    // The hint names the keys currently bound, so it follows any rebinding.
    const std::string hint = p.listening ? std::string("Esc: keep the old one")
                                         : KeyLabel(IndexShot) + ": set   " + KeyLabel(IndexBomb) + " / Esc: save and back   " +
                                               KeyLabel(IndexPause) + ": cancel";
    Text(Layout::kLeft, 446, hint, dim);
}
