// The replay-save screen (mode 5 after a game over, 6 after a clear): the
// five slots with their dates; fire stores the run in the chosen slot, Esc
// goes back to the screen it came from.
#include <algorithm>

#include "core/Scene.h"
#include "core/Assets.h"
#include "core/Input.h"
#include "core/Save.h"
#include "core/ScreenHelpers.h"
#include "game/EndScreens.h"
#include "game/scGame.h"
#include "platform/Platform.h"

namespace {
struct SavePictures {
    ImageSlot& numbers = Image("graphic\\system\\Replay\\NumberSprite.png");
    ImageSlot& title = Image("graphic\\system\\GameEnd\\ReplaySprite2.png");
};
SavePictures& Pics() {
    static SavePictures pics;
    return pics;
}

constexpr int kSlots = 5;

const CursorPoints kSlotCursor[kSlots] = {
    {50, 169, 555, 169}, {50, 215, 555, 215}, {50, 261, 555, 261}, {50, 307, 555, 307}, {50, 353, 555, 353},
};

// Input is read from the screen's 51st frame until a save or Esc.
constexpr int32_t kInputFrom = 51;
constexpr int32_t kSaved = kPathA - kSavedRowFrames;

void DrawSlots(const scGame& g, double e) {
    SavePictures& p = Pics();
    const FieldFit& fit = kEndScreenFit;
    FitImage(fit, 45, 40, GetImage(p.numbers));
    FitImage(fit, 45, 40, GetImage(p.title));
    DrawReplaySlotList(fit);
    DrawMenuCursor(g.menuCursor, kSlotCursor, kSlots, g.drawCount, fit);
    DrawEscHint(g.drawCount, e, fit);
}
}  // namespace

void scGame::ReplaySaveFrame() {
    const double e = ChoiceFade(stageFrame);
    ClearScreen();
    DrawField();
    DrawDim(100);
    // The list sits on a plate inside the field, clear of the HUD.
    if (FadeIn(stageFrame, 0, 50, e)) {
        const double k = std::min(1.0, stageFrame / 50.0) * e;
        DrawPlate(kPlateLeft, kEndScreenFit.Y(30), kPlateRight, kEndScreenFit.Y(470), k);
        FadeIn(stageFrame, 0, 50, e);
        DrawSlots(*this, e);
    }
    SetBlendMode(BlendNone, 255);
    fps.Draw(616, 468);
    PresentFrame();

    if (stageFrame >= kInputFrom && stageFrame < kSaved) {
        const int press = MenuPresses(menuKept, menuCursor, BtnShot | BtnUp | BtnDown);
        if (press & BtnShot) {
            SaveReplay(menuCursor / 100);
            stageFrame = kSaved;
        } else if ((press & BtnUp) && menuCursor != 0) {
            PlaySe(SeCursor);
            StartCursorUp(menuCursor);
        } else if ((press & BtnDown) && menuCursor != 100 * (kSlots - 1)) {
            PlaySe(SeCursor);
            StartCursorDown(menuCursor);
        } else if (Pressed(BtnEsc) || Pressed(BtnBomb)) {
            PlaySe(SeCancel);
            stageFrame = kPathB;
        }
        StepCursor(menuCursor);
    }

    if (stageFrame == kPathAEnd) {
        if (mode == ModeSaveAfterClear) {
            Finished = true;
            NextScene = SceneStaffRoll;
            return;
        }
        mode = ModeRetryMenuAfterSave;
    } else if (stageFrame == kPathBEnd) {
        mode = mode == ModeSaveAfterGameOver ? ModeGameOverAgain : ModeClearAgain;
    } else {
        return;
    }
    stageFrame = 0;
    menuCursor = 0;
}
