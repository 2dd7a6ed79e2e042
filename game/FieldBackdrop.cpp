#include "game/FieldBackdrop.h"

#include <algorithm>
#include <cmath>

#include "bosses/CBoss.h"
#include "core/Assets.h"
#include "game/Dialogue.h"
#include "game/scGame.h"
#include "platform/Platform.h"
#include "run/PhaseIds.h"
#include "run/Pools.h"

namespace {
constexpr int kFieldLeft = 20, kFieldWidth = 420, kFieldHeight = 480;
// The first boss's stage frame: from there on the far layer shows the
// clock district.
constexpr int32_t kTabbyFrame = 8860;
constexpr uint32_t kFieldFadeFrames = 60;

// A fixed integer mix: the same index always places the same piece.
uint32_t Mix32(uint32_t a, uint32_t b) {
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u);
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    return h ^ (h >> 16);
}

// The far town: slow, big, at most two on the field at once.
constexpr DriftLayer kFar{10, 320, 180, 130, 4, 25, 11};
// The near wisps: quick, one at a time, now and then none.
constexpr DriftLayer kNear{50, 620, 220, 90, 3, 30, 23};

ImageSlot& FarImage(bool district, int variant) {
    static ImageSlot* slots[8] = {
        &Image("graphic\\system\\game\\Far1.png"), &Image("graphic\\system\\game\\Far2.png"),
        &Image("graphic\\system\\game\\Far3.png"), &Image("graphic\\system\\game\\Far4.png"),
        &Image("graphic\\system\\game\\Far5.png"), &Image("graphic\\system\\game\\Far6.png"),
        &Image("graphic\\system\\game\\Far7.png"), &Image("graphic\\system\\game\\Far8.png")};
    return *slots[(district ? 4 : 0) + variant];
}

ImageSlot& WispImage(bool district, int variant) {
    static ImageSlot* slots[6] = {
        &Image("graphic\\system\\game\\Wisp1.png"), &Image("graphic\\system\\game\\Wisp2.png"),
        &Image("graphic\\system\\game\\Wisp3.png"), &Image("graphic\\system\\game\\Wisp4.png"),
        &Image("graphic\\system\\game\\Wisp5.png"), &Image("graphic\\system\\game\\Wisp6.png")};
    return *slots[(district ? 3 : 0) + variant];
}

void DrawLayer(const DriftLayer& layer, int32_t d, bool district, int alpha, bool far) {
    if (alpha <= 0) return;
    DriftPiece pieces[kMaxDriftPieces];
    const int n = DriftPieces(layer, d, pieces);
    SetBlendMode(BlendAlpha, std::min(alpha, 255));
    for (int i = 0; i < n; ++i) {
        ImageSlot& img = far ? FarImage(district, pieces[i].variant) : WispImage(district, pieces[i].variant);
        DrawImage(pieces[i].x, pieces[i].y, GetImage(img), 1);
    }
}

uint32_t BossFrame() {
    const CTask* boss = BossPool ? BossPool->First() : nullptr;
    return boss ? static_cast<const CBoss*>(boss)->frame : 0;
}
}  // namespace

int DriftPieces(const DriftLayer& l, int32_t d, DriftPiece* out) {
    // Piece k's top edge is at travel - k x gap - height: it enters at the
    // top once travel reaches k x gap and leaves at the bottom height + 480
    // pixels later.
    const int64_t travel = int64_t{std::max(d, 0)} * l.speedTenths / 10;
    const int64_t first = std::max<int64_t>(0, (travel - l.height - kFieldHeight) / l.gap);
    int n = 0;
    for (int64_t k = first; k <= travel / l.gap && n < kMaxDriftPieces; ++k) {
        const int64_t y = travel - k * l.gap - l.height;
        if (y <= -l.height || y >= kFieldHeight) continue;
        const uint32_t h = Mix32(static_cast<uint32_t>(k), l.salt);
        if (static_cast<int>(h % 100) < l.emptyPercent) continue;
        // Neighbours step one place through the set, two across a round of
        // it, so they always differ and each round runs in a new order (two
        // pictures can only take turns).
        const int variant =
            static_cast<int>(l.variants < 3 ? k % l.variants : (k + k / l.variants) % l.variants);
        const int x = kFieldLeft + static_cast<int>((h >> 12) % static_cast<uint32_t>(kFieldWidth - l.width + 1));
        out[n++] = {variant, x, static_cast<int>(y)};
    }
    return n;
}

