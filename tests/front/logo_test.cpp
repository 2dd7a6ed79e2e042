/*
 * Tests the logo scene, scLoad. SetUp swaps its picture loader for TimedLoad, which spends
 * g_loadMs on the fake clock and can request a quit, and TearDown restores LoadImages, the real
 * clock and the quit flag. The cases show that loading happens on frame 120 and that its length
 * moves the logo counter forward. They also cover that a press can skip ahead only once the story
 * has been seen, and that the sounds load exactly once, on the second frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SceneDriver.h"
#include "front/scLoad.h"
#include "platform/TestHooks.h"

namespace {
// Shared with TimedLoad and reset in SetUp, so no case inherits another's load time, load count or
// quit request.
int g_loadMs = 0;
int g_loads = 0;
bool g_quitWhileLoading = false;

// Stands in for the picture loading: takes g_loadMs on the fake clock.
void TimedLoad() {
    ++g_loads;
    WaitMs(g_loadMs);
    if (g_quitWhileLoading) RequestQuit();   // as closing the window does
}

class LogoScene : public FrontSceneTest {
protected:
    int64_t now = 1'000'000;
    void SetUp() override {
        FrontSceneTest::SetUp();
        SetFakeClock(&now);
        // From here on, every scLoad built in these tests calls TimedLoad instead of the real
        // picture load.
        scLoad::LoadPictures = &TimedLoad;
        g_loads = 0;
        g_loadMs = 0;
        g_quitWhileLoading = false;
    }
    void TearDown() override {
        RequestQuit(false);
        scLoad::LoadPictures = &LoadImages;
        SetFakeClock(nullptr);
        FrontSceneTest::TearDown();
    }
};
}  // namespace

// The counter after loading grows by one per whole 60 Hz frame the load took, is capped at 200,
// and negative times count as zero. For example, 17 ms gives 1.02 frames, so 121, and 1333 ms
// gives 79.98, so 199.
TEST(LogoCounter, LoadingTimeIsTakenOutOfTheLogo) {
    struct Case {
        int ms;
        uint32_t frames;
    };
    const Case cases[] = {
        {0, 120}, {16, 120}, {17, 121}, {500, 150}, {1333, 199}, {1334, 200}, {3000, 200}, {-40, 120},
    };
    for (const Case& c : cases) EXPECT_EQ(c.frames, scLoad::FramesAfterLoading(c.ms)) << c.ms;
}

TEST_F(LogoScene, LengthDependsOnTheLoadingTime) {
    struct Case {
        int loadMs;
        uint32_t counterAfterLoad;
        int frames;
    };
    // Total frames are 120 plus the frames from counterAfterLoad to 250. For example, 500 ms gives
    // 150 after loading, then 100 more, so 220.
    const Case cases[] = {{0, 120, 250}, {500, 150, 220}, {1000, 180, 190}, {3000, 200, 170}};
    for (const Case& c : cases) {
        g_loads = 0;
        g_loadMs = c.loadMs;
        NextScene = SceneLogo;
        scLoad logo;
        for (int f = 1; f < 120; ++f) Frame(logo);
        EXPECT_EQ(0, g_loads) << "nothing is loaded before frame 120";
        // Frame 120 is the one that performs the load.
        Frame(logo);
        EXPECT_EQ(1, g_loads);
        EXPECT_EQ(c.counterAfterLoad, logo.logoFrames) << c.loadMs;
        EXPECT_FALSE(logo.Finished);
        const int frames = 120 + RunToEnd(logo, 400);
        EXPECT_EQ(c.frames, frames) << c.loadMs;
        EXPECT_EQ(1, g_loads);
        EXPECT_EQ(SceneStory, NextScene);
        EXPECT_EQ(250u, logo.logoFrames);
    }
}

// A quit requested during the load ends the scene on that same frame 120 and goes to SceneExit
// instead of the story.
TEST_F(LogoScene, ClosingTheWindowWhileLoadingEndsAtOnce) {
    g_quitWhileLoading = true;
    scLoad logo;
    EXPECT_EQ(120, RunToEnd(logo, 400));
    EXPECT_EQ(SceneExit, NextScene);
}

// The twelve letter images are loaded by the constructor itself, before any frame runs.
TEST_F(LogoScene, LoadsItsOwnLetterSheet) {
    for (int& h : PresentedByImages) h = 0;
    const int before = LoadCounter;
    scLoad logo;
    EXPECT_EQ(before + 12, LoadCounter) << "the twelve letters count as loads";
    EXPECT_NE(0, PresentedByImages[0]);
}

TEST_F(LogoScene, APressSkipsTheLogoOnceTheStoryHasBeenSeen) {
    struct Case {
        int storySeen, pressFrame, frames;
    };
    // Before the load the press brings it forward; either way the scene ends
    // on the frame after the pictures are in. Never on a first start.
    const Case cases[] = {{1, 10, 11}, {1, 119, 120}, {1, 150, 151}, {0, 10, 250}};
    for (const Case& c : cases) {
        StorySeen = c.storySeen;
        g_loads = 0;
        NextScene = SceneLogo;
        scLoad logo;
        for (int f = 1; f < c.pressFrame; ++f) Frame(logo);
        Frame(logo, BtnShot);
        const int frames = c.pressFrame + RunToEnd(logo, 400);
        EXPECT_EQ(c.frames, frames) << c.storySeen << " " << c.pressFrame;
        EXPECT_EQ(1, g_loads) << "the pictures are loaded whatever happens";
        EXPECT_EQ(SceneStory, NextScene);
    }
}

namespace {
const scLoad* g_soundLogo = nullptr;
std::vector<uint32_t> g_soundLoadsAt;   // the logo's counter at each sound load
// Reads the counter of the logo under test at the moment the hook runs, so the result shows which
// frame the sounds loaded in.
void CountedSoundLoad() { g_soundLoadsAt.push_back(g_soundLogo->logoFrames); }
}  // namespace

// The first frame is shown without waiting for the sounds: they load once,
// at the start of the second frame, before it is drawn, whatever is pressed.
TEST_F(LogoScene, SoundsLoadOnceAfterTheFirstFrameIsShown) {
    struct Case {
        int storySeen, pressFrame;
    };
    const Case cases[] = {{0, 0}, {1, 2}, {1, 3}, {1, 200}};
    // The real loader is kept so it can be restored after the loop.
    auto* const realLoad = scLoad::LoadSounds;
    scLoad::LoadSounds = &CountedSoundLoad;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressFrame);
        StorySeen = c.storySeen;
        g_soundLoadsAt.clear();
        NextScene = SceneLogo;
        scLoad logo;
        g_soundLogo = &logo;
        Frame(logo);
        EXPECT_TRUE(g_soundLoadsAt.empty()) << "nothing waits before the first frame";
        // Case 0 uses press frame 0, which this loop never reaches, so that run has no press at
        // all.
        for (int f = 2; f <= 250 && !logo.Finished; ++f) Frame(logo, f == c.pressFrame ? BtnShot : 0);
        // Whatever is pressed and whenever, there is exactly one sound load, made while the
        // counter reads 1.
        EXPECT_EQ(std::vector<uint32_t>{1}, g_soundLoadsAt);
        EXPECT_EQ(SceneStory, NextScene);
    }
    scLoad::LoadSounds = realLoad;
}
