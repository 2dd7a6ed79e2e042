// A title scene driven frame by frame, with helpers to reach its screens.
#pragma once

#include <memory>
#include <set>

#include "SceneDriver.h"
#include "core/ScreenHelpers.h"
#include "front/scTitle.h"

class TitleSceneTest : public FrontSceneTest {
protected:
    std::unique_ptr<scTitle> title;

    void SetUp() override {
        FrontSceneTest::SetUp();
        NextScene = SceneTitle;
        title = std::make_unique<scTitle>();
    }
    void TearDown() override {
        title.reset();
        FrontSceneTest::TearDown();
    }

    std::set<int> Step(int buttons = 0) { return Frame(*title, buttons); }
    void Idle(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }
    // Pressed for one frame, released on the next; the effects of the press.
    std::set<int> Tap(int buttons) {
        std::set<int> played = Step(buttons);
        Step();
        return played;
    }
    void PassIntro() {
        while (title->titleFrames < scTitle::IntroFrames) Step();
    }
    // Opens main-menu item 0..3 after the intro and waits until the screen
    // takes input on the next frame.
    void Open(int item) {
        PassIntro();
        for (int i = 0; i < item; ++i) Tap(BtnDown);
        ASSERT_EQ(item, title->mainCursor);
        Step(BtnShot);
        const int firstInput = item == 0 ? scTitle::DifficultyInputFrame : scTitle::SubScreenInputFrame;
        while (title->screenFrames < firstInput - 1) Step();
    }
    // Frames until the sub-cursor rests.
    int Settle() {
        int frames = 0;
        while (!CursorAtRest(title->subCursor) && frames < 100) {
            Step();
            ++frames;
        }
        return frames;
    }
};
