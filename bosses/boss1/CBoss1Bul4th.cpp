/*
 * Moves and draws boss 1's fourth-attack bullets: each Move ages the bullet, steps it straight and
 * ends with Tail, and the trail bullet A also stops at age 60 and at age 120 gives way to a ring
 * of B bullets.
 */
#include "bosses/boss1/CBoss1Bul4th.h"

#include <algorithm>

#include "core/Assets.h"
#include "platform/Platform.h"
#include "run/GameState.h"
#include "run/PhaseIds.h"

bool CBoss1Bul4thA::Move() {
    AgeAndSound();
    StraightMotion();
    if (age == 60) speed = accel = 0;
    if (age == 120) {
        static const int extra[3] = {0, 2, 3};
        const int p = extra[std::clamp(Difficulty, 0, 2)];
        // Ring size and speed rise with Difficulty clamped to 0..2: 6 bullets at speed 0.8 on 0,
        // and 9 at 1.4 on 2 or more.
        const int n = p + 6;
        for (int i = 0; i < n; ++i)
            new CBoss1Bul4thB(x, y, 360.0 * i / n + kind, variant / 50.0, 0.2 * p + 0.8);
        return false;
    }
    return Tail(WideContact, kBoss1Forth, 35);
}

void CBoss1Bul4thA::Draw() {
    static ImageSlot& img = Image("graphic\\bullet\\bullet3.png");
    DrawCorner(img, 15);
}

bool CBoss1Bul4thB::Move() {
    AgeAndSound();
    StraightMotion();
    return Tail(NearContact, kBoss1Forth, 29);
}

void CBoss1Bul4thB::Draw() {
    static ImageSlot& img = Image("graphic\\bullet\\ssbulletW3.png");
    DrawCorner(img, 6);
}

bool CBoss1Bul4thC::Move() {
    AgeAndSound();
    StraightMotion();
    return Tail(WideContact, kBoss1Forth, 35);
}

void CBoss1Bul4thC::Draw() {
    static ImageSlot& img = Image("graphic\\bullet\\bullet1.png");
    DrawCorner(img, 15);
}
