// The sixth attack: Petra dashes sideways and spins out pairs of opposed
// bullet streams; new streams join as her HP falls (all of them in the last
// 840 frames), and at the end she releases drifting particles and, on EX,
// aimed shots.
#pragma once

#include "bosses/boss3/Boss3.h"

class Boss3Sixth : public Boss3Attack {
public:
    Boss3Sixth(double x, double y);
    bool Move() override;
    void Inspect(Inspector& out) const override;

    // The stream layers A to F, G (particles), R (release) and H (aimed),
    // in table order; whether one runs at this HP and frame.
    enum Layer { A, B, C, D, E, F, G, R, H, kLayers };
    bool LayerRuns(Layer layer) const;

private:
    void Fire(Layer layer);
    void Particles();

    uint32_t effectDone = 0;   // the release effect happens once
};
VELMORA_FITS_SLOT(Boss3Sixth, kBossSlot);
