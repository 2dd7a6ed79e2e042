#include "bosses/boss2/Boss2Second.h"

#include <algorithm>

#include "bosses/boss2/Boss2Chain.h"
#include "bosses/boss2/Boss2Phases.h"
#include "bosses/boss2/CBoss2Bullet.h"
#include "core/Assets.h"
#include "run/GameState.h"
#include "run/Pools.h"

namespace {
struct SecondNumbers {
    double innerTurn;
    uint32_t orbPeriod;
    double orbSpeed;
    double burstFirst, burstStep;
    int burstCount;
    double burstSpeed;
};
constexpr SecondNumbers kNumbers[3] = {
    {0.83, 13, 1.0, 30, 40, 9, 2.0},
    {1.01, 11, 1.5, 15, 30, 12, 2.5},
    {1.27, 8, 1.0, 10, 20, 18, 2.0},
};
constexpr uint32_t kSpread = 40;   // frames the rings take to open; firing starts then
constexpr double kInnerAngles[4] = {18, 108, 198, 288};
constexpr double kOuterAngles[6] = {41, 101, 161, 221, 281, 341};
// The orbs carry the attack's id + 1 to be told from its other bullets.
constexpr int kOrbVariant = kBoss2Second + 1;

const SecondNumbers& Numbers() { return kNumbers[std::clamp(Difficulty, 0, 2)]; }
}  // namespace

Boss2Second::Boss2Second(double x0, double y0) : Boss2(x0, y0, kBoss2Second) {
    for (int i = 0; i < kOptions; ++i) {
        option[i].active = 1;
        option[i].angle = i < 4 ? kInnerAngles[i] : kOuterAngles[i - 4];
    }
}

void Boss2Second::Rings() {
    const double inner = frame < kSpread ? 60 * frame / kSpread : 60;
    const double outer = frame < kSpread ? 140 * frame / kSpread : 140;
    for (int i = 0; i < 4; ++i) {
        OptionAround(i, x, y, inner);
        option[i].angle += Numbers().innerTurn;
    }
    for (int i = 4; i < kOptions; ++i) {
        OptionAround(i, x, y, outer);
        option[i].angle -= 0.61;
    }
}

void Boss2Second::Orbs() {
    const SecondNumbers& n = Numbers();
    if (frame < kSpread || frame % n.orbPeriod != 0) return;
    for (int i = 0; i < 4; ++i)
        new CBoss2SecBullet(option[i].x, option[i].y, option[i].angle, 0, n.orbSpeed, 0, kOrbVariant, 10 + i);
    PlaySe(SeShot3);
}

// An orb bursts at the first outer option it touches, in index order.
void Boss2Second::Bursts() {
    const SecondNumbers& n = Numbers();
    TaskNode* end = BulletPool->ActiveTask;
    for (TaskNode* node = end->next; node != end;) {
        TaskNode* next = node->next;
        // Every task of the pool is a bullet: the variant first, and the
        // dearer class test only for the few that carry the orbs' variant.
        CBullet* bullet = static_cast<CBullet*>(static_cast<CTask*>(node));
        node = next;
        if (bullet->variant != kOrbVariant) continue;
        auto* orb = dynamic_cast<CBoss2SecBullet*>(bullet);
        if (!orb) continue;
        for (int i = 4; i < kOptions; ++i) {
            if (!HitTestOption(orb, i)) continue;
            for (int k = 0; k < n.burstCount; ++k) {
                new CBoss2Bullet(option[i].x, option[i].y, n.burstFirst + n.burstStep * k, 0, n.burstSpeed, 0,
                                 kBoss2Second, 15);
                PlaySe(SePan1);
            }
            delete orb;
            break;
        }
    }
}

bool Boss2Second::Move() {
    Tick();
    Rings();
    Orbs();
    Bursts();
    if (AttackGoesOn(AttackOrder::TestThenCollide)) return true;
    EndAttack(Boss2Phase(kBoss2Second).Bonus(Difficulty));
    Boss2NextPhase(kBoss2Second, *this);
    return false;
}

void Boss2Second::Draw() {
    DrawBackdrop();
    DrawBody();
    DrawOptions(kOptions, false);
    PublishBarAndTimer();
}
