// The end-of-run screens: game over, clear, replay save and the retry menu.
// Until their menus, the score entry and the replay-save slots exist, each of
// them shows the field once and ends the run for the title scene.
#include "app/Scene.h"
#include "game/scGame.h"
#include "platform/Platform.h"

namespace {
void ShowFieldAndLeave(scGame& game) {
    ClearScreen();
    game.DrawField();
    SetBlendMode(BlendNone, 255);
    game.fps.Draw(616, 468);
    PresentFrame();
    game.Finished = true;
    NextScene = SceneTitle;
}
}  // namespace

void scGame::GameOverFrame() { ShowFieldAndLeave(*this); }

void scGame::ClearFrame() { ShowFieldAndLeave(*this); }

void scGame::ReplaySaveFrame() { ShowFieldAndLeave(*this); }

void scGame::RetryMenuFrame() { ShowFieldAndLeave(*this); }
