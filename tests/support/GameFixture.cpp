#include "support/GameFixture.h"

#include <cstring>
#include <unistd.h>
#include <string>

#include "core/Scene.h"
#include "core/Assets.h"
#include "core/Input.h"
#include "core/ReplaySeeds.h"
#include "core/Save.h"
#include "game/NameEntry.h"
#include "game/scGame.h"
#include "platform/Lifecycle.h"
#include "platform/Platform.h"
#include "tools/sim/Sim.h"

namespace {
// The platform the game tests start stays up between tests; it is shut down
// when the test process ends, so its fonts are closed before the leak check.
class PlatformEnvironment : public ::testing::Environment {
public:
    void TearDown() override {
        if (PlatformRunning()) ShutdownPlatform();
    }
};
[[maybe_unused]] ::testing::Environment* const kPlatformEnvironment =
    ::testing::AddGlobalTestEnvironment(new PlatformEnvironment);
}  // namespace

void InitHeadlessPlatform() {
    static bool done = false;
    if (done) {
        // A platform test's fixture shuts the platform down after its test; a
        // game test after it in the same process would draw nothing (a
        // picture read back fails), so it is brought up again.
        if (!PlatformRunning()) SimStartPlatform();
        return;
    }
    done = true;
    SimInitPlatform();
    // Tests must never touch a global.sav in the working directory, nor one
    // of another test process: CTest runs them side by side, and a fixture
    // that removes its file would pull it from under its neighbour.
    SavePath = ::testing::TempDir() + "velmora_test_global_" + std::to_string(getpid()) + ".sav";
}

void ResetRunGlobals() {
    Difficulty = 0;
    PlaybackSlot = 0;
    TimelineResumeFrame = 0;
    SlowTimeCounter = 0;
    BombUsedFlag = 0;
    MissFlag = 0;
    SimInvincible = false;
    NextScene = SceneGame;
    ResetKeyConfig();
    HoldKeysFor(0);
    std::memset(Input.keys, 0, sizeof Input.keys);
    std::memset(Input.prevKeys, 0, sizeof Input.prevKeys);
    Input.word = Input.prevWord = 0;
    SeedRandom(1);
    // A test that drew fresh seeds leaves the chain to the next one.
    if (UsingFreshSeeds()) UseSeedChain(1);
}

void HoldButtons(int buttons) {
    HoldKeysFor(buttons);
    UpdateInput();
}

void GameFixture::SetUp() {
    InitHeadlessPlatform();
    ResetRunGlobals();
    NameEntryOn = false;   // the end-of-run menus as they are without names
    NewGame();
}

void GameFixture::TearDown() {
    delete game;
    game = nullptr;
    CurrentGame = nullptr;
    ResetRunGlobals();
    NameEntry = NameEntryState{};
    NameEntryOn = true;
}

void GameFixture::NewGame(bool stage2) {
    delete game;
    game = nullptr;
    CurrentGame = nullptr;
    game = StartRun(stage2 ? SceneGameStage2 : SceneGame);
}

void GameFixture::Frame(int buttons) {
    HoldKeysFor(buttons);
    StepFrame(*game);
}

void GameFixture::Frames(int count, int buttons) {
    for (int i = 0; i < count; ++i) Frame(buttons);
}
