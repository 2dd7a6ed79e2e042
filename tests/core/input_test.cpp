#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/Input.h"
#include "platform/Lifecycle.h"
#include "platform/Platform.h"
#include "platform/TestHooks.h"
#include "platform/VirtualInput.h"

namespace {
struct InputFixture : ::testing::Test {
    unsigned char keys[256] = {};
    void SetUp() override {
        SetBackend(Backend::Headless);
        ASSERT_EQ(0, InitPlatform());
        ResetKeyConfig();
        Release();
        UpdateInput();
        UpdateInput();
    }
    void TearDown() override {
        Release();
        ShutdownPlatform();
    }
    void Release() {
        std::memset(keys, 0, sizeof keys);
        InjectKeyboardState(keys);
        for (int p = 1; p <= 4; ++p) InjectPadState(p, 0);
    }
    void Frame(std::initializer_list<int> held, int pad1 = 0, int pad2 = 0) {
        std::memset(keys, 0, sizeof keys);
        for (int k : held) keys[k] = 1;
        InjectKeyboardState(keys);
        InjectPadState(1, pad1);
        InjectPadState(2, pad2);
        UpdateInput();
    }
};
}  // namespace

TEST_F(InputFixture, DefaultKeysSetTheirLogicalBits) {
    struct Case { int scan; int bit; };
    const Case cases[] = {
        {200, BtnUp}, {208, BtnDown}, {203, BtnLeft}, {205, BtnRight}, {44, BtnShot}, {45, BtnBomb},
        {46, BtnC}, {30, BtnA}, {31, BtnS}, {32, BtnD}, {42, BtnSlow}, {57, BtnSpace}, {1, BtnEsc}, {16, BtnPause},
    };
    for (const Case& c : cases) {
        Frame({c.scan});
        EXPECT_EQ(c.bit, Input.word) << "scan code " << c.scan;
        Frame({});
    }
}

TEST_F(InputFixture, PressedOnlyOnTheFirstFrameHeldWhileDown) {
    Frame({44});
    EXPECT_TRUE(Pressed(BtnShot));
    EXPECT_TRUE(Held(BtnShot));
    Frame({44});
    EXPECT_FALSE(Pressed(BtnShot));
    EXPECT_TRUE(Held(BtnShot));
    Frame({});
    EXPECT_FALSE(Held(BtnShot));
    Frame({44});
    EXPECT_TRUE(Pressed(BtnShot));
}

TEST_F(InputFixture, KeyboardAndPadAreOred) {
    Frame({44}, 0x0010);
    EXPECT_EQ(BtnShot, Input.word);
    Frame({}, 0x0010 | 0x0001);
    EXPECT_EQ(BtnShot | BtnDown, Input.word);
    EXPECT_FALSE(Pressed(BtnShot));
    // Pad 2 affects nothing with the default configuration.
    Frame({}, 0, 0x0010 | 0x0020);
    EXPECT_EQ(0, Input.word);
}

TEST_F(InputFixture, AssignPadButtonSwapsWithTheFormerHolder) {
    AssignPadButton(PadBitToNumber(0x0020), IndexShot);   // shot takes bomb's button
    EXPECT_EQ(0x0020, Input.config.padBit[IndexShot]);
    EXPECT_EQ(0x0010, Input.config.padBit[IndexBomb]);
    Frame({}, 0x0020);
    EXPECT_EQ(BtnShot, Input.word);
    // Numbers outside 5..13 bind pad bit 0x0010 (and swap with whoever had it).
    ResetKeyConfig();
    AssignPadButton(-1, IndexSlow);
    EXPECT_EQ(0x0010, Input.config.padBit[IndexSlow]);
    EXPECT_EQ(0x0400, Input.config.padBit[IndexShot]);
}

