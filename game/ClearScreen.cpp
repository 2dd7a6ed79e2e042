// The clear screen (mode 3, or 10 when re-entered without its intro): the
// clear bonus is paid and the final score enters the high-score table on the
// first frame; the menu leads to the replay-save screen (upper item) or back
// to the title (lower item).
#include "core/Scene.h"
#include "core/Assets.h"
#include "core/Save.h"
#include "game/EndScreens.h"
#include "game/HighScores.h"
#include "game/NameEntry.h"
#include "game/scGame.h"
#include "platform/Platform.h"
#include "player/CMyShip.h"

void scGame::ClearFrame() {
    if (mode == ModeClear && stageFrame == 1) {
        score = FinalScore(score, true, *ship, stage2Start);
        OpenNameEntryAt(InsertHighScore(Difficulty, score, 1, Today()));
        WriteSave();
        PlayBgm(BgmEnd);
    }

    ClearScreen();
    DrawResultScreen(*this, ClearLook);
    fps.Draw(616, 468);
    PresentFrame();

    ResultMenuInput(*this, mode == ModeClear ? 280 : 40);
    if (stageFrame == kPathAEnd) {
        Finished = true;
        NextScene = SceneTitle;
    } else if (stageFrame == kPathBEnd) {
        mode = ModeSaveAfterClear;
        stageFrame = 0;
        menuCursor = 0;
    }
}
