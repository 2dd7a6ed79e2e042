// The retry menu (mode 7 from the game-over menu, 8 after a lost run's replay
// was saved): retry the stage the run ended in, or go to the title. Only the
// menu reached from the game over can go back to it with Esc.
#include <algorithm>

#include "core/Scene.h"
#include "core/Assets.h"
#include "core/Input.h"
#include "core/ScreenHelpers.h"
#include "game/EndScreens.h"
#include "game/scGame.h"
#include "platform/Platform.h"

namespace {
const CursorPoints kRetryCursor[2] = {{222, 240, 398, 240}, {200, 305, 420, 305}};

constexpr int32_t kInputFrom = 51;
}  // namespace

void scGame::RetryMenuFrame() {
    static ImageSlot& menu = Image("graphic\\system\\GameEnd\\ReplaySprite5.png");
    const double e = ChoiceFade(stageFrame);
    ClearScreen();
    DrawField();
    DrawDim(100);
    if (FadeIn(stageFrame, 0, 50, e)) {
        // On a plate inside the field, as the other end screens.
        const FieldFit& fit = kEndScreenFit;
        DrawPlate(kPlateLeft, fit.Y(90), kPlateRight, fit.Y(470), std::min(1.0, stageFrame / 50.0) * e);
        FadeIn(stageFrame, 0, 50, e);
        FitImage(fit, 80, 120, GetImage(menu));
        DrawMenuCursor(menuCursor, kRetryCursor, 2, drawCount, fit);
        if (mode == ModeRetryMenu) DrawEscHint(drawCount, e, fit);
    }
    SetBlendMode(BlendNone, 255);
    fps.Draw(616, 468);
    PresentFrame();

    if (stageFrame >= kInputFrom && stageFrame < kPathA) {
        const int press = MenuPresses(menuKept, menuCursor, BtnShot | BtnUp | BtnDown);
        if (press & BtnShot) {
            PlaySe(SeSelect);
            // The title needs no fade: the scene ends with this frame.
            if (menuCursor == 100) {
                Finished = true;
                NextScene = SceneTitle;
            }
            stageFrame = kPathB;
        } else if ((press & BtnUp) && menuCursor != 0) {
            PlaySe(SeCursor);
            StartCursorUp(menuCursor);
        } else if ((press & BtnDown) && menuCursor != 100) {
            PlaySe(SeCursor);
            StartCursorDown(menuCursor);
        } else if (mode == ModeRetryMenu && (Pressed(BtnEsc) || Pressed(BtnBomb))) {
            PlaySe(SeCancel);
            stageFrame = kPathA;
        }
        StepCursor(menuCursor);
    }

    if (stageFrame == kPathAEnd) {
        mode = ModeGameOverAgain;
        stageFrame = 0;
        menuCursor = 0;
    } else if (stageFrame == kPathBEnd) {
        Finished = true;
        NextScene = stage == 1 ? SceneGame : SceneGameStage2;
    }
}
