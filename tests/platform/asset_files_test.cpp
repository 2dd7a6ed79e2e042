/*
 * Tests how game asset paths are turned into archive-style paths and how assets are found.
 * Backslashes become slashes, '.' and empty segments drop out, and the cases holding '..' give an
 * empty path. Through a headless platform with offscreen rendering, a zip named after a top
 * folder, with the archive extension turned on, serves that folder's files. It wins over a real
 * folder of the same name but not for files it lacks. Loaders refuse paths that climb out of the
 * root and follow the root when it moves.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/AssetFiles.h"
#include "tests/platform/PlatformFixture.h"

TEST(PlatformAssetPaths, GamePathsBecomePhysFsPaths) {
    const std::pair<const char*, const char*> cases[] = {
        {"graphic\\chara\\hiyori_c.png", "graphic/chara/hiyori_c.png"},
        {"sound\\SE\\graze.ogg", "sound/SE/graze.ogg"},
        {"graphic/system/Config\\Sprite.png", "graphic/system/Config/Sprite.png"},
        {"\\graphic\\\\number.png", "graphic/number.png"},
        {".\\graphic\\.\\number.png", "graphic/number.png"},
        {"..\\secret.png", ""},
        {"graphic\\..\\..\\etc\\passwd", ""},
        {"graphic\\..", ""},
        {"", ""},
    };
    // Each case with '..' segments gives "", as do the empty string and null input.
    for (const auto& [in, out] : cases) EXPECT_EQ(out, NormaliseAssetPath(in)) << in;
    EXPECT_EQ("", NormaliseAssetPath(nullptr));
    // Dots inside a name are no way out.
    EXPECT_EQ("graphic/a..b.png", NormaliseAssetPath("graphic\\a..b.png"));
}

class PlatformAssetFilesTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        Start(Backend::Headless);
        SetOffscreenRendering(true);
    }

    // Zips the contents of folder (under the root) into "<root>/<name>", then
    // removes the folder, so only the archive holds the files.
    void ZipFolder(const std::string& folder, const std::string& name) {
        // zip runs from inside the folder, so entries are stored without the folder's own name. It
        // needs the zip tool on PATH.
        const std::string cmd = "cd '" + (root / folder).string() + "' && zip -q -r '" + (root / name).string() + "' .";
        ASSERT_EQ(0, std::system(cmd.c_str())) << cmd;
        std::filesystem::remove_all(root / folder);
    }
};

TEST_F(PlatformAssetFilesTest, ArchiveStandsForItsTopFolder) {
    WritePicture("graphic/chara/pic.png", {{0, 0, 4, 4, kRed}});
    WriteFile("graphic/readme.txt", "inside");
    // Removing the folder after zipping leaves the archive as the only source.
    ZipFolder("graphic", "graphic.vel");

    // Without archives, the folder is simply missing.
    EXPECT_EQ(-1, LoadImage("graphic\\chara\\pic.png"));

    SetUseArchive(true);
    // Here the extension is given without a dot. The next test passes ".vel", which must work as
    // well.
    SetArchiveExtension("vel");
    const int img = LoadImage("graphic\\chara\\pic.png");
    ASSERT_GT(img, 0);
    int w = 0, h = 0;
    ASSERT_EQ(0, GetImageSize(img, &w, &h));   // read from inside the zip
    EXPECT_EQ(640, w);
    EXPECT_EQ(480, h);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadAsset("graphic/readme.txt", bytes));
    EXPECT_EQ("inside", std::string(bytes.begin(), bytes.end()));

    ClearScreen();
    DrawImage(100, 100, img, 1);
    PresentFrame();
    // The 4×4 red box from the picture's corner lands at 100..104. Pixel 101 is red and 105 is
    // black.
    EXPECT_EQ(kRed, Pixel(101, 101));
    EXPECT_EQ(kBlack, Pixel(105, 105));
}

TEST_F(PlatformAssetFilesTest, ArchiveWinsOverAFolderOfTheSameNameWhichStillServesTheRest) {
    WriteFile("sound/SE/a.ogg", "from archive");
    ZipFolder("sound", "sound.vel");
    WriteFile("sound/SE/a.ogg", "from folder");
    WriteFile("sound/SE/b.ogg", "only in folder");
    SetUseArchive(true);
    SetArchiveExtension(".vel");
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadAsset("sound/SE/a.ogg", bytes));
    EXPECT_EQ("from archive", std::string(bytes.begin(), bytes.end()));
    ASSERT_TRUE(ReadAsset("sound/SE/b.ogg", bytes));
    EXPECT_EQ("only in folder", std::string(bytes.begin(), bytes.end()));
    // Another extension: the archive is not looked at.
    SetArchiveExtension("dat");
    ASSERT_TRUE(ReadAsset("sound/SE/a.ogg", bytes));
    EXPECT_EQ("from folder", std::string(bytes.begin(), bytes.end()));
}

TEST_F(PlatformAssetFilesTest, PathsCannotLeaveTheRoot) {
    // The file sits next to the root, outside it, so only a climbing path could reach it.
    const auto outside = root.parent_path() / (root.filename().string() + "_outside.png");
    WritePicture("inner/pic.png", {{0, 0, 4, 4, kRed}});
    std::filesystem::copy_file(root / "inner/pic.png", outside, std::filesystem::copy_options::overwrite_existing);
    const std::string up = "inner\\..\\..\\" + outside.filename().string();
    EXPECT_EQ(-1, LoadImage(up.c_str()));
    EXPECT_EQ(-1, LoadSound(up.c_str(), 1));
    EXPECT_EQ(-1, CreateFontHandle(up.c_str(), 16, 0));
    // The same picture through an in-root path still loads, so the refusals come from the path
    // alone.
    EXPECT_GT(LoadImage("inner\\pic.png"), 0);
    std::filesystem::remove(outside);
}

TEST_F(PlatformAssetFilesTest, TheRootCanMove) {
    WriteFile("a/one.txt", "1");
    EXPECT_TRUE(AssetExists("a/one.txt"));
    const auto other = root / "other";
    std::filesystem::create_directories(other / "a");
    std::ofstream(other / "a/two.txt") << "2";
    SetAssetRoot(other.string().c_str());
    EXPECT_STREQ(other.string().c_str(), GetAssetRoot());
    EXPECT_FALSE(AssetExists("a/one.txt"));
    EXPECT_TRUE(AssetExists("a/two.txt"));
    // AssetExists reports only files, so folder "a" under the new root gives false.
    EXPECT_FALSE(AssetExists("a"));   // a folder is not a file
}
