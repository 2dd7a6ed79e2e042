/*
 * Each Move shifts the position by the current velocity first, then adds the acceleration, and
 * ends with the owner-phase check in Tail.
 */
#include "bosses/boss2/CBoss2ForthBullet.h"

CBoss2ForthBullet::CBoss2ForthBullet(double x0, double y0, double vx, double vy, double ax, double ay, int var)
    : CBoss2Bullet(x0, y0, vx, vy, ax, ay, var, 33) {}

bool CBoss2ForthBullet::Move() {
    age += 1;
    x += angle;                // vx
    y += angularVelocity;      // vy
    angle += speed;            // vx += ax
    angularVelocity += accel;  // vy += ay
    return Tail(variant);
}
