// The pause menu: resume, retry the current stage, title, quit. It draws the
// frozen field (or the frozen conversation) dimmed; its frames are neither
// recorded nor counted on the stage timeline.
#include <algorithm>

#include "core/Scene.h"
#include "core/Assets.h"
#include "core/Input.h"
#include "core/ScreenHelpers.h"
#include "game/Dialogue.h"
#include "game/EndScreens.h"
#include "game/scGame.h"
#include "platform/Platform.h"

namespace {
// Each pair hugs its item, centred on the menu's x 306, and stays inside the
// field: wider apart, the right gear of "Return to Title" covered the HUD's
// Power label.
const CursorPoints kPauseCursor[4] = {
    {236, 160, 376, 160},   // resume
    {218, 227, 395, 227},   // retry
    {190, 294, 422, 294},   // title
    {216, 361, 396, 361},   // quit
};

// The first ten frames of a pause ignore input, so the press that paused
// cannot also pick an item.
constexpr int kInputAfter = 10;
// A resume lets two more pause frames pass (-2, -1) before play goes on.
constexpr int kResume = -2;
}  // namespace

void scGame::PauseFrame() {
    static ImageSlot& menu = Image("graphic\\system\\pause\\sprite.png");
    ClearScreen();
    FieldRedrawOnly = true;
    if (mode < 0) DialogueStep(*this);
    else DrawField();
    FieldRedrawOnly = false;
    DrawDim(std::min(100, pauseCount * 10));
    SetBlendMode(BlendNone, 255);
    DrawImage(150, 38, GetImage(menu), 1);
    DrawMenuCursor(pauseCursor, kPauseCursor, 4, drawCount);
    fps.Draw(616, 468);
    PresentFrame();

    pauseCount += 1;
    if (pauseCount > kInputAfter) {
        const bool rest = CursorAtRest(pauseCursor);
        // Taps made while the cursor glides are kept for when it rests.
        const int press = MenuPresses(menuKept, pauseCursor, BtnShot | BtnUp | BtnDown);
        if (press & BtnShot) {
            PlaySe(SeSelect);
            switch (pauseCursor / 100) {
                case 0:
                    pauseCount = kResume;
                    break;
                case 1:
                    // A fresh run from the start of the stage; stage 2
                    // (and the ending) restart as a run from stage 2.
                    Finished = true;
                    NextScene = stage == 1 ? SceneGame : SceneGameStage2;
                    break;
                case 2:
                    Finished = true;
                    NextScene = SceneTitle;
                    break;
                default:
                    Finished = true;
                    NextScene = SceneExit;
                    break;
            }
        } else if (((press & BtnUp) || Held(BtnUp)) && rest && pauseCursor != 0) {
            PlaySe(SeCursor);
            StartCursorUp(pauseCursor);
        } else if (((press & BtnDown) || Held(BtnDown)) && rest && pauseCursor != 300) {
            PlaySe(SeCursor);
            StartCursorDown(pauseCursor);
        } else if (Pressed(BtnPause) || Pressed(BtnEsc) || Pressed(BtnBomb)) {
            PlaySe(SeCancel);
            pauseCount = kResume;
        }
    }
    StepCursor(pauseCursor);
    stageFrame -= 1;
}
