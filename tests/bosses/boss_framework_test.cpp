// The rules every boss phase shares, seen through boss 1's phases: how an
// attack ends and pays, how shots count in each kind of phase, what becomes of
// an ended phase's bullets, and the bomb's damage.
#include <functional>
#include <string>

#include "BossFixture.h"
#include "bosses/boss1/Boss1EntryExit.h"
#include "bosses/boss1/Boss1First.h"
#include "bosses/boss1/Boss1Forth.h"
#include "bosses/boss1/Boss1Second.h"
#include "bosses/boss1/Boss1Third.h"
#include "bosses/boss1/Boss1Transitions.h"
#include "bosses/boss1/CBoss1BulKuro.h"
#include "effects/Effects.h"
#include "items/CItem.h"
#include "player/CBombEffect.h"
#include "run/AttackNote.h"

namespace bosses_test {
namespace {

// An attack phase at (0, 150) whose next frame neither fires nor dashes.
struct QuietAttack {
    const char* name;
    std::function<CBoss*()> make;
    uint32_t quietFrame;   // set as `frame`: the next frame is quiet
    int32_t successorId;   // bossPhaseId after the phase ended
};

const QuietAttack kFirst{"First", [] { return new Boss1First(0, 150); }, 398, 3};
const QuietAttack kSecond{"Second", [] { return new Boss1Second(0, 150); }, 298, 5};
const QuietAttack kThird{"Third", [] { return new Boss1Third(0, 150); }, 98, 7};
const QuietAttack kForth{"Forth", [] { return new Boss1Forth(0, 150); }, 450, 9};

struct BonusCase {
    const QuietAttack* attack;
    int difficulty;
    int32_t timeLeftAtEnd;   // t
    bool bombed;
    uint32_t expected;
};

class PhaseBonusTest : public BossFixture, public ::testing::WithParamInterface<BonusCase> {};

// The phase ends at the next frame's end test, either shot down (hp already
// 0, as a bomb leaves it) with t frames left or timed out (t = 0).
TEST_P(PhaseBonusTest, EndingPaysTheBonusOnce) {
    const BonusCase& c = GetParam();
    Difficulty = c.difficulty;
    CBoss* boss = c.attack->make();
    ASSERT_NE(nullptr, boss);
    boss->frame = c.attack->quietFrame;
    boss->timeLeft = c.timeLeftAtEnd + 1;
    if (c.timeLeftAtEnd > 0) boss->hp = 0;
    if (c.bombed) BombUsedFlag = 1;
    const uint32_t before = game->score;

    Frame();

    EXPECT_EQ(c.expected, game->score - before);
    EXPECT_EQ(c.attack->successorId, game->bossPhaseId);
    // The result banner's note tells the same bonus, and a forfeit as such.
    EXPECT_EQ(c.attack->successorId - 1, LastAttackNote.phase);
    EXPECT_EQ(c.expected, LastAttackNote.bonus);
    EXPECT_EQ(c.bombed, LastAttackNote.failed);
    ASSERT_NE(nullptr, Boss());
    EXPECT_EQ(1u, Boss()->frame) << "the successor moves in the frame it is made";
    EXPECT_EQ(0, BombUsedFlag) << "every phase starts with the flags clear";
}

INSTANTIATE_TEST_SUITE_P(
    Boss1, PhaseBonusTest,
    ::testing::Values(
        // Timed out: t = 0 still pays 10000 x rate.
        BonusCase{&kFirst, 0, 0, false, 15000}, BonusCase{&kSecond, 1, 0, false, 22500},
        BonusCase{&kThird, 2, 0, false, 30000}, BonusCase{&kForth, 1, 0, false, 22500},
        // Shot down with time left.
        BonusCase{&kFirst, 0, 1000, false, 30000}, BonusCase{&kThird, 1, 1000, false, 67500},
        BonusCase{&kForth, 2, 1000, false, 120000},
        // 2.25 x 13330 = 29992.5, truncated.
        BonusCase{&kSecond, 1, 333, false, 29992},
        // A bomb during the phase forfeits it.
        BonusCase{&kFirst, 0, 1000, true, 0}, BonusCase{&kForth, 2, 0, true, 0}),
    [](const ::testing::TestParamInfo<BonusCase>& info) {
        const BonusCase& c = info.param;
        return std::string(c.attack->name) + "_D" + std::to_string(c.difficulty) + "_t" +
               std::to_string(c.timeLeftAtEnd) + (c.bombed ? "_bombed" : "");
    });

using PhaseEndTest = BossFixture;

TEST_F(PhaseEndTest, KillingShotOnTheLastFrameEndsThePhaseOnce) {
    CBoss* boss = new Boss1First(0, 150);
    boss->frame = kFirst.quietFrame;
    boss->hp = 1;
    boss->timeLeft = 1;
    ShotArrivingAt(0, 150);
    const uint32_t before = game->score;

    Frame();

    // One point for the hit, the bonus once with t = 0, one successor.
    EXPECT_EQ(1u + 15000u, game->score - before);
    ASSERT_EQ(1u, TasksOf<CBoss>(BossPool).size());
    EXPECT_NE(nullptr, dynamic_cast<Boss1FirstToSecond*>(Boss()));
    EXPECT_EQ(3, game->bossPhaseId);
    EXPECT_TRUE(TasksOf<CShot>(ShotPool).empty());

    Frame();
    EXPECT_EQ(1u, TasksOf<CBoss>(BossPool).size());
    EXPECT_EQ(3, game->bossPhaseId);
}

TEST_F(PhaseEndTest, BombBlastWearsTheBossDownAndItsEndTestNoticesNextFrame) {
    CBoss* boss = new Boss1First(0, 150);
    boss->frame = kFirst.quietFrame;
    boss->hp = 1;
    // A blast on the boss: its second frame (c = 1, odd) takes 1 HP.
    new CBombEffect(0, 0, 150);
    Frame();
    EXPECT_EQ(2, game->bossPhaseId) << "the blast's first frame (c = 0) does nothing";
    Frame();
    EXPECT_EQ(0, Boss()->hp) << "effects move after bosses: the blast hit after the end test";
    EXPECT_EQ(2, game->bossPhaseId);
    Frame();
    EXPECT_EQ(3, game->bossPhaseId);
}

using BulletConversionTest = BossFixture;

TEST_F(BulletConversionTest, EndedPhaseBulletsBecomeScoreItemsOnTheNextFrame) {
    CBoss* boss = new Boss1First(0, 150);
    boss->frame = kFirst.quietFrame;
    boss->timeLeft = 1;
    // Generation-3 bullets at rest, far from the ship.
    const double places[3][2] = {{-150, 60}, {0, 30}, {150, 60}};
    for (const auto& p : places) new CBoss1BulKuro(p[0], p[1], 0, 0, 0, 0, 3, 0);

    Frame();   // bullets move before the boss: they still see their phase
    EXPECT_EQ(3, game->bossPhaseId);
    EXPECT_EQ(3u, TasksOf<CBoss1BulKuro>(BulletPool).size());
    EXPECT_TRUE(TasksOf<CScoreItem>(ItemPool).empty());

    Frame();
    EXPECT_TRUE(TasksOf<CBoss1BulKuro>(BulletPool).empty());
    auto items = TasksOf<CScoreItem>(ItemPool);
    ASSERT_EQ(3u, items.size());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(10.0f, items[i]->value);
        EXPECT_DOUBLE_EQ(places[i][0], items[i]->x);
        EXPECT_NEAR(places[i][1], items[i]->y, 0.31) << "one bob of its own move";
    }
}

TEST_F(BulletConversionTest, NewPhaseBulletsAreUnaffected) {
    SimInvincible = true;
    CBoss* boss = new Boss1FirstToSecond(0, 150);
    boss->frame = 200;
    Frame();   // hands over to Boss1Second
    ASSERT_EQ(4, game->bossPhaseId);
    Boss()->frame = 599;   // fires on its next frame (cycle frame 0)
    Frame();
    ASSERT_EQ(1u, TasksOf<CBoss1BulKuroB>(BulletPool).size());
    Frames(5);
    EXPECT_EQ(1u, TasksOf<CBoss1BulKuroB>(BulletPool).size());
    EXPECT_TRUE(TasksOf<CScoreItem>(ItemPool).empty());
}

// Shots touching the body in each kind of phase: attacks take damage,
// entries and transitions absorb them, the exit lets them pass.
struct ShotCase {
    const char* name;
    std::function<CBoss*()> make;
    int32_t hpAfter;      // after one frame with three hits
    uint32_t points;      // score gained that frame
    size_t shotsLeft;
};

class PhaseShotTest : public BossFixture, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(PhaseShotTest, ThreeShotsOnTheBody) {
    const ShotCase& c = GetParam();
    CBoss* boss = c.make();
    ASSERT_NE(nullptr, boss);
    for (int i = 0; i < 3; ++i) ShotArrivingAt(0, 150);
    const uint32_t before = game->score;

