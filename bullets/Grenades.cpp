/*
 * A grenade moves as a base bullet, shakes for its last frames, and at age 60 plays a sound,
 * scatters a fragment pattern picked by difficulty and its variant, and ends. The fragment classes
 * each override Move, and return false once the bullet should be removed. CGrenade2 shards speed
 * up to a cap set by difficulty and pick one of four pictures by kind. CGrenade3 mines keep their
 * delay in variant and end at that delay plus a fixed lifetime. CGrenade4 shards speed up with no
 * cap and chime every sixth age.
 */
#include "bullets/Grenades.h"

#include <cmath>

#include "core/Angles.h"
#include "core/Assets.h"
#include "platform/Platform.h"
#include "run/FieldScreen.h"
#include "run/GameState.h"

namespace {
// Fragment m of a ring of radius r with step s degrees around (x, y).
double RingX(double x, double r, int m, double s) { return x + r * std::cos(m * s * kDegree); }
// Example: with r 25, m 3 and s 36, RingX and RingY give the point at 108 degrees, 25 units from
// (x, y); m from 0 to 360/s - 1 goes once round the ring.
double RingY(double y, double r, int m, double s) { return y + r * std::sin(m * s * kDegree); }
}  // namespace

// ---- CGrenade ----------------------------------------------------------------

CGrenade::CGrenade(double x0, double y0, double a, double av, double s, double acc, int v)
    : CBullet(120, v, x0, y0, a, av, s, acc) {}

// The result is the same test as the fragments use: false once the grenade is outside the wide
// field or CheckShipContact fails, or on the burst frame.
bool CGrenade::Move() {
    // The grenade stays wherever the base puts it; it also tests the ship again.
    CBullet::Move();
    // Shakes on ages 46 to 59, 14 frames. The offset has length 3 and points at age cubed in
    // radians, so it jumps from frame to frame but depends only on age, which keeps replays
    // repeatable.
    if (45 < age && age < 60) {
        // Shakes before it bursts.
        const float a = static_cast<float>(age * age * age);
        x += 3 * std::cos(a);
        y += 3 * std::sin(a);
    }
    // The fragments start at the grenade's present x and y, shake offsets included. Returning
    // false here ends the grenade in the same frame it bursts.
    if (age == 60) {
        PlaySe(SePan1);
        Burst();
        return false;
    }
    return !IsOutsideWideField(radius + 20) && CheckShipContact();
}

void CGrenade::Burst() {
    // Every pattern is turned by the grenade's own heading.
    const double h = angle;
    if (variant < 0 || variant > 3) return;
    // Example: Difficulty 1 with variant 2 gives 6, which is the case 1 * 4 + 2.
    switch (Difficulty * 4 + variant) {
        // 40 shards, one every 9 degrees. The even offsets use the faster acceleration, and kinds
        // 10 and 11 alternate with n.
        case 2 * 4 + 0:
            for (int n = 0; n < 20; ++n) {
                new CGrenade2(10 + n % 2, x, y, h + 18 * n, 0, 0.2, 0.04);
                new CGrenade2(10 + n % 2, x, y, h + 18 * n + 9, 0, 0.2, 0.02);
            }
            break;
        case 2 * 4 + 1:
            // 15 headings, 24 degrees apart, times 20 starting speeds from 0.5 to 3.35 give 300
            // chiming shards.
            for (int k = 0; k < 15; ++k)
                for (int m = 0; m < 20; ++m) new CGrenade4(x, y, h + 24 * k, 0, 0.5 + 0.15 * m, 0.03);
            break;
        case 2 * 4 + 2: {
            // One random turn is drawn for the whole burst, so all 80 shards (8 headings on each
            // of 10 ring points) turn together.
            const int d = Random(30);
            for (int k = 0; k < 8; ++k)
                for (int m = 0; m < 10; ++m)
                    new CGrenade2(10 + k % 2, RingX(x, 25, m, 36), RingY(y, 25, m, 36), h + d + 45 * k, 0, 0.2, 0.04);
            break;
        }
        case 2 * 4 + 3: {
            // Every delay is drawn before its mine takes a slot.
            int delay = Random(240);
            // 25 mines in all: 1 at the centre, 8 on a ring of radius 16 and 16 on a ring of
            // radius 30, each with its own delay.
            new CGrenade3(x, y, 0, 0, 0, 0, delay);
            for (int m = 0; m < 8; ++m) {
                delay = Random(240);
                new CGrenade3(RingX(x, 16, m, 45), RingY(y, 16, m, 45), 0, 0, 0, 0, delay);
            }
            for (int m = 0; m < 16; ++m) {
                delay = Random(240);
                new CGrenade3(RingX(x, 30, m, 22.5), RingY(y, 30, m, 22.5), 0, 0, 0, 0, delay);
            }
            break;
        }
        case 1 * 4 + 0:
            for (int n = 0; n < 16; ++n) {
                new CGrenade2(10 + n % 2, x, y, h + 22 * n, 0, 0.2, 0.035);
                new CGrenade2(10 + n % 2, x, y, h + 22 * n + 10, 0, 0.2, 0.015);
            }
            break;
        case 1 * 4 + 1:
            for (int k = 0; k < 15; ++k)
                for (double s : {0.9, 0.8, 0.7, 0.6, 0.5}) new CBullet(103, 1, x, y, h + 24 * k, 0, s, 0.02);
            break;
        case 1 * 4 + 2: {
            const int b = Random(30);
            for (int k = 0; k < 8; ++k)
                for (int m = 0; m < 8; ++m)
                    new CGrenade2(10 + k % 2, RingX(x, 22, m, 45), RingY(y, 22, m, 45), h + b + 45 * k, 0, 0.2, 0.04);
            break;
        }
        case 0 * 4 + 0:
            for (int n = 0; n < 12; ++n) new CGrenade2(10 + n % 2, x, y, h + 30 * n + 10, 0, 0.3, 0.012);
            break;
        case 0 * 4 + 1:
            for (int k = 0; k < 8; ++k)
                for (double s : {0.7, 0.6, 0.5}) new CBullet(103, 1, x, y, h + 45 * k, 0, s, 0.02);
            break;
        case 0 * 4 + 2: {
            const int a = Random(30);
            for (int k = 0; k < 6; ++k)
                for (int m = 0; m < 8; ++m)
                    new CGrenade2(10 + k % 2, RingX(x, 20, m, 45), RingY(y, 20, m, 45), h + a + 60 * k, 0, 0.2, 0.04);
            break;
        }
        // This also catches difficulties other than 0, 1 and 2.
        default:
            break;   // the mines of variant 3 exist on EX only
    }
}

