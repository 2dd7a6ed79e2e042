/*
 * Runs two medium enemies that cross the field along one parabola in opposite directions, sharing
 * Cross for motion, a shot sound and one aimed volley, and DrawMediumBody for drawing. Each Move
 * shifts x by a fixed step, derives y from x, and acts when x enters a 9-unit window.
 */
#include "enemies/CEnemy_m_e.h"

#include "bullets/CBullet.h"
#include "core/Assets.h"
#include "enemies/EnemySprites.h"
#include "platform/Platform.h"
#include "run/GameState.h"

namespace {
struct Volley {
    int count33, count34;
    double spread, spreadBase;   // Random(10000) * spread / 10000 - spreadBase
    double speedSpread;          // Random(10000) * speedSpread / 10000 + 1
    int ringCount;
    double ringStep;
};
constexpr Volley kVolleys[3] = {
    {23, 4, 16, 8, 3.5, 10, 36},
    {46, 14, 24, 12, 4.5, 24, 15},
    {70, 20, 30, 15, 5, 45, 8},
};

// One aimed bullet: the spread and the speed are drawn even when the pool is
// full, so the draws that follow do not shift.
void AimedShot(const CEnemy& e, const Volley& v, int kind, double aim) {
    const double spread = Random(10000) * v.spread / 10000 - v.spreadBase;
    const double speed = Random(10000) * v.speedSpread / 10000 + 1;
    new CBullet(kind, 0, e.x, e.y, aim + spread, 0, speed, 0);
}

void Cross(CEnemy& e, double dx, double soundFrom, double volleyFrom) {
    e.frame += 1;
    e.StepHitFlash();
    e.x += dx;
    // y peaks at 120 at x = 0 and is 120 - 480 = -360 at x = ±420.
    e.y = 120 - (480 / (420.0 * 420.0)) * e.x * e.x;
    // A window as wide as the 9-unit step holds at most one frame's x, so the sound and the volley
    // each happen at most once per crossing.
    if (soundFrom <= e.x && e.x < soundFrom + 9) PlaySe(SeShot6);
    if (volleyFrom <= e.x && e.x < volleyFrom + 9) {
        // Example, Difficulty 1: 46 bullets of kind 33 and 14 of kind 34 within 12 degrees of the
        // aim at speeds 1 to 5.5, plus a 24-bullet ring 15 degrees apart at speed 3.
        const Volley& v = kVolleys[Difficulty == 2 ? 2 : Difficulty == 1 ? 1 : 0];
        const double aim = AimedAngle(e.x, e.y);
        for (int i = 0; i < v.count33; ++i) AimedShot(e, v, 33, aim);
        for (int i = 0; i < v.count34; ++i) AimedShot(e, v, 34, aim);
        for (int i = 0; i < v.ringCount; ++i) new CBullet(100, 0, e.x, e.y, i * v.ringStep, 0, 3, 0);
    }
}
}  // namespace

void DrawMediumBody(const CEnemy& e) {
    const int img = CycleBImage(e.frame);
    if (e.frame > 30) DrawFlashCopy(e, [&] { DrawCorner(e, img); });
    DrawCorner(e, img);
    SetBlendMode(BlendNone, 255);
}

CEnemy_m_e::CEnemy_m_e(int p, double x0, double y0) : CEnemy(p, x0, y0, EnemyHp(EnemyClass::m_e)) {}
CEnemy_m_e::~CEnemy_m_e() { DeathDrop(EnemyClass::m_e); }

bool CEnemy_m_e::Move() {
    Cross(*this, 9, -122, -140);
    return !(CheckHits() || IsOutsideField(40));
}

void CEnemy_m_e::Draw() { DrawMediumBody(*this); }

CEnemy_m_e_::CEnemy_m_e_(int p, double x0, double y0) : CEnemy(p, x0, y0, EnemyHp(EnemyClass::m_e_)) {}
CEnemy_m_e_::~CEnemy_m_e_() { DeathDrop(EnemyClass::m_e_); }

bool CEnemy_m_e_::Move() {
    Cross(*this, -9, 113, 140);
    return !(CheckHits() || IsOutsideField(40));
}

void CEnemy_m_e_::Draw() { DrawMediumBody(*this); }
