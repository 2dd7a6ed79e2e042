#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "TitleDriver.h"

using Effects = std::set<int>;

namespace {
// 32-bit field of global.sav at a byte offset.
int SavedField(size_t offset) {
    std::ifstream in(SavePath, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < offset + 4) return -999;
    return int(b[offset] | b[offset + 1] << 8 | b[offset + 2] << 16 | unsigned(b[offset + 3]) << 24);
}
}  // namespace

class ConfigScreen : public TitleSceneTest {
protected:
    void TearDown() override {
        // A switch to full screen leaves the platform in that mode.
        SetWindowedMode(true);
        SetFilterMode(0);
        TitleSceneTest::TearDown();
    }
    void OpenConfig() { Open(3); }
    // Moves the resting cursor one row down (or up) and waits for it to rest.
    void Row(int direction) {
        Tap(direction > 0 ? BtnDown : BtnUp);
        Settle();
    }
    void GoToRow(int row) {
        while (title->subCursor < row) Row(1);
    }
};

TEST(ConfigCursor, MovesAndWhereTheyRest) {
    struct Case {
        int started;   // the value a move starts with
        int rest;
        int frames;
    };
    const Case cases[] = {
        {2, 100, 35},      // windowed down to row 100: eased
        {99, 0, 37},       // row 100 up to windowed
        {-1, -100, 37},    // windowed right to full screen
        {-98, 0, 35},      // full screen left to windowed
        {-198, 100, 35},   // full screen down: rests on row 100, not -100
        {-101, -100, 37},  // row 100 up to full screen: rests on -100, not -200
        {102, 200, 25},    // plain rows
        {199, 100, 25},
        {202, 300, 25},
        {302, 400, 35},    // eased between rows 300 and 400
        {399, 300, 37},
        {402, 500, 25},
        {499, 400, 25},
    };
    for (const Case& c : cases) {
        int cursor = c.started;
        int frames = 0;
        bool rested = false;
        while (!rested && frames < 100) {
            rested = StepConfigCursor(cursor);
            ++frames;
            if (!rested) {
                EXPECT_FALSE(CursorAtRest(cursor)) << c.started << " at " << cursor;
            }
        }
        EXPECT_EQ(c.rest, cursor) << c.started;
        EXPECT_EQ(c.frames, frames) << c.started;
        EXPECT_FALSE(StepConfigCursor(cursor)) << "a resting cursor stays";
    }
}

TEST(ConfigCursor, CentresGlideBetweenRows) {
    struct Case {
        int c;
        GearPair centres;
    };
    const Case cases[] = {
        {0, {65, 156, 275, 156}},
        {-100, {275, 156, 556, 156}},
        {300, {348, 327, 468, 327}},
        {500, {145, 411, 279, 411}},
        {-50, {170, 156, 415, 156}},    // halfway across the first row
        {-150, {311, 199, 512, 199}},   // halfway from full screen to row 100
        {50, {206, 199, 371, 199}},     // halfway from windowed to row 100
        {350, {246, 348, 373, 348}},
    };
    for (const Case& c : cases) {
        const GearPair g = ConfigCursorCentres(c.c);
        EXPECT_EQ(c.centres.x1, g.x1) << c.c;
        EXPECT_EQ(c.centres.y1, g.y1) << c.c;
        EXPECT_EQ(c.centres.x2, g.x2) << c.c;
        EXPECT_EQ(c.centres.y2, g.y2) << c.c;
    }
}

TEST(ConfigVolume, ShownInTwoDigits) {
    struct Case {
        int volume, shown;
    };
    const Case cases[] = {{100, 99}, {99, 99}, {90, 90}, {5, 5}, {0, 0}};
    for (const Case& c : cases) EXPECT_EQ(c.shown, ConfigVolumeShown(c.volume)) << c.volume;
}

TEST_F(ConfigScreen, OpeningTakesTheSettingsAndResetsThePadButtons) {
    FullScreen = 1;
    AssignPadButton(5, IndexShot);   // the player's shot is on pad button 5
    ASSERT_EQ(0x0020, Input.config.padBit[IndexShot]);
    OpenConfig();
    EXPECT_EQ(-100, title->subCursor) << "full screen starts on its item";
    EXPECT_EQ(1, ConfigPending[ConfigScreenMode]);
    EXPECT_EQ(5, ConfigPending[ConfigShotPad]);
    EXPECT_EQ(4, ConfigPending[ConfigBombPad]);
    EXPECT_EQ(11, ConfigPending[ConfigSlowPad]);
    EXPECT_EQ(30, ConfigPending[ConfigBgmVolume]);
    EXPECT_EQ(40, ConfigPending[ConfigSeVolume]);
    EXPECT_EQ(0x0010, Input.config.padBit[IndexShot]) << "each pad button reads as itself while editing";
}

