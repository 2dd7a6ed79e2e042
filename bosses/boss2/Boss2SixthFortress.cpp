// Movement 3 of Petra's sixth attack, the fortress: ten options on fixed
// posts; spiral, pair, aimed and fan volleys join in as her hp falls.
#include <cmath>

#include "bosses/boss2/Boss2Sixth.h"
#include "bosses/boss2/Boss2SixthNumbers.h"
#include "bosses/boss2/CBoss2Bullet.h"
#include "bosses/boss2/CBoss2ForthBullet.h"
#include "bosses/boss2/CBoss2SixthBullets.h"
#include "core/Assets.h"
#include "platform/Platform.h"
#include "player/CMyShip.h"
#include "run/Pools.h"

namespace {
// Where options 2-9 fly to (over 30 frames) in step 9.
constexpr double kTarget[8][2] = {{-140, 30}, {140, 30}, {-80, 20}, {80, 20},
                                  {-100, 100}, {100, 100}, {-210, 200}, {210, 200}};
// The fan bullets carry the attack's id + 1.
constexpr int kFanVariant = kBoss2Sixth + 1;
}  // namespace

// A fan bullet bursts the first option it touches among 0-3 and 6-9 (never
// the fan guns 4 and 5) into a ring, and is spent.
void Boss2Sixth::OptionBursts(int level, int step) {
    struct Ring {
        int count;
        double first, step;
        bool sound;
    };
    static constexpr Ring kStep13[3] = {{6, 0, 60, true}, {8, 22.5, 45, true}, {10, 0, 36, true}};
    static constexpr Ring kStep14N = {6, 30, 60, false};
    const Ring& ring = step == 14 && level == 0 ? kStep14N : kStep13[level];
    static constexpr int kTested[8] = {0, 1, 2, 3, 6, 7, 8, 9};

    TaskNode* end = BulletPool->ActiveTask;
    for (TaskNode* node = end->next; node != end;) {
        TaskNode* next = node->next;
        auto* fan = static_cast<CBullet*>(static_cast<CTask*>(node));   // the pool holds only bullets
        node = next;
        if (fan->variant != kFanVariant) continue;
        for (int i : kTested) {
            if (!HitTestOption(fan, i)) continue;
            for (int k = 0; k < ring.count; ++k) {
                new CBoss2Bullet(option[i].x, option[i].y, ring.first + ring.step * k, 0, 1.25, 0, kBoss2Sixth, 15);
                if (ring.sound) PlaySe(SePan1);
            }
            delete fan;
            break;
        }
    }
}

bool Boss2Sixth::SpiralVolley(int level, int step, const SixthNumbers& n) {
    if (frame % n.spiralEvery != 0) return false;
    PlaySe(SeShot3);
    const double phi = heading;
    new CBoss2SixthG(option[0].x, option[0].y, phi - 180, phi - 180, 2.3, n.ringCount);
    new CBoss2SixthG(option[1].x, option[1].y, -phi, -phi, 2.3, n.ringCount);
    heading += n.spiralTurn;
    if (level >= 1 && step == 10) SetSeed(Seed() * 13 % 97);
    return true;
}

// Mirror-image pairs from the two top posts; the seed walks 1, 17, 51, 34,
// 102, 68, 85 and then round the last six.
bool Boss2Sixth::PairVolley(const SixthNumbers& n) {
    if (frame % n.pairEvery != n.pairAt) return false;
    PlaySe(SeShot6);
    const int h = Seed();
    new CBoss2Bullet(option[2].x, option[2].y, h - 30.0, 0, n.pairSpeed, 0, kBoss2Sixth, 65);
    new CBoss2Bullet(option[3].x, option[3].y, 210.0 - h, 0, n.pairSpeed, 0, kBoss2Sixth, 65);
    SetSeed(h * 17 % 119);
    return true;
}

