/*
 * Moves the dasher 9 units a frame, left on pattern 0 and right on pattern 1 (other patterns stay
 * put), and on frame 11 fires one ring of CBullet_n sized by difficulty.
 */
#include "enemies/CEnemy_s_n.h"


#include "bullets/BulletVariants.h"
#include "core/Angles.h"
#include "enemies/EnemySprites.h"
#include "platform/Platform.h"
#include "run/GameState.h"

namespace {
struct Ring {
    int count;
    double speed;
};
constexpr Ring kRings[3] = {{12, 4}, {24, 5.4}, {48, 6}};   // by difficulty
}  // namespace

CEnemy_s_n::CEnemy_s_n(int p, double x0, double y0) : CEnemy(p, x0, y0, EnemyHp(EnemyClass::s_n)) {}
CEnemy_s_n::~CEnemy_s_n() { DeathDrop(EnemyClass::s_n); }

bool CEnemy_s_n::Move() {
    frame += 1;
    StepHitFlash();
    if (pattern == 0) x -= 9;
    else if (pattern == 1) x += 9;
    if (frame == 11) {
        const Ring& r = kRings[Difficulty == 2 ? 2 : Difficulty == 1 ? 1 : 0];
        const double step = 2 * kPi / r.count;   // the ring bullets turn in radians
        // With 12 bullets the step is pi/6, so bullet i leaves at i × 30 degrees.
        for (int i = 0; i < r.count; ++i) new CBullet_n(x, y, i * step, 0, r.speed, -0.1);
    }
    return !(CheckHits() || IsOutsideField(40));
}

void CEnemy_s_n::Draw() {
    const int img = CycleCImage(frame);
    DrawFlashCopy(*this, [&] { DrawCentred(*this, img); });
    DrawCentred(*this, img);
    SetBlendMode(BlendNone, 255);
}