BossField FieldOfPhase(int32_t phaseId) {
    if (phaseId >= kBoss1Start && phaseId <= kBoss1ENDDropped) return BossField::Tabby;
    if (phaseId >= kBoss2Start && phaseId <= kBoss2END) return BossField::Petra;
    return BossField::None;
}

double BossFieldWeight(int32_t phaseId, uint32_t phaseFrame) {
    const double t = std::min(1.0, static_cast<double>(phaseFrame) / kFieldFadeFrames);
    switch (phaseId) {
        case kBoss1Start:
        case kBoss2Start:
            return t;
        case kBoss1END:
        case kBoss1ENDDropped:
        case kBoss2END:
            return 1.0 - t;
        default:
            return FieldOfPhase(phaseId) == BossField::None ? 0.0 : 1.0;
    }
}

bool DistrictReached(int32_t stageFrame, int32_t phaseId) {
    // Tabby's entry still fades in over the streets.
    return stageFrame >= kTabbyFrame && phaseId != kBoss1Start;
}

double DawnWeight(int32_t mode, int32_t counter) {
    constexpr double kHeld = 0.35;          // first light through the farewell
    constexpr double kSwellFrames = 300;    // the light's ebb counts down from here
    constexpr double kBellFrames = 240;     // the morning comes full after the bell
    if (mode > 0) return 1.0;               // the clear screen and after
    if (mode > -535 && mode < -502) return kHeld;
    switch (mode) {
        case -535:
            return kHeld * std::clamp(1.0 - counter / kSwellFrames, 0.0, 1.0);
        case -502:
        case -500:
            return kHeld + (1.0 - kHeld) * std::clamp(counter / kBellFrames, 0.0, 1.0);
        default:
            return 0.0;
    }
}

void DrawBackdropLayers(const scGame& g, int b) {
    SetDrawBrightness(b, b, b);
    if (g.stage == 4) {
        static ImageSlot& dawn = Image("graphic\\system\\game\\Dawn.png");
        static ImageSlot& glow = Image("graphic\\system\\game\\DawnGlow.png");
        const double w = DawnWeight(g.mode, DialogueCounter);
        if (w <= 0) return;
        // The dawn scrolls with the night it cross-fades over; the sun's
        // glow stays put at the top.
        const int s = (3 * g.drawCount) % kFieldHeight;
        const int lit = std::min(255, b * 3 / 2);
        SetDrawBrightness(lit, lit, lit);
        SetBlendMode(BlendAlpha, static_cast<int>(255 * w));
        DrawImage(kFieldLeft, s - kFieldHeight, GetImage(dawn), 1);
        DrawImage(kFieldLeft, s, GetImage(dawn), 1);
        SetBlendMode(BlendAlpha, static_cast<int>(255 * w * w));
        DrawImage(kFieldLeft, 0, GetImage(glow), 1);
        return;
    }
    if (g.stage != 1) return;
    const BossField field = FieldOfPhase(g.bossPhaseId);
    const double boss = field == BossField::None ? 0.0 : BossFieldWeight(g.bossPhaseId, BossFrame());
    // The stage's own layers give way to a fight's field.
    const double k = 1.0 - boss;
    const bool district = DistrictReached(g.stageFrame, g.bossPhaseId);
    DrawLayer(kFar, g.drawCount, district, static_cast<int>(210 * k), true);
    DrawLayer(kNear, g.drawCount, district, static_cast<int>(255 * k), false);
    if (boss > 0) {
        static ImageSlot& tabby = Image("graphic\\boss\\boss1\\TabbyField.png");
        static ImageSlot& petra = Image("graphic\\boss\\boss2\\PetraField.png");
        SetBlendMode(BlendAlpha, static_cast<int>(255 * boss));
        // Still behind the upper field, where the bosses keep to.
        if (field == BossField::Tabby) DrawImage(80, 2, GetImage(tabby), 1);
        else DrawImage(40, 40, GetImage(petra), 1);
    }
}