// The two guns sweep mirror-image fans downward; in step 14 the side posts
// lob a pair of bullets with each fan.
void Boss2Sixth::FanVolley(int level, int step, const SixthNumbers& n) {
    PlaySe(SeKettei4);
    Boss2Option& g4 = option[4];
    Boss2Option& g5 = option[5];
    new CBoss2SecBullet(g4.x, g4.y, g4.angle, 0, n.fanSpeed, 0, kFanVariant, 10);
    g4.angle -= n.fanTurn;
    if (g4.angle <= 0) g4.angle += 180;
    new CBoss2SecBullet(g5.x, g5.y, g5.angle, 0, n.fanSpeed, 0, kFanVariant, 10);
    g5.angle = 180 - g4.angle;
    if (step != 14) return;
    const int r1 = Random(1000);
    const int r2 = Random(n.lobRange);
    double vy;
    if (level == 0) vy = r2 / 1000.0 - 3;
    else if (level == 1) vy = r2 / 1000.0 - 3.5;
    else vy = r2 / 500.0 - 4;
    new CBoss2ForthBullet(option[8].x, option[8].y, r1 / 700.0, vy, 0, 0.03, kBoss2Sixth);
    new CBoss2ForthBullet(option[9].x, option[9].y, -(r1 / 700.0), vy, 0, 0.03, kBoss2Sixth);
}

// The option on the far side from the ship aims, the other fires the mirror
// image.
void Boss2Sixth::AimedVolley(const SixthNumbers& n) {
    if (frame % n.aimEvery > n.aimFor || frame % 4 != 0) return;
    PlaySe(SeShot1);
    const CMyShip* ship = Ship();
    const int aiming = ship && ship->x > 0 ? 6 : 7;
    const int mirror = aiming == 6 ? 7 : 6;
    const double d = AimFrom(option[aiming].x, option[aiming].y);
    new CBoss2Bullet(option[aiming].x, option[aiming].y, d, 0, n.aimSpeed, 0, kBoss2Sixth, 31);
    new CBoss2Bullet(option[mirror].x, option[mirror].y, 180 - d, 0, n.aimSpeed, 0, kBoss2Sixth, 31);
}

void Boss2Sixth::Fortress(int level, const SixthNumbers& n) {
    const uint32_t e = Elapsed();
    const int step = Step();
    if (step == 0) {
        DashTo(0, 120, 30, 60);
        Flankers(n.w2);
        GoToStep(1);
        return;
    }
    if (step == 1) {
        DashFrame();
        Flankers(n.w2);
        if (e >= 60) {
            option[0].x = -n.w2;
            option[0].y = 120;
            option[1].x = n.w2;
            option[1].y = 120;
            option[0].active = option[1].active = 1;
            option[8].active = option[9].active = 0;
            x = 0;
            y = 120;
            heading = 0;
            SetScript(3, 9, 1);
            stepStart = frame;
        }
        return;
    }

    if (step >= 13) OptionBursts(level, step);
    const bool spiral = SpiralVolley(level, step, n);
    const bool pair = step >= 11 && !spiral && PairVolley(n);

    if (step == 9 && e >= 300) {
        for (int i = 2; i < kOptions; ++i) {
            Boss2Option& o = option[i];
            const double tx = kTarget[i - 2][0], ty = kTarget[i - 2][1];
            o.active = 1;
            o.x = x;
            o.y = y;
            const double dx = tx - x, dy = ty - y;
            o.speed = std::sqrt(dx * dx + dy * dy) / 30;
            o.angle = HeadingTo(tx, ty);
        }
        GoToStep(10);
    } else if (step == 10) {
        for (int i = 2; i < kOptions; ++i) OptionFly(i);
        if (e >= 30) {
            // Options 2 and 3 are set 30 further out than they flew.
            option[2].x = -170;
            option[2].y = 30;
            option[3].x = 170;
            option[3].y = 30;
            for (int i = 4; i < kOptions; ++i) {
                option[i].x = kTarget[i - 2][0];
                option[i].y = kTarget[i - 2][1];
            }
            for (int i = 2; i < kOptions; ++i) option[i].speed = option[i].angle = 0;
            option[4].angle = option[5].angle = 90;
            GoToStep(11);
        }
    }

    const bool fan = frame % n.fanEvery == n.fanAt;
    if (fan && (step == 13 || (step == 14 && !spiral && !pair))) FanVolley(level, step, n);
    if (step >= 12) AimedVolley(n);

    // The stages follow hp; the step's clock is not needed any more.
    if (step == 11 && hp <= 2500) SetScript(3, 12, Seed());
    else if (step == 12 && hp <= 1750) SetScript(3, 13, Seed());
    else if (step == 13 && hp <= 1000) SetScript(3, 14, Seed());
}
