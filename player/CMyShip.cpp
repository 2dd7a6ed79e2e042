#include "player/CMyShip.h"

#include <cmath>

#include "bullets/CBullet.h"
#include "core/Assets.h"
#include "core/Input.h"
#include "effects/Effects.h"
#include "enemies/CEnemy.h"
#include "platform/Platform.h"
#include "player/CBombEffect.h"
#include "player/CShot.h"
#include "run/FieldLayers.h"
#include "run/FieldScreen.h"
#include "run/GameState.h"

namespace {

// Option angles are single-precision values (their sines are not): the shots
// start where the options are drawn, and both use these.
float FirstOptionAngle(int s) { return 0.65f + 0.75f * s / 100; }
float SecondOptionAngle(int s) { return 0.2f + 0.2f * s / 100; }

// Degrees from -180 to 180, from one draw of Random(1000).
double RandomHeading() { return Random(1000) * 360 / 1000.0 - 180; }
}  // namespace

CMyShip::CMyShip(double x0, double y0, double r) : CMover(ShipPool) {
    x = x0;
    y = y0;
    radius = r;
    frameCount = 0;
}

bool CMyShip::Move() {
    bank = Held(BtnLeft) ? 2 : Held(BtnRight) ? 1 : 0;

    // The headless runner's endurance switch: a contact that would start a
    // death is taken back before the ship notices it.
    if (SimInvincible && armor <= 0 && stateTimer == 0) armor = 1;

    if (armor <= 0) {
        Dying();
        return true;
    }

    if (stateTimer > 100) {   // respawn glide, without control
        x = 0;
        y = 560 - (200 - stateTimer) * 160 / 100.0;
        stateTimer -= 1;
        return true;
    }

    if (stateTimer == 100 && lives < 0) {
        CurrentGame->mode = ModeGameOver;
        CurrentGame->menuCursor = 0;
        CurrentGame->stageFrame = 0;
        return true;
    }

    if (stateTimer > 0) {
        if (--stateTimer == 0) armor = 1;
    } else if (stateTimer < 0) {
        if (++stateTimer == 0) armor = 1;
    }

    // Right wins over left and down over up; a diagonal is as fast as a
    // straight line.
    int vx = Held(BtnRight) ? 1 : Held(BtnLeft) ? -1 : 0;
    int vy = Held(BtnDown) ? 1 : Held(BtnUp) ? -1 : 0;
    double speed = Held(BtnSlow) ? 2.25 : 4.5;
    int d = SlowTimeCounter != 0 ? 4 : 1;
    if (vx != 0 || vy != 0) {
        double len = std::sqrt(static_cast<double>(vx * vx + vy * vy));
        x += speed * vx / len / d;
        y += speed * vy / len / d;
    }
    if (x < -200) x = -200;
    if (x > 200) x = 200;
    if (y < 10) y = 10;
    if (y > 470) y = 470;

    if (fireCooldown > 0) fireCooldown -= 1;

    if (Held(BtnSlow)) {
        spread -= 15;
        if (spread < 0) spread = 0;
    } else {
        spread += 15;
        if (spread > 100) spread = 100;
    }

    if (Held(BtnShot) && fireCooldown == 0 && CurrentGame->mode == ModePlay) {
        FireVolley();
        fireCooldown = SlowTimeCounter != 0 ? 16 : 4;
        if (SlowTimeCounter == 0) PlaySe(SeShot4);
    }

    bombCooldown -= 1;
    if (bombCooldown < 0 && Pressed(BtnBomb) && bombs > 0) {
        bombs -= 1;
        new CBombEffect(10, x, y);   // a full effect pool skips the blast, not the bomb
        stateTimer = -300;
        armor = 100000;
        bombCooldown = 180;
        BombUsedFlag = 1;
    }
    return true;
}

void CMyShip::FireVolley() {
    const int s = spread;
    new CShot(x - 8, y, -90);
    new CShot(x + 8, y, -90);
    if (power >= 200) {
        double n = FirstOptionAngle(s);
        new CShot(x - 30 * std::sin(n), y - 30 * std::cos(n), -90 - 3.0 * s / 100);
        n = -FirstOptionAngle(s);
        new CShot(x - 30 * std::sin(n), y - 30 * std::cos(n), -90 + 3.0 * s / 100);
    }
    if (power >= 400) {
        double n = SecondOptionAngle(s);
        new CShot(x - 36 * std::sin(n), y - 36 * std::cos(n), -91 - 2.0 * s / 100);
        n = -SecondOptionAngle(s);
        new CShot(x - 36 * std::sin(n), y - 36 * std::cos(n), -89 + 2.0 * s / 100);
    }
}

