// Shared test set-up: a headless platform with the sound and picture tables
// loaded, and a fresh game scene reachable through CurrentGame.
#pragma once

#include <gtest/gtest.h>

class scGame;

// Headless backend, InitPlatform, sounds, music and the picture tables, once
// per test process. Safe to call from every test.
void InitHeadlessPlatform();

// Puts every run-wide global back to a live run at difficulty N, with no
// input held and the generators seeded with 1.
void ResetRunGlobals();

// Holds `buttons` (a logical button word) as the default keyboard keys would,
// then reads the input as a frame does: the word becomes `buttons` and the
// previous word the one before.
void HoldButtons(int buttons);

class GameFixture : public ::testing::Test {
protected:
    scGame* game = nullptr;

    void SetUp() override;
    void TearDown() override;

    // Starts a fresh run (deleting the current one), as the scene loop does.
    // stage2: a run from stage 2 (stage 2, power 400, score 1).
    void NewGame(bool stage2 = false);
    // One frame with `buttons` held, stepped as the scene runner steps it
    // (StepFrame: input, Update, sound-effect marks), minus pacing.
    void Frame(int buttons = 0);
    void Frames(int count, int buttons = 0);
};
