#include "bosses/boss3/Boss3Sixth.h"

#include <algorithm>
#include <cmath>

#include "bosses/boss3/CBBullet.h"
#include "core/Angles.h"
#include "core/Assets.h"
#include "effects/CBossEffect.h"
#include "effects/Effects.h"
#include "run/GameState.h"

namespace {
constexpr DashTiming kDash{600, 300, 100, 50, 25, 1250};
constexpr int32_t kNever = -1;

// HP below which each layer runs (N, H, EX); kNever: not on that difficulty.
constexpr int32_t kThreshold[Boss3Sixth::kLayers][3] = {
    {1 << 30, 1 << 30, 1 << 30},   // A: always
    {2900, 3500, 3500},            // B
    {2400, 3000, 3000},            // C
    {1700, 2000, 2000},            // D
    {kNever, 1600, 1600},          // E
    {kNever, kNever, 1100},        // F
    {900, 900, 900},               // G
    {900, 900, 300},               // R
    {kNever, kNever, 300},         // H
};

// The streams: each fires two lines (four for C, two bullets on each).
struct Stream {
    int kind;
    bool sound;
    double turn;    // degrees per frame of the first line
    double speed;
    bool oppositeFirst;   // A fires the opposite line first
};
constexpr Stream kStreams[6] = {
    {12, true, 8, 2, true}, {2, true, 7, 2.3, false}, {22, true, 4, 2.6, false},
    {62, false, 3, 2.9, false}, {62, false, 5, 3.5, false}, {62, false, 2, 1.5, false},
};

int Level() { return std::clamp(Difficulty, 0, 2); }
float CosF(double degrees) { return static_cast<float>(std::cos(degrees * kDegree)); }
float SinF(double degrees) { return static_cast<float>(std::sin(degrees * kDegree)); }
}  // namespace

Boss3Sixth::Boss3Sixth(double x0, double y0) : Boss3Attack(x0, y0, kBoss3Sixth) {}

bool Boss3Sixth::LayerRuns(Layer layer) const {
    const int32_t threshold = kThreshold[layer][Level()];
    if (threshold == kNever) return false;
    // In the last 840 frames every layer of the difficulty runs; on N the
    // particles and the release wait one frame more.
    const uint32_t late = (Difficulty == 0 && (layer == G || layer == R)) ? 3961 : 3960;
    return hp < threshold || frame >= late;
}

bool Boss3Sixth::Move() {
    Beat();
    Dashes(kDash);
    const bool releaseFirst = Difficulty != 2;
    for (int l = A; l < kLayers; ++l) {
        Layer layer = static_cast<Layer>(l);
        if (releaseFirst && layer == G) layer = R;
        else if (releaseFirst && layer == R) layer = G;
        if (LayerRuns(layer)) Fire(layer);
    }
    return GoOnOrEnd();
}

void Boss3Sixth::Fire(Layer layer) {
    const uint32_t f = frame;
    switch (layer) {
        case A: case B: case C: case D: case E: case F: {
            static constexpr uint32_t kOffset[6] = {2, 5, 3, 1, 0, 0};
            const bool due = (layer == D && Difficulty == 0) ? f % 9 == 0 : (f + kOffset[layer]) % 6 == 0;
            if (!due) return;
            const Stream& s = kStreams[layer];
            const double a = s.turn * f;
            auto bullet = [&](double angle) {
                if (s.sound) new CBBullet(s.kind, 0, x, y, angle, 0, s.speed, 0);
                else new CBBullet(s.kind, 0, 1, x, y, angle, 0, s.speed, 0);
            };
            if (s.oppositeFirst) {
                bullet(a + 180);
                bullet(a);
            } else {
                bullet(a);
                bullet(a + 180);
            }
            if (layer == C) {   // two coincident bullets on each line
                bullet(a);
                bullet(a + 180);
            }
            return;
        }
        case G:
            if (f % 8 == 0) Particles();
            return;
        case R:
            if (effectDone == 0) {
                new CBossEffect(4, static_cast<int>(frame), x, y);
                effectDone = 1;
            }
            return;
        case H:
            if (f % 30 == 0) {
                const float a = std::atan2(static_cast<float>(ShipY() - y), static_cast<float>(ShipX() - x));
                new CBBullet(7, 0, 1, x, y, a * 180 / kPi, 0, 5, 0);
            }
            return;
        default:
            return;
    }
}

void Boss3Sixth::Particles() {
    const double v = (frame / 8) % 360;
    new CBossBulletEffect(2, x + 50 * CosF(36 * v), y + 50 * SinF(12 * v), 16 * v, 0, 1, 0);
    new CBossBulletEffect(2, x + 50 * CosF(36 * v + 180), y + 50 * SinF(12 * v + 180), -16 * v, 0, 1, 0);
}

void Boss3Sixth::Inspect(Inspector& out) const {
    Boss3Attack::Inspect(out);
    out.Int("effectDone", effectDone);
}
