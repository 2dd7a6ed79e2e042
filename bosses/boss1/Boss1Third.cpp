/*
 * Runs boss 1's third attack: every 100 frames it dashes to one side, stops at r 60 and fires a
 * claw volley at r 80, while every 120 frames a white row enters from below or above.
 */
#include "bosses/boss1/Boss1Third.h"

#include "bosses/boss1/CBoss1BulShiro.h"
#include "platform/Platform.h"
#include "player/CMyShip.h"
#include "run/GameState.h"

Boss1Third::Boss1Third(double x0, double y0) : Boss1Attack(x0, y0, kBoss1Third) {}

void Boss1Third::ClawVolley() {
    const int n = Difficulty + 1;
    // There are k bullets per direction, with speeds falling by 0.1: on Difficulty 0 that is 7
    // bullets, from 1.5 down to 0.9.
    const int k = 2 * n + 5;
    const CMyShip* ship = Ship();
    const double a = ship ? HeadingTo(ship->x, ship->y) : 90;
    for (double dir : {a - 20, a, a + 20})
        for (int j = 0; j < k; ++j) new CBoss1BulKagi(x, y, dir, 1.5 - 0.1 * j);
}

void Boss1Third::Row() {
    const int n = Difficulty + 1;
    const int m = n + 7;
    const double o = Random(44000 / m) / 100.0;   // a random offset in [0, 440 / m]
    const double speed = 0.1 * n + 0.6;
    int count = 10;
    double rowY, angle;
    // The four cases take turns every 120 frames, and only the first uses m places; the spacing is
    // 440 / m, which is 55 on Difficulty 0.
    switch (frame % 480) {
        case 0: count = m; rowY = 480; angle = 270 + 2 * n; break;
        case 240: rowY = 480; angle = 270 - 2 * n; break;
        case 120: rowY = 0; angle = 90 + 2 * n; break;
        default: rowY = 0; angle = 90 - 2 * n; break;   // 360
    }
    // With fewer than ten places a row of ten reaches past the right edge;
    // those bullets wrap to the left on their first move.
    for (int i = 0; i < count; ++i) new CBoss1BulShiro(o - 220 + (440 * i / m), rowY, angle, speed, 0);
}

bool Boss1Third::Move() {
    Tick();
    DashFrame();
    const uint32_t r = frame % 100;
    if (r == 0) {
        // Dashes alternate sides: x 160 when frame mod 200 is 100, otherwise -160.
        const double tx = frame % 200 == 100 ? 160 : -160;
        DashWithPose(tx, 50, 30, 60, 2, 3);
    } else if (r == 60) {
        speed = accel = 0;
        pose = 0;
    } else if (r == 80) {
        ClawVolley();
    }
    if (frame % 120 == 0) Row();
    if (AttackGoesOn(AttackOrder::CollideThenTest)) return true;
    EndAttack(TableRow().Bonus(Difficulty));
    HandOver();
    return false;
}
