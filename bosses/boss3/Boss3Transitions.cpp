/*
 * Implements the walks between the last fight's attacks. Each frame a transition refills its bar
 * and, from its movesFrom frame on, steps 3 units toward (0, homeY). It then runs its Extras hook,
 * and on endsAt it calls Boss3NextPhase and returns false. Subclasses only pass their
 * TransitionWalk and override Collide, Draw or Extras; all of them share this Move.
 */
#include "bosses/boss3/Boss3Transitions.h"

#include <cmath>

#include "core/SideSettings.h"

#include "bosses/boss3/Boss3Chain.h"
#include "core/Assets.h"
#include "effects/CBossEffect.h"
#include "effects/Effects.h"
#include "platform/Platform.h"
#include "run/GameState.h"

namespace {
// The walk's steps are 3 units long; closer than sqrt(3) counts as home.
constexpr double kStep = 3;
}  // namespace

Boss3Transition::Boss3Transition(double x0, double y0, PhaseId id, const TransitionWalk& walk)
    : Boss3Interlude(x0, y0, id), walk_(walk) {}

bool Boss3Transition::Move() {
    Beat();
    Refill(5);
    const double dx = 0 - x, dy = walk_.homeY - y;
    // The squared distance is compared with 3, so the walk stops within sqrt 3 of home. From 2
    // units away, one step lands 1 unit past home, which is inside that radius, so the boss does
    // not oscillate.
    if (frame >= walk_.movesFrom && dx * dx + dy * dy > 3) {
        const float a = std::atan2(static_cast<float>(dy), static_cast<float>(dx));
        x += kStep * static_cast<float>(std::cos(a));
        y += kStep * static_cast<float>(std::sin(a));
    }
    Extras();
    // The table's hand-over frame holds, whatever the time limit says.
    if (frame < walk_.endsAt) return Stay();
    Boss3NextPhase(Id(), *this);
    return false;
}

void Boss3Transition::Collide() {
    // Each absorbed shot counts 1, and the body flashes; then the ship's touch is checked.
    AbsorbShots(1, true);
    TouchShip();
}

Boss3FirstToSecond::Boss3FirstToSecond(double x0, double y0)
    : Boss3Transition(x0, y0, kBoss3FirstToSecond, {180, 60, 201}) {}

Boss3SecondToThird::Boss3SecondToThird(double x0, double y0)
    : Boss3Transition(x0, y0, kBoss3SecondToThird, {100, 1, 201}) {}

Boss3ThirdToForth::Boss3ThirdToForth(double x0, double y0)
    : Boss3Transition(x0, y0, kBoss3ThirdToForth, {110, 60, 201}) {}

void Boss3ThirdToForth::Draw() {
    DrawBody(false);
    PublishBar();
}

Boss3ForthToFifth::Boss3ForthToFifth(double x0, double y0)
    : Boss3Transition(x0, y0, kBoss3ForthToFifth, {70, 60, 201}) {}

void Boss3ForthToFifth::Collide() {
    AbsorbShots(10, false);
    TouchShip();
}

Boss3FifthToSixth::Boss3FifthToSixth(double x0, double y0)
    : Boss3Transition(x0, y0, kBoss3FifthToSixth, {110, 60, 201}) {}

void Boss3FifthToSixth::Draw() {
    DrawBody(false);
    PublishBar();
}

// ---- Boss3SixthToSeventh ----

Boss3SixthToSeventh::Boss3SixthToSeventh(double x0, double y0)
    : Boss3Transition(x0, y0, kBoss3SixthToSeventh, {100, 60, 421}) {}

void Boss3SixthToSeventh::Collide() {
    // From frame 300 on, Collide does nothing, so shots and the ship pass through.
    if (frame < 300) Boss3Transition::Collide();   // gone after the flash
}

void Boss3SixthToSeventh::Draw() {
    static ImageSlot& light = Image("graphic\\boss\\boss2\\light1.png");
    const int f = static_cast<int>(frame);
    if (!FieldRedrawOnly) {
        if (f == 1) new CBossEffect(3, f, x, y);
        if (f == 242) new CBossEffect(2, f, x, y);
    }
    if (f < 300) DrawBody();
    // The flash lasts the five frames 298 to 302, and its scale grows from 1.1 to 5.1. The blend
    // mode is changed and restored only when Comfort.flashes is off.
    if (f >= 298 && f <= 302) {
        // The flash where she was.
        if (!Comfort.flashes) SetBlendMode(BlendAlpha, FlashStrength(255));
        DrawImageRotated(ScreenX() + 25, static_cast<int>(y + 35), (f - 297) + 0.1, 0.0, GetImage(light), 1);
        if (!Comfort.flashes) SetBlendMode(BlendNone, 255);
    }
    PublishBar();
}

// ---- Boss3SeventhToEighth ----

Boss3SeventhToEighth::Boss3SeventhToEighth(double x0, double y0)
    : Boss3Transition(x0, y0, kBoss3SeventhToEighth, {120, 60, 321}) {}

void Boss3SeventhToEighth::Collide() {
    AbsorbShots(1, true);
    // Shots are absorbed from the start, but the ship can be touched only from frame 180.
    if (frame >= 180) TouchShip();
}

// Timeline: shakes at 207 and 237, and charge effects of kinds 2, 1 and 2 at 237, 267 and 297. The
// hand-over follows at 321.
void Boss3SeventhToEighth::Extras() {
    const int f = static_cast<int>(frame);
    if (f == 207) new CShakeEffect(30, 2, x, y);
    if (f == 237) {
        new CShakeEffect(90, 6, x, y);
        new CBossEffect(2, f, x, y);
    }
    if (f == 267) new CBossEffect(1, f, x, y);
    if (f == 297) new CBossEffect(2, f, x, y);
}