TEST_F(InputFixture, PauseIsOnThePadsStartButton) {
    Frame({}, 0x0800);   // Start
    EXPECT_EQ(BtnPause, Input.word);
    Frame({}, 0x2000);   // right-stick press: no longer a pause by accident
    EXPECT_EQ(BtnSpace, Input.word);
}

TEST(PadNumbers, TableReadBackwards) {
    const int bits[] = {0x0010, 0x0020, 0x0040, 0x0080, 0x0100, 0x0200, 0x1000, 0x0400, 0x0800, 0x2000};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(i + 4, PadBitToNumber(bits[i]));
    EXPECT_EQ(-1, PadBitToNumber(0x0001));
    EXPECT_EQ(-1, PadBitToNumber(0x0030));
}

TEST_F(InputFixture, InjectedWordShiftsThePreviousWord) {
    Frame({45});
    InjectRecordedWord(BtnShot);
    EXPECT_EQ(BtnBomb, Input.prevWord);
    EXPECT_EQ(BtnShot, Input.word);
    EXPECT_TRUE(Pressed(BtnShot));
}

namespace {
// The window backend on SDL's dummy video driver: input comes from real SDL
// key and pad events, read once a frame by UpdateInput.
struct WindowInputFixture : ::testing::Test {
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (std::string(std::getenv("SDL_VIDEODRIVER")) != "dummy") GTEST_SKIP() << "needs SDL's dummy video driver";
        wasRunning = PlatformRunning();
        savedBackend = RunningBackend();
        ShutdownPlatform();
        SetBackend(Backend::Window);
        ASSERT_EQ(0, InitPlatform());
        ResetKeyConfig();
        Input.word = Input.prevWord = 0;
    }
    void TearDown() override {
        DetachVirtualPad();
        ShutdownPlatform();
        SetBackend(savedBackend);
        if (wasRunning) InitPlatform();
    }
    bool wasRunning = false;
    Backend savedBackend = Backend::Headless;
    // One frame as the scene runner has it: read input, then pump messages.
    // Returns 'P' for a press of `mask`, 'H' for held, '.' for neither.
    static char Frame(int mask) {
        UpdateInput();
        PumpMessages();
        return Pressed(mask) ? 'P' : Held(mask) ? 'H' : '.';
    }
    static void Tap(int dik) {
        SendKeyEvent(dik, true);
        SendKeyEvent(dik, false);
    }
};
}  // namespace

// On the title menu, Down tapped twice within one frame moved the cursor one
// row: each tap must be a press of its own.
TEST_F(WindowInputFixture, TapsWithinOneFrameArePressesOfTheirOwn) {
    Frame(BtnDown);   // events are pumped after the read, as in the game
    Tap(208);
    Tap(208);
    std::string frames;
    for (int i = 0; i < 5; ++i) frames += Frame(BtnDown);
    EXPECT_EQ(".P.P.", frames);   // the first read comes before the taps are pumped

    // Shot held; a bomb tapped between two frames; the shot tapped again.
    SendKeyEvent(44, true);
    frames.clear();
    std::string bomb;
    for (int i = 0; i < 6; ++i) {
        if (i == 2) Tap(45);
        if (i == 3) SendKeyEvent(44, false), SendKeyEvent(44, true);
        frames += Frame(BtnShot);
        bomb += Pressed(BtnBomb) ? 'P' : Held(BtnBomb) ? 'H' : '.';
    }
    EXPECT_EQ(".PHH.P", frames);
    EXPECT_EQ("...P..", bomb);
}

TEST_F(WindowInputFixture, APadTapIsAPress) {
    ASSERT_EQ(0, AttachVirtualPad());
    Frame(BtnShot);
    SetVirtualPad(PadButton1);   // A: shot on pad 1 by default
    SetVirtualPad(0);
    SetVirtualPad(PadButton1);
    SetVirtualPad(0);
    std::string frames;
    for (int i = 0; i < 4; ++i) frames += Frame(BtnShot);
    EXPECT_EQ("P.P.", frames);
}
