/*
 * Runs the grenade-throwing medium enemy: each Move advances its frame, flies it along a glide or
 * a circling loop, throws one aimed grenade at a fixed frame for some patterns, fires rings from a
 * per-difficulty table, then tests hits and the field edge. A random delay drawn on frame 1 and
 * kept in state postpones the loop. Patterns above 9 skip the glide, play an appearance sound and
 * leave by falling from frame 600.
 */
#include "enemies/CEnemy_m_b.h"

#include <cmath>

#include "bullets/CBullet.h"
#include "bullets/Grenades.h"
#include "core/Angles.h"
#include "core/Assets.h"
#include "enemies/EnemySprites.h"
#include "platform/Platform.h"
#include "run/GameState.h"

namespace {
// The ring cycle of one difficulty and pattern group.
struct RingCycle {
    unsigned firstFrame;      // active while frame >= firstFrame ...
    unsigned endFrame;        // ... and frame < endFrame (0 = no end)
    // Length of the ring cycle; m = frame % cycle picks the step within it.
    unsigned cycle;
    unsigned firstEnd;        // first ring while m < firstEnd, offset firstTurn * m
    double firstTurn;
    unsigned secondFrom, secondEnd;   // second ring while secondFrom < m < secondEnd
    bool secondThirteen;              // 13-ring, else 12-ring
    double secondTurn;                // offset secondTurn * (m - secondShift)
    int secondShift;
};

// [difficulty][0: patterns 1-9, 1: pattern 0 and 10+]
constexpr RingCycle kRings[3][2] = {
    {{160, 0, 120, 3, 1, 59, 63, true, -1, 60}, {160, 900, 160, 2, 1, 79, 82, true, -1, 80}},
    {{140, 0, 90, 3, 2, 44, 48, false, -2, 45}, {160, 900, 140, 2, 2, 69, 72, true, -2, 70}},
    {{140, 0, 60, 4, 2.2, 29, 34, true, -2.2, 30}, {160, 900, 120, 3, 2.2, 59, 63, true, -2.2, 60}},
};

void Ring12(double x, double y, double offset, double speed) {
    for (int k = 0; k < 12; ++k) new CBullet(71, 0, x, y, 30 * k + offset, 0, speed, 0);
}
void Ring13(double x, double y, double offset, double speed) {
    // 360 * k / 13 is integer division, so the 13 directions are whole degrees: k = 1 gives 27,
    // not 27.69.
    for (int k = 0; k < 13; ++k) new CBullet(71, 0, x, y, 360 * k / 13 + offset, 0, speed, 0);
}
}  // namespace

// GlideY(100 - f) over frames 0-100 runs from -30 to 60, slowing to a stop at frame 100.
double GlideY(int t) { return (10000 - t * t) * 0.009 - 30; }

CEnemy_m_b::CEnemy_m_b(int p, double x0, double y0) : CEnemy(p, x0, y0, EnemyHp(EnemyClass::m_b)) {}
CEnemy_m_b::~CEnemy_m_b() { DeathDrop(EnemyClass::m_b); }

bool CEnemy_m_b::Move() {
    frame += 1;
    StepHitFlash();
    if (frame == 1) {
        state = Random(30);   // a delay of its own before it starts circling
        if (pattern > 9) PlaySe(SeAppear);
    }
    Fly();
    ThrowGrenade();
    FireRings();
    return !(CheckHits() || IsOutsideField(40));
}

void CEnemy_m_b::Fly() {
    const int f = static_cast<int>(frame);
    if (pattern > 9) {
        if (f >= 600) y += 2;
        else if (f > state + 160) Loop();
        return;
    }
    if (f <= 100) {
        y = GlideY(100 - f);
    } else if (f >= 900) {
        const int t = f - 900;
        // Leaving retraces the glide past -30 while x sways by up to 10 a frame, one sway cycle
        // every 60 frames.
        y = GlideY(t);
        x += 10 * std::cos(6 * t * kDegree);
    } else if (f > state + 160) {
        Loop();
    }
}

void CEnemy_m_b::Loop() {
    // One turn per 45 frames: clockwise on the left half, counter-clockwise on the right.
    const int theta = ((static_cast<int>(frame) - state - 160) % 360) * 8;
    const double heading = (x < 0 ? 90 + theta : 90 - theta) * kDegree;
    x += 2 * std::cos(heading);
    y += 2 * std::sin(heading);
}

void CEnemy_m_b::ThrowGrenade() {
    // Throw frame: 100, or 80 on Difficulty 2, and 20 earlier for patterns above 9; patterns with
    // no case below throw nothing.
    unsigned t = Difficulty == 2 ? 80 : 100;
    if (pattern > 9) t -= 20;
    if (frame != t) return;
    int variant;
    double speed, accel;
    switch (pattern) {
        case 0: variant = 0, speed = 6, accel = -0.1; break;
        case 1:
        case 11: variant = 1, speed = 5, accel = -0.1; break;
        case 2:
        case 4: variant = 2, speed = 3, accel = -0.05; break;
        case 10: variant = 0, speed = 5, accel = -0.1; break;
        default: return;
    }
    new CGrenade(x, y, AimedAngle(x, y), 0, speed, accel, variant);
}

void CEnemy_m_b::FireRings() {
    const int d = Difficulty == 2 ? 2 : Difficulty == 1 ? 1 : 0;
    const RingCycle& r = kRings[d][pattern >= 1 && pattern <= 9 ? 0 : 1];
    // An endFrame of 0 keeps the rings going until the enemy dies or leaves.
    if (frame < r.firstFrame || (r.endFrame != 0 && frame >= r.endFrame)) return;
    const double speed = d == 0 ? 2.5 : 4;
    // Example, difficulty 0, pattern 3: from frame 160 with cycle 120, m 0-2 fire 12-rings turned
    // 0, 1, 2 degrees and m 60-62 fire 13-rings turned 0, -1, -2.
    const unsigned m = frame % r.cycle;
    if (m < r.firstEnd) Ring12(x, y, r.firstTurn * m, speed);
    if (r.secondFrom < m && m < r.secondEnd) {
        const double offset = r.secondTurn * (static_cast<int>(m) - r.secondShift);
        if (r.secondThirteen) Ring13(x, y, offset, speed);
        else Ring12(x, y, offset, speed);
    }
}

void CEnemy_m_b::Draw() {
    const int img = CycleBImage(frame);
    if (frame > 30) DrawFlashCopy(*this, [&] { DrawCorner(*this, img); });
    if (pattern > 9) DrawGrowingIn(*this, img);
    else DrawCorner(*this, img);
    SetBlendMode(BlendNone, 255);
}
