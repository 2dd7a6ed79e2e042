/*
 * Moves and draws the small effects: each Move advances frameCount and returns false to end its
 * effect, and each Draw sets filter and blend modes, draws through DrawCentred and resets both
 * with ResetDrawState so the next drawer starts unblended. Several effects end from Draw by
 * setting kind to 0 or -1, which their next Move turns into a false return. Random draws happen in
 * constructors, in the shake's Move and on the first Move of gathering effects, so their number
 * and order shape whatever follows in the random sequence.
 */
#include "effects/Effects.h"

#include <algorithm>
#include <cmath>

#include "core/Angles.h"
#include "core/Assets.h"
#include "core/SideSettings.h"
#include "platform/Platform.h"
#include "run/FieldLayers.h"
#include "run/GameState.h"

namespace {
void ResetDrawState() {
    SetBlendMode(BlendNone, 255);
    SetFilterMode(0);
}
}  // namespace

// ---- CBulletCrash --------------------------------------------------------

bool CBulletCrash::Move() {
    frameCount += 1;
    return frameCount < 10;
}

void CBulletCrash::Draw() {
    static ImageSlot& img = Image("graphic\\bullet\\shot2.png");
    int t = frameCount;
    SetFilterMode(1);
    // Each frame the alpha drops 10, the picture rises 1 unit, grows 0.15 and turns 6 degrees.
    SetBlendMode(BlendAlpha, 255 - 10 * t);
    DrawCentred(img, x, y - t, 0.2 + 0.15 * t, Radians(6 * t));
    ResetDrawState();
}

// ---- CEnemyEffect --------------------------------------------------------

double CEnemyEffect::RandomRotation() { return Random(1000) * 2 * kPi / 1000 - kPi; }

CEnemyEffect::CEnemyEffect(int k, double x0, double y0) : CEffect(x0, y0) {
    kind = k;
    heading = RandomRotation();
}

bool CEnemyEffect::Move() {
    frameCount += 1;
    // Bursts end on the Move that brings frameCount to 30; the gathering kinds run until Draw
    // marks them -1.
    if (kind >= 0 && kind <= 2) return frameCount < 30;
    // The gathering effects take a second rotation once they start moving.
    if (kind >= 10 && frameCount == 1) heading = RandomRotation();
    return kind != -1;
}

void CEnemyEffect::Draw() {
    static ImageSlot* bursts[3] = {&Image("graphic\\enemy\\eneffect3.png"), &Image("graphic\\enemy\\eneffect4.png"),
                                   &Image("graphic\\enemy\\eneffect5.png")};
    static ImageSlot& spiral = Image("graphic\\enemy\\eneffect6.png");
    static ImageSlot& sparkle = Image("graphic\\enemy\\eneffect9.png");
    static ImageSlot& halo = Image("graphic\\enemy\\eneffect8.png");
    static ImageSlot* beads[3] = {&Image("graphic\\bullet\\bulletB1-1.png"), &Image("graphic\\bullet\\bulletB1-2.png"),
                                  &Image("graphic\\bullet\\bulletB1-3.png")};
    const int t = frameCount;
    const double rotation = heading;
    switch (kind) {
    case 0:
    case 1:
    case 2: {
        // Up to 300 pixels wide and added twice: over the bullets it would
        // wash out the very pellets the player must read.
        DrawLayerScope under(LayerUnderBullets);
        ImageSlot& img = *bursts[kind];
        double base = kind == 0 ? 1.1 : 1.0;
        SetFilterMode(1);
        if (t < 20) {
            SetBlendMode(BlendAdd, 255 - 10 * t);
            DrawCentred(img, x, y, base + 0.2 * t, rotation);
            DrawCentred(img, x, y, base + 0.2 * t, rotation);
        }
        // A second wave starts at frame 11 with alpha 245, 0.2 smaller than the first frame by
        // frame and turned 22.5 degrees, overlapping the first until it stops at frame 19.
        if (t >= 11) {
            SetBlendMode(BlendAdd, 355 - 10 * t);
            DrawCentred(img, x, y, base + 0.2 * (t - 10), rotation + kPi / 8);
            DrawCentred(img, x, y, base + 0.2 * (t - 10), rotation + kPi / 8);
        }
        break;
    }
    case 10:
    case 13: {
        // Orbits closing in on the point where something will appear.
        double g = rotation + Radians(6 * t);
        double r, scale;
        ImageSlot* img;
        if (kind == 10) {
            // Kind 10 closes 3 units a frame from 90 and reaches the centre at frame 30; its scale
            // is 0.08 at frame 44 and 0 from 45, so nothing shows just before kind becomes -1 at
            // frame 46.
            r = t <= 29 ? 90 - 3 * t : 0;
            scale = t <= 44 ? 1.4 - 0.03 * t : 0;
            img = &spiral;
        } else {
            r = t <= 29 ? 150 - 5 * t : 0;
            scale = t <= 44 ? 1.8 - 0.04 * t : 0;
            static const int cycle[4] = {0, 1, 2, 1};
            // The beads step through the three pictures as 0, 1, 2, 1, one per frame.
            img = beads[cycle[t % 4]];
        }
        SetBlendMode(BlendAdd, 255);
        DrawCentred(*img, x + std::cos(g) * r, y + std::sin(g) * r, scale, g);
        if (t > 45) kind = -1;
        break;
    }
    case 11: {
        SetFilterMode(1);
        SetBlendMode(BlendAdd, 220);
        // The sparkle bobs on a cosine whose swing grows with t and shrinks 0.01 a frame until its
        // scale is 0 at frame 70, the frame it ends.
        DrawCentred(sparkle, x, y + 20 + std::cos(Radians(3 * t)) * (t + 20) * 0.7, t <= 69 ? 0.7 - 0.01 * t : 0,
                    Radians(6 * t));
        if (t >= 70) kind = -1;
        break;
    }
    case 12: {
        // Alpha climbs from 32 to 206 over frames 0-29, then drops from 212 by 2 a frame to 72 at
        // frame 100; the scale grows to 0.87, then holds at 0.9.
        SetBlendMode(BlendAdd, t <= 29 ? 6 * t + 32 : 272 - 2 * t);
        SetFilterMode(1);
        DrawCentred(halo, x, y + 5 + 6 * std::cos(Radians(2 * t + 100)), t <= 29 ? 0.03 * t : 0.9, 0);
        if (t > 100) kind = -1;
        break;
    }
    default:
        break;
    }
    ResetDrawState();
}

