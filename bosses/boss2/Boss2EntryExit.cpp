#include "bosses/boss2/Boss2EntryExit.h"

#include "bosses/boss2/Boss2Chain.h"
#include "core/Assets.h"
#include "run/GameState.h"

namespace {
constexpr double kFightY = 180;   // where the fight begins
}  // namespace

// ---- Boss2Start: one unit down per frame, from -60 to 180 ----

Boss2Start::Boss2Start(double x0, double y0) : Boss2(x0, y0, kBoss2Start) {
    HoldTimeline();
    PlayBgm(BgmBoss1);
    if (CurrentGame) CurrentGame->mode = TalkMeeting;
}

bool Boss2Start::Move() {
    Tick();
    Refill(5);
    y += 1;
    if (y >= kFightY) {
        y = kFightY;
        Boss2NextPhase(kBoss2Start, *this);
        return false;
    }
    return Stay();
}

void Boss2Start::Draw() {
    DrawBody();
    PublishBar();
}

// ---- Boss2END: two frames around the escape conversation ----

Boss2END::Boss2END(double x0, double y0) : Boss2(x0, y0, kBoss2END) {
    if (CurrentGame) CurrentGame->mode = TalkEscape;
}

bool Boss2END::Move() {
    Tick();
    if (timeLeft > 0) return Stay();
    EndFight();
    return false;
}
