/*
 * Drives the boss between attacks. Each constructor copies option state from the phase it
 * replaces. Each Move hands a per-frame motion lambda to Transition, which ticks the clock and
 * runs the motion. Once timeLeft falls below 1 it moves on to the next phase; until then it
 * refills the bar and stays. DashCycle and Circle are shared motion pieces.
 */
#include "bosses/boss2/Boss2Transitions.h"

#include "bosses/boss2/Boss2Chain.h"

void Boss2Transition::NextPhase(PhaseId id) { Boss2NextPhase(id, *this); }

// A fixed 150-frame cycle: with at 50, frames 0..49 stand still, frame 50 starts a dash with
// StandardDash(D, K), and frames 51..149 continue it through DashFrame.
void Boss2Transition::DashCycle(uint32_t at, double D, double K) {
    const uint32_t r = frame % 150;
    if (r == at) StandardDash(D, K);
    else if (r > at) DashFrame();
}

// Both ends are inclusive, so Circle(0, 3, ...) moves four options.
void Boss2Transition::Circle(int first, int last, double cx, double cy, double r, double turn) {
    for (int i = first; i <= last; ++i) {
        OptionAround(i, cx, cy, r);
        option[i].angle += turn;
    }
}

// ---- Boss2FirstToSecond ----

Boss2FirstToSecond::Boss2FirstToSecond(const Boss2& previous, double x0, double y0)
    : Boss2Transition(x0, y0, kBoss2FirstToSecond) {
    for (int i = 0; i < kOptions; ++i) {
        const Boss2Option& p = previous.option[i];
        option[i].x = p.x;
        option[i].y = p.y;
        option[i].speed = p.speed;
        // Options below index 5 turn a quarter one way and the rest the other, so the two rings
        // split.
        option[i].angle = i < 5 ? p.angle + 90 : p.angle - 90;
        option[i].active = 1;
    }
}

bool Boss2FirstToSecond::Move() {
    return Transition(kBoss2FirstToSecond, [&] {
        // Rises one unit a frame until y is at most 160; from y 170 that takes ten frames.
        if (y > 160) y -= 1;
        for (int i = 0; i < kOptions; ++i) {
            OptionFly(i);
            option[i].speed += 0.03;
        }
    });
}

void Boss2FirstToSecond::Draw() {
    DrawBody();
    DrawOptions(kOptions, false);
    PublishBar();
}

// ---- Boss2SecondToThird ----

namespace {
// Position and angle carried over, all active.
void TakeRing(Boss2Option (&to)[Boss2::kOptions], const Boss2& previous) {
    // Speed is not copied here, unlike in the first transition.
    for (int i = 0; i < Boss2::kOptions; ++i) {
        to[i].x = previous.option[i].x;
        to[i].y = previous.option[i].y;
        to[i].angle = previous.option[i].angle;
        to[i].active = 1;
    }
}
}  // namespace

Boss2SecondToThird::Boss2SecondToThird(const Boss2& previous, double x0, double y0)
    : Boss2Transition(x0, y0, kBoss2SecondToThird) {
    TakeRing(option, previous);
}

bool Boss2SecondToThird::Move() {
    return Transition(kBoss2SecondToThird, [&] {
        DashCycle(50, 50, 100);
        // Same radius 60 and turn 1.05 as the third attack's inner ring, so the ring carries on
        // unchanged.
        Circle(0, 3, x, y, 60, 1.05);
        // The radius frame + 140 grows a unit a frame, so options 4..9 spiral outward while
        // turning the other way.
        Circle(4, 9, 0, 160, frame + 140.0, -0.61);
    });
}

void Boss2SecondToThird::Draw() {
    DrawBody();
    DrawOptions(kOptions, false);
    PublishBar();
}

// ---- Boss2ThirdToForth ----

Boss2ThirdToForth::Boss2ThirdToForth(const Boss2& previous, double x0, double y0)
    : Boss2Transition(x0, y0, kBoss2ThirdToForth) {
    CopyOptions(previous);
}

bool Boss2ThirdToForth::Move() {
    return Transition(kBoss2ThirdToForth, [&] {
        DashCycle(50, 50, 100);
        Circle(0, 3, x, y, 60, 1.05);
        for (int i = 4; i < kOptions; ++i) {
            if (!option[i].active) continue;
            OptionFly(i);
            option[i].speed += 0.02;
        }
    });
}

void Boss2ThirdToForth::Draw() {
    DrawBody();
    DrawOptions(kOptions, true);
    PublishBar();
}

// ---- Boss2ForthToFifth ----

Boss2ForthToFifth::Boss2ForthToFifth(const Boss2& previous, double x0, double y0)
    : Boss2Transition(x0, y0, kBoss2ForthToFifth) {
    // Only options 0..5 come over, and only 0..3 take their angle.
    for (int i = 0; i < 6; ++i) {
        option[i].x = previous.option[i].x;
        option[i].y = previous.option[i].y;
        option[i].active = 1;
        if (i < 4) option[i].angle = previous.option[i].angle;
    }
    for (int i = 4; i < 6; ++i) option[i].accel = 0.03;
}

bool Boss2ForthToFifth::Move() {
    return Transition(kBoss2ForthToFifth, [&] {
        const uint32_t r = frame % 150;
        // Frame 20 starts a random dash and frame 170 one to (0, 240). Later cycles start no new
        // dash, but still run DashFrame past their 20th frame.
        if (r == 20) {
            // A dash anywhere first, then one to the middle of the field.
            if (frame == 20) StandardDash(65, 130);
            else if (frame == 170) DashTo(0, 240, 65, 130);
        } else if (r > 20) {
            DashFrame();
        }
        // The ring tightens and slows as the time runs out.
        const int32_t radius = 20 * timeLeft / timeLimit + 40;
        Circle(0, 3, x, y, radius, 0.66 * timeLeft / timeLimit + 0.39);
        for (int i = 4; i < 6; ++i) {
            // Options 4 and 5 drop straight down, speeding up by accel each frame.
            option[i].y += option[i].speed;
            option[i].speed += option[i].accel;
        }
    });
}

void Boss2ForthToFifth::Draw() {
    DrawBody();
    DrawOptions(6, true);
    PublishBar();
}

// ---- Boss2FifthToSixth ----

Boss2FifthToSixth::Boss2FifthToSixth(const Boss2& previous, double x0, double y0)
    : Boss2Transition(x0, y0, kBoss2FifthToSixth) {
    TakeRing(option, previous);
}

bool Boss2FifthToSixth::Move() {
    return Transition(kBoss2FifthToSixth, [&] {
        DashCycle(20, 65, 130);
        Circle(0, 3, 0, 240, frame + 40.0, 0.39);
        Circle(4, 9, 0, 240, 220 + 0.5 * frame, -0.41);
    });
}

void Boss2FifthToSixth::Draw() {
    DrawBody();
    DrawOptions(kOptions, true);
    PublishBar();
}
