// The practice capture history: its text file beside global.sav, read line
// by line so that a damaged line costs only itself.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/PracticeHistory.h"
#include "core/Save.h"

namespace fs = std::filesystem;

TEST(PracticeHistory, WritesAndReadsBackEveryAttack) {
    PracticeHistory h;
    h[{2, 3, 1}] = {7, 2, 45000};
    h[{1, 1, 0}] = {1, 0, 0};
    h[{3, 8, 2}] = {4294967295u, 4294967295u, 4294967295u};
    const PracticeHistory back = ParsePracticeHistory(FormatPracticeHistory(h));
    ASSERT_EQ(back.size(), h.size());
    for (const auto& [key, r] : h) {
        ASSERT_EQ(back.count(key), 1u);
        EXPECT_EQ(back.at(key).attempts, r.attempts);
        EXPECT_EQ(back.at(key).captures, r.captures);
        EXPECT_EQ(back.at(key).bestBonus, r.bestBonus);
    }
}

TEST(PracticeHistory, DamagedLinesAreSkippedAndTheRestKept) {
    const std::string text =
        "2 3 1 7 2 45000\n"
        "2 3 1 7\n"                  // cut short
        "4 1 0 1 1 10\n"             // no boss 4
        "1 1 3 1 1 10\n"             // no difficulty 3
        "1 0 0 1 1 10\n"             // attacks count from 1
        "1 2 0 1 2 10\n"             // more captures than attempts
        "1 2 0 -1 0 10\n"            // negative
        "1 2 0 1 0 4294967296\n"     // beyond 32 bits
        "1 2 0 1 0 10 extra\n"
        "garbage\n"
        "\n"
        "3 8 2 4 1 99";              // no newline at the end
    const PracticeHistory h = ParsePracticeHistory(text);
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h.at({2, 3, 1}).bestBonus, 45000u);
    EXPECT_EQ(h.at({3, 8, 2}).captures, 1u);
}

TEST(PracticeHistory, AttemptsCountAndTheBestCaptureStays) {
    const std::string saved = SavePath;
    const fs::path dir = fs::temp_directory_path() / ("velmora-history-" + std::to_string(getpid()));
    fs::create_directories(dir);
    SavePath = (dir / "global.sav").string();
    ASSERT_EQ(PracticeHistoryPath(), (dir / "practice.txt").string());
    EXPECT_TRUE(LoadPracticeHistory(PracticeHistoryPath()).empty()) << "no file: no history";

    KeepPracticeAttempt(2, 3, 1, true, 30000);
    KeepPracticeAttempt(2, 3, 1, false, 0);
    KeepPracticeAttempt(2, 3, 1, true, 20000);   // a smaller capture keeps the best
    KeepPracticeAttempt(2, 3, 2, false, 0);
    SaveWritesOff = true;                        // a second copy of the game writes nothing
    KeepPracticeAttempt(2, 3, 1, true, 90000);
    SaveWritesOff = false;

    const PracticeHistory h = LoadPracticeHistory(PracticeHistoryPath());
    ASSERT_EQ(h.size(), 2u);
    const AttackRecord& r = h.at({2, 3, 1});
    EXPECT_EQ(r.attempts, 3u);
    EXPECT_EQ(r.captures, 2u);
    EXPECT_EQ(r.bestBonus, 30000u);
    EXPECT_EQ(h.at({2, 3, 2}).captures, 0u);
    EXPECT_FALSE(fs::exists(dir / "global.sav")) << "global.sav stays as it was";
    for (const auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().filename(), "practice.txt");

    SavePath = saved;
    fs::remove_all(dir);
}
