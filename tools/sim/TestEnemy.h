// A runner-only enemy (velmora-sim --test-enemy): flies in, hovers and fires
// rings of bullets, then leaves; killed, it drops items and a burst. It gives
// scripted runs bullets, items and effects to look at before the stage waves.
#pragma once

#include <cstdint>

#include "enemies/CEnemy.h"

class TestEnemy : public CEnemy {
public:
    TestEnemy(double x, double y);
    ~TestEnemy() override;
    bool Move() override;
    void Draw() override;
    bool HitTest(const CMover* other) const override { return HitTestSmall(other); }
};
VELMORA_FITS_SLOT(TestEnemy, kEnemySlot);

class scGame;

// Spawns test enemies before frames of play whose stageFrame (before its
// increment) is a multiple of 400, once each, alternating sides. Keyed on the
// game state, so a run and its replay get them on the same played frames.
class TestEnemySchedule {
public:
    void BeforeFrame(const scGame& game);

private:
    int lastSpawnFrame_ = -1;
    int spawned_ = 0;
};
