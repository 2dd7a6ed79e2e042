/*
 * Moves two mirrored seven-member formations and fires from them on a frame schedule. Each
 * member's index, pattern % 7, staggers when it starts, where it stops and how fast it goes. Both
 * Move methods then set the pose in state and call FormationFire, which the twins share except for
 * the angle and turn of the difficulty-2 spiral bullet.
 */
#include "enemies/CEnemy_s_d.h"

#include "bullets/CBullet.h"
#include "core/Assets.h"
#include "enemies/EnemySprites.h"
#include "platform/Platform.h"
#include "run/GameState.h"

namespace {
// Facing down (pose 1) while it fires, else flying sideways (pose 0).
int PoseAt(int t) { return 60 <= t && t < 220 ? 1 : 0; }

// The downward fire of both twins; `exAngle`/`exTurn` is the EX spiral bullet.
void FormationFire(CEnemy& e, double exAngle, double exTurn) {
    // Casting to unsigned also turns away negative patterns, so only patterns 0 to 6 fire.
    if (static_cast<unsigned>(e.pattern) > 6) return;
    const int t = static_cast<int>(e.frame);
    int leavingPeriod = 0;
    if (Difficulty == 2) {
        if (60 <= t && t <= 220 && t % 30 == 0) {
            new CBullet(114, 0, e.x, e.y, exAngle, exTurn, 3.5, 0);
            new CBullet(113, 0, e.x, e.y, 90, 0, 1.5, 0);
        }
        leavingPeriod = 15;
    } else if (Difficulty == 1) {
        if (60 < t && t <= 200 && t % 30 == 0) {
            new CBullet(114, 0, e.x, e.y, 90, 0, 3.0, 0);
            new CBullet(113, 0, e.x, e.y, 90, 0, 1.3, 0);
        }
        leavingPeriod = 20;
    } else if (80 <= t && t <= 200 && t % 40 == 0) {
        new CBullet(113, 0, e.x, e.y, 90, 0, 1.3, 0);
    }
    // From frame 220, when the pose turns sideways, difficulties 1 and 2 drop a bullet every 20 or
    // 15 frames; difficulty 0 leaves leavingPeriod at 0.
    if (leavingPeriod != 0 && t >= 220 && t % leavingPeriod == 0) {
        // The two ends of the formation chime as it leaves.
        if (e.pattern == 0 || e.pattern == 6) PlaySe(SeKin1);
        new CBullet(102, 0, e.x, e.y, 90, 0, 1.0, 0.1);
    }
}

void DrawFormation(const CEnemy& e, bool mirroredSide) {
    auto sprite = [&] {
        if (e.state == 1) {
            DrawCorner(e, CycleAImage(e.frame));
        } else if (mirroredSide) {
            DrawCentred(e, SideCycleImage(e.frame), 1.0, 1);
        } else {
            DrawCorner(e, SideCycleImage(e.frame));
        }
    };
    DrawFlashCopy(e, sprite);
    sprite();
    SetBlendMode(BlendNone, 255);
}
}  // namespace

CEnemy_s_d::CEnemy_s_d(int p, double x0, double y0) : CEnemy(p, x0, y0, EnemyHp(EnemyClass::s_d)) {}
CEnemy_s_d::~CEnemy_s_d() { DeathDrop(EnemyClass::s_d); }

bool CEnemy_s_d::Move() {
    frame += 1;
    StepHitFlash();
    const int d = pattern % 7;
    const int t = static_cast<int>(frame);
    // With d = 2, it starts after frame 6 at 7 units a frame until x drops below -67, and leaves
    // from frame 228 at 4.2 a frame. The two ifs can both apply in one frame.
    if (t > 3 * d && x >= 60 * d - 187) x -= (7 - d) * 1.4;
    if (t >= 4 * d + 220) x -= (d + 1) * 1.4;
    state = PoseAt(t);
    FormationFire(*this, 95, 0.04);
    return !(CheckHits() || IsOutsideField(40));
}

void CEnemy_s_d::Draw() { DrawFormation(*this, true); }

CEnemy_s_d_::CEnemy_s_d_(int p, double x0, double y0) : CEnemy(p, x0, y0, EnemyHp(EnemyClass::s_d_)) {}
CEnemy_s_d_::~CEnemy_s_d_() { DeathDrop(EnemyClass::s_d_); }

bool CEnemy_s_d_::Move() {
    frame += 1;
    StepHitFlash();
    const int e = pattern % 7;
    const int t = static_cast<int>(frame);
    // Unlike its twin, the leaving speed replaces the approach speed.
    if (t > 3 * e) {
        // Member 2 approaches at 7 a frame while x is at most 67, and only once past that point
        // does it leave, at 4.2 a frame from frame 228.
        if (x <= 187 - 60 * e) {
            x += (7 - e) * 1.4;
        } else if (t >= 4 * e + 220) {
            x += (e + 1) * 1.4;
        }
    }
    state = PoseAt(t);
    FormationFire(*this, 85, -0.04);
    return !(CheckHits() || IsOutsideField(40));
}

void CEnemy_s_d_::Draw() { DrawFormation(*this, false); }
