// The in-game conversations. Until their steps and lines exist, a conversation
// ends on its first frame: the field is shown once and play resumes with the
// next frame. Like every dialogue frame it does not count on the timeline.
#include "game/scGame.h"
#include "platform/Platform.h"

void scGame::DialogueFrame() {
    ClearScreen();
    DrawField();
    SetBlendMode(BlendNone, 255);
    fps.Draw(616, 468);
    PresentFrame();
    mode = ModePlay;
    stageFrame -= 1;
}
