/*
 * Runs the title scene one frame at a time: both counters advance, the current screen's input
 * logic runs unless the press was spent hurrying an opening, then that screen is drawn and the
 * frame presented. screenFrames counts up from 0 while a sub-screen opens and runs. After
 * CloseSubScreen it counts up from -65 toward -1, where the scene falls back to the main menu. The
 * panel and hint helpers take their animation time from screenFrames through PanelTime.
 */
#include "front/scTitle.h"

#include <cmath>

#include "core/Assets.h"
#include "core/Input.h"
#include "core/ScreenHelpers.h"
#include "platform/Platform.h"

namespace {
ImageSlot& PanelImage(int i) {
    static ImageSlot* slots[3] = {
        &Image("graphic\\system\\Config\\ConfigBase.png"),
        &Image("graphic\\system\\Config\\ConfigBase_1.png"),
        &Image("graphic\\system\\Config\\ConfigBase_2.png"),
    };
    return *slots[i];
}
}  // namespace

scTitle::scTitle() { PlayBgm(BgmTitle); }

void scTitle::Update() {
    titleFrames += 1;
    screenFrames += 1;
    // The counters advance first, so a close from -65 reaches -1 here on the 64th frame after it.
    if (screen != TitleMain && screenFrames == -1) screen = TitleMain;

    // A hurry frame skips the screen logic but is still drawn below, so the jumped-to state shows
    // at once.
    if (!HurryOpening()) switch (screen) {
        case TitleMain: MainMenuLogic(); break;
        case TitleScores: ScoreLogic(); break;
        case TitleReplays: ReplayLogic(); break;
        case TitleConfig: ConfigLogic(); break;
        case TitleDifficulty: DifficultyLogic(); break;
        case TitlePractice: PracticeLogic(); break;
        default: break;
    }

    ClearScreen();
    switch (screen) {
        case TitleScores: DrawScores(); break;
        case TitleReplays: DrawReplays(); break;
        case TitleConfig: DrawConfig(); break;
        case TitleDifficulty: DrawDifficulty(); break;
        case TitlePractice: DrawPractice(); break;
        default: DrawMainMenu(); break;
    }
    SetBlendMode(BlendNone, 255);
    fps.Draw(616, 468);
    PresentFrame();
}

bool scTitle::HurryOpening() {
    if (!AnyPressed(kHurryButtons | BtnUp | BtnDown | BtnLeft | BtnRight)) return false;
    if (screen == TitleMain) {
        if (titleFrames > IntroFrames) return false;
        titleFrames = IntroFrames + 1;
        return true;
    }
    // The opening frame itself sets the screen up; closings play out.
    const int inputFrame = screen == TitleDifficulty ? DifficultyInputFrame : SubScreenInputFrame;
    // Frames 0 and 1 and the last frame before input are left alone; setting inputFrame - 1 lets
    // the next Update's increment land on the input frame itself.
    if (screenFrames < 2 || screenFrames >= inputFrame - 1) return false;
    screenFrames = inputFrame - 1;
    return true;
}

// Closing replays the opening backwards at double speed: -65 gives 130 and -2 gives 4.
int scTitle::PanelTime() const { return screenFrames >= 0 ? screenFrames : -2 * screenFrames; }

void scTitle::DrawPanels() {
    const int a = PanelTime();
    SetBlendMode(BlendAlpha, 150);
    if (a < 70) {
        // The two halves slide in from the sides.
        const float x = 640.0f * std::pow(static_cast<float>(a) / 70.0f, 0.3f);
        DrawImage(static_cast<int>(x - 640.0f), 0, GetImage(PanelImage(1)), 1);
        DrawImage(static_cast<int>(640.0f - x), 0, GetImage(PanelImage(2)), 1);
    } else {
        DrawImage(0, 0, GetImage(PanelImage(0)), 1);
    }
}

void scTitle::DrawHint(int image, int x, int y) {
    // k pulses between 120/255 and 220/255 as screenFrames advances.
    const double k = (std::cos(screenFrames * 0.04) * 50 + 170) / 255;
    if (FadeIn(PanelTime(), 80, 130, k)) DrawImage(x, y, image, 1);
}
