#include <gtest/gtest.h>

#include <cstring>

#include "core/Input.h"
#include "platform/Platform.h"
#include "platform/TestHooks.h"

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
