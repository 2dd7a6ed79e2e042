// Base of every visual effect (sparks, bursts, petals, boss charges, the bomb,
// the screen shake). Effects live in EffectPool and never collide: radius 0.
#pragma once

#include "core/Task.h"
#include "run/Pools.h"

struct ImageSlot;

class CEffect : public CMover {
    VELMORA_TASK_FAMILY(EffectPool)
public:
    int kind = 0;          // variant; several effects end by setting it to 0 or -1 in Draw
    int param = 0;         // extra creator value (boss effects, the bomb's chain)
    double heading = 0;    // degrees for moving effects; radians for the bursts
    double turn = 0;       // degrees per frame added to heading; petals: spin rate
    double speed = 0;      // units per frame; shake: amplitude
    double accel = 0;      // added to speed per frame; petals: scale

    CEffect(double x, double y);
    // A moving effect: heading in degrees, turned by `turn`, at `speed`
    // growing by `accel`, per frame.
    CEffect(int kind, double x, double y, double heading, double turn, double speed, double accel);
    void Draw() override {}
    void Inspect(Inspector& out) const override;

    // Screen point of a playfield point (shake included), truncated.
    static int ScreenX(double fieldX);
    static int ScreenY(double fieldY);
    // DrawImageRotated of a picture slot at a playfield point, transparent.
    static void DrawCentred(ImageSlot& img, double fieldX, double fieldY, double scale, double angle);
};
VELMORA_FITS_SLOT(CEffect, kEffectSlot);
