/*
 * Tests the platform's sound calls in two settings. The headless backend never decodes its files,
 * and the calls only keep books: handles, start counts and playing flags. The window backend runs
 * on SDL's dummy drivers, where WAV tones built in memory are really decoded and mixed in real
 * time. Handles come from LoadSound and DuplicateSound, and each test checks counts, playing state
 * or the audible music track after every call. After SetSoundLoadMode(3), loads are music tracks,
 * and starting one ends the last; device tests poll the event pump with PumpUntil until a fade or
 * play has finished.
 */
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/platform/PlatformFixture.h"

namespace {

// A mono 16-bit 22050 Hz WAV file of a 440 Hz tone.
std::string Wav(int milliseconds) {
    // Sample count is rate times length: 2000 ms gives 22050 * 2000 / 1000 = 44100 samples and
    // 88200 data bytes, at two bytes a sample.
    const uint32_t rate = 22050, samples = rate * uint32_t(milliseconds) / 1000, dataBytes = samples * 2;
    std::string out;
    // Both writers emit the least significant byte first, the byte order the WAV header and
    // samples need.
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xFF); };
    auto put16 = [&](uint16_t v) { out += char(v & 0xFF); out += char(v >> 8); };
    out += "RIFF";
    // The RIFF size counts everything after this field: 4 bytes of the wave tag, 24 of the format
    // chunk and 8 of the data chunk header make the 36.
    put32(36 + dataBytes);
    out += "WAVEfmt ";
    // Size of the format chunk's body: the six fields below take 2+2+4+4+2+2 = 16 bytes.
    put32(16);
    put16(1);          // PCM
    put16(1);          // mono
    put32(rate);
    put32(rate * 2);   // bytes per second
    put16(2);          // block align
    put16(16);         // bits
    out += "data";
    put32(dataBytes);
    // Each sample is a 440 Hz sine at amplitude 8000, well inside the signed 16-bit range, cast to
    // int16_t and then written as its raw 16 bits.
    for (uint32_t i = 0; i < samples; ++i) put16(uint16_t(int16_t(8000 * std::sin(i * 2 * 3.14159265 * 440 / rate))));
    return out;
}

}  // namespace

// Without an audio device the calls keep their books.
class PlatformSoundHeadlessTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        Start(Backend::Headless);
        // None of these files is real audio; headless loads still succeed on them, so only the
        // file's presence matters here.
        WriteFile("sound/SE/a.ogg", "never decoded headless");
        WriteFile("sound/BGM/one.ogg", "x");
        WriteFile("sound/BGM/two.ogg", "y");
    }
};

TEST_F(PlatformSoundHeadlessTest, MissingSoundsAndBadHandlesFailQuietly) {
    // Paths use backslashes while the files were written with slashes; a missing file, a null path
    // and a path leading out through a parent directory all give -1.
    EXPECT_EQ(-1, LoadSound("sound\\SE\\missing.ogg", 1));
    EXPECT_EQ(-1, LoadSound(nullptr, 1));
    EXPECT_EQ(-1, LoadSound("..\\a.ogg", 1));
    // Handle 0 and a large unused number fail like -1; IsSoundPlaying need only report zero or a
    // negative error for them.
    for (int bad : {-1, 0, 99999}) {
        EXPECT_EQ(-1, DuplicateSound(bad, 1));
        EXPECT_EQ(-1, PlaySound(bad, PlayOnce, 1));
        EXPECT_LE(IsSoundPlaying(bad), 0);
        EXPECT_EQ(-1, StopSound(bad));
        EXPECT_EQ(-1, SetSoundVolume(100, bad));
        EXPECT_EQ(-1, GetSoundPlayCount(bad));
    }
}

TEST_F(PlatformSoundHeadlessTest, StartsAreCountedAndLoopsPlayUntilStopped) {
    const int h = LoadSound("sound\\SE\\a.ogg", 1);
    ASSERT_GT(h, 0);
    const int voice = DuplicateSound(h, 1);
    ASSERT_GT(voice, 0);
    ASSERT_NE(h, voice);
    EXPECT_EQ(0, GetSoundPlayCount(h));
    // Every PlaySound on a loaded handle counts one start, even for a one-shot that headless never
    // really plays.
    EXPECT_EQ(0, PlaySound(h, PlayOnce, 1));
    EXPECT_EQ(0, PlaySound(h, PlayOnce, 1));
    EXPECT_EQ(2, GetSoundPlayCount(h));
    EXPECT_EQ(0, GetSoundPlayCount(voice));   // a duplicate counts for itself
    EXPECT_EQ(0, IsSoundPlaying(h));          // a one-shot has no length here

    EXPECT_EQ(0, PlaySound(voice, PlayLoop, 1));
    EXPECT_EQ(1, IsSoundPlaying(voice));
    EXPECT_EQ(0, PlaySound(voice, PlayLoop, 0));   // already playing, not from the start: carries on
    EXPECT_EQ(1, GetSoundPlayCount(voice));
    EXPECT_EQ(0, PlaySound(voice, PlayLoop, 1));   // from the start: a new start
    EXPECT_EQ(2, GetSoundPlayCount(voice));
    EXPECT_EQ(0, StopSound(voice));
    EXPECT_EQ(0, IsSoundPlaying(voice));
    // A volume above the usual range still returns success on a valid handle.
    EXPECT_EQ(0, SetSoundVolume(300, voice));
}

