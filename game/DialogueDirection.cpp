// Scene direction of the conversations: clearing the field, moving the ship
// and the boss to their marks, the boss's entrance, the light of the ending
// and the heroine's closing flight. None of it moves while the game is paused.
#include <algorithm>
#include <cmath>

#include "bosses/CBoss.h"
#include "bullets/CBullet.h"
#include "core/Assets.h"
#include "effects/Effects.h"
#include "game/Dialogue.h"
#include "game/scGame.h"
#include "platform/Platform.h"
#include "player/CMyShip.h"
#include "player/CShot.h"
#include "run/Pools.h"

namespace {
bool Paused(const scGame& g) { return g.pauseCount != 0; }

// Every object of the pool bursts into a crash effect where it is (while the
// effect pool has room) and is removed.
void CrashAll(TaskList* pool) {
    ForEachTask<CMover>(pool, [](CMover* m) { new CBulletCrash(m->x, m->y); });
    DeleteAll(pool);
}

bool EffectsDiedOut() {
    UpdateAll(EffectPool);
    return EffectPool->Count() == 0;
}

CBoss* FirstBoss() { return static_cast<CBoss*>(BossPool->First()); }

// One step of `speed` from (x, y) toward (0, ty): true (and at the mark) when
// less than a step was left. stepX is the sideways part of the step taken.
bool StepToward(double& x, double& y, double ty, double speed, double& stepX) {
    const double dx = 0 - x, dy = ty - y;
    const double d = std::sqrt(dx * dx + dy * dy);
    stepX = 0;
    if (d < speed) {
        x = 0;
        y = ty;
        return true;
    }
    stepX = speed * dx / d;
    x += stepX;
    y += speed * dy / d;
    return false;
}

// Alpha of a light layer that starts at v0 and is full at v = 1.
int LayerAlpha(double v, double v0) {
    if (v < v0) return 0;
    return static_cast<int>((v - v0) / (1.0 - v0) * 255);
}

void DrawLayer(ImageSlot& img, int alpha, int y1, int y2, bool twice) {
    if (alpha <= 0) return;
    SetBlendMode(BlendAlpha, alpha);
    DrawImage(20, y1, GetImage(img), 1);
    if (twice) DrawImage(20, y2, GetImage(img), 1);
}
}  // namespace

bool ClearFieldToCrash(scGame& g) {
    if (Paused(g)) return false;
    CrashAll(ShotPool);
    CrashAll(BulletPool);
    DeleteAll(ItemPool);
    return EffectsDiedOut();
}

bool ClearFieldQuietly(scGame& g) {
    if (Paused(g)) return false;
    DeleteAll(ShotPool);
    DeleteAll(BulletPool);
    DeleteAll(ItemPool);
    return EffectsDiedOut();
}

bool MoveShipTo(scGame& g, double y, double speed) {
    if (Paused(g)) return false;
    CMyShip& s = *g.ship;
    double stepX = 0;
    if (StepToward(s.x, s.y, y, speed, stepX)) {
        s.bank = 0;
        return true;
    }
    s.bank = stepX < -1 ? 2 : stepX > 1 ? 1 : 0;
    return false;
}

bool MoveBossTo(scGame& g, double y, double speed) {
    if (Paused(g)) return false;
    CBoss* boss = FirstBoss();
    // Without a boss there is nothing to wait for.
    if (!boss) return true;
    double stepX = 0;
    return StepToward(boss->x, boss->y, y, speed, stepX);
}

bool RunBossEntry(scGame& g) {
    if (Paused(g)) return false;
    // Without a boss there is no entrance to wait for.
    if (BossPool->Count() == 0) return true;
    // True once the entry phase has made its first attack phase (and gone).
    return RemoveTasksWhere<CBoss>(BossPool, [](CBoss* boss) { return !boss->Move(); }) > 0;
}

void LightOverlay(double v) {
    static ImageSlot& fog4 = Image("graphic\\system\\game\\Fog4.png");
    static ImageSlot& fog5 = Image("graphic\\system\\game\\Fog5.png");
    DrawLayer(fog4, LayerAlpha(v, 0.0), 50, -430, true);
    DrawLayer(fog5, LayerAlpha(v, 0.3), 120, -360, true);
    DrawLayer(fog4, LayerAlpha(v, 0.1), 260, -220, true);
    DrawLayer(fog5, LayerAlpha(v, 0.4), 0, 0, false);
    SetBlendMode(BlendNone, 255);
}

void FinaleFlight(scGame& g, int32_t n) {
    CMyShip& s = *g.ship;
    s.spread = 100;
    // From frame 1201 on she circles twice as fast on the full radius.
    float a, r;
    if (n >= 1201) {
        a = static_cast<float>(2 * n - 1200) / 20.0f;
        r = 40.0f;
    } else {
        a = static_cast<float>(n) / 20.0f;
        r = 40.0f * std::min(1.0f, static_cast<float>(n) / 40.0f);
    }
    s.x = r * std::cos(a);
    s.y = 240.0f + r * std::sin(a);
    if (n % 4 == 0) {
        // A full volley whatever power she ended with.
        const float power = s.power;
        s.power = 400.0f;
        s.FireVolley();
        s.power = power;
    }
    UpdateAll(ShotPool);
}