// ---- CGrenadeEffect --------------------------------------------------------

bool CGrenadeEffect::Move() {
    int before = frameCount;
    frameCount += 1;
    // Returning the count from before the step lets the flash survive 8 Moves and end on the 9th.
    return before < 8;
}

void CGrenadeEffect::Draw() {
    static ImageSlot& img = Image("graphic\\bullet\\light1.png");
    int t = frameCount;
    SetFilterMode(1);
    SetBlendMode(BlendAdd, FlashStrength(90 - 10 * t));
    // The scale is 4.3 at t = 1 and grows 0.3 a frame.
    DrawCentred(img, x, y, (t + 13) * 0.3 + 0.1, 0);
    ResetDrawState();
}

// ---- CBackEffect -----------------------------------------------------------

CBackEffect::CBackEffect(int k, double x0, double y0) : CEffect(x0, y0) {
    kind = k;
    // Replays depend on this draw order.
    heading = Radians(Random(1000) * 40 / 1000.0 - 20);
    turn = Random(100) * 2.5 / 100 + 1;
    speed = Random(1000) * 5 / 1000.0 + 2;
    accel = Random(1000) * 0.9 / 1000;
}

bool CBackEffect::Move() {
    frameCount += 1;
    if (kind == 0) {
        // Adding pi/2 makes heading 0 carry the petal straight along +y.
        x += std::cos(heading + kPi / 2) * speed;
        y += std::sin(heading + kPi / 2) * speed;
    } else if (kind == 1 && frameCount > 240) {
        return false;
    }
    return !IsOutsideField(120);
}

void CBackEffect::Draw() {
    static ImageSlot& petal = Image("graphic\\system\\game\\backeffect1.png");
    static ImageSlot& overlay = Image("graphic\\system\\game\\sloweffect.png");
    int t = frameCount;
    if (kind == 0) {
        SetFilterMode(1);
        SetBlendMode(BlendAlpha, std::max(150 - t, 0));
        // accel serves as the petal's scale, and turn multiplies the frame count, taken modulo
        // 360, for its angle.
        DrawCentred(petal, x, y, accel, (t % 360) * turn);
    } else if (kind == 1) {
        SetBlendMode(BlendAdd, 200);
        // The overlay is placed at screen column 20, on the row of playfield y 0, shake included.
        DrawImage(20, ScreenY(0), GetImage(overlay), 1);
    }
    ResetDrawState();
}

// ---- CShakeEffect ------------------------------------------------------------

CShakeEffect::CShakeEffect(int duration, double amplitude, double x0, double y0) : CEffect(x0, y0) {
    kind = duration;
    speed = amplitude;
}