TEST_F(PlatformSoundHeadlessTest, OneMusicTrackAtATime) {
    // Mode 3 makes the following loads music tracks: starting the second track ends the first at
    // once.
    SetSoundLoadMode(3);
    const int one = LoadSound("sound\\BGM\\one.ogg", 1);
    const int two = LoadSound("sound\\BGM\\two.ogg", 1);
    ASSERT_GT(one, 0);
    ASSERT_GT(two, 0);
    PlaySound(one, PlayLoop, 1);
    EXPECT_EQ(1, IsSoundPlaying(one));
    PlaySound(two, PlayLoop, 1);
    EXPECT_EQ(0, IsSoundPlaying(one));
    EXPECT_EQ(1, IsSoundPlaying(two));
    StopSound(two);
    EXPECT_EQ(0, IsSoundPlaying(two));
}

TEST_F(PlatformSoundHeadlessTest, ShutdownStopsEverythingAndHandlesStay) {
    const int h = LoadSound("sound\\SE\\a.ogg", 1);
    PlaySound(h, PlayLoop, 1);
    // After a shutdown and a fresh InitPlatform, the old handle still works, but it is no longer
    // playing and its start count begins again from zero.
    ShutdownPlatform();
    ASSERT_EQ(0, InitPlatform());
    EXPECT_EQ(0, IsSoundPlaying(h));
    EXPECT_EQ(0, GetSoundPlayCount(h));
    EXPECT_EQ(0, PlaySound(h, PlayOnce, 1));
    EXPECT_EQ(1, GetSoundPlayCount(h));
}

// The window backend on SDL's dummy video and audio drivers: real decoding and
// a real mixer, no display and no speaker.
class PlatformSoundDeviceTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        // The last argument 0 keeps a driver already chosen in the environment, so the check below
        // skips the test when some other driver was set.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (std::string(std::getenv("SDL_AUDIODRIVER")) != "dummy" ||
            std::string(std::getenv("SDL_VIDEODRIVER")) != "dummy")
            GTEST_SKIP() << "needs SDL's dummy drivers";
        // Two-second tones outlast the checks that follow, so every started voice is still playing
        // when IsSoundPlaying is asked.
        WriteFile("sound/SE/a.wav", Wav(2000));
        WriteFile("sound/SE/b.wav", Wav(2000));
        WriteFile("sound/SE/c.wav", Wav(2000));
        WriteFile("sound/SE/bad.ogg", "OggS but not really");
        // Started only after the files exist, so the loads below can find them.
        Start(Backend::Window);
    }
};

TEST_F(PlatformSoundDeviceTest, TenVoicesOfSeveralEffectsOverlap) {
    // Three effects with ten duplicate voices each: thirty voices are started together.
    int voices[3][10];
    const char* files[3] = {"sound\\SE\\a.wav", "sound\\SE\\b.wav", "sound\\SE\\c.wav"};
    for (int e = 0; e < 3; ++e) {
        const int h = LoadSound(files[e], 1);
        ASSERT_GT(h, 0) << files[e];
        for (int& v : voices[e]) v = DuplicateSound(h, 1);
    }
    for (auto& effect : voices)
        for (int v : effect) {
            SetSoundVolume(76, v);
            EXPECT_EQ(0, PlaySound(v, PlayOnce, 1));
        }
    for (auto& effect : voices)
        for (int v : effect) EXPECT_EQ(1, IsSoundPlaying(v));
    // Stopping one voice leaves its siblings from the same effect playing.
    EXPECT_EQ(0, StopSound(voices[1][3]));
    EXPECT_EQ(0, IsSoundPlaying(voices[1][3]));
    EXPECT_EQ(1, IsSoundPlaying(voices[1][4]));
    // Restarting a playing voice keeps it to one channel.
    EXPECT_EQ(0, PlaySound(voices[0][0], PlayOnce, 1));
    EXPECT_EQ(1, IsSoundPlaying(voices[0][0]));
    EXPECT_EQ(2, GetSoundPlayCount(voices[0][0]));
}

