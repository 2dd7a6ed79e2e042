// Fixture for the stage enemy classes: a fresh run with the ship parked at
// the bottom centre, sound effects audible, and helpers to step one enemy.
#pragma once

#include <gtest/gtest.h>

#include "bullets/CBullet.h"
#include "enemies/CEnemy.h"
#include "enemies/TestEnemy.h"
#include "run/Pools.h"
#include "support/ParkedShipFixture.h"
#include "support/PoolTasks.h"

class EnemyTypesFixture : public ParkedShipFixture {
protected:
    // Moves `e` until its frame is `frame` - 1, so the next Move is frame `frame`.
    static void RunUpTo(CEnemy* e, unsigned frame) {
        while (e->frame + 1 < frame) e->Move();
    }
    // Bullets created by one Move of `e`.
    static int BulletsOfMove(CEnemy* e) {
        const int before = BulletPool->Count();
        e->Move();
        return BulletPool->Count() - before;
    }
    static void FillBulletPool() {
        while (new CBullet(0, 0, 5000, 5000, 0, 0, 0, 0)) {}
    }
};
