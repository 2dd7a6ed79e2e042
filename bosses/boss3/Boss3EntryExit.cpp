/*
 * Boss3Start lowers the boss one unit per frame until she reaches y 100, clamps her there and
 * starts the first attack. Boss3End only counts frames and draws her while hp is non-zero.
 */
#include "bosses/boss3/Boss3EntryExit.h"

#include "bosses/boss3/Boss3Chain.h"
#include "core/Assets.h"
#include "run/GameState.h"

namespace {
constexpr double kFightY = 100;   // where the first attack stands
}  // namespace

// ---- Boss3Start ----

Boss3Start::Boss3Start(double x0, double y0) : Boss3Interlude(x0, y0, kBoss3Start) {
    HoldTimeline();
    PlayBgm(BgmBoss2);
    if (CurrentGame) CurrentGame->mode = TalkBeyondFog;
}

bool Boss3Start::Move() {
    Beat();
    Refill(7);
    y += 1;
    if (y < kFightY) return Stay();
    y = kFightY;
    Boss3NextPhase(Id(), *this);
    return false;
}

void Boss3Start::Collide() {
    TouchShip();
    AbsorbShots(1, true);
}

// ---- Boss3End ----

Boss3End::Boss3End() : Boss3(0, 80, kBoss3End) {}

bool Boss3End::Move() {
    frame += 1;
    return true;
}

void Boss3End::Draw() {
    if (hp != 0) DrawBody(true, false);
}
