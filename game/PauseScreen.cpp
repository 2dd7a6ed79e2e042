// The pause screen. Until its menu (resume, retry, title, quit) exists, a
// pause resumes at once: the frame that would show the menu resumes, and the
// two frames a resume always lets pass follow, none of them counted.
#include "game/scGame.h"
#include "platform/Platform.h"

void scGame::PauseFrame() {
    ClearScreen();
    DrawField();
    SetBlendMode(BlendNone, 255);
    fps.Draw(616, 468);
    PresentFrame();
    if (pauseCount > 0)
        pauseCount = -2;
    else
        pauseCount += 1;
    stageFrame -= 1;
}
