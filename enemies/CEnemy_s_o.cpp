/*
 * Moves two kinds of crosser one step along one of eight curves through the shared static Fly, and
 * fires scattered bullets from frame 10 on. CEnemy_s_o reads one rate table indexed by difficulty,
 * while CEnemy_s_o_ picks one of three fire methods. In both, directions come from RandomDirection
 * and speeds from a base plus a scaled draw, and the bullet kinds alternate between 32/33 and
 * 72/75 as the frame count advances.
 */
#include "enemies/CEnemy_s_o.h"

#include "bullets/CBullet.h"
#include "enemies/EnemySprites.h"
#include "platform/Platform.h"
#include "run/GameState.h"

namespace {
// k * x * x, with k = 480 / kSq, reaches 480 at an x of 420 either side.
constexpr double kSq = 420.0 * 420.0;

// A random direction, -180 .. 180 degrees (one draw).
double RandomDirection() { return Random(1000) * 360.0 / 1000 - 180; }
// A random speed base + Random(1000) * spread / 1000 (one draw).
double RandomSpeed(double spread, double base) { return Random(1000) * spread / 1000 + base; }

void Shoot(const CEnemy& e, int kind, double angle, double speed) { new CBullet(kind, 0, e.x, e.y, angle, 0, speed, 0); }
}  // namespace

void CEnemy_s_o::Fly(CEnemy& e) {
    constexpr double k = 480 / kSq;
    switch (e.pattern) {
        // Patterns 0 and 1 arch from y 120 at x 0 down to -360 at an x of 420 either side.
        // Patterns 2 and 3 dip to y 0, 4 and 5 keep y, and 6 and 7 arch more and less steeply.
        case 0: e.x += 3.5; e.y = 120 - k * e.x * e.x; break;
        case 1: e.x -= 3.7; e.y = 120 - k * e.x * e.x; break;
        case 2: e.x += 3.9; e.y = k * e.x * e.x; break;
        case 3: e.x -= 3.2; e.y = k * e.x * e.x; break;
        case 4: e.x += 4.0; break;
        case 5: e.x -= 4.2; break;
        case 6: e.x += 3.6; e.y = 120 - (528 / kSq) * e.x * e.x; break;
        case 7: e.x -= 3.8; e.y = 120 - (432 / kSq) * e.x * e.x; break;
        // Any other pattern leaves the enemy in place.
        default: break;
    }
}

// ---- CEnemy_s_o --------------------------------------------------------------

CEnemy_s_o::CEnemy_s_o(int p, double x0, double y0) : CEnemy(p, x0, y0, EnemyHp(EnemyClass::s_o)) {}
CEnemy_s_o::~CEnemy_s_o() { DeathDrop(EnemyClass::s_o); }

bool CEnemy_s_o::Move() {
    frame += 1;
    Fly(*this);
    if (frame > 9) Fire();
    return !(CheckHits() || IsOutsideField(40));
}

void CEnemy_s_o::Fire() {
    // Every firing step draws a direction h and a speed base v first.
    struct Rate {
        unsigned period, bigPeriod;
        double spread, slow, fast, bigSpread, bigBase;
    };
    static constexpr Rate kRates[3] = {
        {8, 32, 1.5, 1, 1.5, 2, 1.5},
        {5, 20, 2, 1, 1.5, 1.7, 2},
        {4, 16, 3, 1.8, 2.2, 3, 2.7},
    };
    const int d = Difficulty == 2 ? 2 : Difficulty == 1 ? 1 : 0;
    const Rate& r = kRates[d];
    if (frame % r.period != 0) return;
    const double h = RandomDirection();
    const int v = Random(1000);
    // alt flips with each firing step, swapping kinds 32/33 and 72/75.
    const int alt = static_cast<int>((frame / r.period) % 2);
    // Both speeds share the draw v: with v = 500 on difficulty 0, slow is 1.75 and fast is 2.25.
    const double slow = v * r.spread / 1000 + r.slow;
    const double fast = v * r.spread / 1000 + r.fast;
    // Difficulty 2 adds a third bullet 60 degrees on the other side of h.
    if (d == 2) {
        Shoot(*this, 32 + alt, h, slow);
        Shoot(*this, 72 + 3 * alt, h + 60, fast);
        Shoot(*this, 32 + alt, h - 60, slow);
    } else {
        Shoot(*this, 72 + 3 * alt, h + 60, fast);
        Shoot(*this, 32 + alt, h, slow);
    }
    // bigPeriod is four periods in each row, so big bullets come only on firing frames.
    if (frame % r.bigPeriod == 0) {
        const double g = RandomDirection();
        const double s = RandomSpeed(r.bigSpread, r.bigBase);
        Shoot(*this, 102, g, s);
    }
}

void CEnemy_s_o::Draw() { DrawCorner(*this, CycleAImage(frame)); }

// ---- CEnemy_s_o_ -------------------------------------------------------------

CEnemy_s_o_::CEnemy_s_o_(int p, double x0, double y0) : CEnemy(p, x0, y0, EnemyHp(EnemyClass::s_o_)) {}
CEnemy_s_o_::~CEnemy_s_o_() { DeathDrop(EnemyClass::s_o_); }

