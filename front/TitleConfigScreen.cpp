// The configuration screen: screen mode, the pad buttons of shot, bomb and
// slow, and the two volumes.
#include <algorithm>
#include <cstdio>

#include "core/Assets.h"
#include "core/Input.h"
#include "core/Save.h"
#include "core/ScreenHelpers.h"
#include "core/Settings.h"
#include "front/scTitle.h"
#include "platform/Platform.h"

int ConfigPending[6];
int ConfigVolumesOnOpen[2];

namespace {
// The key configuration in force when the screen opened. The screen resets
// the configuration so that each pad button reads as its own number; a
// cancel puts the player's bindings back instead of leaving the defaults.
KeyConfig KeysOnOpen;

constexpr int kPadRowButton[3] = {IndexShot, IndexBomb, IndexSlow};
// Buttons that can be given to a pad row, in the order they are looked at.
constexpr int kAssignable[8] = {BtnShot, BtnBomb, BtnC, BtnA, BtnS, BtnD, BtnSlow, BtnSpace};

struct ConfigPictures {
    ImageSlot& sprite = Image("graphic\\system\\Config\\Sprite.png");
    ImageSlot& back = Image("graphic\\system\\Config\\BackSprite.png");
    ImageSlot& gear = Image("graphic\\system\\gear\\gear40.png");
};
ConfigPictures& Pics() {
    static ConfigPictures pics;
    return pics;
}

GearPair RowCentres(int row) {
    switch (row) {
        case -100: return {275, 156, 556, 156};
        case 0: return {65, 156, 275, 156};
        case 100: return {348, 243, 468, 243};
        case 200: return {348, 285, 468, 285};
        case 300: return {348, 327, 468, 327};
        case 400: return {145, 369, 279, 369};
        default: return {145, 411, 279, 411};
    }
}

int Lerp(int a, int b, double f) { return static_cast<int>(a + (b - a) * f); }

void DrawGearPair(const GearPair& g, double angle, int image) {
    DrawImageRotated(g.x1, g.y1, 1.0, angle, image, 1);
    DrawImageRotated(g.x2, g.y2, 1.0, angle, image, 1);
}
}  // namespace

bool StepConfigCursor(int& c) {
    if (CursorAtRest(c)) return false;
    const int r = (c + 1000) % 100;
    const bool eased = c < 100 || (c > 300 && c < 400);
    const int step = eased && (r < 26 || r > 74) ? 2 : 4;
    if (c % 2 == 0) {
        if (r < 96) {
            c += step;
            return false;
        }
        c = c - r + 100;
        if (c == -100) c = 100;   // down from full screen lands on row 100
    } else {
        if (r >= 5) {
            c -= step;
            return false;
        }
        c -= r;
        if (c == -200) c = -100;  // up from row 100 lands on full screen
    }
    return true;
}

int ConfigVolumeShown(int volume) { return std::min(volume, 99); }

GearPair ConfigCursorCentres(int c) {
    const CursorSpan s = CursorPosition(c);
    int from = s.lower, to = s.lower + 100;
    if (from == -200) {   // between full screen and row 100, either way
        from = -100;
        to = 100;
    }
    const GearPair a = RowCentres(from), b = RowCentres(to);
    const double f = s.fraction;
    return {Lerp(a.x1, b.x1, f), Lerp(a.y1, b.y1, f), Lerp(a.x2, b.x2, f), Lerp(a.y2, b.y2, f)};
}

void scTitle::ConfigLogic() {
    if (screenFrames == 1) {
        ConfigPending[ConfigScreenMode] = FullScreen != 0 ? 1 : 0;
        for (int i = 0; i < 3; ++i) ConfigPending[ConfigShotPad + i] = PadBitToNumber(Input.config.padBit[kPadRowButton[i]]);
        ConfigPending[ConfigBgmVolume] = BgmVolume;
        ConfigPending[ConfigSeVolume] = SeVolume;
        ConfigVolumesOnOpen[0] = BgmVolume;
        ConfigVolumesOnOpen[1] = SeVolume;
        KeysOnOpen = Input.config;
        subCursor = -100 * ConfigPending[ConfigScreenMode];
        ResetKeyConfig();
    }
    if (screenFrames == -66) PlaySe(SeReplayClose);   // after a save, as it closes

    if (screenFrames >= SubScreenInputFrame) {
        if (Pressed(BtnEsc)) SaveConfig();
        else if (Pressed(BtnPause)) CancelConfig();
        else if (CursorAtRest(subCursor)) ConfigCursorLogic();
    }

    if (StepConfigCursor(subCursor)) {
        if (subCursor == 0) ConfigPending[ConfigScreenMode] = 0;
        else if (subCursor == -100) ConfigPending[ConfigScreenMode] = 1;
    }
}

