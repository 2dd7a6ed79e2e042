// Boss effects: charges and releases with their spark fans, magic-square
// bursts, flashes, cleared-object puffs and drifting particles. Each kind ends
// itself in Draw by setting `kind` to 0; the next Move removes it.
#pragma once

#include "effects/CEffect.h"

// One spark of a charge (converging) or release (flying outward) fan.
// Drawn while firstT <= t <= lastT, at distance r = r0 + rPerT * t from the
// centre in direction theta, with scale sBase - (t - sFrom) * sNum / sDen and
// angle omega * t degrees; a negative r is not drawn.
struct BossSpark {
    double theta;
    int firstT, lastT;
    int r0, rPerT;
    double sBase, sNum, sDen;
    int sFrom;
    double omega;
};

extern const BossSpark ChargeSparks[13];    // kinds 1 and 2
extern const BossSpark ReleaseSparks[13];   // kind 4

class CBossEffect : public CEffect {
public:
    CBossEffect(int kind, int param, double x, double y);
    CBossEffect(int kind, double x, double y, double heading, double turn, double speed, double accel);
    bool Move() override;
    void Draw() override;

    // Where and how big a spark is at t; false when it is not drawn then.
    static bool SparkAt(const BossSpark& s, int t, double& r, double& scale);

private:
    void DrawSparks(const BossSpark (&sparks)[13], int t, double side);
};
VELMORA_FITS_SLOT(CBossEffect, kEffectSlot);