bool CShakeEffect::Move() {
    frameCount += 1;
    // All four draws happen every frame, even with no game, so the random sequence advances the
    // same way in both cases.
    int r1 = Random(100), r2 = Random(100), r3 = Random(100), r4 = Random(100);
    if (!CurrentGame) return frameCount < kind;
    float& sx = CurrentGame->shakeX;
    float& sy = CurrentGame->shakeY;
    // Each offset flips side every frame, by a random amount up to the amplitude.
    double signX = sx > 0 ? -1 : 1;
    double signY = sy > 0 ? -1 : 1;
    // Example: amplitude 8, r3 = 50, r1 = 50: 4 * sin(pi/4) gives about 2.83, with the sign
    // opposite to the last positive offset.
    sx = static_cast<float>((r3 * speed / 100) * std::sin(r1 * 0.5 / 100 * kPi) * signX);
    sy = static_cast<float>((r4 * speed / 100) * std::sin(r2 * 0.5 / 100 * kPi) * signY);
    if (frameCount >= kind) {
        // Zeroing both offsets on the last frame leaves the screen unshaken once the effect ends.
        sx = sy = 0;
        return false;
    }
    return true;
}

// ---- CBossBulletEffect ----------------------------------------------------------

CBossBulletEffect::CBossBulletEffect(int k, double x0, double y0, double h, double tr, double s, double a)
    : CEffect(k, x0, y0, h, tr, s, a) {}

bool CBossBulletEffect::Move() {
    frameCount += 1;
    heading += turn;
    speed += accel;
    // Kind 1 never drops below 0.5, so a negative accel cannot stop or reverse it.
    if (kind == 1 && speed < 0.5) speed = 0.5;
    x += std::cos(Radians(heading)) * speed;
    y += std::sin(Radians(heading)) * speed;
    // Kind 0, set by Draw when a fade finishes, ends the effect on the next Move.
    return kind != 0 && !IsOutsideField(100);
}

void CBossBulletEffect::Draw() {
    static ImageSlot& img = Image("graphic\\boss\\boss2\\bosseffect1.png");
    if (kind != 1 && kind != 2) return;
    int alpha = kind == 1 ? 128 : 100;
    // Odd boss phase ids count as transitions.
    bool transition = CurrentGame && CurrentGame->bossPhaseId % 2 != 0;
    if (transition) {
        // `turn` doubles as the fade's start frame (every creator passes 0).
        if (turn == 0) turn = frameCount;
        double faded = frameCount - turn;
        // Kind 1 loses 5 alpha a frame and is ended after 26 frames of fade; kind 2 loses 3 a
        // frame and is ended after 33.
        alpha = static_cast<int>(kind == 1 ? 128 - 5 * faded : 100 - 3 * faded);
        if (faded >= (kind == 1 ? 26 : 33)) kind = 0;
    }
    SetBlendMode(BlendAlpha, alpha);
    // The scale grows 0.005 a frame and holds at 1 from frame 200.
    DrawCentred(img, x, y, frameCount < 200 ? frameCount * 0.005 : 1, 0);
    ResetDrawState();
}

// ---- CMyEffect -------------------------------------------------------------------

CMyEffect::CMyEffect(int k, double x0, double y0, double h, double tr, double s, double a)
    : CEffect(k, x0, y0, h, tr, s, a) {}

bool CMyEffect::Move() {
    frameCount += 1;
    heading += turn;
    speed += accel;
    x += std::cos(Radians(heading)) * speed;
    y += std::sin(Radians(heading)) * speed;
    return kind != 0 && !IsOutsideField(100);
}

void CMyEffect::Draw() {
    static ImageSlot& flash = Image("graphic\\enemy\\eneffect3.png");
    static ImageSlot& gear300 = Image("graphic\\system\\gear\\gear300.png");
    static ImageSlot& gear250 = Image("graphic\\system\\gear\\gear250.png");
    int t = frameCount;
    // Only kind 1's alpha goes through FlashStrength; the gear fragments fade 10 a frame directly.
    SetBlendMode(BlendAdd, kind == 1 ? FlashStrength(255 - 10 * t) : 255 - 10 * t);
    SetFilterMode(1);
    if (kind == 1) {
        DrawCentred(flash, x, y, 0.5 * t + 0.5, Radians(heading));
        if (t > 10) kind = 0;
    } else if (kind == 2 || kind == 3) {
        // Fragments shrink 0.01 a frame from 0.3 and spin 6 degrees a frame; kind 0 after frame 20
        // ends them.
        DrawCentred(kind == 2 ? gear300 : gear250, x, y, 0.3 - 0.01 * t, Radians(6 * t));
        if (t > 20) kind = 0;
    }
    ResetDrawState();
}
