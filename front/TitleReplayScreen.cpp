// The replay screen: the five slots, and starting a playback.
#include "core/Assets.h"
#include "core/Input.h"
#include "core/Save.h"
#include "core/ScreenHelpers.h"
#include "front/scTitle.h"
#include "game/scGame.h"
#include "platform/Platform.h"

namespace {
struct ReplayPictures {
    ImageSlot& sprite = Image("graphic\\system\\Replay\\Sprite.png");
    ImageSlot& gear = Image("graphic\\system\\gear\\gear40.png");
    ImageSlot& esc = Image("graphic\\system\\config\\EscSprite.png");
};
ReplayPictures& Pics() {
    static ReplayPictures pics;
    return pics;
}
}  // namespace

void scTitle::ReplayLogic() {
    if (screenFrames >= SubScreenInputFrame) {
        const int press = MenuPresses(keptPresses, subCursor, BtnShot | BtnUp | BtnDown);
        const int slot = subCursor / 100;
        if ((press & BtnShot) && !ReplaySlots[slot].Empty()) {
            const ReplaySlot& r = ReplaySlots[slot];
            PlaySe(SeSelect);
            if (r.difficultyCode >= 1 && r.difficultyCode <= 3) Difficulty = r.difficultyCode - 1;
            NextScene = r.stage2Start == 1 ? SceneGameStage2 : SceneGameFromTitle;
            PlaybackSlot = slot + 1;
            Finished = true;
        } else if ((press & BtnUp) && subCursor != 0) {
            PlaySe(SeCursor);
            StartCursorUp(subCursor);
        } else if ((press & BtnDown) && subCursor != 400) {
            PlaySe(SeCursor);
            StartCursorDown(subCursor);
        } else if (Pressed(BtnEsc) || Pressed(BtnBomb)) {
            PlaySe(SeCancel);
            PlaySe(SeReplayClose);
            CloseSubScreen();
        }
    }
    StepCursor(subCursor);
}

void scTitle::DrawReplays() {
    DrawMainMenu();
    DrawPanels();
    ReplayPictures& p = Pics();
    if (FadeIn(PanelTime(), 80, 130, 1)) {
        DrawImage(45, 40, GetImage(p.sprite), 1);
        DrawReplaySlotList();
        const CursorSpan s = CursorPosition(subCursor);
        const double from = ReplaySlotRowY(s.lower / 100) + 20;
        const double to = ReplaySlotRowY(s.lower / 100 + 1) + 20;
        const int y = static_cast<int>(from + (to - from) * s.fraction);
        const double angle = screenFrames * 0.1;
        DrawImageRotated(50, y, 1.0, angle, GetImage(p.gear), 1);
        DrawImageRotated(555, y, 1.0, angle, GetImage(p.gear), 1);
    }
    DrawHint(GetImage(p.esc), 420, 440);
}
