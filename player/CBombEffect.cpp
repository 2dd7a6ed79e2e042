#include "player/CBombEffect.h"

#include <cmath>

#include "core/Angles.h"
#include "core/Assets.h"
#include "enemies/CEnemy.h"
#include "platform/Platform.h"
#include "run/GameState.h"

namespace {
constexpr unsigned kLastFrame = 65;   // each blast lives frames 0..65
constexpr unsigned kChainFrame = 10;  // the next blast starts on this frame

// One shake offset: up to 5 pixels, on the side opposite the current one.
float ShakeOffset(float current, int rSide, int rSize) {
    const float side = current > 0 ? -1.0f : 1.0f;
    const float s = std::sin(static_cast<float>(rSide * 0.5 / 100 * kPi));
    return static_cast<float>(s * (rSize * 5 / 100.0) * side);
}
}  // namespace

CBombEffect::CBombEffect(int chain, double x0, double y0) : CEffect(x0, y0) {
    param = chain;
    PlaySe(SeFire);
}

bool CBombEffect::Move() {
    const unsigned c = static_cast<unsigned>(frameCount);

    // The circle wobbles along the diagonal as it grows.
    const double o = std::sin(0.65 * c) * c * 0.125;
    const double cx = x + o, cy = y + o;
    const double reach2 = RadiusSquared(c);
    auto inside = [&](const CMover* m) {
        const double dx = m->x - cx, dy = m->y - cy;
        return dx * dx + dy * dy < reach2;
    };

    if (RemoveTasksWhere<CMover>(BulletPool, inside) > 0) PlaySe(SeShu);
    if (RemoveTasksWhere<CEnemy>(EnemyPool, inside) > 0) {
        PlaySe(SeShu);
        PlaySe(SeGekiha1);   // the enemies the blast takes go up, muffled
    }

    if (c % 2 == 1) {
        ForEachTask<CMover>(BossPool, [&](CMover* boss) {
            if (inside(boss) && boss->TakeBombHit()) PlaySe(SeShu);
        });
    }

    if (c == kChainFrame && param > 0) new CBombEffect(param - 1, x, y - 60);

    const int r1 = Random(100), r2 = Random(100), r3 = Random(100), r4 = Random(100);
    GameState* g = CurrentGame;
    g->shakeX = ShakeOffset(g->shakeX, r1, r3);
    g->shakeY = ShakeOffset(g->shakeY, r2, r4);
    if (c >= kLastFrame) g->shakeX = g->shakeY = 0;

    frameCount = static_cast<int>(c + 1);
    return c < kLastFrame;
}

void CBombEffect::Draw() {
    static ImageSlot* const gears[3] = {
        &Image("graphic\\system\\gear\\FireGear320_1.png"),
        &Image("graphic\\system\\gear\\FireGear320_2.png"),
        &Image("graphic\\system\\gear\\FireGear320_3.png"),
    };
    const int t = frameCount;
    const double px = x + std::sin(0.65 * t) * t * 0.125;
    const double py = y + std::cos(0.65 * t) * t * 0.125;
    const double scale = std::sqrt(static_cast<double>(t)) / 2.7;
    const double angle = 0.4 * t;

    // The first gear stays opaque until the end and fades over the last ten
    // frames; the other two fade in, flicker, then fade out.
    const int firstAlpha = t <= 55 ? 250 : (65 - t) * 250 / 10;
    double otherAlpha;
    if (t < 50) {
        otherAlpha = 5 * t;
    } else {
        otherAlpha = std::cos((t - 50) * 0.2) * 50 + 200;
        if (t >= 56) otherAlpha = otherAlpha * (65 - t) / 10;
    }

    SetFilterMode(1);
    for (int i = 0; i < 3; ++i) {
        SetBlendMode(BlendAlpha, i == 0 ? firstAlpha : static_cast<int>(otherAlpha));
        DrawCentred(*gears[i], px, py, scale, angle);
    }
    SetBlendMode(BlendNone, 255);
    SetFilterMode(0);
}
