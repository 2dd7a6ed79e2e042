/*
 * Handles the window's own keys once per frame and shows a short notice in the window's corner.
 * ShowWindowNotice wraps the text into lines, sets a frame countdown and installs DrawNotice as
 * the present overlay. HandleWindowKeys counts that down, removes the overlay when it reaches
 * zero, pauses the current run on focus loss, takes screenshots and toggles full screen.
 */
#include "app/WindowKeys.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/Scene.h"
#include "core/Assets.h"
#include "core/FileWrite.h"
#include "core/Input.h"
#include "core/Save.h"
#include "core/Settings.h"
#include "core/TextWrap.h"
#include "core/UserFiles.h"
#include "game/FocusPause.h"
#include "game/scGame.h"
#include "platform/Platform.h"


namespace {
// DirectInput scan codes.
constexpr int kF11 = 0x57, kF12 = 0x58, kPrintScreen = 0xB7, kEnter = 0x1C, kPadEnter = 0x9C, kLeftAlt = 0x38,
              kRightAlt = 0xB8;
// Frames the screenshot confirmation stays on the window.
constexpr int kNoticeFrames = 150;

// Columns of a notice line (the window's 640 pixels at 8 a column, less margins).
constexpr int kNoticeColumns = 78;

// The wrapped notice lines, and the frames it has left to show; at zero the overlay is removed.
std::vector<std::string> g_notice;
int g_noticeFrames = 0;
// Kept at file scope so the pointer TakeScreenshot returns stays valid until the next shot.
std::string g_lastShot;

// True only on the frame the key goes down, so holding it does not repeat the action.
bool KeyPressed(int code) { return Input.keys[code] != 0 && Input.prevKeys[code] == 0; }

void DrawNotice() {
    if (g_noticeFrames <= 0) return;
    SetBlendMode(BlendNone, 255);
    // The lines are drawn 18 pixels apart, starting at (8, 8).
    for (size_t i = 0; i < g_notice.size(); ++i)
        DrawText(8, 8 + 18 * static_cast<int>(i), g_notice[i].c_str(), GetColor(255, 255, 255), GetColor(0, 0, 0));
}

// The text in lines that fit the window, broken at spaces where it can be.
std::vector<std::string> NoticeLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        // n is the prefix length FitColumns allows within 78 columns.
        size_t n = FitColumns(text, kNoticeColumns);
        if (n < text.size()) {
            // Looking at n+1 characters lets a space just past the fitting part serve as the
            // break. A space at position 0 is ignored so that no line is empty.
            const size_t space = text.substr(0, n + 1).rfind(' ');
            if (space != std::string_view::npos && space > 0) n = space;
        }
        // When nothing fits, one whole UTF-8 character is taken so the loop still moves on.
        if (n == 0) n = Utf8CharLength(static_cast<unsigned char>(text[0]));
        lines.emplace_back(text.substr(0, n));
        text.remove_prefix(n);
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    }
    return lines;
}
}  // namespace

void ShowWindowNotice(const std::string& text, int frames) {
    // Replaces any notice still showing.
    g_notice = NoticeLines(text);
    g_noticeFrames = frames;
    SetPresentOverlay(DrawNotice);
}

const char* TakeScreenshot() {
    const std::string folder = UserFolder("screenshots");
    g_lastShot = folder.empty() ? "" : DatedFileName(folder, "velmora-", ".png");
    std::vector<uint8_t> png;
    // The reason for failure is first the missing folder or the picture not being made, and is
    // passed on to WriteWholeFile.
    std::string why = folder.empty() ? "no screenshots folder" : "the picture could not be made";
    // Through the guarded writer: never through a link planted at the name.
    if (g_lastShot.empty() || !EncodeScreenPng(png) || !WriteWholeFile(g_lastShot, png, why)) g_lastShot.clear();
    ShowWindowNotice(g_lastShot.empty() ? "Screenshot failed: " + why : "Screenshot saved: " + g_lastShot,
                     kNoticeFrames);
    return g_lastShot.c_str();
}

void ToggleFullScreen(Scene& scene) {
    // The toggle flips what is shown, not the saved value, so after a --windowed start it goes to
    // full screen.
    FullScreen = ShownFullScreen ? 0 : 1;
    if (!SwitchScreenMode(FullScreen == 1)) {   // window closed while loading
        NextScene = SceneExit;
        scene.Finished = true;
    }
    // The new mode is written to global.sav even when the switch failed.
    WriteSave();
}

void HandleWindowKeys(Scene& scene) {
    // The countdown runs first, so a notice given N frames is removed on the Nth call.
    if (g_noticeFrames > 0 && --g_noticeFrames == 0) SetPresentOverlay(nullptr);
    if (TakeFocusLost()) {
        auto* game = dynamic_cast<scGame*>(&scene);
        // Only the run that is current pauses.
        if (game != nullptr && game == CurrentGame) PauseOnFocusLoss(*game);
    }
    if (KeyPressed(kF12) || KeyPressed(kPrintScreen)) TakeScreenshot();
    const bool alt = Input.keys[kLeftAlt] || Input.keys[kRightAlt];
    // Alt needs only to be held; Enter or keypad Enter must be newly pressed.
    if (KeyPressed(kF11) || (alt && (KeyPressed(kEnter) || KeyPressed(kPadEnter)))) ToggleFullScreen(scene);
}
