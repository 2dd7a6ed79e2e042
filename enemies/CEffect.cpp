/*
 * Constructs collision-free effects in EffectPool and maps playfield coordinates to screen pixels,
 * adding the current game's shake offsets, for rotated transparent drawing.
 */
#include "enemies/CEffect.h"

#include "app/Scene.h"
#include "core/Assets.h"
#include "game/scGame.h"
#include "platform/Platform.h"

CEffect::CEffect(double x0, double y0) : CMover(EffectPool) {
    x = x0;
    y = y0;
    radius = 0;
    frameCount = 0;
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
    // Playfield x 0 lands on screen column 230; with no game the shake is 0, so field x 10.7
    // truncates to column 240.
    return static_cast<int>(fieldX + 230 + (CurrentGame ? CurrentGame->shakeX : 0.0f));
}

int CEffect::ScreenY(double fieldY) {
    return static_cast<int>(fieldY + (CurrentGame ? CurrentGame->shakeY : 0.0f));
}

void CEffect::DrawCentred(ImageSlot& img, double fieldX, double fieldY, double scale, double angle) {
    DrawImageRotated(ScreenX(fieldX), ScreenY(fieldY), scale, angle, GetImage(img), 1);
}
