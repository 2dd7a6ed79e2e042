/*
 * Runs boss 1's fourth attack on a 600-frame cycle: dashes with fans up to cycle frame 200, a
 * wind-up up to 300, a charge at the ship from 310 and a flight back from 460. As 600 is a
 * multiple of 100, r equals c mod 100.
 */
#include "bosses/boss1/Boss1Forth.h"

#include <algorithm>

#include "bosses/boss1/CBoss1Bul4th.h"
#include "core/Assets.h"
#include "effects/CBossEffect.h"
#include "platform/Platform.h"
#include "player/CMyShip.h"
#include "run/GameState.h"

namespace {
constexpr uint32_t kCycle = 600;
constexpr uint32_t kChargeStart = 310;
constexpr uint32_t kTurnBack = 460;
constexpr int kTrailExtra[3] = {0, 2, 3};
}  // namespace

Boss1Forth::Boss1Forth(double x0, double y0) : Boss1Attack(x0, y0, kBoss1Forth) {}

void Boss1Forth::Fan() {
    // Each angle gets two bullets with mirrored speeds: on Difficulty 1, h is 5, so angles run
    // from 30 to 150 in steps of 12, with speeds from 0.5 to 3.5.
    const int h = Difficulty + 1 + 3;   // n + 3
    for (int i = -h; i <= h; ++i) {
        const int angle = 60 * i / h + 90;
        new CBoss1Bul4thC(x, y, angle, 2 + 1.5 * i / h);
        new CBoss1Bul4thC(x, y, angle, 2 - 1.5 * i / h);
    }
}

void Boss1Forth::DashesWithFans(uint32_t r) {
    if (r == 20) {
        const int tx = Random(320);
        const int ty = Random(120);
        DashWithPose(tx - 160, ty + 50, 40, 80);
        Fan();
    } else if (r > 20) {
        DashFrame();
    } else {
        pose = 0;
    }
}

void Boss1Forth::WindUp(uint32_t c, uint32_t r) {
    if (r == 20)
        DashWithPose(0, 120, 40, 80, 2, 3);
    else if (r > 20)
        DashFrame();
    else
        pose = 0;
    if (c >= 280 && c <= 290) {
        new CBossEffect(8, 0, x, y);
        new CBossEffect(8, 0, x, y);
    }
    if (c == 280) PlaySe(SeNeko2);
    if (pose == 0 && c >= 270 && c <= 300) new CBossEffect(10, static_cast<int>(frame), x, y + 1);
}

void Boss1Forth::Trail() {
    // q squared mod 360 sets the rings' angle offset, which is 121 at frame 330; variant 0 gives
    // the rings no spin.
    const uint32_t q = frame / 30;
    const int g = static_cast<int>(q * q % 360);
    const int p = kTrailExtra[std::clamp(Difficulty, 0, 2)];
    // One still bullet plus two per step, fanned 120 degrees off the heading: 11, 19 or 23 bullets
    // for Difficulty 0, 1, and 2 or more.
    const int steps = 2 * p + 5;
    new CBoss1Bul4thA(x, y, 0, 0, 0, 0, 0, g);
    for (int j = 1; j <= steps; ++j) {
        const double v = 4.0 * j / steps;
        new CBoss1Bul4thA(x, y, heading + 120, 0, v, 0, 0, g);
        new CBoss1Bul4thA(x, y, heading - 120, 0, v, 0, 0, g);
    }
}

void Boss1Forth::Charge(uint32_t c) {
    if (c == kChargeStart) {
        const CMyShip* ship = Ship();
        speed = 4;
        accel = 1.0 / 35;
        // With no ship, the charge heads at 90.
        heading = ship ? HeadingTo(ship->x, ship->y) : 90;
        pose = 1;
    } else if (c > kChargeStart) {
        // As 600 is a multiple of 30, trails drop at cycle frames 330, 360, 390, 420 and 450.
        if (frame % 30 == 0) Trail();
        DashFrame();   // accelerates off the field
    }
}

bool Boss1Forth::Move() {
    Tick();
    const uint32_t c = frame % kCycle;
    const uint32_t r = frame % 100;
    if (c <= 200) {
        DashesWithFans(r);
    } else if (c <= 300) {
        WindUp(c, r);
    } else if (c <= 450) {
        Charge(c);
    } else if (c == kTurnBack) {
        // Flies back the way it came.
        speed = 6;
        heading += 180;
        accel = 0;
    } else if (c > kTurnBack) {
        DashFrame();
    }
    if (AttackGoesOn(AttackOrder::CollideThenTest)) return true;
    EndAttack(TableRow().Bonus(Difficulty));
    HandOver();
    return false;
}
