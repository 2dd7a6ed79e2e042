/*
 * Draws the short boss effects. Each CBossEffect has a kind that picks a case in Draw, and a frame
 * counter that Move advances. Move also applies heading, turn, speed and accel to its position.
 * Draw sets kind to 0 when an animation ends, and the next Move then returns false so the pool
 * walk deletes the effect. Two tables of thirteen sparks describe a charge gathering inward and a
 * release flying outward. SparkAt turns a spark and a frame into a radius and scale, and
 * DrawSparks places each spark on its angle around the centre.
 */
#include "effects/CBossEffect.h"

#include <cmath>

#include "core/Angles.h"
#include "core/Assets.h"
#include "effects/Effects.h"
#include "platform/Platform.h"
#include "run/GameState.h"

// The sparks of a charge gather toward the centre from thirteen directions,
// staggered in time.                  theta  window   r0 rPerT  sBase sNum  sDen sFrom omega
const BossSpark ChargeSparks[13] = {
    {36, 0, 30, 220, -7, 1.2, 1, 37.5, 0, 10},
    {120, 0, 30, 130, -4, 0.8, 1, 60, 0, 6},
    {168, 0, 30, 200, -6, 0.5, 0.01, 1, 0, 6},
    {204, 0, 30, 160, -5, 1.15, 1, 60, 0, 6},
    {312, 0, 30, 180, -6, 0.9, 1, 60, 0, 9},
    {24, 3, 38, 200, -6, 0.5, 0.01, 1, 0, 6},
    {216, 3, 38, 185, -5, 1.1, 0.59, 30, 3, 8},
    {240, 5, 35, 200, -6, 0.5, 0.01, 1, 0, 6},
    {0, 5, 35, 195, -5, 0.6, 1, 150, 5, 6},
    {324, 7, 37, 170, -6, 0.4, 0.01, 1, 0, 6},
    {96, 7, 37, 185, -5, 1.15, 1, 60, 5, 6},
    {276, 7, 37, 168, -4, 0.7, 0.01, 1, 5, 6},
    {156, 10, 40, 200, -5, 1.1, 0.02, 1, 10, 7},
};

// A release throws the same thirteen sparks outward from the centre.
const BossSpark ReleaseSparks[13] = {
    {36, 0, 20, 0, 16, 1.2, 0.04, 1, 0, 10},
    {120, 0, 20, 0, 11, 0.8, 0.025, 1, 0, 6},
    {168, 0, 20, 0, 15, 0.5, 0.015, 1, 0, 6},
    {204, 0, 20, 0, 13, 1.15, 0.025, 1, 0, 6},
    {312, 0, 20, 0, 14, 0.9, 0.025, 1, 0, 9},
    {24, 3, 23, -45, 15, 0.5, 0.015, 1, 3, 6},
    {216, 3, 23, -39, 13, 1.1, 0.0295, 1, 3, 8},
    {240, 5, 25, -50, 10, 0.5, 0.015, 1, 0, 6},
    {0, 5, 25, -65, 13, 0.6, 0.01, 1, 5, 6},
    {324, 7, 27, -105, 15, 0.4, 0.015, 1, 7, 6},
    {96, 7, 27, -84, 12, 1.15, 0.025, 1, 7, 6},
    {276, 7, 27, -84, 12, 0.7, 0.015, 1, 7, 6},
    {156, 10, 30, -120, 12, 1.1, 0.03, 1, 10, 7},
};

// Leaves heading, speed, turn and accel as CEffect's position constructor sets them.
CBossEffect::CBossEffect(int k, int p, double x0, double y0) : CEffect(x0, y0) {
    kind = k;
    param = p;
}

CBossEffect::CBossEffect(int k, double x0, double y0, double h, double tr, double s, double a)
    : CEffect(k, x0, y0, h, tr, s, a) {}

bool CBossEffect::Move() {
    // Kind 0 is set by Draw when an animation ends; returning false lets the walk delete the
    // effect.
    if (kind == 0) return false;
    // In slow time the clock ticks every fourth frame and motion runs at a quarter.
    if (SlowTimeCounter % 4 == 0) frameCount += 1;
    // Random(1000) is scaled by 2π/1000 and shifted by −π, giving kind 8 its start rotation in
    // radians.
    if (kind == 8 && frameCount == 1) heading = Random(1000) * 2 * kPi / 1000 - kPi;
    // With SlowTimeCounter at 0, the tick above runs every frame and motion is undivided. In slow
    // time, speed 8 moves 2 pixels a frame.
    double d = SlowTimeCounter != 0 ? 4 : 1;
    x += std::cos(Radians(heading)) * speed / d;
    y += std::sin(Radians(heading)) * speed / d;
    heading += turn / d;
    speed += accel / d;
    return true;
}

