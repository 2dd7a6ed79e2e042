// Entering a run's score into the high-score table of its difficulty.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "core/Save.h"
#include "game/HighScores.h"

namespace {

// Clears every difficulty's table before and after each test, so entries never carry over from one
// test to the next.
class HighScores : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    static void Clear() {
        for (auto& table : HighScoreTable)
            for (HighScoreEntry& e : table) e = HighScoreEntry{};
    }
    // Fills the first entries of a difficulty with these scores, each marked
    // with its old position in `day` so that moves can be followed.
    static void Fill(int difficulty, std::initializer_list<uint32_t> scores) {
        int i = 0;
        for (uint32_t s : scores) {
            // The fields in order are score, year, month, day and cleared. Day holds the entry's
            // 1-based old position.
            HighScoreTable[difficulty][i] = {s, 2000, 1, i + 1, 0};
            ++i;
        }
    }
    static std::vector<uint32_t> Scores(int difficulty) {
        std::vector<uint32_t> out;
        for (const HighScoreEntry& e : HighScoreTable[difficulty]) out.push_back(e.score);
        return out;
    }
};

// InsertHighScore returns the index where the score goes: after any equal scores and before the
// first lower one. Later entries shift down by one, so the ninth falls out. A score that beats no
// entry of a full table returns -1 and changes nothing. The comparison is unsigned, so 0xFFFFFFF0
// ranks above 0x80000000.
TEST_F(HighScores, EntersBeforeTheFirstLowerScore) {
    struct Case {
        const char* what;
        std::initializer_list<uint32_t> before;
        uint32_t score;
        int position;
        std::vector<uint32_t> after;
    };
    const Case cases[] = {
        {"empty table", {}, 500, 0, {500, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"middle", {900, 700, 300}, 500, 2, {900, 700, 500, 300, 0, 0, 0, 0, 0}},
        {"equal goes after", {900, 500, 300}, 500, 2, {900, 500, 500, 300, 0, 0, 0, 0, 0}},
        {"full: ninth drops out", {90, 80, 70, 60, 50, 40, 30, 20, 10}, 55, 4, {90, 80, 70, 60, 55, 50, 40, 30, 20}},
        {"full: beats only the ninth", {90, 80, 70, 60, 50, 40, 30, 20, 10}, 11, 8, {90, 80, 70, 60, 50, 40, 30, 20, 11}},
        {"full: equal to the ninth", {90, 80, 70, 60, 50, 40, 30, 20, 10}, 10, -1, {90, 80, 70, 60, 50, 40, 30, 20, 10}},
        {"unsigned comparison", {0x80000000u}, 0xFFFFFFF0u, 0, {0xFFFFFFF0u, 0x80000000u, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Clear();
        Fill(1, c.before);
        EXPECT_EQ(InsertHighScore(1, c.score, 1, {2031, 7, 9}), c.position) << c.what;
        EXPECT_EQ(Scores(1), c.after) << c.what;
        EXPECT_EQ(Scores(0), std::vector<uint32_t>(9, 0)) << c.what << ": other difficulties untouched";
    }
}

// The entry at the returned index takes the new date and clear mark. The old entries at 1 and 2
// move whole to 2 and 3, as their day markers show, while entry 0 stays where it was.
TEST_F(HighScores, NewEntryCarriesDateAndClearMarkAndTheRestMoveDown) {
    Fill(2, {900, 500, 300});
    ASSERT_EQ(InsertHighScore(2, 600, 1, {2031, 7, 9}), 1);
    const HighScoreEntry* t = HighScoreTable[2];
    EXPECT_EQ(t[1].score, 600u);
    EXPECT_EQ(t[1].year, 2031);
    EXPECT_EQ(t[1].month, 7);
    EXPECT_EQ(t[1].day, 9);
    EXPECT_EQ(t[1].cleared, 1);
    // The old second and third entries, whole.
    EXPECT_EQ(t[2].score, 500u);
    EXPECT_EQ(t[2].day, 2);
    EXPECT_EQ(t[3].score, 300u);
    EXPECT_EQ(t[3].day, 3);
    EXPECT_EQ(t[0].day, 1);
}

// Difficulties outside 0 to 2 return -1 from both calls and leave all three tables empty.
TEST_F(HighScores, UnknownDifficultyEntersNothing) {
    EXPECT_EQ(InsertHighScore(3, 500, 0, {2031, 1, 1}), -1);
    EXPECT_EQ(InsertHighScore(-1, 500, 0, {2031, 1, 1}), -1);
    EXPECT_EQ(HighScoreRank(3, 500), -1);
    for (int d = 0; d < 3; ++d) EXPECT_EQ(Scores(d), std::vector<uint32_t>(9, 0));
}

// HighScoreRank returns the first index whose score is not above the given one. A tie with 90
// therefore ranks 0, and 9, below the ninth entry's 10, gives -1.
TEST_F(HighScores, RankIsTheFirstEntryNotAboveTheScore) {
    Fill(0, {90, 80, 70, 60, 50, 40, 30, 20, 10});
    struct Case {
        uint32_t score;
        int rank;
    };
    for (const Case& c : {Case{95, 0}, Case{90, 0}, Case{85, 1}, Case{10, 8}, Case{9, -1}})
        EXPECT_EQ(HighScoreRank(0, c.score), c.rank) << c.score;
}

// Only range checks are possible here, since the day the test runs varies.
TEST_F(HighScores, TodayIsAPlausibleLocalDate) {
    const LocalDate d = Today();
    EXPECT_GE(d.year, 2020);
    EXPECT_GE(d.month, 1);
    EXPECT_LE(d.month, 12);
    EXPECT_GE(d.day, 1);
    EXPECT_LE(d.day, 31);
}

}  // namespace
