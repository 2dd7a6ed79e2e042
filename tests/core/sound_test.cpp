/*
 * Tests the sound layer on the headless backend: the 0 to 100 volume scale, effects that play once
 * per frame over ten rotating voices, silence at volume zero, error handles from missing files,
 * and how the ambience loop gives way to music. The fixture saves the asset root, starts the
 * platform, sets the effect volume to 40 and clears every effect and music slot before each test.
 * Its teardown resets the volume, shuts the platform down and restores the root. Tests that change
 * other globals put them back themselves.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/Assets.h"
#include "core/Settings.h"
#include "platform/Platform.h"
#include "platform/TestHooks.h"

// Each expected value equals v × 255 / 100 with the fraction dropped, so 1 gives 2.55, kept as 2,
// and 99 gives 252. Inputs below 0 clamp to 0 and inputs above 100 clamp to 255.
TEST(Vol255, ScaleAndLimits) {
    struct Case { int v, expect; };
    const Case cases[] = {{-5, 0}, {0, 0}, {1, 2}, {30, 76}, {40, 102}, {99, 252}, {100, 255}, {250, 255}};
    for (const Case& c : cases) EXPECT_EQ(c.expect, Vol255(c.v)) << c.v;
}

namespace {
struct SoundFixture : ::testing::Test {
    // A case that points the assets elsewhere puts them back: a later test in
    // the same process would load no picture at all.
    std::string savedRoot;
    // The root is saved before anything can change it, and the backend is chosen before
    // InitPlatform. A nonzero result from InitPlatform ends the test here.
    void SetUp() override {
        savedRoot = GetAssetRoot();
        SetBackend(Backend::Headless);
        ASSERT_EQ(0, InitPlatform());
        SeVolume = 40;
        for (CSe& s : SeSlots) s.Clear();
        for (CSound& m : MusicSlots) m.Clear();
    }
    void TearDown() override {
        SeVolume = 40;
        ShutdownPlatform();
        SetAssetRoot(savedRoot.c_str());
    }
};
}  // namespace

// Within one frame only the first PlaySe advances the cursor. Each ClearSePlayed starts a new
// frame, so after ten voices the cursor wraps from 9 back to 0.
TEST_F(SoundFixture, AnEffectSoundsOncePerFrameAndRotatesItsTenVoices) {
    CSe& graze = SeSlots[SeGraze];
    for (int i = 0; i < 10; ++i) graze.voices[i] = 1000 + i;   // stand-in handles
    PlaySe(SeGraze);
    PlaySe(SeGraze);
    EXPECT_EQ(1, graze.cursor);          // the second call in the frame did nothing
    EXPECT_TRUE(graze.played);
    EXPECT_EQ(-1, graze.GetHandle());    // a played effect hands out no voice
    std::vector<int> cursors{graze.cursor};
    for (int frame = 1; frame < 11; ++frame) {
        ClearSePlayed();
        PlaySe(SeGraze);
        cursors.push_back(graze.cursor);
    }
    // Eleven frames: the eleventh play reuses the first voice.
    EXPECT_EQ(cursors.front(), cursors.back());
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}), cursors);
}

// At volume zero the effect is neither marked played nor given a voice, since the cursor stays 0.
// Raising the volume in the same frame lets it play at once.
TEST_F(SoundFixture, VolumeZeroSilencesEffectsUntilRaised) {
    SeVolume = 0;
    PlaySe(SeCursor);
    EXPECT_FALSE(SeSlots[SeCursor].played);
    EXPECT_EQ(0, SeSlots[SeCursor].cursor);
    SeVolume = 10;
    PlaySe(SeCursor);
    EXPECT_TRUE(SeSlots[SeCursor].played);
}

// With no files, loading leaves handle -1. Playing effects and music, and stopping music, must
// then be harmless no-ops.
TEST_F(SoundFixture, MissingFilesGiveErrorHandlesThatPlayNothing) {
    SetAssetRoot("/nonexistent-velmora-assets");
    LoadSoundEffects();
    LoadMusic();
    EXPECT_EQ(-1, SeSlots[SeGraze].handle);
    PlaySe(SeGraze);
    PlayBgm(BgmStage1);
    EXPECT_EQ(0, IsSoundPlaying(MusicSlots[BgmStage1].handle) > 0);
    StopAllBgm();
}

TEST_F(SoundFixture, TheDawnLoopsUntilATrackStartsAndTheBellRingsOnce) {
    namespace fs = std::filesystem;
    // The process id keeps the directory apart from other concurrent runs. The headless backend
    // hands out handles without decoding the file contents.
    const fs::path root = fs::path(::testing::TempDir()) / ("velmora_ambience_" + std::to_string(getpid()));
    fs::create_directories(root / "sound" / "AMB");
    for (const char* f : AmbienceFiles) std::ofstream(root / "sound" / "AMB" / f) << "never decoded headless";
    const std::string savedRoot = GetAssetRoot();
    const int savedVolume = BgmVolume;
    SetAssetRoot(root.string().c_str());
    LoadSoundEffects();
    const int dawn = AmbienceSlots[AmbDawn].handle, bell = AmbienceSlots[AmbBell].handle;
    EXPECT_GT(dawn, 0);
    EXPECT_GT(bell, 0);

    // With music volume 0 the dawn loop does not start. Once started, the one-shot bell plays a
    // single time while the dawn keeps looping, until PlayBgm stops it.
    BgmVolume = 0;
    PlayAmbience(AmbDawn);
    EXPECT_EQ(0, IsSoundPlaying(dawn)) << "silent with the music turned off";
    BgmVolume = 30;
    StopAmbience();   // nothing to stop: nothing happens
    PlayAmbience(AmbDawn);
    EXPECT_EQ(1, IsSoundPlaying(dawn));
    PlayAmbience(AmbBell);
    EXPECT_EQ(1, GetSoundPlayCount(bell));
    EXPECT_EQ(0, IsSoundPlaying(bell)) << "the bell rings once";
    EXPECT_EQ(1, IsSoundPlaying(dawn));
    PlayBgm(BgmTitle);
    EXPECT_EQ(0, IsSoundPlaying(dawn)) << "a track sends the wind away";

    // Globals are restored and the ambience slots cleared so later tests load nothing from the
    // removed directory.
    BgmVolume = savedVolume;
    SetAssetRoot(savedRoot.c_str());
    for (CSound& a : AmbienceSlots) a.Clear();
    fs::remove_all(root);
}