TEST_F(PlatformSoundDeviceTest, UndecodableSoundIsAnError) {
    // Unlike headless, the device backend reads the data at load, so undecodable content fails in
    // both the default mode and music mode 3.
    EXPECT_EQ(-1, LoadSound("sound\\SE\\bad.ogg", 1));
    SetSoundLoadMode(3);
    EXPECT_EQ(-1, LoadSound("sound\\SE\\bad.ogg", 1));
}

TEST_F(PlatformSoundDeviceTest, MusicStreamsOneTrackAtATime) {
    SetSoundLoadMode(3);
    const int one = LoadSound("sound\\SE\\a.wav", 1);
    const int two = LoadSound("sound\\SE\\b.wav", 1);
    ASSERT_GT(one, 0);
    ASSERT_GT(two, 0);
    EXPECT_EQ(0, PlaySound(one, PlayLoop, 1));
    EXPECT_EQ(1, IsSoundPlaying(one));
    // A from-start flag of 0 on a playing track neither restarts it nor counts a new start.
    EXPECT_EQ(0, PlaySound(one, PlayLoop, 0));   // carries on
    EXPECT_EQ(1, GetSoundPlayCount(one));
    EXPECT_EQ(0, PlaySound(two, PlayLoop, 1));
    EXPECT_EQ(0, IsSoundPlaying(one));
    EXPECT_EQ(1, IsSoundPlaying(two));
    EXPECT_EQ(0, SetSoundVolume(128, two));
    EXPECT_EQ(0, StopSound(two));
    EXPECT_EQ(0, IsSoundPlaying(two));
}

TEST_F(PlatformSoundHeadlessTest, FadesKeepTheSameBooksAsPlainStartsAndStops) {
    const int h = LoadSound("sound\\SE\\a.ogg", 1);
    ASSERT_GT(h, 0);
    // Headless, a fade-in counts a start and marks the sound playing at once, and a fade-out
    // clears the flag at once.
    EXPECT_EQ(0, FadeInSound(h, PlayLoop, 4000));
    EXPECT_EQ(1, IsSoundPlaying(h));
    EXPECT_EQ(1, GetSoundPlayCount(h));
    EXPECT_EQ(0, FadeOutSound(h, 1500));
    EXPECT_EQ(0, IsSoundPlaying(h));
    // Handle 0 and an unused handle fail for fades just as for plain calls.
    EXPECT_EQ(-1, FadeInSound(0, PlayLoop, 100));
    EXPECT_EQ(-1, FadeOutSound(99999, 100));
}

namespace {
// Polls the event pump (which also serves the sound) until `done`, for at
// most ten seconds: the dummy audio device plays in real time.
template <typename Done>
bool PumpUntil(Done done) {
    // Up to 1000 rounds of a 10 ms wait bound the polling at about ten seconds; the last check
    // after the loop catches a state reached during the final wait.
    for (int i = 0; i < 1000; ++i) {
        PumpMessages();
        if (done()) return true;
        WaitMs(10);
    }
    return done();
}
}  // namespace

TEST_F(PlatformSoundDeviceTest, ATrackFadesOutBeforeTheNextOneStarts) {
    SetSoundLoadMode(3);
    const int one = LoadSound("sound\\SE\\a.wav", 1);
    const int two = LoadSound("sound\\SE\\b.wav", 1);
    ASSERT_GT(one, 0);
    ASSERT_GT(two, 0);
    ASSERT_EQ(0, PlaySound(one, PlayLoop, 1));
    // AudibleMusic names the track that can be heard: -1 while the old one fades and the new one
    // waits, 0 once nothing plays.
    EXPECT_EQ(one, AudibleMusic());
    ASSERT_EQ(0, PlaySound(two, PlayLoop, 1));
    // The game sees the change at once; the ear hears the old one leave.
    EXPECT_EQ(0, IsSoundPlaying(one));
    EXPECT_EQ(1, IsSoundPlaying(two));
    EXPECT_EQ(-1, AudibleMusic());
    EXPECT_EQ(0, PlaySound(two, PlayLoop, 0)) << "a waiting track is already playing";
    EXPECT_EQ(1, GetSoundPlayCount(two));
    EXPECT_TRUE(PumpUntil([&] { return AudibleMusic() == two; }));
    // Stopping fades too, and nothing follows.
    EXPECT_EQ(0, StopSound(two));
    EXPECT_EQ(0, IsSoundPlaying(two));
    EXPECT_TRUE(PumpUntil([&] { return AudibleMusic() == 0; }));
    // A track chosen and stopped again while the last one fades never starts.
    ASSERT_EQ(0, PlaySound(one, PlayLoop, 1));
    ASSERT_EQ(0, PlaySound(two, PlayLoop, 1));
    EXPECT_EQ(0, StopSound(two));
    EXPECT_TRUE(PumpUntil([&] { return AudibleMusic() == 0; }));
    EXPECT_EQ(0, IsSoundPlaying(two));
}

