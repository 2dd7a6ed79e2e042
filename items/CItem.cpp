#include "items/CItem.h"

#include <algorithm>
#include <cmath>

#include "core/Angles.h"
#include "core/Assets.h"
#include "platform/Platform.h"
#include "run/FieldScreen.h"
#include "run/GameState.h"
#include "run/Pools.h"

namespace {
constexpr int kLifetime = 500;
constexpr int kBlinkFrom = 400;
// A cancelled bullet's item fades from this age over this many frames, down
// to this share of its opacity.
constexpr int kHangFadeFrom = 20;
constexpr int kHangFadeLength = 60;
constexpr double kHangFadeFloor = 0.3;

// The ship, seen as a mover: the one task of the ship pool, while the run has
// her. Items sit below the player and give her what they hold through the
// mover's collect calls.
CMover* Ship() {
    if (!CurrentGame || !CurrentGame->ship || !ShipPool) return nullptr;
    return static_cast<CMover*>(ShipPool->First());
}
}  // namespace

CItem::CItem(double x0, double y0, double r, float v) : CMover(ItemPool), value(v) {
    x = x0;
    y = y0;
    radius = r;
    frameCount = 0;
}

void CItem::Inspect(Inspector& out) const {
    CMover::Inspect(out);
    out.Real("value", value);
    out.Int("attracted", attracted);
}

bool CItem::BobAndHome() {
    float bob = std::cos(static_cast<float>(Radians((2 * frameCount) % 360)));
    y += 0.3 * bob;
    CMover* ship = Ship();
    if (!ship) return false;
    double dx = ship->x - x, dy = ship->y - y;
    // Single precision as the homing has always used; no square root needed.
    float d2 = static_cast<float>(dx * dx + dy * dy);
    if (d2 < 40000) attracted = 1;
    // An item exactly on the ship would divide by zero; it is collected below.
    if (attracted && d2 > 0) {
        x += (ship->x - x) * 700 / d2;
        y += (ship->y - y) * 700 / d2;
    }
    return HitTest(ship);
}

void CItem::PickupSound() {
    if (CurrentGame && CurrentGame->stageFrame % 3 == 0) PlaySe(SeItem);
}

bool CItem::Age() {
    frameCount += 1;
    return frameCount < kLifetime;
}

double CancelledItemFade(int frameCount, bool attracted) {
    if (attracted) return 1.0;
    return std::clamp(1.0 - (frameCount - kHangFadeFrom) / double(kHangFadeLength), kHangFadeFloor, 1.0);
}

void CItem::DrawRingItem(ImageSlot& img, double fade) const {
    int alpha = 255;
    if (const CMover* ship = Ship()) {
        double dx = ship->x - x, dy = ship->y - y;
        alpha = static_cast<int>(std::min(2 * std::sqrt(dx * dx + dy * dy), 255.0));
    }
    SetBlendMode(BlendAlpha, static_cast<int>(alpha * fade));
    SetFilterMode(1);
    bool blinkOff = frameCount >= kBlinkFrom && (frameCount / 10) % 2 == 1;
    if (!blinkOff) {
        double scale = (frameCount < 8 ? 1.8 - 0.1 * frameCount : 1.0) * (0.6 + 0.4 * fade);
        DrawImageRotated(FieldScreenX(x), FieldScreenY(y), scale, 0, GetImage(img), 1);
    }
    SetBlendMode(BlendNone, 255);
    SetFilterMode(0);
}

bool CScoreItem::Move() {
    if (BobAndHome()) {
        // The score is a 32-bit counter: it wraps instead of saturating.
        double sum = static_cast<double>(CurrentGame->score) + value;
        CurrentGame->score = static_cast<uint32_t>(static_cast<uint64_t>(sum));
        PickupSound();
        return false;
    }
    return Age();
}

void CScoreItem::Draw() {
    static ImageSlot& img = Image("graphic\\enemy\\item1.png");
    // A cancelled bullet's star hangs where the bullet was, often right over
    // the next attack's bullets: it shrinks and fades while it waits.
    DrawRingItem(img, value == kCancelledBulletWorth ? CancelledItemFade(frameCount, attracted != 0) : 1.0);
}

bool CPowerItem::Move() {
    if (BobAndHome()) {
        Ship()->CollectPower(value);
        PickupSound();
        return false;
    }
    return Age();
}

void CPowerItem::Draw() {
    static ImageSlot& img = Image("graphic\\enemy\\item2.png");
    DrawRingItem(img, 1.0);
}

bool CBombItem::Move() {
    double v = frameCount < 40 ? frameCount * 0.1 : 4.0;
    y += v - 2.2;
    CMover* ship = Ship();
    if (ship && HitTest(ship)) {
        ship->CollectBomb();
        PlaySe(SeItem2);
        return false;
    }
    return Age();
}

void CBombItem::Draw() {
    static ImageSlot& glow = Image("graphic\\boss\\boss1\\bombitem2.png");
    static ImageSlot& body = Image("graphic\\boss\\boss1\\bombitem.png");
    SetFilterMode(1);
    double a = Radians((6 * frameCount) % 360);
    // In the blink phase the glow keeps whatever blend the previous draw left,
    // so it alternates between half and full opacity.
    if (frameCount < kBlinkFrom || (frameCount / 10) % 2 == 0) SetBlendMode(BlendAlpha, 128);
    int sx = FieldScreenX(x);
    DrawImageRotated(sx, static_cast<int>(FieldScreenYReal(y) + 20), 0.2 * std::cos(a) + 1,
                     a, GetImage(glow), 1);
    SetBlendMode(BlendNone, 255);
    double scale = frameCount >= 6 ? 0.5 : 1.1 - 0.1 * frameCount;
    double swing = std::cos(Radians((frameCount % 360) * 6)) * kPi / 6;
    DrawImageRotatedPivot(sx, FieldScreenY(y), 54, 19, scale, swing, GetImage(body), 1);
    SetBlendMode(BlendNone, 255);
    SetFilterMode(0);
}
