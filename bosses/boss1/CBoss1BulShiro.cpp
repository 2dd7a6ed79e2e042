#include "bosses/boss1/CBoss1BulShiro.h"


#include "core/Angles.h"
#include "core/Assets.h"
#include "platform/Platform.h"
#include "run/PhaseIds.h"

bool CBoss1BulShiro::Move() {
    age += 1;   // rows fire silently
    Step();
    speed += accel;
    // A row reaches across the whole width: what leaves one side comes back
    // on the other, just outside the field edge.
    if (x > 220)
        x = -210;
    else if (x < -220)
        x = 220;
    return Tail(WideContact, kBoss1Third, 35);
}

void CBoss1BulShiro::Draw() {
    static ImageSlot& down = Image("graphic\\bullet\\bbullet2.png");
    static ImageSlot& up = Image("graphic\\bullet\\bbullet3.png");
    SetFilterMode(1);
    const bool falling = angle <= 180;
    const double turn = Radians(falling ? angle - 90 : angle + 90);
    DrawImageRotated(ScreenX(), ScreenY(), 0.5, turn, GetImage(falling ? down : up), 1);
    SetFilterMode(0);
}

bool CBoss1BulKagi::Move() {
    AgeAndSound();
    if (age > 19) StraightMotion();
    return Tail(NearContact, kBoss1Third, 35);
}

void CBoss1BulKagi::Draw() {
    static ImageSlot& img = Image("graphic\\bullet\\ssbullet2.png");
    DrawCorner(img, 6);
}