bool CEnemy_s_o_::Move() {
    frame += 1;
    CEnemy_s_o::Fly(*this);
    if (frame > 9) {
        // The three difficulties use separate methods rather than one rate table.
        if (Difficulty == 2) FireEx();
        else if (Difficulty == 1) FireHard();
        else FireNormal();
    }
    return !(CheckHits() || IsOutsideField(40));
}

void CEnemy_s_o_::FireEx() {
    const unsigned f = frame;
    if (f % 4 != 0) return;
    const double h = RandomDirection();
    const int v = Random(1000);
    // w is drawn on every step, even when no aimed pair follows.
    const int w = Random(150);
    const double s = v * 1.7 / 1000;
    Shoot(*this, 72 + 3 * static_cast<int>((f / 4) % 2), h + 60, s + 2.2);
    Shoot(*this, 32 + static_cast<int>((f / 4) % 2), h, s + 2);
    if (f % 8 == 0) {
        const double a = AimedAngle(x, y);
        const int kind = 32 + static_cast<int>((f / 8) % 2);
        Shoot(*this, kind, a + (30 + w), s + 2);
        Shoot(*this, kind, a - (30 + w), s + 2);
    }
    if (f % 16 == 0) {
        const double g = RandomDirection();
        const int u = Random(1000);
        const int z = Random(150);
        // Every 32 frames the big bullet gets a pair 30 + z degrees either side of the aim,
        // sharing its speed.
        const double su = u * 1.7 / 1000 + 2.5;
        Shoot(*this, 102, g, su);
        if (f % 32 == 0) {
            const double a = AimedAngle(x, y);
            Shoot(*this, 102, a + (30 + z), su);
            Shoot(*this, 102, a - (30 + z), su);
        }
    }
}

void CEnemy_s_o_::FireHard() {
    const unsigned f = frame;
    if (f % 6 == 0) {
        const double a = RandomDirection();
        const double s = RandomSpeed(1.5, 1);
        // The kind follows f / 5, not the 6-frame period: frames 6, 12, 18, 24 and 30 give kinds
        // 33, 32, 33, 32 and 32.
        Shoot(*this, 32 + static_cast<int>((f / 5) % 2), a, s);
    }
    if (f % 18 == 0) {
        const int kind = 32 + static_cast<int>((f / 15) % 2);
        const double aim = AimedAngle(x, y);
        double s = RandomSpeed(1.5, 2);
        const int right = Random(85);
        // Each side's speed is drawn separately, so the aimed pair can differ in speed.
        Shoot(*this, kind, aim + 5 + right, s);
        s = RandomSpeed(1.5, 2);
        const int left = Random(86);
        Shoot(*this, kind, aim - (left + 5), s);
    }
    if (f % 12 == 0) {
        const double a = RandomDirection();
        const double s = RandomSpeed(1.4, 2);
        // Here (f / 10) % 2 at period 12 gives kinds 75, 72 and 75 for frames 12, 24 and 36.
        Shoot(*this, 72 + 3 * static_cast<int>((f / 10) % 2), a, s);
    }
    if (f % 36 == 0) {
        const int kind = 72 + 3 * static_cast<int>((f / 30) % 2);
        const double aim = AimedAngle(x, y);
        const int right = Random(85);   // the first: offset, then speed
        double s = RandomSpeed(1.4, 2);
        Shoot(*this, kind, aim + 5 + right, s);
        s = RandomSpeed(1.4, 2);        // the second: speed, then offset
        const int left = Random(86);
        Shoot(*this, kind, aim - (left + 5), s);
    }
}

void CEnemy_s_o_::FireNormal() {
    const unsigned f = frame;
    // Each later step returns at the first period that fails. Frames divisible by 16 add an aimed
    // pair and a random 72/75 bullet, and frames divisible by 48 add a second aimed pair.
    if (f % 8 != 0) return;
    {
        const double a = RandomDirection();
        const double s = RandomSpeed(1.5, 1);
        Shoot(*this, 32 + static_cast<int>((f / 6) % 2), a, s);
    }
    if (f % 16 != 0) return;
    {
        const int kind = 32 + static_cast<int>((f / 18) % 2);
        const double aim = AimedAngle(x, y);
        double s = RandomSpeed(1.5, 2);
        const int right = Random(80);
        Shoot(*this, kind, aim + 10 + right, s);
        s = RandomSpeed(1.5, 2);
        const int left = Random(81);
        Shoot(*this, kind, aim - (left + 10), s);
    }
    {
        const double a = RandomDirection();
        const double s = RandomSpeed(1.7, 1.5);
        Shoot(*this, 72 + 3 * static_cast<int>((f / 24) % 2), a, s);
        Random(80);   // drawn and not used
    }
    if (f % 48 == 0) {
        const int kind = 72 + 3 * static_cast<int>((f / 36) % 2);
        const double aim = AimedAngle(x, y);
        int off = Random(80);   // both: offset, then speed
        double s = RandomSpeed(1.7, 1.5);
        Shoot(*this, kind, aim + 10 + off, s);
        off = Random(81);
        s = RandomSpeed(1.7, 1.5);
        Shoot(*this, kind, aim - (off + 10), s);
    }
}

void CEnemy_s_o_::Draw() { DrawCorner(*this, CycleAImage(frame)); }
