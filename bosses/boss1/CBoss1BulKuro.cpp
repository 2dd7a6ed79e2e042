/*
 * Moves and draws boss 1's black bullets and their red follow-ups: CBoss1BulKuro hops and splits
 * by generation held in variant, while CBoss1BulKuroB stops, splits, and in its last generation
 * becomes a CBoss1BulKomeAka at the bottom.
 */
#include "bosses/boss1/CBoss1BulKuro.h"

#include "core/Assets.h"
#include "platform/Platform.h"
#include "run/GameState.h"
#include "run/PhaseIds.h"

// ---- CBoss1BulKuro ----

void CBoss1BulKuro::Hop(int delay) {
    // C++ keeps the sign of %, so while age is below delay r is negative and nothing moves; after
    // that it steps on r 0 to 10 of every 40, taking a new random angle at r 0.
    const int r = (age - delay) % 40;
    if (r > 10) return;
    if (r == 0) angle = Random(360);
    if (r >= 0) Step();
}

void CBoss1BulKuro::Split(int count, double childSpeed, int generation) {
    const int R = Random(360);
    const int spread = 360 / count;
    // Children are spread evenly from a random start, 120 degrees apart for three; the parent
    // stays and turns toward the ship at speed 1.
    for (int i = 0; i < count; ++i) new CBoss1BulKuro(x, y, R + spread * i, 0, childSpeed, 0, generation, 0);
    angle = AimAtShip();
    speed = 1;
}

void CBoss1BulKuro::FirstGeneration() {
    const int D = kind;
    if (age <= 10) {
        Step();
    } else if (age < D) {
        // asleep
    } else if (age == D) {
        // The angle is set here, so the hops run from D+1 to D+10 and from D+40 to D+50, the
        // second on a fresh angle.
        angle = Random(360);
    } else if (age < D + 80) {
        Hop(D);
    } else if (age == D + 80) {
        Split(3, 4, 1);
    } else if (age >= D + 240) {
        // After splitting at D+80 it waits until D+240, then walks toward the ship.
        Step();
    }
}

bool CBoss1BulKuro::Move() {
    AgeAndSound();
    switch (variant) {
        case 0: FirstGeneration(); break;
        // On Difficulty 1, one first-generation bullet adds 3, then 9, then 18 more bullets, and
        // each parent remains.
        case 1:
            if (age < 80)
                Hop(0);
            else if (age == 80)
                Split(Difficulty == 0 ? 2 : 3, 4, 2);
            else if (age >= 160)
                Step();
            break;
        case 2:
            if (age < 80)
                Hop(0);
            else if (age == 80)
                Split(Difficulty == 2 ? 3 : 2, 1, 3);
            else
                Step();
            break;
        default: Step(); break;
    }
    return Tail(NearContact, kBoss1First, 23);
}

void CBoss1BulKuro::Draw() {
    static ImageSlot& black = Image("graphic\\bullet\\sbullet4.png");
    static ImageSlot& last = Image("graphic\\bullet\\sbullet1.png");
    DrawCorner(variant == 3 ? last : black, 9);
}

// ---- CBoss1BulKuroB ----

bool CBoss1BulKuroB::Move() {
    AgeAndSound();
    StraightMotion();
    if (variant <= 1) {
        if (age == 10) speed = 0;   // it stops; its angle keeps turning
        // A variant-0 bullet's kind is its cycle frame plus a split delay; its children carry 0
        // and so split at age 40.
        if (age == kind + 40) {
            const int R = Random(360);
            for (int i = 0; i < 2; ++i)
                new CBoss1BulKuroB(x, y, R + 120 * i, angularVelocity, 6, 0, variant + 1, 0);
            return false;
        }
    } else if (variant == 2) {
        if (age == 10) speed = 0;
        if (age == 40) {
            // One draw for all three: they coincide and fall as one.
            const double a = Random(240) / 40.0 + 87;
            for (int i = 0; i < 3; ++i) new CBoss1BulKuroB(x, y, a, angularVelocity, 4, 0.025, 3, 0);
            return false;
        }
    } else if (y > 480) {
        new CBoss1BulKomeAka(x, 480, 270, 0, 6, -0.0375);
        return false;
    }
    return Tail(NearContact, kBoss1Second, 23);
}

void CBoss1BulKuroB::Draw() {
    static ImageSlot& img = Image("graphic\\bullet\\sbullet4.png");
    DrawCorner(img, 9);
}

// ---- CBoss1BulKomeAka ----

bool CBoss1BulKomeAka::Move() {
    AgeAndSound();
    StraightMotion();
    return Tail(NearContact, kBoss1Second, 30);
}

void CBoss1BulKomeAka::Draw() {
    static ImageSlot& img = Image("graphic\\bullet\\sbullet3.png");
    DrawCorner(img, 9);
}
