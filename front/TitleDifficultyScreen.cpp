// The difficulty screen: N, H or EX, then the run starts.
#include <algorithm>
#include <cmath>

#include "core/Angles.h"
#include "core/Assets.h"
#include "core/Input.h"
#include "core/ScreenHelpers.h"
#include "front/scTitle.h"
#include "game/scGame.h"
#include "platform/Platform.h"

namespace {
struct DifficultyPictures {
    ImageSlot& panel = Image("graphic\\system\\difficulty\\difficulty.png");
    ImageSlot& gear = Image("graphic\\system\\gear\\gear40.png");
};
DifficultyPictures& Pics() {
    static DifficultyPictures pics;
    return pics;
}
}  // namespace

void scTitle::DifficultyLogic() {
    // KeysOnOpen-style snapshots are not needed here. subCursor moves in hundreds (0, 100, 200),
    // and integer division by 100 turns it into Difficulty 0, 1 or 2.
    if (screenFrames >= DifficultyInputFrame) {
        const int press = MenuPresses(keptPresses, subCursor, BtnShot | BtnUp | BtnDown);
        if (press & BtnShot) {
            PlaySe(SeSelect);
            Difficulty = subCursor / 100;
            NextScene = SceneGameFromTitle;
            Finished = true;
        } else if ((press & BtnUp) && subCursor != 0) {
            PlaySe(SeCursor);
            StartCursorUp(subCursor);
        } else if ((press & BtnDown) && subCursor != 200) {
            PlaySe(SeCursor);
            StartCursorDown(subCursor);
        } else if (Pressed(BtnEsc) || Pressed(BtnBomb)) {
            PlaySe(SeCancel);
            // A negative count starts the screen's closing, during which the gear speed below
            // eases off.
            screenFrames = -40;
        }
    }
    StepCursor(subCursor);
}

void scTitle::DrawDifficulty() {
    const int a = PanelTime();
    const int c = subCursor;
    // The gears race 1, 4 or 9 times as fast for N, H, EX, and calm down
    // while the screen closes.
    double w;
    if (screenFrames < 0) {
        // k is 1, 4 or 9 for c 0, 100 or 200. At screenFrames -40, n = 6, so EX's factor 9 becomes
        // 9^(1/6), about 1.44. From -90 down, n is held at 1.
        const int k = (c + 100) * (c + 100) / 10000;
        const int n = std::max(1, (screenFrames + 100) / 10);
        w = std::pow(static_cast<double>(k), 1.0 / n) * kPi / 400;
    } else {
        w = ((c + 100) * (c + 100) / 10000.0) * kPi / 400;
    }
    spin += w;

    DrawBackground(titleFrames);
    SetBlendMode(BlendNone, 255);
    DrawGearsAtRest();

    // The logo and menu fade out over the first 40 panel frames. At a = 20 the alpha is 255 - 127
    // = 128.
    if (a > 0) SetBlendMode(BlendAlpha, std::max(0, 255 - a * 255 / 40));
    else SetBlendMode(BlendNone, 255);
    DrawTitleLogo();
    DrawMenuItems();

    if (FadeIn(a, 40, 80, 1)) {
        DifficultyPictures& p = Pics();
        DrawImage(0, 0, GetImage(p.panel), 1);
        // The twin gears mark the choice at y 210, 275 or 340.
        const int y = 210 + c * 65 / 100;
        const double angle = screenFrames * 0.1;
        DrawImageRotated(225, y, 1.0, angle, GetImage(p.gear), 1);
        DrawImageRotated(408, y, 1.0, angle, GetImage(p.gear), 1);
    }
}
