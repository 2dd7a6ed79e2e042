// A run with the stage timeline held, so that a test places boss phases and
// bullets itself.
#pragma once

#include "core/Scene.h"
#include "bosses/CBoss.h"
#include "core/Task.h"
#include "game/scGame.h"
#include "player/CMyShip.h"
#include "run/Pools.h"
#include "support/GameFixture.h"
#include "support/PoolTasks.h"

namespace bosses_test {

class BossFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // A held timeline spawns nothing and starts no dialogue.
        TimelineResumeFrame = 1;
    }

    // The one boss phase alive, or nullptr.
    static CBoss* Boss() {
        auto bosses = TasksOf<CBoss>(BossPool);
        return bosses.size() == 1 ? bosses[0] : nullptr;
    }

    // A shot that will be at (x, y) after its own move this frame.
    static void ShotArrivingAt(double x, double y) { new CShot(x, y + 15, -90); }
};

}  // namespace bosses_test