    Frame();

    ASSERT_NE(nullptr, Boss());
    EXPECT_EQ(c.hpAfter, Boss()->hp);
    EXPECT_EQ(c.points, game->score - before);
    EXPECT_EQ(c.shotsLeft, TasksOf<CShot>(ShotPool).size());
    EXPECT_EQ(3 - c.shotsLeft, TasksOf<CBulletCrash>(EffectPool).size());
}

INSTANTIATE_TEST_SUITE_P(
    Boss1, PhaseShotTest,
    ::testing::Values(
        ShotCase{"Attack", [] { return new Boss1First(0, 150); }, 997, 3, 0},
        // Bars refill by their step; the hits take nothing off.
        ShotCase{"Entry", [] { return new Boss1Start(0, 150); }, 5, 3, 0},
        ShotCase{"FirstToSecond", [] { return new Boss1FirstToSecond(0, 150); }, 10, 3, 0},
        ShotCase{"SecondToThird", [] { return new Boss1SecondToThird(0, 150); }, 7, 3, 0},
        ShotCase{"ThirdToForth", [] { return new Boss1ThirdToForth(0, 150); }, 8, 3, 0},
        ShotCase{"Exit", [] { return new Boss1END(0, 150); }, 0, 0, 3}),
    [](const ::testing::TestParamInfo<ShotCase>& info) { return std::string(info.param.name); });

using TimelineHoldTest = BossFixture;

TEST_F(TimelineHoldTest, EntryHoldsAndExitRestoresTheTimeline) {
    TimelineResumeFrame = 0;
    game->stageFrame = 500;
    new Boss1Start(-135, -60);
    EXPECT_EQ(501, TimelineResumeFrame);
    EXPECT_EQ(1, game->bossPhaseId);

    delete Boss();   // straight to the exit
    CBoss* exit = new Boss1END(0, 20);
    ASSERT_NE(nullptr, exit);
    game->stageFrame = 4000;
    for (int i = 0; i < 20 && Boss(); ++i) Frame();
    EXPECT_EQ(nullptr, Boss());
    EXPECT_EQ(0, game->bossPhaseId);
    EXPECT_EQ(0, TimelineResumeFrame);
    EXPECT_EQ(501, game->stageFrame);
}

}  // namespace
}  // namespace bosses_test
