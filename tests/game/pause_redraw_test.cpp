// Pause frames redraw the frozen field but are never recorded: whatever a draw
// creates (the boss's sparkles, the grenade's flash) must wait for a played
// frame, or a replay of a paused run drifts from the run itself.
#include <gtest/gtest.h>

#include <vector>

#include "bullets/CBullet.h"
#include "core/CRand.h"
#include "core/Input.h"
#include "game/scGame.h"
#include "run/Pools.h"
#include "support/EndScreenFixture.h"
#include "tools/sim/StateDump.h"

namespace {

class PauseRedraw : public EndScreenFixture {
protected:
    // Fire through the boss's entry and first attack, the same buttons on
    // every played frame. With pauseAt, the pause key comes before played
    // frame pauseAt, and "resume" is chosen 15 frames later.
    static int Buttons(size_t played) { return played % 40 < 20 ? BtnShot | BtnLeft : BtnShot | BtnRight; }

    std::vector<uint64_t> RecordedHashes(size_t frames, size_t pauseAt) {
        HoldButtons(0);            // nothing held before either run
        NewGame();
        CSRand(1);                 // both runs start the same seed chain
        game->stageFrame = 8849;   // the boss enters on the tenth frame
        std::vector<uint64_t> hashes;
        bool paused = false;
        while (game->inputLog.size() < frames && !game->Finished) {
            const size_t played = game->inputLog.size();
            if (!paused && played + 1 == pauseAt) {
                paused = true;
                Frame(BtnPause);
                for (int i = 0; i < 14; ++i) Frame();
                Frame(BtnShot);   // resume
                Frame();
                Frame();
                EXPECT_EQ(played, game->inputLog.size()) << "pause frames are not recorded";
                continue;
            }
            Frame(Buttons(played + 1));
            if (game->inputLog.size() != played) hashes.push_back(StateHash(*game));
        }
        return hashes;
    }
};

TEST_F(PauseRedraw, PausingDuringTheBossFightChangesNothingThatIsRecorded) {
    Difficulty = 1;
    SimInvincible = true;
    const std::vector<uint64_t> plain = RecordedHashes(400, 0);
    const std::vector<uint64_t> paused = RecordedHashes(400, 150);
    SimInvincible = false;
    ASSERT_EQ(400u, paused.size());
    ASSERT_EQ(plain.size(), paused.size());
    // Identical inputs on the played frames, so every played frame must match.
    for (size_t i = 0; i < paused.size(); ++i) ASSERT_EQ(plain[i], paused[i]) << "played frame " << i + 1;
}

TEST_F(PauseRedraw, GrenadeFlashesOncePerPlayedFrameNotPerRedraw) {
    NewGame();
    auto* g = new CBullet(120, 0, 0, 0.0, 200.0, 90.0, 0.0, 0.0, 0.0);
    ASSERT_NE(nullptr, g);
    g->age = 59;
    const int before = EffectPool->Count();
    FieldRedrawOnly = true;
    game->DrawField();
    game->DrawField();
    FieldRedrawOnly = false;
    EXPECT_EQ(before, EffectPool->Count());
    game->DrawField();
    EXPECT_EQ(before + 1, EffectPool->Count());
}

}  // namespace