void scTitle::ConfigCursorLogic() {
    const int c = subCursor;
    if (Held(BtnDown)) {
        if (c == -100) {
            subCursor = -198;
            PlaySe(SeCursor);
        } else if (c != 500) {
            StartCursorDown(subCursor);
            PlaySe(SeCursor);
        }
    } else if (Held(BtnUp)) {
        if (c == 100) {
            subCursor = ConfigPending[ConfigScreenMode] == 1 ? -101 : 99;
            PlaySe(SeCursor);
        } else if (c > 100) {
            StartCursorUp(subCursor);
            PlaySe(SeCursor);
        }
    } else if (c == 0) {
        if (Held(BtnRight)) {
            subCursor = -1;
            PlaySe(SeCursor);
        }
    } else if (c == -100) {
        if (Held(BtnLeft)) {
            subCursor = -98;
            PlaySe(SeCursor);
        }
    } else if (c == 400 || c == 500) {
        const bool music = c == 400;
        int& v = ConfigPending[music ? ConfigBgmVolume : ConfigSeVolume];
        bool changed = false;
        if (Pressed(BtnLeft)) {
            if (v > 9) {
                v -= 10;
                changed = true;
            }
        } else if (Pressed(BtnRight) && v <= 90) {
            v += 10;
            changed = true;
        }
        if (!changed) return;
        if (music) {
            BgmVolume = v;
            ApplyBgmVolume();
        } else {
            SeVolume = v;
            ApplySeVolume();
        }
        PlaySe(SeCursor);   // after the change, so it sounds at the new volume
    } else if (c >= 100 && c <= 300) {
        const int row = c / 100;   // ConfigShotPad .. ConfigSlowPad
        for (int bit : kAssignable) {
            if (!Pressed(bit)) continue;
            const int number = PadBitToNumber(bit);
            const int former = ConfigPending[row];
            // A pad button serves one function: the row that had it takes ours.
            for (int other = ConfigShotPad; other <= ConfigSlowPad; ++other)
                if (other != row && ConfigPending[other] == number) ConfigPending[other] = former;
            ConfigPending[row] = number;
            PlaySe(SeCursor);
            break;
        }
    }
}

void scTitle::SaveConfig() {
    PlaySe(SeReplaySave);
    if (ConfigPending[ConfigScreenMode] != (FullScreen != 0 ? 1 : 0)) {
        FullScreen = ConfigPending[ConfigScreenMode];
        if (!SwitchScreenMode(FullScreen == 1)) {   // window closed while loading
            NextScene = SceneExit;
            Finished = true;
        }
    }
    for (int i = 0; i < 3; ++i) AssignPadButton(ConfigPending[ConfigShotPad + i], kPadRowButton[i]);
    WriteSave();
    screenFrames = -125;
    ApplyBgmVolume();
    ApplySeVolume();
}

void scTitle::CancelConfig() {
    BgmVolume = ConfigVolumesOnOpen[0];
    SeVolume = ConfigVolumesOnOpen[1];
    ApplyBgmVolume();
    ApplySeVolume();
    Input.config = KeysOnOpen;
    PlaySe(SeReplayClose);
    PlaySe(SeCancel);
    CloseSubScreen();
}

void scTitle::DrawConfig() {
    DrawMainMenu();
    DrawPanels();
    ConfigPictures& p = Pics();
    const int a = PanelTime();
    if (FadeIn(a, 80, 130, 1)) {
        DrawImage(0, 0, GetImage(p.sprite), 1);
        char text[16];
        for (int i = 0; i < 3; ++i) {
            std::snprintf(text, sizeof text, "%02d", ConfigPending[ConfigShotPad + i]);
            DrawGlyphText(396, 222 + 44 * i, text, 2);
        }
        for (int i = 0; i < 2; ++i) {
            std::snprintf(text, sizeof text, "%02d", ConfigVolumeShown(ConfigPending[ConfigBgmVolume + i]));
            DrawGlyphText(165, 351 + 44 * i, text, 2);
        }

        const double angle = screenFrames * 0.1;
        const int gear = GetImage(p.gear);
        // The marker of the chosen mode hides while the cursor is on that row's
        // full-screen item or moving across the row.
        if (!(subCursor == -100 || (subCursor > -100 && subCursor < 0))) {
            SetBlendMode(BlendAlpha, a < 130 ? 180 * (a - 80) / 50 : 180);
            const bool full = ConfigPending[ConfigScreenMode] == 1;
            DrawGearPair(full ? GearPair{275, 156, 556, 156} : GearPair{65, 156, 275, 156}, angle, gear);
        }
        FadeIn(a, 80, 130, 1);
        DrawGearPair(ConfigCursorCentres(subCursor), angle, gear);
    }
    DrawHint(GetImage(p.back), 130, 440);
}
