#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Pads.h"
#include "platform/VirtualInput.h"
#include "platform/Window.h"
#include "tests/platform/PlatformFixture.h"

TEST(PlatformLetterbox, FitAndWholeNumberScaling) {
    struct Case {
        int outW, outH;
        bool wholeOnly;
        LetterboxRect expected;
    };
    const Case cases[] = {
        {640, 480, true, {0, 0, 640, 480}},
        {1920, 1080, true, {320, 60, 1280, 960}},    // 2x; 3x would not fit the height
        {1280, 960, true, {0, 0, 1280, 960}},
        {1000, 1000, true, {180, 260, 640, 480}},
        {800, 480, true, {80, 0, 640, 480}},
        {2560, 1440, true, {320, 0, 1920, 1440}},    // 3x
        {320, 480, true, {0, 120, 320, 240}},         // smaller than the picture: shrunk, shape kept
        {640, 240, true, {160, 0, 320, 240}},
        {0, 0, true, {0, 0, 1, 1}},
        // Fit: the full height of a wide screen, the full width of a tall one.
        {1366, 768, false, {171, 0, 1024, 768}},
        {1920, 1080, false, {240, 0, 1440, 1080}},
        {1280, 960, false, {0, 0, 1280, 960}},
        {1000, 1000, false, {0, 125, 1000, 750}},
        {320, 480, false, {0, 120, 320, 240}},
        {0, 0, false, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        const LetterboxRect r = ComputeLetterbox(c.outW, c.outH, c.wholeOnly);
        const std::string what = std::to_string(c.outW) + "x" + std::to_string(c.outH) + (c.wholeOnly ? " whole" : " fit");
        EXPECT_EQ(c.expected.x, r.x) << what;
        EXPECT_EQ(c.expected.y, r.y) << what;
        EXPECT_EQ(c.expected.w, r.w) << what;
        EXPECT_EQ(c.expected.h, r.h) << what;
    }
}

TEST(PlatformLetterbox, SharpPrescaleOnlyEverShrinksAfterwards) {
    const struct {
        int boxW, scale;
    } cases[] = {{320, 1}, {640, 1}, {641, 2}, {1024, 2}, {1280, 2}, {1440, 3}, {3840, 6}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.scale, SharpPrescale(c.boxW)) << c.boxW;
        if (c.boxW >= 640) {
            EXPECT_GE(640 * SharpPrescale(c.boxW), c.boxW) << c.boxW;
        }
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
    SendKeyEvent(44, true);
    SendKeyEvent(44, false);
    EXPECT_EQ(0, PumpMessages());
    unsigned char keys[256];
    ASSERT_EQ(0, GetKeyboardState(keys));
    EXPECT_EQ(1, keys[44]);
    ASSERT_EQ(0, GetKeyboardState(keys));
    EXPECT_EQ(0, keys[44]);
}

namespace {

// Key events ('d' down, 'u' up, 'r' an auto-repeat) on Z (44) and, in upper
// case, on Left (203), sent between two reads; then the reads of both keys.
struct KeyEventCase {
    const char* what;
    std::vector<const char*> between;   // events before each read
    const char* z;                      // Z read by read ('1' held)
    const char* left;
};

const KeyEventCase kKeyEventCases[] = {
    {"one tap", {"du", "", ""}, "100", "000"},
    {"two taps within a frame", {"dudu", "", "", ""}, "1010", "0000"},
    {"three taps within a frame", {"dududu", "", "", "", "", ""}, "101010", "000000"},
    {"held with auto-repeats", {"d", "r", "rr", "u"}, "1110", "0000"},
    {"a tap while held", {"d", "", "ud", "", "u"}, "11010", "00000"},
    {"a tap of Z while Left is held", {"D", "du", "", "U"}, "0100", "1110"},
};

}  // namespace

// Every press between two reads of the keyboard reaches the game as a press
// of its own, with a released read before the next one.
TEST_F(PlatformWindowTest, KeyPressesBetweenReadsAreNeverLost) {
    Start(Backend::Window);
    for (const KeyEventCase& c : kKeyEventCases) {
        std::string z, left;
        for (const char* events : c.between) {
            for (const char* e = events; *e; ++e) {
                const int dik = (*e >= 'a') ? 44 : 203;
                const char kind = char(*e | 0x20);
                SendKeyEvent(dik, kind != 'u', kind == 'r');
            }
            ASSERT_EQ(0, PumpMessages());
            unsigned char keys[256];
            ASSERT_EQ(0, GetKeyboardState(keys));
            z += keys[44] ? '1' : '0';
            left += keys[203] ? '1' : '0';
        }
        EXPECT_EQ(c.z, z) << c.what;
        EXPECT_EQ(c.left, left) << c.what;
    }
}

// The same for a pad: button events through SDL's game-controller API.
TEST_F(PlatformWindowTest, PadPressesBetweenReadsAreNeverLost) {
    Start(Backend::Window);
    ASSERT_EQ(0, AttachVirtualPad());
    auto reads = [](int n, int bit) {
        std::string s;
        for (int i = 0; i < n; ++i) s += (GetPadState(1) & bit) ? '1' : '0';
        return s;
    };
    EXPECT_EQ("000", reads(3, ~0)) << "a pad at rest";
    SetVirtualPad(PadButton1);
    SetVirtualPad(0);
    EXPECT_EQ("100", reads(3, PadButton1)) << "a tap of A";
    for (int i = 0; i < 3; ++i) SetVirtualPad(PadButton1), SetVirtualPad(0);
    EXPECT_EQ("1010100", reads(7, PadButton1)) << "three taps of A";
    SetVirtualPad(PadButton2);
    EXPECT_EQ("11", reads(2, PadButton2)) << "B held";
    SetVirtualPad(0);
    SetVirtualPad(PadButton2);
    SetVirtualPad(PadButton2 | PadUp);
    SetVirtualPad(PadButton2);
    std::string b, up;
    for (int i = 0; i < 4; ++i) {
        const int mask = GetPadState(1);
        b += (mask & PadButton2) ? '1' : '0';
        up += (mask & PadUp) ? '1' : '0';
    }
    EXPECT_EQ("0111", b) << "B let go and pressed again within a frame";
    EXPECT_EQ("1000", up) << "a d-pad tap while B is held";
    EXPECT_EQ(0, GetPadState(2)) << "pad 2 is not plugged in";
    DetachVirtualPad();
    EXPECT_EQ(0, GetPadState(1)) << "a pulled pad holds nothing";
}
