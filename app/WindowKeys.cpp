#include "app/WindowKeys.h"

#include <string>

#include "core/Scene.h"
#include "core/Assets.h"
#include "core/Input.h"
#include "core/Save.h"
#include "core/Settings.h"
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

std::string g_notice;
int g_noticeFrames = 0;
std::string g_lastShot;

bool KeyPressed(int code) { return Input.keys[code] != 0 && Input.prevKeys[code] == 0; }

void DrawNotice() {
    if (g_noticeFrames <= 0) return;
    SetBlendMode(BlendNone, 255);
    DrawText(8, 8, g_notice.c_str(), GetColor(255, 255, 255), GetColor(0, 0, 0));
}
}  // namespace

const char* TakeScreenshot() {
    const std::string folder = UserFolder("screenshots");
    g_lastShot = folder.empty() ? "" : DatedFileName(folder, "velmora-", ".png");
    if (!g_lastShot.empty() && SaveScreenPng(g_lastShot.c_str()) != 0) g_lastShot.clear();
    g_notice = g_lastShot.empty() ? "Screenshot failed" : "Screenshot saved: " + g_lastShot;
    g_noticeFrames = kNoticeFrames;
    SetPresentOverlay(DrawNotice);
    return g_lastShot.c_str();
}

void ToggleFullScreen(Scene& scene) {
    FullScreen = ShownFullScreen ? 0 : 1;
    if (!SwitchScreenMode(FullScreen == 1)) {   // window closed while loading
        NextScene = SceneExit;
        scene.Finished = true;
    }
    WriteSave();
}

void HandleWindowKeys(Scene& scene) {
    if (g_noticeFrames > 0 && --g_noticeFrames == 0) SetPresentOverlay(nullptr);
    if (TakeFocusLost()) {
        auto* game = dynamic_cast<scGame*>(&scene);
        if (game != nullptr && game == CurrentGame) PauseOnFocusLoss(*game);
    }
    if (KeyPressed(kF12) || KeyPressed(kPrintScreen)) TakeScreenshot();
    const bool alt = Input.keys[kLeftAlt] || Input.keys[kRightAlt];
    if (KeyPressed(kF11) || (alt && (KeyPressed(kEnter) || KeyPressed(kPadEnter)))) ToggleFullScreen(scene);
}
