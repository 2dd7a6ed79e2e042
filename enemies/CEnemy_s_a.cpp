#include "enemies/CEnemy_s_a.h"

#include <cmath>

#include "bullets/CBullet.h"
#include "enemies/EnemySprites.h"
#include "run/GameState.h"

namespace {
// One frame of a diver; `side` is -1 for the left-bending one, +1 for its twin.
bool DiverMove(CEnemy& e, int side) {
    e.frame += 1;
    if (e.y < 40) {
        e.y += 6;
    } else if (e.y < 70) {
        e.x += side * std::sqrt(12.0);
        e.y += std::sqrt(24.0);
    } else if (e.y < 100) {
        e.x += side * std::sqrt(24.0);
        e.y += std::sqrt(12.0);
    } else {
        e.y += 1;
        e.x += side * 5;
    }

    // A line of bullets along one aimed direction; pattern adds or removes
    // bullets (none when the count comes out 0 or less).
    if (Difficulty == 2) {
        if (e.y > 40 && e.frame % 30 == 0) {
            const double a = AimedAngle(e.x, e.y);
            for (int i = 0; i < e.pattern + 5; ++i) new CBullet(91, 0, e.x, e.y, a, 0, 2.5 + 0.5 * i, 0);
        }
    } else if (Difficulty == 1) {
        if (e.y > 40 && e.frame % 30 == 0) {
            const double a = AimedAngle(e.x, e.y);
            for (int i = 0; i < e.pattern + 3; ++i) new CBullet(91, 0, e.x, e.y, a, 0, 2 + 0.4 * i, 0);
        }
    } else if (e.frame % 45 == 0) {
        new CBullet(91, 0, e.x, e.y, AimedAngle(e.x, e.y), 0, 3, 0);
    }

    return !(e.CheckHits() || e.IsOutsideField(40));
}
}  // namespace

CEnemy_s_a::CEnemy_s_a(int p, double x0, double y0) : CEnemy(p, x0, y0, EnemyHp(EnemyClass::s_a)) {}
CEnemy_s_a::~CEnemy_s_a() { DeathDrop(EnemyClass::s_a); }
bool CEnemy_s_a::Move() { return DiverMove(*this, -1); }
void CEnemy_s_a::Draw() { DrawCorner(*this, CycleAImage(frame)); }

CEnemy_s_a_::CEnemy_s_a_(int p, double x0, double y0) : CEnemy(p, x0, y0, EnemyHp(EnemyClass::s_a_)) {}
CEnemy_s_a_::~CEnemy_s_a_() { DeathDrop(EnemyClass::s_a_); }
bool CEnemy_s_a_::Move() { return DiverMove(*this, +1); }
void CEnemy_s_a_::Draw() { DrawCorner(*this, CycleAImage(frame)); }