bool CBossEffect::SparkAt(const BossSpark& s, int t, double& r, double& scale) {
    // No spark is drawn outside its frame window or while its radius is negative. For the first
    // release spark at t=5: r = 0 + 16·5 = 80 and scale = 1.2 − 5·0.04/1 = 1.0.
    if (t < s.firstT || t > s.lastT) return false;
    int ri = s.r0 + s.rPerT * t;
    if (ri < 0) return false;
    r = ri;
    scale = s.sBase - (t - s.sFrom) * s.sNum / s.sDen;
    return true;
}

void CBossEffect::DrawSparks(const BossSpark (&sparks)[13], int t, double side) {
    static ImageSlot& img = Image("graphic\\boss\\boss2\\charge2.png");
    for (const BossSpark& s : sparks) {
        double r, scale;
        if (!SparkAt(s, t, r, scale)) continue;
        double th = Radians(s.theta);
        // A side of −1 reflects the spark through the centre. Each spark turns omega degrees a
        // frame.
        DrawCentred(img, x + side * std::cos(th) * r, y + side * std::sin(th) * r, scale, Radians(s.omega * t));
    }
}

void CBossEffect::Draw() {
    // Function-local statics fetch each picture on the first call only.
    static ImageSlot& charge1 = Image("graphic\\boss\\boss2\\charge1.png");
    static ImageSlot* squares[3] = {&Image("graphic\\boss\\boss2\\magicsquare1-2.png"),
                                    &Image("graphic\\boss\\boss2\\magicsquare1-3.png"),
                                    &Image("graphic\\boss\\boss2\\magicsquare1-4.png")};
    static ImageSlot& light3 = Image("graphic\\boss\\boss2\\light3.png");
    static ImageSlot& puff = Image("graphic\\boss\\boss2\\bosseffect1.png");
    static ImageSlot& flare = Image("graphic\\boss\\boss2\\bosseffect2.png");
    static ImageSlot& glint = Image("graphic\\boss\\boss2\\bosseffect3.png");
    const int t = frameCount;
    switch (kind) {
    case 1:
    case 2:   // charge; kind 2 mirrors every spark through the centre
        if (t == 1) PlaySe(SeCharge1);
        SetBlendMode(BlendAdd, 200);
        // The core shrinks linearly from 3.2 toward 0 over 45 frames, e.g. 3.2 − 9·(3.2/45) ≈ 2.56
        // at t=9.
        if (t < 45) DrawCentred(charge1, x, y, 3.2 - t * (3.2 / 45), 0);
        DrawSparks(ChargeSparks, t, kind == 1 ? 1.0 : -1.0);
        if (t >= 45) kind = 0;
        break;
    case 3: {   // magic-square burst with its own screen shake
        // The shake is created on the first frame only, and not while FieldRedrawOnly is set.
        if (t == 1 && !FieldRedrawOnly) {
            PlaySe(SePan1);
            new CShakeEffect(18, 10, x, y);
        }
        // Opacity falls 10 a frame, from 224 at t=1 to 54 at t=18.
        SetBlendMode(BlendAlpha, 234 - 10 * t);
        // Three pictures in turn, for frames 1–5, 6–8 and 9–17; none from 18 on.
        ImageSlot* img = t <= 5 ? squares[0] : t <= 8 ? squares[1] : t <= 17 ? squares[2] : nullptr;
        if (img) {
            // The scale grows 0.07 a frame up to t=8 and 0.08 from t=9, around a base of 1.2
            // shifted by param. With param 0 and t=10: 0.15 + 1.2 + 0.8 = 2.15.
            double scale = 0.15 * std::cos(Radians(2 * param)) + 1.2 + (t >= 9 ? 0.08 * t : 0.07 * t);
            DrawCentred(*img, x, y + 10, scale, Radians(2 * (3 * t + param)));
        }
        if (t >= 18) kind = 0;
        break;
    }
    case 4:   // release
        if (t == 1) PlaySe(SeYubi);
        SetBlendMode(BlendAdd, 255 - 6 * t);
        // The core grows from 1/6 at t=1 to about 4.83 at t=29, while its opacity falls from 249
        // to 81.
        if (t < 30) DrawCentred(charge1, x, y, t / 6.0, 0);
        SetBlendMode(BlendAdd, 200 - 6 * t);
        DrawSparks(ReleaseSparks, t, 1.0);
        if (t >= 30) kind = 0;
        break;
    case 5:
        if (t == 1) PlaySe(SeKyupin);
        // Opacity falls from 196 at t=1 to 24 at t=44, and the ring's scale equals the frame
        // number.
        SetBlendMode(BlendAdd, 200 - 4 * t);
        // A 32-pixel ring grown up to 44 times: filtered, it stays a soft
        // band instead of a sweep of blocks.
        SetFilterMode(1);
        if (t <= 44) DrawCentred(light3, x, y, t, Radians(12 * t));
        SetFilterMode(0);
        if (t >= 45) kind = 0;
        break;
    case 6:
        SetBlendMode(BlendAdd, 255 - 4 * t);
        // The flare shrinks from 1.97 at t=1 to 0.23 at t=59.
        if (t < 60) DrawCentred(flare, x, y, 2 - 0.03 * t, Radians(6 * t));
        if (t >= 60) kind = 0;
        break;
    case 7:
        SetBlendMode(BlendSub, 160);
        // The puff bobs with a swing of (t+20)·0.7 that widens every frame and shrinks 0.01 a
        // frame. At t=30 the offset is cos 90°·35 = 0 and the scale 0.4.
        DrawCentred(puff, x, y + std::cos(Radians(3 * t)) * (t + 20) * 0.7, t <= 69 ? 0.7 - 0.01 * t : 0, Radians(6 * t));
        if (t > 69) kind = 0;
        break;
    case 8: {   // a dark spiral closing in; `heading` is its start rotation in radians
        SetBlendMode(BlendSub, 220);
        double g = heading + Radians(6 * t);
        // The radius closes from 174 at t=1 to 6 at t=29, then stays 0. The spiral turns 6° a
        // frame from its start rotation, and its scale reaches 0 at t=45.
        double r = t <= 29 ? 2 * (90 - 3 * t) : 0;
        DrawCentred(puff, x + std::cos(g) * r, y + std::sin(g) * r, t <= 44 ? 1.4 - 0.03 * t : 0, g);
        if (t > 45) kind = 0;
        break;
    }
    case 9:   // a cleared bullet or enemy
        SetBlendMode(BlendSub, 220);
        // Here heading goes through Radians with the spin, and the scale falls from 0.58 to 0.02
        // at t=29.
        DrawCentred(puff, x, y, t <= 29 ? 0.6 - 0.02 * t : 0, Radians(heading + 6 * t));
        if (t > 30) kind = 0;
        break;
    case 10: {
        SetBlendMode(BlendAdd, 200);
        // When (param + t) % 6 is above 2, the glint is drawn three times, which stacks the
        // additive blend. With param 0, frames 1 and 2 draw one copy and frame 3 draws three.
        int copies = (param + t) % 6 > 2 ? 3 : 1;
        for (int i = 0; i < copies; ++i) DrawCentred(glint, x, y, 1, 0);
        if (t > 2) kind = 0;
        break;
    }
    case 11:   // rises from below the screen, in screen coordinates
        // Opacity is 64 for 20 frames, then 124 − 3t: 61 at t=21 down to 34 at t=30.
        SetBlendMode(BlendAlpha, t <= 20 ? 64 : 124 - 3 * t);
        // Rises 4 screen pixels a frame from 566. The scale is 2 up to t=10, then falls 0.1 a
        // frame to 0 at t=30.
        DrawImageRotated(static_cast<int>(x), 570 - 4 * t, t <= 10 ? 2 : 2 - 0.1 * (t - 10), Radians(6 * t), GetImage(puff),
                         1);
        if (t > 30) kind = 0;
        break;
    default:
        break;
    }
    // Every case ends with plain opaque blending and no filtering, whichever case ran.
    SetBlendMode(BlendNone, 255);
    SetFilterMode(0);
}