TEST_F(ConfigScreen, CancelRestoresTheVolumesAndThePadButtons) {
    AssignPadButton(5, IndexShot);
    OpenConfig();
    GoToRow(400);
    EXPECT_EQ(Effects{SeCursor}, Tap(BtnLeft));
    EXPECT_EQ(20, BgmVolume) << "a change is heard at once";
    Row(1);
    Tap(BtnRight);
    Tap(BtnRight);
    EXPECT_EQ(60, SeVolume);
    EXPECT_EQ((Effects{SeReplayClose, SeCancel}), Step(BtnPause));
    EXPECT_EQ(30, BgmVolume);
    EXPECT_EQ(40, SeVolume);
    EXPECT_EQ(-65, title->screenFrames);
    // Our fix: the bindings in force before the screen come back, instead of
    // the defaults the screen edits with.
    EXPECT_EQ(0x0020, Input.config.padBit[IndexShot]);
    EXPECT_EQ(0x0010, Input.config.padBit[IndexBomb]);
    EXPECT_EQ(-999, SavedField(0)) << "a cancel writes nothing";
}

TEST_F(ConfigScreen, VolumeLimits) {
    BgmVolume = 5;
    SeVolume = 100;
    OpenConfig();
    GoToRow(400);
    EXPECT_EQ(Effects{}, Tap(BtnLeft)) << "5 cannot be lowered";
    EXPECT_EQ(5, BgmVolume);
    EXPECT_EQ(Effects{SeCursor}, Tap(BtnRight));
    EXPECT_EQ(15, BgmVolume);
    Row(1);
    EXPECT_EQ(Effects{}, Tap(BtnRight)) << "100 cannot be raised";
    EXPECT_EQ(100, SeVolume);
    EXPECT_EQ(99, ConfigVolumeShown(ConfigPending[ConfigSeVolume]));
    Tap(BtnLeft);
    EXPECT_EQ(90, SeVolume);
    Tap(BtnRight);
    EXPECT_EQ(100, SeVolume) << "90 may still be raised";
    SeVolume = ConfigPending[ConfigSeVolume] = 95;
    EXPECT_EQ(Effects{}, Tap(BtnRight)) << "95 cannot be raised";
    EXPECT_EQ(95, SeVolume);
}

TEST_F(ConfigScreen, PadButtonsSwapAndAreSavedOnEsc) {
    OpenConfig();
    GoToRow(200);   // the bomb row shows 5
    EXPECT_EQ(Effects{SeCursor}, Tap(BtnShot));   // the button shown on the shot row
    EXPECT_EQ(4, ConfigPending[ConfigBombPad]);
    EXPECT_EQ(5, ConfigPending[ConfigShotPad]) << "the shot row takes the bomb row's former button";
    EXPECT_EQ(11, ConfigPending[ConfigSlowPad]);
    Row(1);
    EXPECT_EQ(Effects{SeCursor}, Tap(BtnC));
    EXPECT_EQ(6, ConfigPending[ConfigSlowPad]);
    EXPECT_EQ(Effects{SeReplaySave}, Step(BtnEsc));
    EXPECT_EQ(-125, title->screenFrames);
    EXPECT_EQ(0x0020, Input.config.padBit[IndexShot]);
    EXPECT_EQ(0x0010, Input.config.padBit[IndexBomb]);
    EXPECT_EQ(0x0040, Input.config.padBit[IndexSlow]);
    EXPECT_EQ(5, SavedField(4));
    EXPECT_EQ(4, SavedField(8));
    EXPECT_EQ(6, SavedField(12));
    Idle(58);   // -124 .. -67
    EXPECT_EQ(Effects{SeReplayClose}, Step()) << "the closing sound at -66";
    Idle(64);
    EXPECT_EQ(TitleConfig, title->screen);
    Step();
    EXPECT_EQ(TitleMain, title->screen);
}

TEST_F(ConfigScreen, ScreenModeRow) {
    OpenConfig();
    EXPECT_EQ(0, title->subCursor);
    EXPECT_EQ(Effects{}, Tap(BtnUp)) << "nothing above the first row";
    EXPECT_EQ(Effects{SeCursor}, Tap(BtnRight));
    EXPECT_EQ(0, ConfigPending[ConfigScreenMode]) << "chosen when the cursor rests";
    EXPECT_EQ(35, Settle());
    EXPECT_EQ(-100, title->subCursor);
    EXPECT_EQ(1, ConfigPending[ConfigScreenMode]);
    Row(1);
    EXPECT_EQ(100, title->subCursor) << "down from full screen goes to row 100";
    Row(-1);
    EXPECT_EQ(-100, title->subCursor) << "and up comes back to full screen";
    Tap(BtnLeft);
    Settle();
    EXPECT_EQ(0, title->subCursor);
    EXPECT_EQ(0, ConfigPending[ConfigScreenMode]);
    Row(1);
    Row(-1);
    EXPECT_EQ(0, title->subCursor) << "windowed chosen: up from row 100 goes to windowed";
    Tap(BtnRight);
    Settle();
    EXPECT_EQ((Effects{SeReplaySave}), Step(BtnEsc));
    EXPECT_EQ(1, FullScreen);
    EXPECT_EQ(1, SavedField(0));
    EXPECT_FALSE(title->Finished);
}
