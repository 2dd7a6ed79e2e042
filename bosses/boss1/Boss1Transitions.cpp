/*
 * Each transition's Move first runs TransitionFrame with its refill, then hands over at a fixed
 * frame and otherwise stays.
 */
#include "bosses/boss1/Boss1Transitions.h"

#include <cmath>

#include "platform/Platform.h"

// ---- Boss1FirstToSecond: stands still ----

Boss1FirstToSecond::Boss1FirstToSecond(double x0, double y0) : Boss1Interlude(x0, y0, kBoss1FirstToSecond) {}

bool Boss1FirstToSecond::Move() {
    TransitionFrame(5);
    if (frame == 201) {
        HandOver();
        return false;
    }
    return Stay();
}

// ---- Boss1SecondToThird: a slow glide to (0, 80) ----

Boss1SecondToThird::Boss1SecondToThird(double x0, double y0) : Boss1Interlude(x0, y0, kBoss1SecondToThird) {}

bool Boss1SecondToThird::Move() {
    TransitionFrame(2);
    if (frame == 401) {
        HandOver();
        return false;
    }
    if (frame == 100) {
        const double dx = 0 - x, dy = 80 - y;
        // Speed is the distance over 300, so the 300 frames from 101 to 400 cover it; from (90,
        // 120) the distance is about 98.5 and the speed about 0.33.
        speed = std::sqrt(dx * dx + dy * dy) / 300;
        heading = HeadingTo(0, 80);
        SidePose(4, 5);
    } else if (frame > 100) {
        DashFrame();   // accel is 0: a constant glide
    }
    return Stay();
}

// ---- Boss1ThirdToForth: random dashes ----

Boss1ThirdToForth::Boss1ThirdToForth(double x0, double y0) : Boss1Interlude(x0, y0, kBoss1ThirdToForth) {}

bool Boss1ThirdToForth::Move() {
    TransitionFrame(3);
    if (frame == 400) {
        HandOver();
        return false;
    }
    const uint32_t r = frame % 100;
    // Dashes start at frames 20, 120, 220 and 320, each moving for the rest of its hundred frames.
    if (r == 20) {
        const int tx = Random(320);
        const int ty = Random(120);
        DashWithPose(tx - 160, ty + 50, 40, 80);
    } else if (r > 20) {
        DashFrame();
    } else {
        pose = 0;
    }
    return Stay();
}
