/*
 * Tests the title's config page: moving between rows, changing values, saving on leave, restoring
 * on cancel, and rebinding actions on keyboard and pad. The fixture resets key bindings and
 * Comfort and removes the side settings file before each test. Afterwards it restores window mode,
 * filter, scaling and bindings, so no test leaves platform state for the next. Rebinding prompts
 * listen to physical keys, so raw keyboard and pad states are injected rather than logical
 * buttons. Saved values are checked in two places: a fixed offset of global.sav and the text lines
 * of the side settings file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "TitleDriver.h"
#include "core/SideSettings.h"
#include "platform/TestHooks.h"

using Effects = std::set<int>;

namespace {
// 32-bit field of global.sav at a byte offset.
int SavedField(size_t offset) {
    std::ifstream in(SavePath, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A missing or short file gives -999, a value no saved field is expected to hold.
    if (b.size() < offset + 4) return -999;
    // The bytes are read little-endian. The top byte is made unsigned before the 24-bit shift, so
    // a byte of 0x80 or more does not land in an int's sign bit.
    return int(b[offset] | b[offset + 1] << 8 | b[offset + 2] << 16 | unsigned(b[offset + 3]) << 24);
}
}  // namespace

class ConfigScreen : public TitleSceneTest {
protected:
    void SetUp() override {
        TitleSceneTest::SetUp();
        ResetKeyConfig();
        // The process's Comfort is kept here so TearDown can put it back.
        comfort = Comfort;
        Comfort = ComfortSettings{};
        std::remove(SideSettingsPath().c_str());
    }
    void TearDown() override {
        // A switch to full screen leaves the platform in that mode.
        SetWindowedMode(true);
        // The filter and scaling calls change the platform as well, so they are reapplied rather
        // than just reassigned.
        SetFilterMode(0);
        Comfort = comfort;
        SetPictureScaling(Comfort.scaling);
        ResetKeyConfig();
        std::remove(SideSettingsPath().c_str());
        TitleSceneTest::TearDown();
    }
    ComfortSettings comfort;
    void OpenConfig() { Open(3); }
    void GoToRow(int row) {
        while (ConfigPage.row != row) Tap(BtnDown);
    }
    // One frame with a raw key (not a logical button) or pad 1's buttons held.
    void RawFrame(int keyCode, int pad1) {
        // All 256 entries start at zero, so only keyCode is down; a code of 0 or less leaves the
        // keyboard empty.
        unsigned char keys[256] = {};
        if (keyCode > 0) keys[keyCode] = 1;
        InjectKeyboardState(keys);
        InjectPadState(1, pad1);
        StepFrame(*title);
    }
    void TapKey(int code) {
        // The key is held for one frame and released on the next, so the prompt sees a full press.
        RawFrame(code, 0);
        Step();
    }
};

TEST_F(ConfigScreen, RowsWrapAndValuesShowTheirTrueFigures) {
    OpenConfig();
    EXPECT_EQ(ConfigRowScreen, ConfigPage.row);
    EXPECT_EQ(Effects{SeCursor}, Tap(BtnUp));
    EXPECT_EQ(ConfigRowDefaults, ConfigPage.row) << "up from the top wraps to the bottom";
    Tap(BtnDown);
    EXPECT_EQ(ConfigRowScreen, ConfigPage.row);

    struct Case {
        int row, direction, taps;
        const char* shown;
    };
    // Cases run in order on one screen, so values carry over. Music rises in steps of 5 to 100,
    // then one tap left gives 95, which BgmVolume shows at the end.
    const Case cases[] = {
        {ConfigRowMusic, 1, 30, "100"},     // steps of 5 up to a true 100
        {ConfigRowMusic, -1, 1, "95"},
        {ConfigRowEffects, -1, 30, "0"},
        {ConfigRowDim, 1, 30, "75 %"},      // at most 75 %
        {ConfigRowShake, 1, 1, "Off"},
        {ConfigRowFlashes, 1, 1, "Reduced"},
        {ConfigRowFps, 1, 1, "Hidden"},
        {ConfigRowScaling, 1, 9, "Window x3"},
        {ConfigRowScreen, 1, 1, "Full screen"},
    };
    for (const Case& c : cases) {
        GoToRow(c.row);
        for (int i = 0; i < c.taps; ++i) Tap(c.direction > 0 ? BtnRight : BtnLeft);
        EXPECT_STREQ(c.shown, ConfigValueText(c.row)) << c.row;
    }
    EXPECT_EQ(95, BgmVolume) << "heard at once";
    EXPECT_EQ(0, SeVolume);
    // The screen row is already at full screen, so a further Right plays nothing.
    EXPECT_EQ(Effects{}, Tap(BtnRight)) << "the screen row ends at full screen";
}

TEST_F(ConfigScreen, SavedOnEscOrXIntoBothFiles) {
    // Each pass builds a new title and resets Comfort, so Esc and X are tested from the same
    // start.
    for (int leave : {BtnEsc, BtnBomb}) {
        title = std::make_unique<scTitle>();
        Comfort = ComfortSettings{};
        OpenConfig();
        GoToRow(ConfigRowDim);
        Tap(BtnRight);
        GoToRow(ConfigRowMusic);
        Tap(BtnLeft);
        EXPECT_EQ(Effects{SeReplaySave}, Step(leave));
        // -125 is the closing count, negative as every closing screen's is.
        EXPECT_EQ(-125, title->screenFrames);
        // Music starts at 30, and one tap left stores 25 at offset 16.
        EXPECT_EQ(25, SavedField(16)) << "global.sav keeps its volumes where they always were";
        std::ifstream side(SideSettingsPath());
        const std::string text((std::istreambuf_iterator<char>(side)), {});
        // One Right on the dim row is written as "dim 5" in the side settings text.
        EXPECT_NE(std::string::npos, text.find("dim 5\n")) << text;
        // Music is put back to 30 and applied, so the second pass starts from the same volume.
        BgmVolume = 30;
        ApplyBgmVolume();
    }
}

TEST_F(ConfigScreen, CancelPutsEverythingBack) {
    BindActionKey(IndexShot, 0x2E);      // the player's shot is on C
    OpenConfig();
    GoToRow(ConfigRowMusic);
    Tap(BtnRight);
    GoToRow(ConfigRowShake);
    Tap(BtnRight);
    GoToRow(ConfigRowScaling);
    Tap(BtnRight);
    GoToRow(ConfigRowFirstAction + 4);   // shot
    // Confirming on an action row starts listening for a key.
    Tap(BtnShot);
    ASSERT_TRUE(ConfigPage.listening);
    TapKey(0x2D);                        // X
    EXPECT_EQ(0x2D, Input.config.keyCode[IndexShot]);
    // Pause cancels the page, playing both the close and cancel sounds.
    EXPECT_EQ((Effects{SeReplayClose, SeCancel}), Step(BtnPause));
    EXPECT_EQ(30, BgmVolume);
    EXPECT_TRUE(Comfort.shake);
    EXPECT_EQ(ScaleFit, Comfort.scaling);
    EXPECT_EQ(0x2E, Input.config.keyCode[IndexShot]) << "the bindings as the screen opened";
    EXPECT_FALSE(std::ifstream(SideSettingsPath()).good()) << "a cancel writes nothing";
}

TEST_F(ConfigScreen, EveryActionRebindsOnKeyboardAndPadSwappingWithItsOwner) {
    OpenConfig();
    GoToRow(ConfigRowFirstAction + 5);   // bomb
    Tap(BtnShot);
    // Binding a key another action already holds swaps the two actions.
    TapKey(44);                          // Z: shot's key
    EXPECT_EQ(44, Input.config.keyCode[IndexBomb]);
    EXPECT_EQ(45, Input.config.keyCode[IndexShot]) << "shot takes bomb's former key";

    GoToRow(ConfigRowFirstAction + 7);   // pause
    Tap(BtnRight);                       // the pad column
    EXPECT_EQ(1, ConfigPage.column);
    Tap(BtnShot);
    ASSERT_TRUE(ConfigPage.listening);
    // A pad state is injected with no key down, so the pad column's prompt takes the button.
    RawFrame(0, 0x0020);                 // B: bomb's pad button
    Step();
    EXPECT_FALSE(ConfigPage.listening);
    EXPECT_EQ(0x0020, Input.config.padBit[IndexPause]);
    EXPECT_EQ(0x0800, Input.config.padBit[IndexBomb]) << "bomb takes Start, pause's former button";

    GoToRow(ConfigRowFirstAction);       // up
    Tap(BtnShot);
    // Code 1 ends listening and keeps the action's previous key, 200.
    TapKey(1);                           // Esc keeps the old key
    EXPECT_FALSE(ConfigPage.listening);
    EXPECT_EQ(200, Input.config.keyCode[IndexUp]);

    GoToRow(ConfigRowDefaults);
    // The defaults row restores both keyboard and pad bindings.
    EXPECT_EQ(Effects{SeSelect}, Tap(BtnShot));
    EXPECT_EQ(44, Input.config.keyCode[IndexShot]);
    EXPECT_EQ(0x0800, Input.config.padBit[IndexPause]);
}

// A code with no name gives an empty string, and so does 0x0030, a pad value with two bits set.
TEST(ConfigNames, ButtonsAreShownByName) {
    EXPECT_STREQ("Z", KeyCodeName(44));
    EXPECT_STREQ("Left Shift", KeyCodeName(42));
    EXPECT_STREQ("", KeyCodeName(0));
    EXPECT_STREQ("Start", PadBitName(0x0800));
    EXPECT_STREQ("A", PadBitName(0x0010));
    EXPECT_STREQ("", PadBitName(0x0030));
}
