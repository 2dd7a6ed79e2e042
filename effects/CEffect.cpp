/*
 * Places effects in EffectPool at a point with no collision radius, exposes their motion fields to
 * an Inspector, and converts playfield points to screen pixels through the field-screen helpers
 * for rotated, transparent drawing.
 */
#include "effects/CEffect.h"

#include "core/Assets.h"
#include "platform/Platform.h"
#include "run/FieldScreen.h"
#include "run/GameState.h"

CEffect::CEffect(double x0, double y0) : CMover(EffectPool) {
    x = x0;
    y = y0;
    radius = 0;
    frameCount = 0;
}

// The delegated constructor runs first, so the kind and motion values set here are never reset by
// it.
CEffect::CEffect(int k, double x0, double y0, double h, double tr, double s, double a) : CEffect(x0, y0) {
    kind = k;
    heading = h;
    turn = tr;
    speed = s;
    accel = a;
}

void CEffect::Inspect(Inspector& out) const {
    CMover::Inspect(out);
    out.Int("kind", kind);
    out.Int("param", param);
    out.Real("heading", heading);
    out.Real("turn", turn);
    out.Real("speed", speed);
    out.Real("accel", accel);
}

int CEffect::ScreenX(double fieldX) {
    return FieldScreenX(fieldX);
}

int CEffect::ScreenY(double fieldY) {
    return FieldScreenY(fieldY);
}

void CEffect::DrawCentred(ImageSlot& img, double fieldX, double fieldY, double scale, double angle) {
    DrawImageRotated(ScreenX(fieldX), ScreenY(fieldY), scale, angle, GetImage(img), 1);
}
