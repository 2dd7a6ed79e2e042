// The window's own keys between frames: focus loss pauses a live run only,
// the screenshot key writes a dated PNG beside global.sav, and F11 or
// Alt+Enter switch the screen mode and keep it in global.sav.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "app/Launch.h"
#include "core/Scene.h"
#include "app/WindowKeys.h"
#include "core/Input.h"
#include "core/Save.h"
#include "core/Settings.h"
#include "game/FocusPause.h"
#include "game/scGame.h"
#include "platform/Platform.h"
#include "platform/TestHooks.h"
#include "support/GameFixture.h"

namespace fs = std::filesystem;

namespace {

// Presses one key (or two together) for a frame's input read.
void PressKeys(std::initializer_list<int> codes) {
    // Reads once with every key up and then once with the given keys down, so each key goes from
    // up to down between two consecutive reads, whatever an earlier test left held.
    unsigned char keys[256] = {};
    InjectKeyboardState(keys);
    UpdateInput();
    for (int c : codes) keys[c] = 1;
    InjectKeyboardState(keys);
    UpdateInput();
}

// One read with every key up, so a key pressed by PressKeys is not still down at the next handler
// call or in the next test.
void ReleaseKeys() {
    unsigned char keys[256] = {};
    InjectKeyboardState(keys);
    UpdateInput();
}

// Each test gets its own temporary folder as the save location, so global.sav and the screenshots
// folder land there; the globals a test changes are put back afterwards.
class WindowKeys : public GameFixture {
protected:
    fs::path dir;
    std::string savedPath;
    void SetUp() override {
        GameFixture::SetUp();
        // The previous SavePath is kept so TearDown can restore it; otherwise later tests would
        // write into a folder that has been removed.
        savedPath = SavePath;
        // The process id in the folder name keeps test processes running at the same time from
        // sharing files.
        dir = fs::temp_directory_path() / ("velmora-keys-" + std::to_string(getpid()));
        fs::create_directories(dir);
        SavePath = (dir / "global.sav").string();
    }
    void TearDown() override {
        // Keys are released first so none is still down when the next test starts.
        ReleaseKeys();
        SavePath = savedPath;
        // FullScreen and ShownFullScreen are globals that the toggle test changes, so they are
        // reset to windowed here.
        FullScreen = 0;
        ShownFullScreen = false;
        fs::remove_all(dir);
        GameFixture::TearDown();
    }
};

TEST_F(WindowKeys, FocusLossPausesALiveRunAsThePauseButtonDoes) {
    Frames(200);
    // Stage frame and input log length are taken after 200 frames of play, to show later that
    // pause frames add to neither.
    const int32_t frame = game->stageFrame;
    const size_t recorded = game->inputLog.size();
    // SignalFocusLost only records the loss; the pause count moves only once HandleWindowKeys
    // reacts to it.
    SignalFocusLost();
    HandleWindowKeys(*game);
    EXPECT_EQ(game->pauseCount, 1);
    Frames(5);
    EXPECT_GT(game->pauseCount, 1) << "the pause screen runs";
    EXPECT_EQ(game->stageFrame, frame) << "pause frames do not count";
    EXPECT_EQ(game->inputLog.size(), recorded) << "nor are they recorded";
    // A second loss while the pause is open must neither open another pause nor change the count.
    SignalFocusLost();
    const int count = game->pauseCount;
    HandleWindowKeys(*game);
    EXPECT_EQ(game->pauseCount, count) << "an open pause stays as it is";
}

TEST_F(WindowKeys, FocusLossLeavesReplaysEndScreensAndOtherScenesAlone) {
    struct Case {
        const char* name;
        int playbackSlot;
        int mode;
    };
    // Each case is a state in which focus loss must not pause: a replay playing back (PlaybackSlot
    // 1), or the game-over, clear and retry-menu modes.
    const Case cases[] = {{"replay", 1, ModePlay}, {"game over", 0, ModeGameOver}, {"clear", 0, ModeClear},
                          {"retry menu", 0, ModeRetryMenu}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // NewGame resets the game between cases, so pauseCount starts again at 0.
        NewGame();
        PlaybackSlot = c.playbackSlot;
        game->mode = c.mode;
        SignalFocusLost();
        HandleWindowKeys(*game);
        EXPECT_EQ(game->pauseCount, 0);
        // TakeFocusLost returning false shows the handler consumed the loss even though it paused
        // nothing, so it is not left over for a later frame.
        EXPECT_FALSE(TakeFocusLost()) << "the loss was taken";
        // PlaybackSlot is global and goes back to 0, so later cases and tests are not treated as
        // replays.
        PlaybackSlot = 0;
    }
    // A conversation pauses like play.
    NewGame();
    game->mode = -150;
    EXPECT_TRUE(PauseOnFocusLoss(*game));
}

TEST_F(WindowKeys, ScreenshotKeyWritesADatedPictureBesideTheSave) {
    SetOffscreenRendering(true);
    Frames(3);   // a shown picture
    // Each key is pressed, handled and released on its own, so two separate screenshots are
    // expected.
    for (int key : {0x58, 0xB7}) {   // F12, Print Screen
        PressKeys({key});
        HandleWindowKeys(*game);
        ReleaseKeys();
    }
    SetOffscreenRendering(false);
    std::vector<fs::path> shots;
    for (const auto& e : fs::directory_iterator(dir / "screenshots")) shots.push_back(e.path());
    // Two shots taken within the same second still get two files; the optional -number in the
    // pattern below allows for that.
    ASSERT_EQ(shots.size(), 2u);
    // velmora-, an eight-digit date, a six-digit time, an optional -number, then .png.
    const std::regex name(R"(velmora-\d{8}-\d{6}(-\d+)?\.png)");
    for (const fs::path& p : shots) {
        EXPECT_TRUE(std::regex_match(p.filename().string(), name)) << p;
        std::ifstream in(p, std::ios::binary);
        char magic[8] = {};
        in.read(magic, 8);
        // Bytes 1 to 3 of a PNG signature are the letters PNG.
        EXPECT_EQ(std::string(magic + 1, 3), "PNG") << p;
    }
    EXPECT_FALSE(fs::exists(dir / "global.sav")) << "a screenshot changes no setting";
    EXPECT_EQ(game->pauseCount, 0);
}

// A link to nothing planted at the dated name once took the picture wherever
// it pointed; the name counts as taken, and the picture goes beside it.
// With no folder to write into, the key says it failed and writes nothing.
TEST_F(WindowKeys, ScreenshotKeyNeverWritesThroughAPlantedLink) {
    SetOffscreenRendering(true);
    Frames(3);
    fs::create_directories(dir / "screenshots");
    // A link is planted for every second from now to 30 seconds on, so whichever second
    // TakeScreenshot reads, its plain dated name is already taken by a link.
    const std::time_t now = std::time(nullptr);
    for (std::time_t t = now; t < now + 30; ++t) {   // however long the key takes to come
        std::tm local{};
        localtime_r(&t, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
        // Each link points to an elsewhere- name in the test folder that does not exist; writing
        // through a link would create that file.
        fs::create_symlink(dir / ("elsewhere-" + std::string(stamp)),
                           dir / "screenshots" / ("velmora-" + std::string(stamp) + ".png"));
    }
    const std::string shot = TakeScreenshot();
    ASSERT_FALSE(shot.empty());
    // symlink_status does not follow links, so this shows the shot is a regular file and not one
    // of the planted links.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(shot))) << shot;
    // With the plain dated name taken, the picture gets the -2 suffix.
    EXPECT_NE(shot.find("-2.png"), std::string::npos) << shot;
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().rfind("elsewhere-", 0), std::string::npos) << e.path();

    fs::remove_all(dir / "screenshots");
    // A plain file where the screenshots folder should be leaves no folder to write into.
    std::ofstream(dir / "screenshots") << "a file where the folder goes";
    EXPECT_STREQ(TakeScreenshot(), "");
    SetOffscreenRendering(false);
}

TEST_F(WindowKeys, FullScreenToggleSwitchesAndKeepsTheChoice) {
    struct Case {
        const char* name;
        std::initializer_list<int> keys;
    };
    const Case cases[] = {{"F11", {0x57}}, {"left Alt+Enter", {0x38, 0x1C}}, {"right Alt+keypad Enter", {0xB8, 0x9C}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts windowed, so every key combination must turn full screen on and then
        // off again.
        for (int expected : {1, 0}) {
            PressKeys(c.keys);
            HandleWindowKeys(*game);
            ReleaseKeys();
            EXPECT_EQ(FullScreen, expected);
            EXPECT_EQ(ShownFullScreen, expected == 1);
            // global.sav is read whole; it must hold at least 4 bytes, and its first byte holds
            // the screen mode.
            std::ifstream in(dir / "global.sav", std::ios::binary);
            const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            ASSERT_GE(bytes.size(), 4u);
            EXPECT_EQ(bytes[0], expected) << "kept in global.sav";
        }
    }
    // Enter alone is no toggle.
    PressKeys({0x1C});
    HandleWindowKeys(*game);
    EXPECT_EQ(FullScreen, 0);
}

// Each case puts the program name before its arguments as argv[0], as a real command line has.
TEST(LaunchOptions, CommandLinesAreTakenOrRefused) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        const char* error;   // part of the message when refused
    };
    // The cases show the rules: --windowed and --fullscreen exclude each other; --practice and
    // --difficulty come together and exclude --replay; a value may follow as the next word or
    // after =; --version takes no value.
    const Case cases[] = {
        {{}, true, ""},
        {{"--help"}, true, ""},
        {{"--version"}, true, ""},
        {{"--windowed"}, true, ""},
        {{"--fullscreen", "--replay", "run.vrp"}, true, ""},
        {{"--replay=run.vrp"}, true, ""},
        {{"--practice", "mid", "--difficulty", "EX"}, true, ""},
        {{"--practice=1", "--difficulty=N"}, true, ""},
        {{"--windowed", "--fullscreen"}, false, "exclude"},
        {{"--replay"}, false, "needs a value"},
        {{"--practice", "4", "--difficulty", "N"}, false, "1, 2, 3 or mid"},
        {{"--practice", "2"}, false, "go together"},
        {{"--difficulty", "H"}, false, "go together"},
        {{"--difficulty", "X", "--practice", "1"}, false, "N, H or EX"},
        {{"--practice", "1", "--difficulty", "N", "--replay", "a.vrp"}, false, "exclude"},
        {{"--version=2"}, false, "takes no value"},
        {{"--fast"}, false, "unknown option"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words{"velmora"};
        words.insert(words.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        // argv points into the strings of words, so words must outlive the parse.
        for (std::string& w : words) argv.push_back(w.data());
        LaunchOptions o;
        std::string error;
        const bool ok = ParseLaunchOptions(static_cast<int>(argv.size()), argv.data(), o, error);
        SCOPED_TRACE(words.size() > 1 ? words[1] : "(none)");
        EXPECT_EQ(ok, c.ok) << error;
        if (!c.ok) {
            // Only part of the message is checked, so the words around it may change.
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
    LaunchOptions o;
    std::vector<std::string> words{"velmora", "--practice", "mid", "--difficulty", "H", "--fullscreen"};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    std::string error;
    ASSERT_TRUE(ParseLaunchOptions(static_cast<int>(argv.size()), argv.data(), o, error));
    // mid gives practice 4, difficulty H gives 1, and --fullscreen gives screen 1.
    EXPECT_EQ(o.practice, 4);
    EXPECT_EQ(o.difficulty, 1);
    EXPECT_EQ(o.screen, 1);
}

}  // namespace