void CMyShip::Dying() {
    if (stateTimer == 0) {
        MissFlag = 1;
        PlaySe(SeCrash);
        stateTimer = 240;
        // Clear the bullets around the wreck so the respawn is survivable.
        const double reach = radius + 250;
        RemoveTasksWhere<CMover>(BulletPool, [&](CMover* b) {
            double dx = b->x - x, dy = b->y - y;
            return dx * dx + dy * dy < reach * reach;
        });
        RemoveTasksWhere<CEnemy>(EnemyPool, [](CEnemy* e) {
            e->hp -= 10;
            return e->hp <= 0;
        });
        bombs = 2;
        return;
    }

    if (stateTimer == 240 || stateTimer == 232 || stateTimer == 224 || stateTimer == 216) {
        double heading = RandomHeading();
        new CMyEffect(1, x, y, heading, 0, 0, 0);
    }
    // The Random draws happen whether or not the effect pool has room.
    int kind = 2 + Random(1);
    double fx = x + Random(100) * 80 / 100.0 - 40;
    double fy = y + Random(100) * 80 / 100.0 - 40;
    double heading = RandomHeading();
    double speed = Random(1000) * 10 / 1000.0 + 3;
    new CMyEffect(kind, fx, fy, heading, 0, speed, -0.05);

    stateTimer -= 1;
    if (stateTimer == 200) {
        lives -= 1;
        fireCooldown = 0;
        armor = 100000;
    }
}

void CMyShip::Draw() {
    frameCount = static_cast<int>(static_cast<uint32_t>(frameCount) + 1u);
    if (lives < 0 || stateTimer > 200) return;
    if (stateTimer != 0 && ((stateTimer + 1000) / 5) % 2 != 0) return;   // blink

    static ImageSlot* const sprites[3] = {
        &Image("graphic\\chara\\hiyori_c.png"),
        &Image("graphic\\chara\\hiyori_r.png"),
        &Image("graphic\\chara\\hiyori_l.png"),
    };
    static ImageSlot& option = Image("graphic\\chara\\MyOption.png");

    const int sx = FieldScreenX(x);
    const int sy = FieldScreenY(y);
    DrawImage(sx - 25, sy - 25, GetImage(*sprites[bank >= 0 && bank <= 2 ? bank : 0]), 1);

    auto drawOption = [&](double n, double dist) {
        DrawImage(static_cast<int>(sx - dist * std::sin(n) - 6),
                  static_cast<int>(sy - dist * std::cos(n) - 6), GetImage(option), 1);
    };
    if (power >= 200) {
        drawOption(FirstOptionAngle(spread), 30);
        drawOption(-FirstOptionAngle(spread), 30);
    }
    if (power >= 400) {
        drawOption(SecondOptionAngle(spread), 36);
        drawOption(-SecondOptionAngle(spread), 36);
    }

    // The marker and its aura go over bullets, items and effects: it is the
    // one point the player steers by.
    DrawLayerScope above(LayerHitMarker);
    if (Held(BtnSlow)) {
        // Focus: a small gear turning round the marker while Slow is held, so
        // the slower, precise movement shows on screen.
        static ImageSlot& aura = Image("graphic\\system\\gear\\gear120.png");
        const double turn = static_cast<uint32_t>(frameCount) * 0.05;
        SetFilterMode(1);
        SetBlendMode(BlendAdd, 150);
        SetDrawBrightness(150, 210, 255);
        DrawImageRotated(sx, sy, 0.42, turn, GetImage(aura), 1);
        SetBlendMode(BlendAlpha, 90);
        DrawImageRotated(sx, sy, 0.3, -turn * 1.5, GetImage(aura), 1);
        SetDrawBrightness(255, 255, 255);
        SetBlendMode(BlendNone, 255);
        SetFilterMode(0);
    }

    // Hit marker: a white core in a thin dark ring inside a pulsing pale-azure
    // ring, a target shape that no bullet has, so it never reads as a pellet.
    const int c = static_cast<int>(std::sin(static_cast<uint32_t>(frameCount) / 10.0) * 30 + 220);
    const unsigned int ring = GetColor(c - 90, c, 255);
    const unsigned int dark = GetColor(14, 10, 32);
    const unsigned int core = GetColor(255, 255, 255);
    DrawBox(sx - 5, sy - 2, sx + 5, sy + 2, ring, 1);
    DrawBox(sx - 2, sy - 5, sx + 2, sy + 5, ring, 1);
    DrawBox(sx - 4, sy - 4, sx + 4, sy + 4, ring, 1);
    DrawBox(sx - 3, sy - 2, sx + 3, sy + 2, dark, 1);
    DrawBox(sx - 2, sy - 3, sx + 2, sy + 3, dark, 1);
    DrawBox(sx - 1, sy - 1, sx + 1, sy + 1, core, 1);
}

void CMyShip::Inspect(Inspector& out) const {
    CMover::Inspect(out);
    out.Int("armor", armor);
    out.Real("power", power);
    out.Int("bombCooldown", bombCooldown);
    out.Int("bombs", bombs);
    out.Int("fireCooldown", fireCooldown);
    out.Int("stateTimer", stateTimer);
    out.Int("lives", lives);
    out.Int("bank", bank);
    out.Int("spread", spread);
}
