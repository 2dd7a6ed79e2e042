/*
 * Runs boss 1's second attack on a 600-frame cycle: it fires during cycle frames 0 to 270 while
 * standing, then dashes at cycle frames 300, 400 and 500, since r equals c mod 100.
 */
#include "bosses/boss1/Boss1Second.h"

#include <algorithm>

#include "bosses/boss1/CBoss1BulKuro.h"
#include "platform/Platform.h"
#include "player/CMyShip.h"
#include "run/GameState.h"

namespace {
constexpr uint32_t kCycle = 600;
constexpr uint32_t kDashFrom = 300;   // stands for the first half of a cycle
constexpr uint32_t kNearShip = 500;   // the dash that lands near the ship
constexpr uint32_t kFireEnd = 270;
constexpr uint32_t kInterval[3] = {27, 18, 15};
constexpr int kAngleBase[3] = {234, 246, 250};
constexpr double kTurn[3] = {0, 0.02, 0.05};
constexpr int kSplitDelay[3] = {300, 200, 200};
}  // namespace

Boss1Second::Boss1Second(double x0, double y0) : Boss1Attack(x0, y0, kBoss1Second) {}

void Boss1Second::Manoeuvre(uint32_t c) {
    if (c < kDashFrom) {
        pose = 0;
        return;
    }
    const uint32_t r = frame % 100;
    if (r == 0) {
        double tx;
        // The dash at cycle frame 500 aims at the ship's x minus 20 plus Random(200) / 20, or at
        // its own x if there is no ship, then is pulled back inside ±170 by a small random margin.
        if (c == kNearShip) {
            const CMyShip* ship = Ship();
            tx = (ship ? ship->x : x) - 20 + Random(200) / 20.0;
            if (tx > 170)
                tx = 170 - Random(100) / 10.0;
            else if (tx < -170)
                tx = Random(100) / 10.0 - 170;
        } else {
            tx = Random(220) - 110;
        }
        const double ty = Random(80) + 100;
        DashWithPose(tx, ty, 25, 50);
    } else if (r <= 50) {
        DashFrame();
    } else {
        pose = 0;
    }
}

void Boss1Second::Fire(uint32_t c) {
    const int level = std::clamp(Difficulty, 0, 2);
    if (c > kFireEnd || c % kInterval[level] != 0) return;
    // The turn changes sides every 400 frames (no turn at all on N).
    double turn = 0;
    if (level > 0) turn = frame % 800 < 400 ? -kTurn[level] : kTurn[level];
    const int angle = static_cast<int>(4 * c / 3) + kAngleBase[level];
    // kind sets when the bullet splits, at age kind + 40: a bullet fired at cycle frame 27 on
    // Difficulty 0 gets 327 and splits 367 frames later.
    const int delay = static_cast<int>(c) + kSplitDelay[level];
    new CBoss1BulKuroB(x, y, angle, turn, 6, 0, 0, delay);
}

bool Boss1Second::Move() {
    Tick();
    const uint32_t c = frame % kCycle;
    Manoeuvre(c);
    Fire(c);
    if (AttackGoesOn(AttackOrder::CollideThenTest)) return true;
    EndAttack(TableRow().Bonus(Difficulty));
    HandOver();
    return false;
}
