// Faults from outside the game: a save write cut off at any byte, a working
// directory that cannot be written, and every picture and sound missing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "whole/GoldenRuns.h"
#include "whole/WholeRun.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Listing(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void FillState(uint32_t score, int frames) {
    for (auto& table : HighScoreTable)
        for (auto& e : table) e = HighScoreEntry{};
    for (ReplaySlot& s : ReplaySlots) s = ReplaySlot{};
    HighScoreTable[1][0] = {score, 2024, 5, 17, 1};
    ReplaySlot& s = ReplaySlots[2];
    s.score = score;
    s.year = 2024;
    s.month = 5;
    s.day = 17;
    s.difficultyCode = 2;
    for (int i = 0; i < frames; ++i) {
        s.inputs.push_back(i & 0x7ff);
        s.seeds.push_back(i * 7919);
    }
}

class Faults : public WholeRunTest {
protected:
    fs::path dir;
    SaveStateGuard guard;
    void SetUp() override {
        WholeRunTest::SetUp();
        dir = fs::path(::testing::TempDir()) / ("velmora_faults_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        SaveWriteFailAfter = -1;
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
        WholeRunTest::TearDown();
    }
};

TEST_F(Faults, SaveWriteCutOffAtAnyByteLeavesThePreviousFileWhole) {
    SavePath = (dir / "global.sav").string();
    FillState(1000, 3);
    ASSERT_EQ(WriteSave(), 0);
    const std::vector<uint8_t> before = ReadBytes(SavePath);
    ASSERT_EQ(before, SerializeSave());

    FillState(2000, 9);   // a longer file than the one on disk
    const std::vector<uint8_t> next = SerializeSave();
    for (size_t cut = 0; cut < next.size(); ++cut) {
        SaveWriteFailAfter = static_cast<long>(cut);
        ASSERT_EQ(WriteSave(), -1) << "cut at byte " << cut;
        ASSERT_EQ(ReadBytes(SavePath), before) << "cut at byte " << cut;
        ASSERT_EQ(Listing(dir), std::vector<std::string>{"global.sav"}) << "cut at byte " << cut;
    }
    SaveWriteFailAfter = -1;
    ASSERT_EQ(WriteSave(), 0);
    EXPECT_EQ(ReadBytes(SavePath), next);
}

// A directory nothing can be created in. Permissions do not stop root, so
// there the test falls back to a file system that refuses new files.
std::string UnwritableDir(const fs::path& scratch) {
    fs::path ro = scratch / "readonly";
    fs::create_directories(ro);
    fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_exec);
    for (const std::string& candidate : {ro.string(), std::string("/proc/self")}) {
        std::string probe = candidate + "/probe.tmp";
        int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) return candidate;
        ::close(fd);
        ::unlink(probe.c_str());
    }
    return {};
}

TEST_F(Faults, UnwritableWorkingDirectoryKeepsScoresAndReplaysInMemory) {
    std::string ro = UnwritableDir(dir);
    ASSERT_FALSE(ro.empty()) << "no unwritable directory available";
    fs::path home = fs::current_path();
    ASSERT_EQ(::chdir(ro.c_str()), 0);
    SavePath = "global.sav";   // as the game: in the working directory

    FillState(4321, 5);
    const std::vector<uint8_t> state = SerializeSave();
    EXPECT_EQ(WriteSave(), -1);
    EXPECT_EQ(SerializeSave(), state);

    // A replay stored at the end of a played run stays in its slot.
    std::vector<int32_t> played;
    SimOptions o;
    o.difficulty = 1;
    o.bot = "steady";
    o.frames = 600;
    Play(o, [&](int64_t frame, scGame& g) {
        if (frame == 600) {
            played = g.inputLog;
            g.SaveReplay(4);
        }
    });
    ASSERT_EQ(::chdir(home.c_str()), 0);
    EXPECT_EQ(played.size(), 600u);
    EXPECT_EQ(ReplaySlots[4].inputs, played);
    EXPECT_EQ(ReplaySlots[4].difficultyCode, 2);
    EXPECT_EQ(HighScoreTable[1][0].score, 4321u);
    EXPECT_EQ(ReplaySlots[2].inputs.size(), 5u);
}

// Runs a program and returns its standard output and exit status.
std::pair<std::string, int> RunCommand(const std::string& command) {
    std::string out;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return {"", -1};
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    int status = ::pclose(p);
    return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST_F(Faults, EveryPictureAndSoundMissingStillPlaysTheSameRunToItsEnd) {
    const fs::path sim = fs::path(VELMORA_BINARY_DIR) / "velmora-sim";
    ASSERT_TRUE(fs::exists(sim));
    // The runner finds data/ beside itself: a copy elsewhere finds nothing.
    const fs::path bare = dir / "velmora-sim";
    fs::copy_file(sim, bare);
    const std::string args = " run --difficulty EX --bot steady --frames 20000 --hash-every 60";
    auto [withAssets, code1] = RunCommand(sim.string() + args);
    auto [without, code2] = RunCommand(bare.string() + args);
    ASSERT_EQ(code1, 0);
    ASSERT_EQ(code2, 0);
    EXPECT_EQ(without, withAssets) << "missing pictures or sounds changed the run";
    // The run ended: the ship was lost and the game-over screen came up.
    EXPECT_NE(without.find("\"mode\":2"), std::string::npos) << without.substr(without.size() - 200);
}

}  // namespace
