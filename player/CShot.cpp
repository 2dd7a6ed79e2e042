/*
 * Moves and draws the player's shot: the constructor fixes its 15-unit velocity from the heading,
 * Move steps it until it leaves the field, and Draw turns the sprite by the heading.
 */
#include "player/CShot.h"

#include <cmath>

#include "core/Angles.h"
#include "core/Assets.h"
#include "platform/Platform.h"
#include "run/FieldScreen.h"
#include "run/GameState.h"

CShot::CShot(double x0, double y0, double h) : CMover(ShotPool), heading(h) {
    x = x0;
    y = y0;
    radius = 10;
    frameCount = 0;
    const double a = Radians(heading);
    vx = 15 * std::cos(a);
    vy = 15 * std::sin(a);
}

bool CShot::Move() {
    // Slowed time quarters each step: heading -90 gives vy -15, so -3.75 a frame.
    const int f = SlowTimeCounter != 0 ? 4 : 1;
    x += vx / f;
    y += vy / f;
    return !(x < -230 || x > 230 || y < -20 || y > 500);
}

void CShot::Draw() {
    static ImageSlot& img = Image("graphic\\bullet\\shot1.png");
    DrawImageRotated(FieldScreenX(x), FieldScreenY(y),
                     1.0, Radians(heading + 90), GetImage(img), 1);
}

void CShot::Inspect(Inspector& out) const {
    CMover::Inspect(out);
    out.Int("damage", damage);
    out.Real("vx", vx);
    out.Real("vy", vy);
    out.Real("heading", heading);
}
