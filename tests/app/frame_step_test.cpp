// The one frame step that the scene runner, velmora-sim and the test drivers
// share: input, window messages, Update, then the sound marks cleared.
#include <gtest/gtest.h>

#include "core/Scene.h"
#include "core/Assets.h"
#include "core/Input.h"
#include "platform/TestHooks.h"
#include "support/GameFixture.h"
#include "tools/sim/Sim.h"

namespace {

// Sounds an effect and remembers the input word of every Update.
class ProbeScene : public Scene {
public:
    std::vector<int> words;
    void Update() override {
        words.push_back(Input.word);
        PlaySe(SeSelect);
    }
};

class FrameStep : public ::testing::Test {
protected:
    void SetUp() override {
        InitHeadlessPlatform();
        ResetRunGlobals();
    }
    void TearDown() override {
        RequestQuit(false);
        ResetRunGlobals();
    }
};

TEST_F(FrameStep, ReadsInputThenUpdatesOnceThenClearsTheSoundMarks) {
    ProbeScene scene;
    bool soundedInUpdate = false;
    HoldKeysFor(BtnShot);
    EXPECT_TRUE(StepFrame(scene, [&] { soundedInUpdate = SeSlots[SeSelect].played; }));
    HoldKeysFor(0);
    EXPECT_TRUE(StepFrame(scene));
    EXPECT_EQ((std::vector<int>{BtnShot, 0}), scene.words) << "each Update sees that frame's input";
    EXPECT_TRUE(soundedInUpdate) << "the hook runs before the marks are cleared";
    EXPECT_FALSE(SeSlots[SeSelect].played);
    EXPECT_FALSE(scene.Finished);
}

TEST_F(FrameStep, QuitRequestFinishesTheSceneWithoutAnUpdate) {
    ProbeScene scene;
    NextScene = SceneTitle;
    RequestQuit();
    EXPECT_FALSE(StepFrame(scene));
    EXPECT_TRUE(scene.words.empty());
    EXPECT_TRUE(scene.Finished);
    EXPECT_EQ(SceneExit, NextScene);
}

}  // namespace
