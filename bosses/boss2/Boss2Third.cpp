#include "bosses/boss2/Boss2Third.h"

#include <algorithm>
#include <cmath>

#include "bosses/boss2/Boss2Chain.h"
#include "bosses/boss2/Boss2Phases.h"
#include "bosses/boss2/CBoss2Bullet.h"
#include "core/Assets.h"
#include "platform/Platform.h"
#include "player/CMyShip.h"
#include "run/GameState.h"

namespace {
// Snake length (options 4 ..) and speed by level.
constexpr int kSnakeLength[3] = {3, 5, 6};
constexpr double kSnakeSpeed[3] = {1.7, 2.1, 2.5};
constexpr uint32_t kRelease = 20;   // a new segment every 20 frames
constexpr double kTurn = 2;         // a segment turns at most this much a frame
constexpr double kGap = 30;         // a segment aims this far behind the one before
}  // namespace

Boss2Third::Boss2Third(const Boss2& previous, double x0, double y0) : Boss2(x0, y0, kBoss2Third) {
    for (int i = 0; i < 4; ++i) {
        option[i].x = previous.option[i].x;
        option[i].y = previous.option[i].y;
        option[i].angle = previous.option[i].angle;
        option[i].active = 1;
    }
    for (int i = 4; i < kOptions; ++i) {
        option[i].angle = 90;
        option[i].speed = kSnakeSpeed[std::clamp(Difficulty, 0, 2)];
    }
}

// Short dashes in a box 80 wide and 40 high around (0, 180).
void Boss2Third::Drift() {
    const uint32_t r = frame % 120;
    if (r == 20) {
        const int tx = Random(80);
        const int ty = Random(40);
        DashTo(tx - 40, ty + 160, 50, 100);
    } else if (r > 20) {
        DashFrame();
    }
}

void Boss2Third::Snake(int level) {
    const int n = kSnakeLength[level];
    if (frame % kRelease == 0 && frame <= kRelease * n) {
        Boss2Option& o = option[3 + frame / kRelease];
        o.active = 1;
        o.speed = kSnakeSpeed[level];
    }
    for (int j = 4; j <= 3 + n; ++j) {
        Boss2Option& o = option[j];
        if (!o.active) {
            // Rides along on the boss until released.
            o.x = x;
            o.y = y;
            continue;
        }
        double tx, ty;
        if (j == 4) {
            const CMover* ship = Ship();
            tx = ship ? ship->x : o.x;
            ty = ship ? ship->y : o.y + 1;
        } else {
            const Boss2Option& ahead = option[j - 1];
            const double a = Radians(ahead.angle);
            tx = ahead.x - kGap * std::cos(a);
            ty = ahead.y - kGap * std::sin(a);
        }
        const double t = Degrees(std::atan2(ty - o.y, tx - o.x));
        double d = t - o.angle;
        while (d > 180) d -= 360;
        while (d < -180) d += 360;
        if (d > kTurn) o.angle += kTurn;
        else if (d < -kTurn) o.angle -= kTurn;
        else o.angle = t;
        OptionFly(j);
    }
}

void Boss2Third::RingVolley(int i) {
    new CBoss2Bullet(option[i].x, option[i].y, option[i].angle, 0, 1.5, 0, kBoss2Third, 50 + i);
    PlaySe(SeShot3);
}

void Boss2Third::Fan(int groups, double first, const double* offsets, int count) {
    const double a = AimFrom(x, y);
    for (int i = 0; i < groups; ++i) {
        for (int k = 0; k < count; ++k) new CBoss2Bullet(x, y, a + offsets[k], 0, first + i / 5.0, 0, kBoss2Third, 16);
        PlaySe(SeShot4);
    }
}

void Boss2Third::Volleys(int level) {
    static constexpr double pair[2] = {20, -20};
    static constexpr double triple[3] = {0, 30, -30};
    switch (level) {
        case 0:
            // All four ring options together every 17 frames; no fan.
            if (frame % 17 == 0)
                for (int i = 0; i < 4; ++i) RingVolley(i);
            break;
        case 1:
            // One ring option in turn every 7 frames; six pairs every 84.
            if (frame % 7 == 0) RingVolley(static_cast<int>((frame / 7) % 4));
            if (frame % 84 == 0) Fan(6, 1.2, pair, 2);
            break;
        default:
            // One ring option in turn every 5 frames; seven triples every 60.
            if (frame % 5 == 0) RingVolley(static_cast<int>((frame / 5) % 4));
            if (frame % 60 == 0) Fan(7, 1.0, triple, 3);
            break;
    }
}

bool Boss2Third::Play(int level) {
    Tick();
    Drift();
    for (int i = 0; i < 4; ++i) {
        OptionAround(i, x, y, 60);
        option[i].angle += 1.05;
    }
    Snake(level);
    Volleys(level);
    if (AttackGoesOn(AttackOrder::TestThenCollide)) return true;
    // Paid whatever happened during the attack.
    EndAttack(Boss2Phase(kBoss2Third).Bonus(level));
    Boss2NextPhase(kBoss2Third, *this);
    return false;
}

void Boss2Third::Draw() {
    DrawBackdrop();
    DrawBody();
    DrawOptions(kOptions, true);
    PublishBarAndTimer();
}
