// The .vel archives: deterministic zip files that the platform layer mounts
// in place of a top folder.
#include <gtest/gtest.h>
#include <physfs.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ZipWriter.h"

namespace fs = std::filesystem;

namespace {
// Reads a whole file as bytes; a file that cannot be opened gives an empty string.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each test builds a graphic folder in its own temporary root: two folders whose names differ only
// in letter case, each holding a PNG copied from the data folder, and one text file.
class ArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("velmora-archive-test-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "graphic/system/Config");
        fs::create_directories(root_ / "graphic/system/config");
        fs::copy_file(fs::path(VELMORA_DATA_DIR) / "graphic/system/Config/Sprite.png", root_ / "graphic/system/Config/Sprite.png");
        fs::copy_file(fs::path(VELMORA_DATA_DIR) / "graphic/system/config/EscSprite.png", root_ / "graphic/system/config/EscSprite.png");
        // A run of 5000 identical letters compresses well, so the archive holds a deflated entry
        // beside the stored PNGs.
        std::ofstream(root_ / "graphic/readme.txt") << std::string(5000, 'a');   // deflates
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};
}  // namespace

TEST_F(ArchiveTest, PackedFolderOpensAndHoldsTheSameBytes) {
    // 3 matches the three files written under graphic; the archive is written beside the folder as
    // graphic.vel.
    ASSERT_EQ(PackFolder(root_.string(), "graphic"), 3);
    ASSERT_TRUE(fs::exists(root_ / "graphic.vel"));
    ASSERT_NE(PHYSFS_init(nullptr), 0);
    // Mounted at graphic, the archive's entries are read under the same paths as the folder's
    // files.
    ASSERT_NE(PHYSFS_mount((root_ / "graphic.vel").c_str(), "graphic", 0), 0) << PHYSFS_getLastErrorCode();
    for (const char* name : {"system/Config/Sprite.png", "system/config/EscSprite.png", "readme.txt"}) {
        SCOPED_TRACE(name);
        std::string path = std::string("graphic/") + name;
        PHYSFS_File* f = PHYSFS_openRead(path.c_str());
        ASSERT_NE(f, nullptr);
        std::string bytes(size_t(PHYSFS_fileLength(f)), '\0');
        // The buffer is sized from the entry's length, so the read must return that full count.
        EXPECT_EQ(PHYSFS_readBytes(f, bytes.data(), bytes.size()), PHYSFS_sint64(bytes.size()));
        PHYSFS_close(f);
        EXPECT_EQ(bytes, Slurp(root_ / "graphic" / name));
    }
    // Deinit undoes init, so a later test can init again.
    PHYSFS_deinit();
}

TEST(ZipWriter, SameFilesGiveSameBytesWhateverTheOrder) {
    std::vector<ZipEntry> a = {{"b.txt", "second"}, {"a/x.png", std::string(300, 'x')}, {"a/y.txt", std::string(300, 'y')}};
    std::vector<ZipEntry> b = {a[2], a[0], a[1]};
    // The same three entries in a different order must build identical bytes.
    EXPECT_EQ(BuildZip(a), BuildZip(b));
    std::string zip = BuildZip(a);
    // Names in sorted order; the PNG is stored as is, the text deflated.
    EXPECT_LT(zip.find("a/x.png"), zip.find("a/y.txt"));
    EXPECT_LT(zip.find("a/y.txt"), zip.find("b.txt"));
    // Finding the raw run of a letter in the archive tells a stored entry from a deflated one.
    EXPECT_NE(zip.find(std::string(300, 'x')), std::string::npos);
    EXPECT_EQ(zip.find(std::string(300, 'y')), std::string::npos);
}