// ---- CGrenade2 ---------------------------------------------------------------

CGrenade2::CGrenade2(int k, double x0, double y0, double a, double av, double s, double acc)
    : CBullet(k, 1, x0, y0, a, av, s, acc) {}

// The cap is tested before the speed is added, so the last step can pass it. Example: a cap of 2,
// speed 1.99 and accel 0.04 give 2.03, and then the speed stays there.
double CGrenade2::SpeedCap() { return Difficulty == 2 ? 3 : Difficulty == 1 ? 2.5 : 2; }

bool CGrenade2::Move() {
    age += 1;
    if (speed <= SpeedCap()) speed += accel;
    // Single-precision conversion. Replays depend on exact rounding (see core/Angles.h), so this
    // form has to stay.
    const float a = RadiansF(static_cast<float>(angle));
    x += std::cos(a) * speed;
    y += std::sin(a) * speed;
    return !IsOutsideWideField(radius + 20) && CheckShipContact();
}

void CGrenade2::Draw() {
    // The slot pointers are taken once. This is safe to cache because slots never move, and
    // Register only resets their handles.
    static ImageSlot* images[4] = {&Image("graphic\\bullet\\sbullet1.png"), &Image("graphic\\bullet\\sbullet2.png"),
                                   &Image("graphic\\bullet\\sbulletA1.png"), &Image("graphic\\bullet\\sbulletA2.png")};
    const int sx = FieldScreenX(x);
    const int sy = FieldScreenY(y);
    SetFilterMode(1);
    // Kinds 10 and 11 map to images 0 and 1 and are drawn unturned. Kinds 130 and 131 map to 2 and
    // 3 and spin.
    if (kind == 10 || kind == 11) {
        DrawImageRotated(sx, sy, 1, 0, GetImage(*images[kind - 10]), 1);
    } else if (kind == 130 || kind == 131) {
        // Example: age 30 and speed 2 give 30 * 2 * 3 = 180 degrees, which is pi radians. The spin
        // restarts when age passes a multiple of 360.
        const double spin = (age % 360) * speed * 3 * kDegree;
        DrawImageRotated(sx, sy, 1, spin, GetImage(*images[kind - 130 + 2]), 1);
    }
    // Puts the blend and filter back to their defaults for whatever is drawn next.
    SetBlendMode(BlendNone, 255);
    SetFilterMode(0);
}

// ---- CGrenade3 ---------------------------------------------------------------

CGrenade3::CGrenade3(double x0, double y0, double a, double av, double s, double acc, int delay)
    : CBullet(20, delay, x0, y0, a, av, s, acc) {}

// Example: a delay of 100 on difficulty 2 ends the mine at age 640, and on the other difficulties
// at 580.
int CGrenade3::Lifetime() const { return variant + (Difficulty == 2 ? 540 : 480); }

bool CGrenade3::Move() {
    CBullet::Move();
    if (age == Lifetime()) return false;
    // Mines test against IsOutsideField, not the wide field that CGrenade and CGrenade2 use.
    return !IsOutsideField(radius + 20) && CheckShipContact();
}

// ---- CGrenade4 ---------------------------------------------------------------

CGrenade4::CGrenade4(double x0, double y0, double a, double av, double s, double acc)
    : CBullet(103, 0, 1, x0, y0, a, av, s, acc) {
    variant = 1;
}

bool CGrenade4::Move() {
    CBullet::Move();
    // PlaySe sounds an effect at most once until ClearSePlayed, so the 300 shards of one burst
    // chime together as one sound.
    if (age % 6 == 0) PlaySe(SeKin1);
    return !IsOutsideField(radius + 20) && CheckShipContact();
}
