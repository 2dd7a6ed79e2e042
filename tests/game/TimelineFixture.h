// Fixture for the stage scripts: evaluates the timeline alone, frame by frame
// as the game scene does, and clears the field between frames without drops.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "enemies/CEnemy.h"
#include "enemies/TestEnemy.h"
#include "game/scGame.h"
#include "run/Pools.h"
#include "support/GameFixture.h"

class TimelineFixture : public GameFixture {
protected:
    // The two guarded script calls of the scene's frame.
    void RunTimeline() {
        if (game->stage == 1 && TimelineResumeFrame == 0) game->RunStage1();
        if (game->stage == 2 && TimelineResumeFrame == 0) game->RunStage2();
    }
    // Evaluates the script of the current stage at frame f.
    void Evaluate(int f) {
        game->stageFrame = f;
        RunTimeline();
    }
    // Empties every pool but the ship's; enemies leave without a drop.
    static void ClearField() {
        ForEachTask<CEnemy>(EnemyPool, [](CEnemy* e) { e->x = 1e6; });
        DeleteAll(EnemyPool);
        DeleteAll(BulletPool);
        DeleteAll(EffectPool);
        DeleteAll(ItemPool);
    }
    // A boss (or the mid-boss) that held the timeline leaves at once, as its
    // exit would: the timeline resumes after the frame that started the fight.
    void EndFight() {
        DeleteAll(BossPool);
        if (TimelineResumeFrame != 0) {
            game->stageFrame = TimelineResumeFrame;
            TimelineResumeFrame = 0;
        }
    }
    // `count` timeline frames from `from` (the first evaluated frame); the
    // (stage, frame) pairs evaluated, in order.
    std::vector<std::pair<int, int>> Walk(int from, int count) {
        std::vector<std::pair<int, int>> seen;
        game->stageFrame = from - 1;
        for (int i = 0; i < count; ++i) {
            game->stageFrame += 1;
            seen.emplace_back(game->stage, game->stageFrame);
            RunTimeline();
            ClearField();
            EndFight();
        }
        return seen;
    }
    // The frames of stage `stage` in a walk.
    static std::vector<int> FramesOf(const std::vector<std::pair<int, int>>& seen, int stage) {
        std::vector<int> out;
        for (const auto& [s, f] : seen)
            if (s == stage) out.push_back(f);
        return out;
    }
};
