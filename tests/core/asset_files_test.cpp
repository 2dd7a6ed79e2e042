// Every picture, sound and music file the game's tables name must come out of
// the asset generator, with the sheet sizes the tables cut them by.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/Assets.h"
#include "platform/Platform.h"
#include "platform/TestHooks.h"

namespace fs = std::filesystem;

namespace {
// The generated files sit under data in the directory given by VELMORA_BINARY_DIR.
fs::path DataDir() { return fs::path(VELMORA_BINARY_DIR) / "data"; }

// Game paths use backslashes; turning them to slashes makes them equal to the paths directory
// iteration yields. "sound\SE\a.ogg" becomes "sound/SE/a.ogg".
fs::path FileOf(std::string gamePath) {
    for (char& c : gamePath)
        if (c == '\\') c = '/';
    return DataDir() / gamePath;
}

// Skips every test when the generator has not produced the graphic folder.
struct GeneratedAssets : ::testing::Test {
    void SetUp() override {
        if (!fs::exists(DataDir() / "graphic")) GTEST_SKIP() << "assets not generated in " << DataDir();
    }
};
}  // namespace

TEST_F(GeneratedAssets, EveryRegisteredPictureExists) {
    LoadImages();
    RegisterLogoImages();
    // A set, so a file named both as a registered image and as a sheet is checked once.
    std::set<fs::path> named;
    for (const std::string& p : RegisteredImagePaths()) named.insert(FileOf(p));
    for (const SheetSpec& s : Sheets) named.insert(FileOf(s.path));
    for (const fs::path& p : named) EXPECT_TRUE(fs::exists(p)) << p;
    // And the generator draws nothing the game never names.
    for (const auto& e : fs::recursive_directory_iterator(DataDir() / "graphic")) {
        if (!e.is_regular_file()) continue;
        EXPECT_TRUE(named.count(e.path())) << "unused picture " << e.path();
    }
}

TEST_F(GeneratedAssets, EverySoundAndTrackExists) {
    // Sound effects are checked by number, 1 through 46.
    for (int n = 1; n <= 46; ++n)
        EXPECT_TRUE(fs::exists(FileOf(std::string("sound\\SE\\") + SeNames[n] + ".ogg"))) << SeNames[n];
    for (const char* f : BgmFiles) EXPECT_TRUE(fs::exists(FileOf(std::string("sound\\BGM\\") + f))) << f;
    for (const char* f : AmbienceFiles) EXPECT_TRUE(fs::exists(FileOf(std::string("sound\\AMB\\") + f))) << f;
}

// Loads each sheet through the headless platform, then requires the image to be columns times
// cellW wide and rows times cellH high.
TEST_F(GeneratedAssets, SheetsAreColumnsTimesCellSize) {
    SetBackend(Backend::Headless);
    ASSERT_EQ(0, InitPlatform());
    SetAssetRoot(DataDir().c_str());
    for (const SheetSpec& s : Sheets) {
        int img = LoadImage(s.path);
        int w = 0, h = 0;
        ASSERT_EQ(0, GetImageSize(img, &w, &h)) << s.path;
        EXPECT_EQ(s.columns * s.cellW, w) << s.path;
        EXPECT_EQ(s.rows * s.cellH, h) << s.path;
    }
    ShutdownPlatform();
}
