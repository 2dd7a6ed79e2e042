#include "game/FocusPause.h"

#include "core/Assets.h"
#include "game/scGame.h"

bool PauseOnFocusLoss(scGame& game) {
    if (PlaybackSlot != 0 || game.Finished || game.mode > 0 || game.pauseCount != 0) return false;
    // What the pause press does, minus its frame: the next Update is the
    // pause screen's first.
    PlaySe(SeSelect);
    game.pauseCount = 1;
    return true;
}
