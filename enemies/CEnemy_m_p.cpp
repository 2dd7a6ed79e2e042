/*
 * Runs an enemy that holds its creation point, fires on a frame schedule set by difficulty and,
 * after a random delay, follows GlideY while swaying. Move draws that delay into state on frame 1,
 * moves, then calls Fire, which keys each volley to the frame count alone; shots pass through it
 * for the first 30 frames.
 */
#include "enemies/CEnemy_m_p.h"

#include <cmath>

#include "bullets/CBullet.h"
#include "bullets/Grenades.h"
#include "core/Angles.h"
#include "core/Assets.h"
#include "enemies/CEnemy_m_b.h"
#include "enemies/EnemySprites.h"
#include "platform/Platform.h"
#include "run/GameState.h"

namespace {
struct Lob {
    double offset, speed;
};
constexpr Lob kFirstLobs[] = {{40, 8}, {-40, 8}, {10, 9.2}, {-10, 9.2}, {0, 5.6}};
constexpr Lob kSecondLobs[] = {{0, 9.65}, {50, 8.7}, {-50, 8.7}, {25, 9}, {-25, 9}, {0, 5.4}, {0, 7.2}};

template <std::size_t N>
void LobGrenades(const CEnemy& e, const Lob (&lobs)[N]) {
    const double aim = AimedAngle(e.x, e.y);
    for (const Lob& l : lobs) new CGrenade(e.x, e.y, aim + l.offset, 0, l.speed, -0.1, 3);
}

void Ring(const CEnemy& e, int count, double step, double speed) {
    for (int i = 0; i < count; ++i) new CBullet(101, SeKin2, 1, e.x, e.y, i * step, 0, speed, 0);
}
}  // namespace

CEnemy_m_p::CEnemy_m_p(double x0, double y0) : CEnemy(x0, y0, EnemyHp(EnemyClass::m_p)) {}
CEnemy_m_p::~CEnemy_m_p() { DeathDrop(EnemyClass::m_p); }

bool CEnemy_m_p::Move() {
    frame += 1;
    if (frame == 1) PlaySe(SeAppear);
    StepHitFlash();
    // Leaving starts at frame state + 360, so a draw of 12 starts it at frame 372.
    if (frame == 1) state = Random(30);

    const int f = static_cast<int>(frame);
    if (f >= state + 360) {
        const int t = f - state - 360;
        y = GlideY(t);
        // The sway of 10 cos(6t degrees) repeats every 60 frames.
        x += 10 * std::cos(6 * t * kDegree);
    }
    Fire();

    // Shots pass through it while it materialises.
    if (frame < 31) return !IsOutsideField(40);
    return !(CheckHits() || IsOutsideField(40));
}

void CEnemy_m_p::Fire() {
    const unsigned f = frame;
    if (Difficulty == 2) {
        if (f == 80) LobGrenades(*this, kFirstLobs);
        if (f == 280) LobGrenades(*this, kSecondLobs);
    } else if (Difficulty == 1) {
        if (f <= 29 || f > 280) return;
        // Volleys fall on multiples of 4 within the first 12 frames of each 50: frames 52, 56 and
        // 60, then 104, 108 and 112.
        if (f <= 240 && 1 <= f % 50 && f % 50 <= 12 && f % 4 == 0) {
            const double aim = AimedAngle(x, y);
            for (double off : {-30.0, -15.0, 0.0, 15.0, 30.0}) new CBullet(102, SeKin1, 1, x, y, aim + off, 0, 3.5, 0);
        }
        if (f == 258 || f == 267) Ring(*this, 24, 15, 2.5);
    } else {
        if (f <= 29 || f > 260) return;
        if (1 <= f % 50 && f % 50 <= 8 && f % 4 == 0) {
            const double aim = AimedAngle(x, y);
            for (double off : {-40.0, 0.0, 40.0}) new CBullet(102, SeKin1, 1, x, y, aim + off, 0, 3, 0);
        } else if (f == 258) {
            Ring(*this, 20, 18, 2);
        }
    }
}

void CEnemy_m_p::Draw() {
    const int img = CycleBImage(frame);
    if (frame >= 34) DrawFlashCopy(*this, [&] { DrawCorner(*this, img); });
    DrawGrowingIn(*this, img);
    SetBlendMode(BlendNone, 255);
}
