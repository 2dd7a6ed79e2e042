// Petra's phases: the entry through the meeting conversation, the chain per
// difficulty with its classes, lengths and options, the bonuses, and the
// escape conversation that hands the stage back.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "bosses/boss2/Boss2EntryExit.h"
#include "bosses/boss2/Boss2Fifth.h"
#include "bosses/boss2/Boss2First.h"
#include "bosses/boss2/Boss2Forth.h"
#include "bosses/boss2/Boss2Second.h"
#include "bosses/boss2/Boss2Sixth.h"
#include "bosses/boss2/Boss2Third.h"
#include "core/Assets.h"
#include "core/Input.h"
#include "platform/Platform.h"
#include "tools/sim/StateDump.h"

namespace bosses_test {
namespace {

Boss2* Petra() {
    auto bosses = TasksOf<Boss2>(BossPool);
    return bosses.size() == 1 ? bosses[0] : nullptr;
}

int ActiveMask(const Boss2& b) {
    int mask = 0;
    for (int i = 0; i < Boss2::kOptions; ++i)
        if (b.option[i].active) mask |= 1 << i;
    return mask;
}

class Boss2EntryTest : public BossFixture {
protected:
    void PressFire() {
        Frame();
        Frame(BtnShot);
    }
};

TEST_F(Boss2EntryTest, StageRuleHoldsTheTimelineAndTheMeetingMovesHerOnlyThroughTheEntrance) {
    TimelineResumeFrame = 0;
    game->stageFrame = 16169;
    PlayBgm(BgmStage1);
    ASSERT_GT(MusicSlots[BgmBoss1].handle, 0);
    Frame();   // 16170: she enters and moves once in the same frame
    EXPECT_EQ(1, IsSoundPlaying(MusicSlots[BgmBoss1].handle)) << "her music, from Boss1.ogg";
    EXPECT_EQ(0, IsSoundPlaying(MusicSlots[BgmStage1].handle));
    EXPECT_EQ(16171, TimelineResumeFrame);
    EXPECT_EQ(16170, game->stageFrame) << "no frame is added after the rule";
    EXPECT_EQ(101, game->bossPhaseId);
    EXPECT_EQ(-250, game->mode);
    ASSERT_NE(nullptr, dynamic_cast<Boss2Start*>(Petra()));
    EXPECT_EQ(-59.0, Petra()->y);
    EXPECT_EQ(0, ActiveMask(*Petra()));
    for (const Boss2Option& o : Petra()->option) {
        EXPECT_EQ(0.0, o.x);
        EXPECT_EQ(-60.0, o.y) << "the hidden options stay where she started";
    }

    // Clearing the field and bringing the ship to its mark leave her alone;
    // from the frame the ship arrives she moves once a frame.
    int moves = 0;
    for (int i = 0; i < 2000 && game->mode != -218; ++i) {
        const double yBefore = Petra()->y;
        Frame();
        ASSERT_EQ(16170, game->stageFrame);
        if (game->mode == -223 || game->mode == -221) {
            ASSERT_EQ(yBefore, Petra()->y) << "moved before the entrance step";
        } else {
            ++moves;
        }
    }
    EXPECT_EQ(239, moves) << "240 moves from -60 to 180, the first in the spawn frame";
    auto* first = dynamic_cast<Boss2First*>(Petra());
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(0.0, first->x);
    EXPECT_EQ(180.0, first->y);
    EXPECT_EQ(0u, first->frame) << "the fight begins only after the conversation";
    EXPECT_EQ(0x3FF, ActiveMask(*first));

    for (int presses = 0; presses < 10; ++presses) PressFire();
    EXPECT_EQ(ModePlay, game->mode);
    Frame();
    EXPECT_EQ(1u, first->frame);
    EXPECT_EQ(16171, TimelineResumeFrame);
}

// The whole chain, each attack shot down on its second frame, the escape
// conversation skipped: the classes, how long each phase ran and which
// options it had active after its first frame.
struct Seen {
    std::string cls;
    uint32_t lastFrame;
    int mask;
};

class Boss2ChainTest : public BossFixture, public ::testing::WithParamInterface<int> {};

TEST_P(Boss2ChainTest, PhasesInOrderWithTheirLengthsAndOptions) {
    Difficulty = GetParam();
    const std::string v = Difficulty == 0 ? "_N" : Difficulty == 1 ? "_H" : "_EX";
    TimelineResumeFrame = 16171;
    new Boss2Start(0, -60);
    game->mode = ModePlay;   // the meeting has its own test
    std::vector<Seen> seen;
    std::vector<int> ids;
    const CBoss* last = nullptr;
    for (int i = 0; i < 5000 && BossPool->Count() > 0; ++i) {
        Frame();
        if (game->mode < 0) game->mode = ModePlay;   // the escape has its own test
        if (ids.empty() || ids.back() != game->bossPhaseId) ids.push_back(game->bossPhaseId);
        Boss2* b = Petra();
        if (!b) break;
        if (b != last || seen.back().cls != ClassName(*b)) seen.push_back({ClassName(*b), b->frame, ActiveMask(*b)});
        seen.back().lastFrame = b->frame;
        last = b;
        if (b->timeLimit > 300 && b->hp == b->hpMax && b->frame == 1) b->hp = 0;   // attacks
    }
    const std::vector<Seen> expected = {
        {"Boss2Start", 239, 0x000},       {"Boss2First", 1, 0x3FF},           {"Boss2FirstToSecond", 299, 0x3FF},
        {"Boss2Second", 1, 0x3FF},
        {"Boss2SecondToThird", 299, 0x3FF}, {"Boss2Third" + v, 1, 0x00F},   {"Boss2ThirdToForth", 299, 0x00F},
        {"Boss2Forth", 1, 0x03F},         {"Boss2ForthToFifth", 299, 0x03F}, {"Boss2Fifth", 1, 0x3FF},
        {"Boss2FifthToSixth", 299, 0x3FF}, {"Boss2Sixth" + v, 1, 0x30F},    {"Boss2END", 1, 0x000},
    };
    ASSERT_EQ(expected.size(), seen.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(expected[i].cls, seen[i].cls) << "phase " << i;
        EXPECT_EQ(expected[i].lastFrame, seen[i].lastFrame) << expected[i].cls;
        EXPECT_EQ(expected[i].mask, seen[i].mask) << expected[i].cls;
    }
    std::vector<int> chain;
    for (int id = 101; id <= 113; ++id) chain.push_back(id);
    chain.push_back(0);
    EXPECT_EQ(chain, ids);
    EXPECT_EQ(0, BossPool->Count());
    EXPECT_EQ(0, TimelineResumeFrame);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, Boss2ChainTest, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::string(i.param == 0 ? "N" : i.param == 1 ? "H" : "EX");
                         });

// Bonuses: an attack ends on the frame whose test first finds hp 0 or no time
// left, paying its bonus with t = timeLeft then; the third and sixth pay
// whatever happened, the others are forfeited by a bomb or a miss.
struct BonusCase {
    const char* name;
    int difficulty;
    std::function<CBoss*(const Boss2&)> make;
    bool byTime;     // else by hp
    bool bombed;
    bool missed;
    uint32_t bonus;
};

class Boss2BonusTest : public BossFixture, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(Boss2BonusTest, PaidWhenTheAttackEnds) {
    const BonusCase& c = GetParam();
    Difficulty = c.difficulty;
    auto* start = new Boss2Start(0, 150);
    game->mode = ModePlay;
    CBoss* attack = c.make(*start);
    delete start;
    ASSERT_NE(nullptr, attack);
    const int id = game->bossPhaseId;
    game->ship->x = 200;   // out of every line of fire for a frame or two
    Frame();
    ASSERT_EQ(attack, Boss()) << "still on after its first frame";
    if (c.byTime) attack->timeLeft = 2;
    else attack->hp = 0;
    BombUsedFlag = c.bombed;
    MissFlag = c.missed;
    if (c.byTime) {
        Frame();
        ASSERT_EQ(attack, Boss()) << "one frame left";
    }
    const uint32_t before = game->score;
    Frame();
    EXPECT_NE(id, game->bossPhaseId) << "ended";
    EXPECT_NE(attack, Boss());
    EXPECT_EQ(c.bonus, game->score - before);
}

template <class P>
std::function<CBoss*(const Boss2&)> From() {
    return [](const Boss2& prev) -> CBoss* { return new P(prev, 0, 150); };
}
template <class P>
std::function<CBoss*(const Boss2&)> Fresh() {
    return [](const Boss2&) -> CBoss* { return new P(0, 150); };
}

INSTANTIATE_TEST_SUITE_P(
    Attacks, Boss2BonusTest,
    ::testing::Values(
        // Ended on the second frame, t = 2398: 1.5 x (23980 + 10000).
        BonusCase{"FirstN", 0, From<Boss2First>(), false, false, false, 50970},
        BonusCase{"FirstBombed", 0, From<Boss2First>(), false, true, false, 0},
        BonusCase{"FirstEXTimedOut", 2, From<Boss2First>(), true, false, false, 30000},
        BonusCase{"SecondH", 1, Fresh<Boss2Second>(), false, false, false, 83205},
        BonusCase{"SecondMissed", 1, Fresh<Boss2Second>(), false, false, true, 0},
        BonusCase{"ThirdNBombed", 0, From<Boss2Third_N>(), false, true, false, 45980},
        BonusCase{"ThirdHTimedOutMissed", 1, From<Boss2Third_H>(), true, false, true, 15000},
        BonusCase{"ThirdEXBombed", 2, From<Boss2Third_EX>(), false, true, false, 91960},
        BonusCase{"ForthN", 0, From<Boss2Forth>(), false, false, false, 46470},
        BonusCase{"ForthEXMissed", 2, From<Boss2Forth>(), false, false, true, 0},
        BonusCase{"FifthH", 1, From<Boss2Fifth>(), false, false, false, 87264},
        BonusCase{"FifthBombed", 1, From<Boss2Fifth>(), true, true, false, 0},
        BonusCase{"SixthNTimedOut", 0, Fresh<Boss2Sixth_N>(), true, false, false, 20000},
        BonusCase{"SixthHBombed", 1, Fresh<Boss2Sixth_H>(), false, true, false, 149960},
        BonusCase{"SixthEXTimedOutMissed", 2, Fresh<Boss2Sixth_EX>(), true, false, true, 40000}),
    [](const ::testing::TestParamInfo<BonusCase>& i) { return std::string(i.param.name); });

using Boss2EndTest = BossFixture;

// A killing shot ends her attack only on the next frame, after one more
// frame of movement and firing.
TEST_F(Boss2EndTest, AShotDownAttackEndsOnTheFrameAfterTheKillingHit) {
    auto* start = new Boss2Start(0, 150);
    game->mode = ModePlay;
    CBoss* forth = new Boss2Forth(*start, 0, 150);
    delete start;
    Frame();
    forth->hp = 1;
    ShotArrivingAt(0, 150);
    Frame();
    EXPECT_EQ(0, forth->hp);
    ASSERT_EQ(forth, Boss()) << "still on in the frame of the hit";
    Frame();
    EXPECT_EQ(109, game->bossPhaseId);
}

TEST_F(Boss2EndTest, EscapeConversationEndsWithHerGoneAndTheStageResuming) {
    TimelineResumeFrame = 16171;
    game->stageFrame = 22000;
    CBoss* sixth = new Boss2Sixth_N(40, 200);
    sixth->hp = 0;
    Frame();   // the attack ends; the exit moves once in the same frame
    ASSERT_NE(nullptr, dynamic_cast<Boss2END*>(Boss()));
    EXPECT_EQ(113, game->bossPhaseId);
    EXPECT_EQ(-350, game->mode);
    EXPECT_EQ(1u, Boss()->frame);

    auto press = [&] {
        Frame();
        Frame(BtnShot);
    };
    for (int i = 0; i < 3000 && game->mode != ModePlay; ++i) {
        if (game->mode % 2 == 0) press();
        else Frame();
    }
    ASSERT_EQ(ModePlay, game->mode);
    EXPECT_EQ(255, game->fogLevel);
    ASSERT_NE(nullptr, Boss());
    EXPECT_EQ(-40.0, Boss()->y) << "she flew off the top";
    EXPECT_EQ(22001, game->stageFrame) << "only the frame she ended in counted";

    Frame();   // her second frame: the fight is over
    EXPECT_EQ(0, BossPool->Count());
    EXPECT_EQ(0, game->bossPhaseId);
    EXPECT_EQ(0, TimelineResumeFrame);
    EXPECT_EQ(16171, game->stageFrame);
    Frames(38);
    EXPECT_EQ(1, game->stage);
    Frame();   // 16210: the end of stage 1
    EXPECT_EQ(2, game->stage);
}

}  // namespace
}  // namespace bosses_test
