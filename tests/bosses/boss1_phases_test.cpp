// Boss 1's own phases: the numbers each starts with, the dive, the chain per
// difficulty from the stage rule to the resumed timeline, the exit, the hit
// shapes and the aura.
#include <functional>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "bosses/boss1/Boss1EntryExit.h"
#include "bosses/boss1/Boss1First.h"
#include "bosses/boss1/Boss1Forth.h"
#include "bosses/boss1/Boss1Second.h"
#include "bosses/boss1/Boss1Third.h"
#include "bosses/boss1/Boss1Transitions.h"
#include "bullets/CBullet.h"
#include "effects/CBossEffect.h"
#include "enemies/CEnemy.h"
#include "items/CItem.h"

namespace bosses_test {
namespace {

// An enemy that just waits (no drop, no contact).
class ParkedEnemy : public CEnemy {
public:
    ParkedEnemy(double x, double y) : CEnemy(x, y, 10) {}
    // Returning true keeps it in EnemyPool every frame without moving it.
    bool Move() override { return true; }
    void Draw() override {}
    // It never reports contact, so only the dive's clearing of the field removes it.
    bool HitTest(const CMover*) const override { return false; }
};

// Each phase starts with the numbers of the fight's table, on every
// difficulty: phase id, full bar, starting hp, time limit (= time left).
struct StartCase {
    const char* name;
    std::function<CBoss*()> make;
    int32_t id, hpMax, hp, time;
};

// Rows follow the chain's order. Ids 1 to 9 are the values bossPhaseId takes in the chain test
// below.
const StartCase kStarts[] = {
    {"Start", [] { return new Boss1Start(0, 150); }, 1, 1000, 5, 240},
    {"First", [] { return new Boss1First(0, 150); }, 2, 1000, 1000, 2400},
    {"FirstToSecond", [] { return new Boss1FirstToSecond(0, 150); }, 3, 1000, 5, 200},
    {"Second", [] { return new Boss1Second(0, 150); }, 4, 1000, 1000, 2400},
    {"SecondToThird", [] { return new Boss1SecondToThird(0, 150); }, 5, 500, 5, 400},
    {"Third", [] { return new Boss1Third(0, 150); }, 6, 640, 640, 2400},
    {"ThirdToForth", [] { return new Boss1ThirdToForth(0, 150); }, 7, 1000, 5, 400},
    {"Forth", [] { return new Boss1Forth(0, 150); }, 8, 660, 660, 2400},
    {"END", [] { return new Boss1END(0, 150); }, 9, 1, 0, 0},
};

class Boss1StartTest : public BossFixture, public ::testing::WithParamInterface<StartCase> {};

// Each phase is built on every difficulty after bossPhaseId is zeroed and both flags are set. The
// constructor alone must set the id, bar, hp, time limit and name, and must clear the flags.
TEST_P(Boss1StartTest, PhaseBeginsWithItsRowOfTheTable) {
    const StartCase& c = GetParam();
    for (int difficulty = 0; difficulty <= 2; ++difficulty) {
        Difficulty = difficulty;
        BombUsedFlag = MissFlag = 1;
        game->bossPhaseId = 0;
        CBoss* boss = c.make();
        ASSERT_NE(nullptr, boss);
        EXPECT_EQ(c.id, game->bossPhaseId) << difficulty;
        EXPECT_EQ(c.hpMax, boss->hpMax) << difficulty;
        EXPECT_EQ(c.hp, boss->hp) << difficulty;
        EXPECT_EQ(c.time, boss->timeLimit) << difficulty;
        EXPECT_EQ(c.time, boss->timeLeft) << difficulty;
        EXPECT_STREQ("Tabby", boss->name);
        EXPECT_EQ(0, BombUsedFlag + MissFlag) << "every phase starts with the flags clear";
        delete boss;
    }
}

INSTANTIATE_TEST_SUITE_P(Phases, Boss1StartTest, ::testing::ValuesIn(kStarts),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

using Boss1EntryTest = BossFixture;

// Three bullets and two parked enemies are placed, then the opening phase starts off screen at
// (-135, -60).
TEST_F(Boss1EntryTest, DiveReachesTheBottomOnFrame27ClearsTheFieldAndTheFightBeginsAt150) {
    const double bullets[3][2] = {{-100, 100}, {100, 50}, {-180, 300}};
    const double enemies[2][2] = {{60, 80}, {-60, 200}};
    for (const auto& p : bullets) new CBullet(0, 0, p[0], p[1], 0, 0, 0, 0);
    for (const auto& p : enemies) new ParkedEnemy(p[0], p[1]);
    new Boss1Start(-135, -60);

    // After 26 frames the dive has not bottomed out: mark is still 0 and the bullets remain.
    Frames(26);
    ASSERT_NE(nullptr, Boss());
    EXPECT_EQ(0, Boss()->mark);
    EXPECT_EQ(3u, TasksOf<CBullet>(BulletPool).size());

    Frame();   // frame 27
    CBoss* boss = Boss();
    ASSERT_NE(nullptr, dynamic_cast<Boss1Start*>(boss));
    EXPECT_EQ(0.0, boss->x);
    EXPECT_EQ(210.0, boss->y);
    // mark records the frame the bottom is reached, 27, at (0, 210).
    EXPECT_EQ(27, boss->mark);
    EXPECT_TRUE(TasksOf<CBullet>(BulletPool).empty());
    EXPECT_TRUE(TasksOf<CEnemy>(EnemyPool).empty());
    // Bullets first, then enemies, each leaves a puff (kind 9) where it was;
    // the sparkles of the body are kind 7.
    std::vector<CBossEffect*> puffs;
    // Only kind 9 effects are puffs; the kind 7 sparkles are filtered out.
    for (CBossEffect* e : TasksOf<CBossEffect>(EffectPool))
        if (e->kind == 9) puffs.push_back(e);
    ASSERT_EQ(5u, puffs.size());
    for (int i = 0; i < 5; ++i) {
        // The first three puffs match the bullets and the last two the enemies, in the order they
        // were placed.
        const auto& p = i < 3 ? bullets[i] : enemies[i - 3];
        EXPECT_EQ(p[0], puffs[i]->x);
        EXPECT_EQ(p[1], puffs[i]->y);
    }

    // The climb takes 39 frames from the bottom, so at frame 38 the opening phase is still there.
    Frames(38);
    ASSERT_NE(nullptr, dynamic_cast<Boss1Start*>(Boss())) << "still climbing after 38 frames";
    Frame();   // 39 frames after the bottom of the dive
    auto* first = dynamic_cast<Boss1First*>(Boss());
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(0.0, first->x);
    EXPECT_EQ(150.0, first->y);
    // The first attack has run one frame, so timeLeft is 2399 of its 2400.
    EXPECT_EQ(1u, first->frame);
    EXPECT_EQ(2, game->bossPhaseId);
    EXPECT_EQ(1000, first->hp);
    EXPECT_EQ(2399, first->timeLeft);
}

// The whole fight from the stage rule at 8860, each attack shot down on its
// first frame, until the timeline is running again.
struct ChainCase {
    int difficulty;
    std::vector<int> ids;   // bossPhaseId after each change
};

class Boss1ChainTest : public BossFixture, public ::testing::WithParamInterface<ChainCase> {};

// The timeline is unheld and the stage is set one frame short of 8860, where the stage rule brings
// in the boss.
TEST_P(Boss1ChainTest, PhasesInOrderThenTheTimelineResumes) {
    Difficulty = GetParam().difficulty;
    // Invincibility keeps the ship alive through up to 5000 frames of bullets.
    SimInvincible = true;
    TimelineResumeFrame = 0;
    game->stageFrame = 8859;
    std::vector<int> seen;
    Frame();   // 8860: the boss enters
    // On entry the stage frame is held, and TimelineResumeFrame marks where it resumes, 8861.
    EXPECT_EQ(8861, TimelineResumeFrame);
    EXPECT_EQ(8861, game->stageFrame);
    seen.push_back(game->bossPhaseId);
    for (int i = 0; i < 5000 && game->bossPhaseId != 0; ++i) {
        // Only attack phases are shot down by zeroing their hp. Transitions, the entry and the
        // exit run their own course.
        if (auto* attack = dynamic_cast<Boss1Attack*>(Boss())) attack->hp = 0;
        Frame();
        // Only changes are recorded, so the list holds each phase once.
        if (game->bossPhaseId != seen.back()) seen.push_back(game->bossPhaseId);
    }
    EXPECT_EQ(GetParam().ids, seen);
    EXPECT_EQ(nullptr, Boss());
    EXPECT_EQ(1u, TasksOf<CBombItem>(ItemPool).size());
    // After the exit the hold is cleared, the stage frame is still 8861, and one bomb item
    // remains.
    EXPECT_EQ(0, TimelineResumeFrame);
    EXPECT_EQ(8861, game->stageFrame);

    // The timeline runs again from 8861, so 28 frames reach 8889.
    Frames(28);
    EXPECT_EQ(8889, game->stageFrame);
    Frame();
    EXPECT_EQ(9606, game->stageFrame) << "the jump at 8890 follows the fight";
}

// Difficulty 0 goes from phase 6 straight to 9, skipping 7 and 8; the other difficulties play
// every phase.
INSTANTIATE_TEST_SUITE_P(Difficulties, Boss1ChainTest,
                         ::testing::Values(ChainCase{0, {1, 2, 3, 4, 5, 6, 9, 10, 0}},
                                           ChainCase{1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}},
                                           ChainCase{2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}}),
                         [](const ::testing::TestParamInfo<ChainCase>& info) {
                             // Tests are named D0, D1 and D2.
                             return std::string("D") += std::to_string(info.param.difficulty);
                         });

struct ExitCase {
    double x;
    int32_t mark;
};

class Boss1ExitTest : public BossFixture, public ::testing::WithParamInterface<ExitCase> {};

// The exit phase sets bossPhaseId 9 as soon as it is built. Each frame it climbs 10 and steps
// sideways by mark.
TEST_P(Boss1ExitTest, FliesOffDroppingOneBombItem) {
    const ExitCase& c = GetParam();
    TimelineResumeFrame = 777;
    new Boss1END(c.x, 100);
    EXPECT_EQ(9, game->bossPhaseId);
    Frame();
    ASSERT_NE(nullptr, Boss());
    // mark is the sideways step, +3 to the right or -3 to the left, and the first frame already
    // applies it.
    EXPECT_EQ(c.mark, Boss()->mark);
    EXPECT_DOUBLE_EQ(c.x + c.mark, Boss()->x);
    EXPECT_EQ(90.0, Boss()->y);
    EXPECT_EQ(1, Boss()->pose);

    Frames(8);   // y = 10
    EXPECT_EQ(9, game->bossPhaseId);
    EXPECT_TRUE(TasksOf<CBombItem>(ItemPool).empty());
    // At y = 0, after 10 frames, the bomb item drops and the phase id becomes 10.
    Frame();     // y = 0: the item drops
    EXPECT_EQ(10, game->bossPhaseId);
    EXPECT_EQ(1u, TasksOf<CBombItem>(ItemPool).size());

    Frames(4);   // y = -40
    ASSERT_NE(nullptr, Boss());
    // At y = -50 the boss leaves, the phase id returns to 0 and the stage frame jumps to the held
    // 777.
    Frame();     // y = -50: gone
    EXPECT_EQ(nullptr, Boss());
    EXPECT_EQ(1u, TasksOf<CBombItem>(ItemPool).size());
    EXPECT_EQ(0, game->bossPhaseId);
    EXPECT_EQ(777, game->stageFrame);
    EXPECT_EQ(0, TimelineResumeFrame);
}

// 140 flies right and 140.5 flies left, so the side changes between the two; -200 flies right.
INSTANTIATE_TEST_SUITE_P(Sides, Boss1ExitTest,
                         ::testing::Values(ExitCase{140, 3}, ExitCase{140.5, -3}, ExitCase{-200, 3}),
                         [](const ::testing::TestParamInfo<ExitCase>& info) {
                             // Names tell the side, with the index keeping them unique.
                             std::string name = info.param.mark > 0 ? "Right_" : "Left_";
                             return name += std::to_string(info.index);
                         });

// Body shapes by pose against a shot (radius 10, so the reach is 35).
struct ShapeCase {
    int pose;
    double heading;
    double shotX, shotY;
    bool hit;
    double radius;   // the boss's radius after the test
};

class Boss1ShapeTest : public BossFixture, public ::testing::WithParamInterface<ShapeCase> {};

// A first attack at (0, 100) is given the pose and heading, and a shot is placed at (shotX, 100 +
// shotY). HitTest is called directly and the radius is read after it.
TEST_P(Boss1ShapeTest, HitShapeFollowsThePose) {
    const ShapeCase& c = GetParam();
    CBoss* boss = new Boss1First(0, 100);
    boss->pose = c.pose;
    boss->heading = c.heading;
    CShot* shot = new CShot(c.shotX, 100 + c.shotY, -90);
    EXPECT_EQ(c.hit, boss->HitTest(shot));
    EXPECT_EQ(c.radius, boss->radius);
}

// Pose 0 is one circle of 25: 34.9 hits and 35 misses. The dash circles reach 25 + 35 = 60 along
// the heading, and the side circles 15 + 35 = 50. Pose 6 has no shape and leaves a radius of 1.
INSTANTIATE_TEST_SUITE_P(
    Poses, Boss1ShapeTest,
    ::testing::Values(ShapeCase{0, 0, 34.9, 0, true, 25}, ShapeCase{0, 0, 35, 0, false, 25},
                      // Dash: two circles 25 along the heading.
                      ShapeCase{1, 90, 0, 59.9, true, 40}, ShapeCase{1, 90, 0, 60, false, 40},
                      ShapeCase{1, 90, 35, 0, false, 40}, ShapeCase{1, 0, 59.9, 0, true, 40},
                      // Sides: two circles 15 either side.
                      ShapeCase{2, 0, 49.9, 0, true, 35}, ShapeCase{3, 0, -50, 0, false, 35},
                      ShapeCase{5, 0, 0, 30, true, 35},
                      // Beyond the table: never.
                      ShapeCase{6, 0, 0, 0, false, 1}));

struct AuraCase {
    double x;
    std::vector<int> sets;
    int alpha;
};

// No fixture is needed, since Boss1AuraAt is a plain function of x.
class Boss1AuraTest : public ::testing::TestWithParam<AuraCase> {};

// Compares the chosen sets, in order, and their alpha.
TEST_P(Boss1AuraTest, SetsAndAlphaByX) {
    const AuraCase& c = GetParam();
    const Boss1Aura aura = Boss1AuraAt(c.x);
    EXPECT_EQ(c.sets, std::vector<int>(aura.sets, aura.sets + aura.count));
    EXPECT_EQ(c.alpha, aura.alpha);
}

// One set draws at alpha 128, two overlapping sets at 64. The centre alone covers -25 < x ≤ 25.
// The right centre joins above 25 and is alone from 45.5. The right set joins by 110 and is alone
// from 110.5. On the left, -25 already adds the left centre, and -110 is the left set alone.
INSTANTIATE_TEST_SUITE_P(
    Edges, Boss1AuraTest,
    ::testing::Values(AuraCase{25, {AuraCentre}, 128}, AuraCase{25.000001, {AuraCentre, AuraRightCentre}, 64},
                      AuraCase{-24.99, {AuraCentre}, 128}, AuraCase{-25, {AuraCentre, AuraLeftCentre}, 64},
                      AuraCase{45, {AuraCentre, AuraRightCentre}, 64}, AuraCase{45.5, {AuraRightCentre}, 128},
                      AuraCase{90, {AuraRightCentre}, 128}, AuraCase{110, {AuraRight, AuraRightCentre}, 64},
                      AuraCase{110.5, {AuraRight}, 128}, AuraCase{-90, {AuraLeft, AuraLeftCentre}, 64},
                      AuraCase{-89.9, {AuraLeftCentre}, 128}, AuraCase{-110, {AuraLeft}, 128}));

}  // namespace
}  // namespace bosses_test
