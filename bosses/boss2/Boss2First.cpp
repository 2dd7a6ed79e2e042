#include "bosses/boss2/Boss2First.h"

#include <algorithm>
#include <cmath>

#include "bosses/boss2/Boss2Chain.h"
#include "bosses/boss2/Boss2Phases.h"
#include "bosses/boss2/CBoss2Bullet.h"
#include "core/Assets.h"
#include "run/GameState.h"

namespace {
struct RingNumbers {
    double unfoldTurn, ringTurn;
    int32_t volleyPeriod;
    double volleyAccel;
};
constexpr RingNumbers kRings[3] = {{0.91, 1.14, 13, 0.01}, {1.27, 1.41, 9, 0.02}, {0.66, 0.87, 11, 0.02}};
constexpr uint32_t kUnfold = 70;   // the rings unfold to this distance, one unit a frame

// The aimed stream: its period and the offsets fired together, per stage.
struct StreamNumbers {
    uint32_t period;
    int count;
    double offsets[5];
};
constexpr StreamNumbers kStage2[3] = {{120, 1, {0}}, {100, 1, {0}}, {80, 3, {0, 20, -20}}};
constexpr StreamNumbers kStage3[3] = {{100, 1, {0}}, {80, 3, {0, 30, -30}}, {60, 5, {0, 20, -20, 40, -40}}};

// The speed at which the options fly off in the following transition.
constexpr double kLeaveSpeed[3] = {1.393, 1.723, 1.063};

int Level() { return std::clamp(Difficulty, 0, 2); }
}  // namespace

Boss2First::Boss2First(const Boss2& previous, double x0, double y0) : Boss2(x0, y0, kBoss2First) {
    for (int i = 0; i < kOptions; ++i) {
        option[i].x = previous.option[i].x;
        option[i].y = previous.option[i].y;
        option[i].active = 1;
    }
}

void Boss2First::Rings(uint32_t e) {
    const RingNumbers& n = kRings[Level()];
    const double h = heading;
    // Ring A (options 0-4) turns one way, ring B (5-9) the other.
    auto ringAngle = [&](int i) { return i < 5 ? 72 * i + h : 72 * (i - 5) - h; };
    if (e < kUnfold) {
        for (int i = 0; i < kOptions; ++i) {
            const double a = Radians(ringAngle(i));
            option[i].x = x + e * std::cos(a);
            option[i].y = y + e * std::sin(a);
        }
        heading += n.unfoldTurn;
        return;
    }
    for (int i = 0; i < kOptions; ++i) {
        option[i].angle = ringAngle(i);
        OptionAround(i, x, y, kUnfold);
    }
    heading += n.ringTurn;
    if (timeLeft % n.volleyPeriod != 0) return;
    PlaySe(SeShot3);
    for (int i = 0; i < kOptions; ++i) {
        const Boss2Option& o = option[i];
        const bool ringA = i < 5;
        new CBoss2Bullet(o.x, o.y, o.angle, 0, 1, n.volleyAccel, kBoss2First, ringA ? 72 : 75);
        if (Difficulty == 2) new CBoss2Bullet(o.x, o.y, o.angle - 180, 0, 1.3, 0, kBoss2First, ringA ? 70 : 74);
    }
}

void Boss2First::Stream() {
    int stage;
    if (hp <= 2 * hpMax / 5 || timeLeft <= 300) stage = 3;
    else if (hp > 4 * hpMax / 5) stage = 1;
    else stage = 2;
    if (stage == 1) return;
    const StreamNumbers& s = stage == 2 ? kStage2[Level()] : kStage3[Level()];
    if (frame % s.period > 32 || frame % 4 != 0) return;
    PlaySe(SeShot1);
    const double a = AimFrom(x, y);
    for (int k = 0; k < s.count; ++k) new CBoss2Bullet(x, y, a + s.offsets[k], 0, 6, 0, kBoss2First, 31);
}

// Only a hit that lands hp exactly on a stage threshold restarts the stream
// cycle: shots that hit nothing must not pin the frame and silence it.
void Boss2First::AfterHit(int32_t hpBefore) {
    if (hp == hpBefore) return;
    if (hp == 2 * hpMax / 5 || hp == 4 * hpMax / 5) frame = 40;
}

bool Boss2First::Move() {
    Tick();
    Rings(static_cast<uint32_t>(timeLimit - timeLeft));
    Stream();
    if (AttackGoesOn(AttackOrder::TestThenCollide)) return true;
    for (Boss2Option& o : option) o.speed = kLeaveSpeed[Level()];
    EndAttack(Boss2Phase(kBoss2First).Bonus(Difficulty));
    Boss2NextPhase(kBoss2First, *this);
    return false;
}

void Boss2First::Draw() {
    DrawBackdrop();
    DrawBody();
    DrawOptions(kOptions, false);
    PublishBarAndTimer();
}
