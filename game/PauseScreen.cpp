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
const CursorPoints kPauseCursor[4] = {
    {186, 160, 426, 160},   // resume
    {218, 227, 395, 227},   // retry
    {136, 294, 478, 294},   // title
    {152, 361, 460, 361},   // quit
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
        if (Pressed(BtnShot)) {
            PlaySe(SeSelect);
            // Moving between two items, fire only sounds.
            if (rest) {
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
            }
        } else if (Held(BtnUp) && rest && pauseCursor != 0) {
            PlaySe(SeCursor);
            StartCursorUp(pauseCursor);
        } else if (Held(BtnDown) && rest && pauseCursor != 300) {
            PlaySe(SeCursor);
            StartCursorDown(pauseCursor);
        } else if (Pressed(BtnPause) || Pressed(BtnEsc)) {
            PlaySe(SeCancel);
            pauseCount = kResume;
        }
    }
    StepCursor(pauseCursor);
    stageFrame -= 1;
}
