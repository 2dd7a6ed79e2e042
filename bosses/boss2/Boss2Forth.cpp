/*
 * Petra's fourth attack: the boss dashes every 120 frames while four options orbit her at 60, and
 * options 4 and 5 fly to fixed posts low on both field edges, then throw bullets upward and inward
 * at a rate set by the difficulty. The turret flight is scripted by frame number, so its steps
 * must keep their frame order.
 */
#include "bosses/boss2/Boss2Forth.h"

#include <algorithm>
#include <cmath>

#include "bosses/boss2/Boss2Chain.h"
#include "bosses/boss2/Boss2Phases.h"
#include "bosses/boss2/CBoss2ForthBullet.h"
#include "core/Assets.h"
#include "platform/Platform.h"
#include "run/GameState.h"

namespace {
// The turrets' posts: option 4 right, option 5 left.
constexpr double kPostX[2] = {210, -210};
constexpr double kPostY = 360;
// Frames between throws for normal, hard and EX; the difficulty is clamped into this range.
constexpr uint32_t kThrowEvery[3] = {8, 6, 4};
}  // namespace

Boss2Forth::Boss2Forth(const Boss2& previous, double x0, double y0) : Boss2(x0, y0, kBoss2Forth) {
    for (int i = 0; i < 4; ++i) {
        option[i].x = previous.option[i].x;
        option[i].y = previous.option[i].y;
        option[i].angle = previous.option[i].angle;
        option[i].active = 1;
    }
    // Options 6-9 stay inactive: they are not drawn and the contact rule skips them.
    option[4].active = option[5].active = 1;
}

void Boss2Forth::Turrets() {
    // Speed is distance / 50 so the 50 flight frames 6-55 cover it; e.g. from (0, 180) to (210,
    // 360) the distance is about 276.6, a speed of about 5.53.
    if (frame == 5) {
        for (int k = 0; k < 2; ++k) {
            Boss2Option& o = option[4 + k];
            const double dx = kPostX[k] - x, dy = kPostY - y;
            o.speed = std::sqrt(dx * dx + dy * dy) / 50;
            o.angle = HeadingTo(kPostX[k], kPostY);
        }
    } else if (frame >= 6 && frame <= 55) {
        OptionFly(4);
        OptionFly(5);
    } else if (frame == 59) {
        for (int k = 0; k < 2; ++k) {
            option[4 + k].x = kPostX[k];
            option[4 + k].y = kPostY;
        }
    }
}

// Up and inward: horizontal speed 0 to 2, upward 2.5 to 4.5.
void Boss2Forth::Throw(int i, double side) {
    const int r1 = Random(1000);
    const int r2 = Random(1000);
    // Option 4 on the right throws with side -1 and option 5 on the left with +1, so both throw
    // toward the centre.
    new CBoss2ForthBullet(option[i].x, option[i].y, side * (r1 / 500.0), r2 / 500.0 - 4.5, 0, 0.03, kBoss2Forth);
}

bool Boss2Forth::Move() {
    Tick();
    const uint32_t r = frame % 120;
    // A dash starts on frame 20 of each 120; DashFrame advances it on frames 21-119.
    if (r == 20) StandardDash(50, 100);
    else if (r > 20) DashFrame();
    for (int i = 0; i < 4; ++i) {
        OptionAround(i, x, y, 60);
        option[i].angle += 1.05;
    }
    Turrets();
    // Throwing starts at frame 60, after the turrets are on their posts.
    if (frame >= 60 && frame % kThrowEvery[std::clamp(Difficulty, 0, 2)] == 0) {
        PlaySe(SeKettei4);
        Throw(4, -1);
        Throw(5, 1);
    }
    if (AttackGoesOn(AttackOrder::TestThenCollide)) return true;
    EndAttack(Boss2Phase(kBoss2Forth).Bonus(Difficulty));
    Boss2NextPhase(kBoss2Forth, *this);
    return false;
}

void Boss2Forth::Draw() {
    DrawBackdrop();
    DrawBody();
    DrawOptions(6, true);
    PublishBarAndTimer();
}
