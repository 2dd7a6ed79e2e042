#include <cstdlib>
#include <string>

#include "platform/KeyLatch.h"
#include "platform/ScanCodes.h"
#include "platform/Window.h"
#include "tests/platform/PlatformFixture.h"

TEST(PlatformLetterbox, WholeNumberScalingWithBars) {
    struct Case {
        int outW, outH;
        LetterboxRect expected;
    };
    const Case cases[] = {
        {640, 480, {0, 0, 640, 480}},
        {1920, 1080, {320, 60, 1280, 960}},    // 2x; 3x would not fit the height
        {1280, 960, {0, 0, 1280, 960}},
        {1000, 1000, {180, 260, 640, 480}},
        {800, 480, {80, 0, 640, 480}},
        {2560, 1440, {320, 0, 1920, 1440}},    // 3x
        {320, 480, {0, 120, 320, 240}},         // smaller than the picture: shrunk, shape kept
        {640, 240, {160, 0, 320, 240}},
        {0, 0, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        const LetterboxRect r = ComputeLetterbox(c.outW, c.outH);
        EXPECT_EQ(c.expected.x, r.x) << c.outW << "x" << c.outH;
        EXPECT_EQ(c.expected.y, r.y) << c.outW << "x" << c.outH;
        EXPECT_EQ(c.expected.w, r.w) << c.outW << "x" << c.outH;
        EXPECT_EQ(c.expected.h, r.h) << c.outW << "x" << c.outH;
    }
}

// The window backend on SDL's dummy video driver (no display needed).
class PlatformWindowTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (std::string(std::getenv("SDL_VIDEODRIVER")) != "dummy") GTEST_SKIP() << "needs SDL's dummy video driver";
    }
    void TearDown() override {
        SetWindowedMode(true);
        PlatformFixture::TearDown();
    }
};

TEST_F(PlatformWindowTest, ModeSwitchesKeepPicturesAndHandles) {
    SetWindowTitle("Velmora");
    SetWindowIcon(101);
    SetWaitVSync(false);
    SetWindowedMode(true);
    Start(Backend::Window);
    EXPECT_EQ(Backend::Window, GetBackend());
    WritePicture("graphic/p.png", {{0, 0, 8, 8, kGreen}});
    const int img = LoadImage("graphic\\p.png");
    ASSERT_GT(img, 0);
    for (bool windowed : {false, true, false}) {
        SetWindowedMode(windowed);
        EXPECT_EQ(0, SetScreenMode(640, 480, 32, 60));
        EXPECT_EQ(0, PumpMessages());
        SetDrawTarget(kBackBuffer);
        ClearScreen();
        DrawImage(50, 50, img, 1);
        DrawBox(0, 0, 10, 10, kRed, 1);
        PresentFrame();
        EXPECT_EQ(kGreen, Pixel(52, 52)) << "windowed " << windowed;
        EXPECT_EQ(kRed, Pixel(5, 5));
        EXPECT_EQ(kBlack, Pixel(60, 60));
    }
    EXPECT_EQ(-1, SetScreenMode(800, 600, 32, 60));
    ASSERT_EQ(0, SaveScreenPng((root / "shot.png").string().c_str()));
    EXPECT_TRUE(std::filesystem::file_size(root / "shot.png") > 0);
    WaitMs(3);
    EXPECT_EQ(0, PumpMessages());
}

TEST_F(PlatformWindowTest, RestartsCleanly) {
    for (int i = 0; i < 3; ++i) {
        Start(Backend::Window);
        ClearScreen();
        DrawBox(0, 0, 4, 4, kBlue, 1);
        PresentFrame();
        EXPECT_EQ(kBlue, Pixel(1, 1));
        ShutdownPlatform();
    }
}

// A key pressed and released between two reads of the keyboard (a quick tap,
// or a key sent by a tool) still reaches the game, held for exactly one read.
TEST_F(PlatformWindowTest, ATapShorterThanAFrameIsSeenOnce) {
    Start(Backend::Window);
    int zScancode = -1;
    for (int i = 0; i < ScanCodeTableSize(); ++i)
        if (ScanCodeTable()[i].dik == 44) zScancode = ScanCodeTable()[i].sdlScancode;
    ASSERT_GE(zScancode, 0);
    LatchKeyDown(zScancode);
    unsigned char keys[256];
    ASSERT_EQ(0, GetKeyboardState(keys));
    EXPECT_EQ(1, keys[44]);
    ASSERT_EQ(0, GetKeyboardState(keys));
    EXPECT_EQ(0, keys[44]);
}
