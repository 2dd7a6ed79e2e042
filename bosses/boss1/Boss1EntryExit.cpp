#include "bosses/boss1/Boss1EntryExit.h"

#include <cmath>

#include "core/Angles.h"
#include "core/Assets.h"
#include "effects/CBossEffect.h"
#include "items/CItem.h"
#include "platform/Platform.h"
#include "run/GameState.h"

namespace {
constexpr double kFightY = 150;   // where the fight begins
constexpr double kDiveY = 210;    // the bottom of the dive

// Replaces every task of `pool` with a cleared-object puff at its place.
void ClearPool(TaskList* pool) {
    RemoveTasksWhere<CMover>(pool, [](CMover* task) {
        new CBossEffect(9, 0, task->x, task->y);
        return true;
    });
}
}  // namespace

// ---- Boss1Start ----

Boss1Start::Boss1Start(double x0, double y0) : Boss1Interlude(x0, y0, kBoss1Start) { HoldTimeline(); }

void Boss1Start::ClearField() {
    ClearPool(BulletPool);
    ClearPool(EnemyPool);
}

bool Boss1Start::Move() {
    Tick();   // the entry does not end by time
    if (mark == 0) {
        // Flying in along (3, 6).
        x += 5;
        y += 10;
        pose = 1;
        heading = Degrees(std::atan2(6.0, 3.0));
    } else {
        // A braking climb.
        pose = 0;
        const uint32_t d = frame - static_cast<uint32_t>(mark);
        if (d < 15)
            y += 0.2 * d - 4;
        else
            y -= 1;
    }
    if (hp > hpMax) hp = hpMax;
    if (mark == 0 && y >= kFightY) PlaySe(SeError);
    if (mark == 0 && y >= kDiveY) {
        mark = static_cast<int32_t>(frame);
        ClearField();
    } else if (mark > 0 && y <= kFightY) {
        y = kFightY;
        HandOver();
        return false;
    }
    return Stay();
}

// ---- Boss1END ----

Boss1END::Boss1END(double x0, double y0) : Boss1(x0, y0, kBoss1END) {}

bool Boss1END::Move() {
    frame += 1;
    if (frame == 2) PlaySe(SePan1);
    if (frame == 1) {
        for (int i = 0; i < 6; ++i) {
            const int rx = Random(1000);
            const int ry = Random(1000);
            new CBossEffect(7, 0, x + rx * 200 / 1000.0 - 100, y + ry * 100 / 1000.0 - 50);
        }
        mark = x <= 140 ? 3 : -3;
    }
    x += mark;
    y -= 10;
    heading = Degrees(std::atan2(-10.0, static_cast<double>(mark)));
    pose = 1;

    // The bomb item drops once, near the top or the side it flies to.
    if (CurrentGame && CurrentGame->bossPhaseId == kBoss1END) {
        const bool right = mark > 0 && (y <= 0 || x >= 180);
        const bool left = mark < 0 && (y <= 0 || x <= 0);
        if (right || left) {
            new CBombItem(x, y);
            CurrentGame->bossPhaseId = kBoss1ENDDropped;
        }
    }

    if (y > -50) return Stay();
    EndFight();
    return false;
}
