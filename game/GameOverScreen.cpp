// The game-over screen (mode 2, or 9 when re-entered without its intro): the
// final score enters the high-score table on the first frame; the menu leads
// to the replay-save screen (upper item) or to the retry menu (lower item).
#include "core/Scene.h"
#include "core/Assets.h"
#include "core/Save.h"
#include "game/EndScreens.h"
#include "game/HighScores.h"
#include "game/NameEntry.h"
#include "game/scGame.h"
#include "platform/Platform.h"
#include "player/CMyShip.h"

void scGame::GameOverFrame() {
    if (mode == ModeGameOver && stageFrame == 1) {
        score = FinalScore(score, false, *ship, stage2Start);
        OpenNameEntryAt(InsertHighScore(Difficulty, score, 0, Today()));
        // Written whether or not the score made the table.
        WriteSave();
        PlayBgm(BgmGameOver);
    }

    ClearScreen();
    DrawResultScreen(*this, GameOverLook);
    fps.Draw(616, 468);
    PresentFrame();

    ResultMenuInput(*this, mode == ModeGameOver ? 200 : 40);
    if (stageFrame == kPathAEnd || stageFrame == kPathBEnd) {
        mode = stageFrame == kPathAEnd ? ModeRetryMenu : ModeSaveAfterGameOver;
        stageFrame = 0;
        menuCursor = 0;
    }
}