TEST_F(PlatformSoundDeviceTest, AnEffectPlaysItsTakesInTurn) {
    // The base file counts as take 1 and numbered files follow; numbering stops at the first gap,
    // so with no take 4 the file numbered 5 is ignored and four plays give takes 1, 2, 3, then 1
    // again.
    WriteFile("sound/SE/boom.2.wav", Wav(300));
    WriteFile("sound/SE/boom.3.wav", Wav(600));
    WriteFile("sound/SE/boom.wav", Wav(2000));
    WriteFile("sound/SE/boom.5.wav", Wav(600));   // no take 4: take 5 is not one
    const int h = LoadSound("sound\\SE\\boom.wav", 1);
    ASSERT_GT(h, 0);
    int voices[4];
    for (int& v : voices) v = DuplicateSound(h, 1);
    std::vector<int> takes;
    for (int v : voices) {
        ASSERT_EQ(0, PlaySound(v, PlayOnce, 1));
        takes.push_back(LastTakePlayed(v));
    }
    EXPECT_EQ((std::vector<int>{1, 2, 3, 1}), takes) << "every voice of the effect shares the turn";
    const int plain = LoadSound("sound\\SE\\a.wav", 1);
    ASSERT_EQ(0, PlaySound(plain, PlayOnce, 1));
    ASSERT_EQ(0, PlaySound(plain, PlayOnce, 1));
    EXPECT_EQ(1, LastTakePlayed(plain)) << "an effect without takes is always itself";
}

TEST_F(PlatformSoundDeviceTest, AFadedInLoopPlaysUntilFadedOut) {
    const int h = LoadSound("sound\\SE\\c.wav", 1);
    ASSERT_GT(h, 0);
    // A looping sound never ends on its own, so only the 100 ms fade-out can bring IsSoundPlaying
    // back to 0.
    ASSERT_EQ(0, FadeInSound(h, PlayLoop, 200));
    EXPECT_EQ(1, IsSoundPlaying(h));
    EXPECT_EQ(0, FadeOutSound(h, 100));
    EXPECT_TRUE(PumpUntil([&] { return IsSoundPlaying(h) == 0; }));
}

// Decoded, an effect takes 176 kB a second (the mixer's 44.1 kHz stereo): a
// long one is checked at load and decoded on its first play, a short one is
// ready at once; both sound the same when played.
TEST_F(PlatformSoundDeviceTest, OnlyShortEffectsAreHeldDecodedFromTheStart) {
    struct Case {
        const char* name;
        int milliseconds;
        bool heldFromLoad;
    };
    const Case cases[] = {
        {"short", 2000, true},     // 353 kB
        {"edge", 5900, true},      // 1.04 MB, just under the limit
        {"long", 6000, false},     // 1.06 MB
        {"ambience", 24000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(std::string("sound/AMB/") + c.name + ".wav", Wav(c.milliseconds));
        const int h = LoadSound((std::string("sound\\AMB\\") + c.name + ".wav").c_str(), 1);
        ASSERT_GT(h, 0);
        // Expected decoded size is frames at 44100 Hz times 4 bytes: 2000 ms gives 88200 * 4 =
        // 352800, 5900 ms gives 1040760 and 6000 ms gives 1058400, so the hold-from-load limit
        // lies between the last two.
        const long decoded = long(c.milliseconds) * 44100 / 1000 * 4;
        // A long effect reports 0 decoded bytes until its first play; the 4096-byte tolerance
        // allows for rounding in the mixer's conversion.
        const long held = DecodedSoundBytes(h);
        if (c.heldFromLoad) EXPECT_NEAR(decoded, held, 4096);
        else EXPECT_EQ(0, held);
        ASSERT_EQ(0, PlaySound(h, PlayLoop, 1));
        EXPECT_EQ(1, IsSoundPlaying(h));
        EXPECT_NEAR(decoded, DecodedSoundBytes(h), 4096) << "decoded by its first play";
        EXPECT_EQ(0, StopSound(h));
    }
    // An unknown handle gives -1 rather than 0.
    EXPECT_EQ(-1, DecodedSoundBytes(9999));
}
