// The small effect classes: hit sparks, enemy bursts, grenade flashes,
// background petals, the screen shake and the drifting particles of bosses and
// of the ship. The boss charge/clear effects are in CBossEffect.h.
#pragma once

#include "effects/CEffect.h"

// Spark where a shot strikes without killing: 10 frames.
class CBulletCrash : public CEffect {
public:
    CBulletCrash(double x, double y) : CEffect(x, y) {}
    bool Move() override;
    void Draw() override;
};
VELMORA_FITS_SLOT(CBulletCrash, kEffectSlot);

// Enemy death bursts (kinds 0-2) and the timeline's and mid-boss's
// materialisation effects (kinds 10-13).
class CEnemyEffect : public CEffect {
public:
    CEnemyEffect(int kind, double x, double y);
    bool Move() override;
    void Draw() override;
    // A random rotation in radians, -pi .. pi (one Random draw).
    static double RandomRotation();
};
VELMORA_FITS_SLOT(CEnemyEffect, kEffectSlot);

// Flash of a grenade bursting: 8 frames.
class CGrenadeEffect : public CEffect {
public:
    CGrenadeEffect(double x, double y) : CEffect(x, y) {}
    bool Move() override;
    void Draw() override;
};
VELMORA_FITS_SLOT(CGrenadeEffect, kEffectSlot);

// Kind 0: a falling petal behind the end-of-run screens; kind 1: the
// slow-time overlay (240 frames).
class CBackEffect : public CEffect {
public:
    CBackEffect(int kind, double x, double y);
    bool Move() override;
    void Draw() override;
};
VELMORA_FITS_SLOT(CBackEffect, kEffectSlot);

// Drives the scene's shake offsets for `kind` frames with amplitude `speed`.
class CShakeEffect : public CEffect {
public:
    CShakeEffect(int duration, double amplitude, double x, double y);
    bool Move() override;
};
VELMORA_FITS_SLOT(CShakeEffect, kEffectSlot);

// Particle drifting around a boss; fades out during transition phases.
class CBossBulletEffect : public CEffect {
public:
    CBossBulletEffect(int kind, double x, double y, double heading, double turn, double speed, double accel);
    bool Move() override;
    void Draw() override;
};
VELMORA_FITS_SLOT(CBossBulletEffect, kEffectSlot);

// The ship's death flash (kind 1) and flying gear fragments (kinds 2, 3).
class CMyEffect : public CEffect {
public:
    CMyEffect(int kind, double x, double y, double heading, double turn, double speed, double accel);
    bool Move() override;
    void Draw() override;
};
VELMORA_FITS_SLOT(CMyEffect, kEffectSlot);
