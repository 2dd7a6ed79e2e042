// The names and figures the boss staging shows: attack titles, the attacks
// left for the pips, the result text and the fades of the cards.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "bosses/PhaseTable.h"
#include "game/AttackTitles.h"
#include "game/BossStaging.h"
#include "game/Practice.h"
#include "run/PhaseIds.h"

TEST(AttackTitles, EveryAttackHasItsOwnTitleAndNothingElseHasOne) {
    std::set<std::string> seen;
    // Ids 0 through 220 are scanned; an id counts as an attack only when it is even and lies in
    // one of the three bosses' first-to-last attack ranges, so odd ids inside a range must have no
    // title.
    for (int id = 0; id <= 220; ++id) {
        const std::string title = AttackTitle(id);
        const bool attack = (id >= kBoss1First && id <= kBoss1Forth && id % 2 == 0) ||
                            (id >= kBoss2First && id <= kBoss2Sixth && id % 2 == 0) ||
                            (id >= kBoss3First && id <= kBoss3Eighth && id % 2 == 0);
        // A title exists exactly for the attacks, and IsAttack must agree with the same rule.
        EXPECT_EQ(attack, !title.empty()) << "phase " << id;
        EXPECT_EQ(attack, IsAttack(static_cast<PhaseId>(id))) << "phase " << id;
        // A title goes into the runner's JSON as it is.
        EXPECT_EQ(std::string::npos, title.find_first_of("\"\\")) << title;
        if (attack) {
            // insert reports false for a title already in the set, so a shared title fails here.
            EXPECT_TRUE(seen.insert(title).second) << "two attacks called " << title;
        }
    }
    // Eighteen distinct titles in all across the three ranges.
    EXPECT_EQ(18u, seen.size());
}

TEST(AttackTitles, EveryPhaseOfAFightBelongsToItsBoss) {
    const struct {
        int32_t id;
        const char* name;
        const char* title;
    } cases[] = {
        {kBoss1Start, "Tabby", "The Runaway of the Frozen Clocks"},
        {kBoss1ENDDropped, "Tabby", "The Runaway of the Frozen Clocks"},
        {kBoss2Start, "Petra", "Keeper of Lost Hours"},
        {kBoss2END, "Petra", "Keeper of Lost Hours"},
        {kBoss3Start, "Petra", "Spirit of the Clock Tower"},
        {kBoss3End, "Petra", "Spirit of the Clock Tower"},
    };
    for (const auto& c : cases) {
        // Both the first and the last phase of each fight are checked, so the bill covers the
        // fight's whole span.
        const BossBill* bill = BillOfPhase(c.id);
        ASSERT_NE(nullptr, bill) << c.id;
        EXPECT_STREQ(c.name, bill->name);
        EXPECT_STREQ(c.title, bill->title);
    }
    // Ids outside every fight get a null bill.
    for (int32_t none : {0, 11, 100, 114, 200, 218}) EXPECT_EQ(nullptr, BillOfPhase(none)) << none;
}

TEST(AttackTitles, AttacksLeftCountTheCurrentOneAndSkipWhatTheDifficultySkips) {
    const struct {
        int32_t id;
        int difficulty, left;
    } cases[] = {
        {kBoss1Start, 0, 3},         {kBoss1Start, 1, 4},          {kBoss1First, 2, 4},
        {kBoss1FirstToSecond, 2, 3}, {kBoss1Third, 0, 1},          {kBoss1Third, 1, 2},
        {kBoss1ThirdToForth, 1, 1},  {kBoss1Forth, 2, 1},          {kBoss1END, 1, 0},
        {kBoss1ENDDropped, 1, 0},    {kBoss2Start, 0, 6},          {kBoss2Sixth, 2, 1},
        {kBoss3Start, 0, 7},         {kBoss3Start, 2, 8},          {kBoss3Sixth, 0, 2},
        {kBoss3Sixth, 1, 3},         {kBoss3SeventhToEighth, 1, 1}, {kBoss3End, 2, 0},
        {kNoPhase, 1, 0},
    };
    // For example kBoss1Start leaves 3 attacks on difficulty 0 but 4 on difficulty 1, and kNoPhase
    // leaves 0 on any difficulty.
    for (const auto& c : cases) EXPECT_EQ(c.left, AttacksLeft(c.id, c.difficulty)) << c.id << " on " << c.difficulty;
}

TEST(BossStaging, ResultReadsAsTheBonusWithThousandsOrAsFailed) {
    const struct {
        int64_t bonus;
        bool failed;
        const char* text;
    } cases[] = {
        {123450, false, "Bonus 123,450"}, {0, false, "Bonus 0"},       {999, false, "Bonus 999"},
        {1000, false, "Bonus 1,000"},     {4294967295u, false, "Bonus 4,294,967,295"},
        {-2400, false, "Bonus -2,400"},  {0, true, "Bonus failed"},
    };
    for (const auto& c : cases) {
        char text[32];
        // The 32-character buffer holds the longest expected text, "Bonus 4,294,967,295" (19
        // characters plus the terminator); a failed attack reads "Bonus failed" whatever the
        // bonus.
        FormatAttackResult(c.bonus, c.failed, text);
        EXPECT_STREQ(c.text, text);
    }
}

TEST(BossStaging, FadeRisesHoldsAndFallsInsideItsSpan) {
    // With rise 10 and span 100, t = 0 gives 0.1 and t = 9 reaches 1.0; t = 99 falls back to 0.1;
    // t = -1 and t = 100 lie outside and give 0.
    EXPECT_EQ(0.0, StagingFade(-1, 10, 100));
    EXPECT_DOUBLE_EQ(0.1, StagingFade(0, 10, 100));
    EXPECT_DOUBLE_EQ(1.0, StagingFade(9, 10, 100));
    EXPECT_DOUBLE_EQ(1.0, StagingFade(50, 10, 100));
    EXPECT_DOUBLE_EQ(0.1, StagingFade(99, 10, 100));
    EXPECT_EQ(0.0, StagingFade(100, 10, 100));
}
