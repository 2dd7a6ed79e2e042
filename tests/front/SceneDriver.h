// Drives front-end scenes headless with the runner's own frame step (input
// from injected keys, Update, the effects' played-this-frame marks cleared).
// Records which sound effects sounded in each frame.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "core/Scene.h"
#include "core/Assets.h"
#include "core/Input.h"
#include "core/Save.h"
#include "core/Settings.h"
#include "platform/Platform.h"
#include "support/GameFixture.h"
#include "tools/sim/Sim.h"

class FrontSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitHeadlessPlatform();
        ResetRunGlobals();
        ClearSePlayed();
        bgm = BgmVolume;
        se = SeVolume;
        fullScreen = FullScreen;
        storySeen = StorySeen;
        BgmVolume = 30;
        SeVolume = 40;
        FullScreen = 0;
        StorySeen = 0;
        for (auto& table : HighScoreTable)
            for (HighScoreEntry& e : table) e = HighScoreEntry{};
        for (ReplaySlot& r : ReplaySlots) r = ReplaySlot{};
        std::remove(SavePath.c_str());
    }
    void TearDown() override {
        BgmVolume = bgm;
        SeVolume = se;
        FullScreen = fullScreen;
        StorySeen = storySeen;
        for (ReplaySlot& r : ReplaySlots) r = ReplaySlot{};
        std::remove(SavePath.c_str());
        ResetRunGlobals();
    }

    // One frame with `buttons` held; returns the effects that sounded.
    std::set<int> Frame(Scene& scene, int buttons = 0) {
        HoldKeysFor(buttons);
        std::set<int> played;
        StepFrame(scene, [&] {
            for (int n = 1; n <= 46; ++n)
                if (SeSlots[n].played) played.insert(n);
        });
        return played;
    }
    // Frames until the scene finishes (at most `limit`); returns how many ran.
    int RunToEnd(Scene& scene, int limit, int buttons = 0) {
        int frames = 0;
        while (!scene.Finished && frames < limit) {
            Frame(scene, buttons);
            ++frames;
        }
        return frames;
    }

private:
    int bgm = 0, se = 0, fullScreen = 0, storySeen = 0;
};
