/*
 * Moves the gunship one step along its pattern's curve each frame, fires a pair every second frame
 * and drops mines on a schedule set by difficulty. Move runs Fly, then the pair, then DropsMine,
 * and only then tests hits and the field edge.
 */
#include "enemies/CEnemy_m_g.h"

#include <cmath>

#include "bullets/BulletVariants.h"
#include "core/Angles.h"
#include "core/Assets.h"
#include "enemies/EnemySprites.h"
#include "platform/Platform.h"
#include "run/GameState.h"

CEnemy_m_g::CEnemy_m_g(int p, double x0, double y0) : CEnemy(p, x0, y0, EnemyHp(EnemyClass::m_g)) {}
CEnemy_m_g::~CEnemy_m_g() { DeathDrop(EnemyClass::m_g); }

void CEnemy_m_g::Fly() {
    // At an x of 420 either side, k * x * x is 480, so patterns 3 and 4 span y 0 to 480, and
    // patterns 2 and 5, with half k, span 480 down to 240.
    constexpr double k = 480 / (420.0 * 420.0);
    constexpr double side = 420 / (480.0 * 480.0);
    switch (pattern) {
        case 0: y += 3; x = 210 - side * (y - 240) * (y - 240); break;
        case 1: y += 3; x = side * (y - 240) * (y - 240) - 210; break;
        case 2: x -= 3.5; y = 480 - (k / 2) * x * x; break;
        case 3: x += 3.5; y = k * x * x; break;
        case 4: x -= 3.5; y = k * x * x; break;
        case 5: x += 3.5; y = 480 - (k / 2) * x * x; break;
        default: break;
    }
}

// Patterns 2 and 5 mine early in each 60-frame cycle; the rest use a 35-frame cycle and stop once
// y reaches 430.
bool CEnemy_m_g::DropsMine() const {
    if (pattern == 2 || pattern == 5) {
        if (Difficulty == 2) return frame % 60 < 15;
        if (Difficulty == 1) return frame % 60 < 10;
        return frame % 70 < 3;
    }
    const unsigned n = Difficulty == 2 ? 15 : Difficulty == 1 ? 10 : 3;
    return frame % 35 < n && y < 430;
}

bool CEnemy_m_g::Move() {
    frame += 1;
    StepHitFlash();
    Fly();
    if (frame % 2 == 0) {
        // A pair turned 120 degrees either side of the field's centre.
        const double centre = Degrees(std::atan2(240 - y, 0 - x));
        new CBullet(71, SeShot2, 4, x, y, centre + 120, 0, 9, 0);
        new CBullet(71, 0, 1, x, y, centre - 120, 0, 9, 0);
    }
    if (DropsMine()) new CBullet_g(x, y, 0, 0, 0, 0);
    return !(CheckHits() || IsOutsideField(17));
}

void CEnemy_m_g::Draw() {
    DrawCentred(*this, CycleCImage(frame));
    SetBlendMode(BlendNone, 255);
}
