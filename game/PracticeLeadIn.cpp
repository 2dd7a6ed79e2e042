#include "game/PracticeLeadIn.h"

#include "core/CRand.h"
#include "core/Input.h"
#include "core/Task.h"
#include "game/HeadlessFrames.h"
#include "game/scGame.h"
#include "player/CMyShip.h"
#include "run/Pools.h"

namespace {
// Fire, and steer under the boss; dialogue lines advance on a press.
int LeadInWord(const scGame& game, int frame) {
    if (game.mode < 0) return frame % 2 == 1 ? BtnShot : 0;
    int word = BtnShot;
    const CTask* boss = BossPool ? BossPool->First() : nullptr;
    if (boss && game.ship) {
        const double dx = static_cast<const CMover*>(boss)->x - game.ship->x;
        if (dx > 4) word |= BtnRight;
        if (dx < -4) word |= BtnLeft;
    }
    return word;
}
}  // namespace

int PlayPracticeLeadIn(scGame& game, int32_t targetPhase, uint32_t leadInSeed, int maxFrames) {
    const InputState input = Input;
    const int playback = PlaybackSlot;
    const bool invincible = SimInvincible;
    // The live seed chain goes on after the lead-in as if it had not run.
    const uint32_t resume = CRandState();
    const int lives = game.ship ? game.ship->lives : 0;
    const int bombs = game.ship ? game.ship->bombs : 0;

    PlaybackSlot = 0;
    SimInvincible = true;
    CSRand(leadInSeed);
    bool reached = false;
    int frame = 0;
    {
        HeadlessFrames quiet;
        for (; frame < maxFrames && !reached; ++frame) {
            InjectRecordedWord(LeadInWord(game, frame));
            quiet.Step(game);
            reached = game.bossPhaseId == targetPhase;
            if (game.mode > 0) break;
        }
    }
    SimInvincible = invincible;
    PlaybackSlot = playback;
    Input = input;
    CSRand(resume);

    // The attack starts with the practice's own ship, whatever the lead-in
    // picked up on the way.
    if (game.ship) {
        game.ship->lives = lives;
        game.ship->bombs = bombs;
    }
    game.inputLog.clear();
    game.seedLog.clear();
    game.score = 0;
    game.lastScore = 0;
    game.grazeCount = 0;
    return reached ? frame : -1;
}
