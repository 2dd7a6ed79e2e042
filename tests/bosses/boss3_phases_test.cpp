// Boss 3, "Petra2": the chain per difficulty with every hand-over frame, the
// stage-2 entry, contacts, the survival phase, the last attack's stages and
// its slow-motion end with the bonus.
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "bosses/boss3/Boss3Chain.h"
#include "bosses/boss3/Boss3Eighth.h"
#include "bosses/boss3/Boss3EntryExit.h"
#include "bosses/boss3/Boss3Fifth.h"
#include "bosses/boss3/Boss3First.h"
#include "bosses/boss3/Boss3Seventh.h"
#include "bosses/boss3/Boss3Transitions.h"
#include "bosses/boss3/CBBullet.h"
#include "bosses/boss3/CBBullet5.h"
#include "bosses/boss3/CBBullet8.h"
#include "core/CRand.h"
#include "core/Input.h"
#include "effects/CBossEffect.h"
#include "effects/Effects.h"
#include "platform/Platform.h"
#include "platform/TestHooks.h"

namespace bosses_test {
namespace {

using Boss3Test = BossFixture;

// ---- The chain ----

struct ChainCase {
    int difficulty;
    std::vector<int> ids;
};

class Boss3ChainTest : public BossFixture, public ::testing::WithParamInterface<ChainCase> {};

// Each attack shot down on its first frame: the phases come in order, N
// skips the vanishing and the survival phase, and every phase that does not
// end by damage hands over on its own frame.
TEST_P(Boss3ChainTest, PhasesInOrderEachHandingOverOnItsFrame) {
    Difficulty = GetParam().difficulty;
    SimInvincible = true;
    new Boss3Start(0, -60);
    game->mode = 0;   // no conversation: the entry runs in play
    std::vector<int> seen{game->bossPhaseId};
    std::map<int, uint32_t> handOver;   // phase id -> its frame when the next took over
    for (int i = 0; i < 40000 && game->bossPhaseId != kBoss3End; ++i) {
        CBoss* boss = Boss();
        ASSERT_NE(nullptr, boss);
        if (dynamic_cast<Boss3Attack*>(boss)) boss->hp = 0;
        const int id = game->bossPhaseId;
        const uint32_t frame = boss->frame + 1;
        Frame();
        if (game->bossPhaseId != id) {
            seen.push_back(game->bossPhaseId);
            handOver[id] = frame;
        }
    }
    EXPECT_EQ(GetParam().ids, seen);
    EXPECT_EQ(160u, handOver[kBoss3Start]) << "the descent from -60 to 100";
    for (int id : {203, 205, 207, 209, 211}) EXPECT_EQ(201u, handOver[id]) << id;
    EXPECT_EQ(321u, handOver[kBoss3SeventhToEighth]);
    if (Difficulty != 0) {
        EXPECT_EQ(421u, handOver[kBoss3SixthToSeventh]) << "not its time limit of 200";
        EXPECT_EQ(4800u, handOver[kBoss3Seventh]);
    }
    // Shot down on its second frame (its first ran in its predecessor's last
    // one), it dies in 241 frames.
    EXPECT_EQ(242u, handOver[kBoss3Eighth]) << "the slow-motion end";
    EXPECT_EQ(-550, game->mode);
    auto* end = dynamic_cast<Boss3End*>(Boss());
    ASSERT_NE(nullptr, end);
    EXPECT_EQ(0.0, end->x);
    EXPECT_EQ(80.0, end->y);
}

INSTANTIATE_TEST_SUITE_P(
    Difficulties, Boss3ChainTest,
    ::testing::Values(ChainCase{0, {201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 215, 216, 217}},
                      ChainCase{1, {201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216,
                                    217}},
                      ChainCase{2, {201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216,
                                    217}}),
    [](const ::testing::TestParamInfo<ChainCase>& info) {
        return std::string("D") += std::to_string(info.param.difficulty);
    });

struct EntryCase {
    int difficulty;
    int frame;
};

class Boss3EntryTest : public BossFixture, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(Boss3EntryTest, StageTwoBringsHerInAtItsFrameAndStartsTheConversation) {
    Difficulty = GetParam().difficulty;
    game->stage = 2;
    TimelineResumeFrame = 0;
    game->stageFrame = GetParam().frame - 1;
    Frame();
    auto* start = dynamic_cast<Boss3Start*>(Boss());
    ASSERT_NE(nullptr, start);
    EXPECT_EQ(0.0, start->x);
    EXPECT_EQ(-59.0, start->y) << "made at -60 and moved once";
    EXPECT_EQ(GetParam().frame + 1, TimelineResumeFrame);
    EXPECT_EQ(-450, game->mode);
    EXPECT_EQ(kBoss3Start, game->bossPhaseId);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, Boss3EntryTest,
                         ::testing::Values(EntryCase{0, 9140}, EntryCase{1, 9140}, EntryCase{2, 10100}),
                         [](const ::testing::TestParamInfo<EntryCase>& info) {
                             return std::string(info.param.difficulty == 0 ? "N" : info.param.difficulty == 1 ? "H" : "EX");
                         });

// ---- Transitions ----

struct WalkCase {
    const char* name;
    std::function<CBoss*(double x, double y)> make;
    double homeY;
    uint32_t movesFrom;
};

class Boss3WalkTest : public BossFixture, public ::testing::WithParamInterface<WalkCase> {};

// Each transition stands until its walk begins, then steps 3 units a frame
// straight toward its home point and stops within sqrt(3) of it.
TEST_P(Boss3WalkTest, WalksHomeFromItsFrame) {
    const WalkCase& c = GetParam();
    game->ship->x = 150;
    CBoss* boss = c.make(90, 140);
    while (boss->frame + 1 < c.movesFrom) {
        Frame();
        ASSERT_EQ(90.0, boss->x);
        ASSERT_EQ(140.0, boss->y);
    }
    Frame();
    EXPECT_NEAR(3.0, std::hypot(boss->x - 90, boss->y - 140), 1e-6);
    EXPECT_LT(boss->x, 90.0);
    Frames(80);
    EXPECT_LE(std::hypot(boss->x, boss->y - c.homeY), std::sqrt(3.0));
}

INSTANTIATE_TEST_SUITE_P(
    Transitions, Boss3WalkTest,
    ::testing::Values(
        WalkCase{"FirstToSecond", [](double x, double y) { return new Boss3FirstToSecond(x, y); }, 180, 60},
        WalkCase{"SecondToThird", [](double x, double y) { return new Boss3SecondToThird(x, y); }, 100, 1},
        WalkCase{"ThirdToForth", [](double x, double y) { return new Boss3ThirdToForth(x, y); }, 110, 60},
        WalkCase{"ForthToFifth", [](double x, double y) { return new Boss3ForthToFifth(x, y); }, 70, 60},
        WalkCase{"FifthToSixth", [](double x, double y) { return new Boss3FifthToSixth(x, y); }, 110, 60},
        WalkCase{"SixthToSeventh", [](double x, double y) { return new Boss3SixthToSeventh(x, y); }, 100, 60},
        WalkCase{"SeventhToEighth", [](double x, double y) { return new Boss3SeventhToEighth(x, y); }, 120, 60}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

// Shots are absorbed in every transition; before the fifth attack each is
// worth 10 and does not flash the body.
TEST_F(Boss3Test, ShotsAbsorbedBeforeTheFifthAttackAreWorthTenWithoutAFlash) {
    for (bool fifth : {false, true}) {
        NewGame();
        TimelineResumeFrame = 1;
        game->ship->x = 150;
        auto* boss = static_cast<Boss3*>(fifth ? static_cast<CBoss*>(new Boss3ForthToFifth(0, 100))
                                               : static_cast<CBoss*>(new Boss3ThirdToForth(0, 100)));
        Frame();
        game->score = 0;
        ShotArrivingAt(0, 110);
        Frame();
        EXPECT_EQ(fifth ? 10u : 1u, game->score);
        EXPECT_EQ(fifth ? 0u : 1u, boss->flash);
        EXPECT_EQ(5 + 2 * 5, boss->hp) << "the bar refills by 5 a frame, shots do no damage";
    }
}

// ---- Contacts ----

struct MarginCase {
    uint32_t frame;   // the attack's frame when the shot arrives
    double dx;        // the shot's distance to the side
    bool hit;
};

class Boss3MarginTest : public BossFixture, public ::testing::WithParamInterface<MarginCase> {};

// Shots (radius 10) must come within 25 + 10 in an attack's first 45 frames,
// within 50 + 10 after; the spark never gets a NaN position, also where the
// early reach (frame + 25) is narrower than the hit test.
TEST_P(Boss3MarginTest, ShotsMeetTheWiderCircleOnlyOnceTheAttackHasOpened) {
    const MarginCase& c = GetParam();
    game->ship->x = 200;
    auto* boss = new Boss3First(0, 100);
    boss->frame = c.frame - 1;
    ShotArrivingAt(c.dx, 100);
    Frame();
    EXPECT_EQ(c.hit ? 1099 : 1100, boss->hp);
    EXPECT_EQ(c.hit ? 1u : 0u, boss->flash);
    for (CBulletCrash* spark : TasksOf<CBulletCrash>(EffectPool)) {
        EXPECT_TRUE(std::isfinite(spark->x) && std::isfinite(spark->y));
        EXPECT_GE(spark->y, 100.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, Boss3MarginTest,
                         ::testing::Values(MarginCase{1, 34.9, true}, MarginCase{1, 35, false},
                                           MarginCase{45, 35.5, false}, MarginCase{46, 59.9, true},
                                           MarginCase{46, 60, false}, MarginCase{2, 30, true}),
                         [](const ::testing::TestParamInfo<MarginCase>& info) {
                             std::string name = "Frame";
                             name += std::to_string(info.param.frame);
                             name += "_";
                             return name += std::to_string(info.index);
                         });

// ---- The fifth attack's rows ----

TEST_F(Boss3Test, FifthAttackRowsHaveExactlyThreeToughBombletsAmongTheFourthToTwentieth) {
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SeedRandom(seed);
        int32_t tough = 0;
        std::vector<uint32_t> at;
        for (uint32_t c = 1; c <= 23; ++c)
            if (Boss3Fifth::ChooseVariant(c, tough) == 1) at.push_back(c);
        ASSERT_EQ(3u, at.size()) << "seed " << seed;
        EXPECT_GE(at.front(), 4u);
        EXPECT_LE(at.back(), 20u);
    }
}

// A tough bomblet the full pool could not take still counts: the row's
// choices, and so its draws, do not depend on the pool.
TEST_F(Boss3Test, FifthAttackRowDrawsTheSameWhetherOrNotThePoolHasRoom) {
    auto row = [&](bool full) {
        NewGame();
        TimelineResumeFrame = 1;
        CSRand(7);
        SeedRandom(7);
        auto* boss = new Boss3Fifth(0, 100);
        if (full)
            while (new CBBullet(0, 0, -100, 300, 0, 0, 0, 0)) {
            }
        std::vector<uint64_t> states;
        for (int f = 0; f < 23; ++f) {
            Frame();
            states.push_back(RandomStateHash());
        }
        EXPECT_EQ(full, TasksOf<CBBullet_5>(BulletPool).empty());
        return std::make_pair(boss->mark, states);
    };
    const auto roomy = row(false);
    EXPECT_GE(roomy.first, 2) << "the third tough one may be the 20th, which is not counted";
    EXPECT_EQ(roomy, row(true));
}

// ---- The survival phase ----

TEST_F(Boss3Test, SurvivalPhaseCannotBeHurtAndEndsOnlyByTimeWithItsBonus) {
    Difficulty = 2;
    SimInvincible = true;
    game->ship->x = 150;
    auto* boss = new Boss3Seventh(0, 100);
    game->score = 0;
    boss->hp = 0;   // even at 0 HP it ends only by time
    for (int f = 1; f < 4800; ++f) {
        if (f % 50 == 0) ShotArrivingAt(0, 100);
        Frame();
        ASSERT_NE(nullptr, dynamic_cast<Boss3Seventh*>(Boss())) << "frame " << f;
    }
    BombUsedFlag = MissFlag = 0;
    const uint32_t before = game->score;
    Frame();
    EXPECT_NE(nullptr, dynamic_cast<Boss3SeventhToEighth*>(Boss()));
    EXPECT_EQ(before + 60000u, game->score) << "3.0 x 20000 with no bomb and no miss";
}

// ---- The last attack ----

class Boss3EighthTest : public BossFixture {
protected:
    Boss3Eighth* boss = nullptr;
    void SetUp() override {
        BossFixture::SetUp();
        Difficulty = 2;
        SimInvincible = true;
        game->ship->x = -200;
        boss = new Boss3Eighth(0, 120);
    }
    // Frames on which the number of kind-76 ring bullets grew.
    std::vector<uint32_t> RingFrames(uint32_t untilFrame, bool killFirst = false) {
        std::vector<uint32_t> out;
        if (killFirst) boss->hp = 0;
        while (boss->frame < untilFrame) {
            size_t before = Count76();
            Frame();
            if (Count76() > before) out.push_back(boss->frame);
        }
        return out;
    }
    static size_t Count76() {
        size_t n = 0;
        for (CBullet* b : TasksOf<CBullet>(BulletPool)) n += b->kind == 76;
        return n;
    }
};

// Rule a keeps b and c from being tried at all once its condition holds: a
// boss above 2600 HP at frame 4200 goes straight to stage 3, not to stage 1
// on the 420-frame beat that comes first (4201).
TEST_F(Boss3EighthTest, AfterFrame4200TheStageGoesStraightToThree) {
    boss->frame = 4199;
    boss->hp = 3000;
    while (boss->frame < 4326) {
        Frame();
        boss->hp = 3000;
        ASSERT_EQ(0, boss->Stage()) << "frame " << boss->frame;
    }
    Frame();   // 4327 = 14 x 309 + 1
    EXPECT_EQ(3, boss->Stage());
}

TEST_F(Boss3EighthTest, StageTwoComesOnlyFromStageOne) {
    boss->hp = 2000;
    while (boss->frame < 1500) {
        Frame();
        boss->hp = 2000;
    }
    EXPECT_EQ(0, boss->Stage());
    boss->hp = 1100;
    while (boss->frame < 1546) Frame();   // 1546 = 5 x 309 + 1
    EXPECT_EQ(3, boss->Stage());
}

// Stage-3 rings keep the frame's own beat: every 20th frame, every 80th in
// slow time (the reading this test pins down).
TEST_F(Boss3EighthTest, StageThreeRingsFallOnMultiplesOfTwentyAndOfEightyInSlowTime) {
    boss->frame = 308;
    boss->hp = 1000;
    Frame();
    Frame();   // 310: stage 3
    ASSERT_EQ(3, boss->Stage());
    EXPECT_EQ((std::vector<uint32_t>{320, 340, 360, 380, 400}), RingFrames(400));
    EXPECT_EQ((std::vector<uint32_t>{480, 560, 640}), RingFrames(640, true));
}

// The first pair of orbs comes with the first orb cycle after frame 120:
// 301 on EX, 361 on H, 481 on N; a pair is an even and an odd variant.
TEST_F(Boss3EighthTest, FirstOrbsOnTheFirstCycleAfterFrame120) {
    const uint32_t first[3] = {481, 361, 301};
    for (int d = 0; d <= 2; ++d) {
        NewGame();
        TimelineResumeFrame = 1;
        SimInvincible = true;
        Difficulty = d;
        game->ship->x = -200;
        boss = new Boss3Eighth(0, 120);
        auto orbs = [] { return TasksOf<CBBullet_8e>(BulletPool); };
        while (boss->frame < first[d] - 1) {
            Frame();
            ASSERT_TRUE(orbs().empty()) << "difficulty " << d << ", frame " << boss->frame;
        }
        Frame();
        ASSERT_EQ(2u, orbs().size()) << "difficulty " << d;
        EXPECT_EQ(0, orbs()[0]->variant);
        EXPECT_EQ(1, orbs()[1]->variant);
        EXPECT_EQ(185.0, orbs()[0]->accel);
        EXPECT_GE(orbs()[1]->accel, 360.0);
    }
}

// The death sequence: 241 slow frames, then the bonus for T - 240 frames,
// the exit and the ending; the ship fires every 16 frames in slow time.
TEST_F(Boss3EighthTest, SlowMotionEndLasts241FramesAndPaysForTheTimeLeftMinus240) {
    Frames(10);
    boss->timeLeft = 1001;
    boss->hp = 0;
    std::vector<int> volleys;
    int n = 0;
    for (; n < 240; ++n) {
        Frame(BtnShot);
        ASSERT_EQ(n + 1, SlowTimeCounter);
        if (game->ship->fireCooldown == 16) volleys.push_back(n + 1);
    }
    // The ship moved before the boss slowed time on its first frame: that
    // volley still had the normal cooldown of 4.
    ASSERT_EQ(15u, volleys.size());
    EXPECT_EQ(5, volleys[0]);
    for (size_t i = 1; i < volleys.size(); ++i) EXPECT_EQ(16, volleys[i] - volleys[i - 1]) << volleys[i];
    ASSERT_NE(nullptr, dynamic_cast<Boss3Eighth*>(Boss()));

    DeleteAll(BulletPool);   // nothing grazes on the last frame
    DeleteAll(ShotPool);
    BombUsedFlag = MissFlag = 0;
    game->score = 5;
    Frame();
    EXPECT_EQ(5u + 3 * 10 * (1000 - 240), game->score);
    EXPECT_EQ(0, SlowTimeCounter);
    EXPECT_EQ(kBoss3End, game->bossPhaseId);
    EXPECT_EQ(-550, game->mode);
    EXPECT_NE(nullptr, dynamic_cast<Boss3End*>(Boss()));
}

// After a time-out the time left is -240 at the end: the bonus is a penalty,
// which takes the score down to 0 at most instead of wrapping it around. The
// HUD timer meanwhile shows 0, never a negative time.
TEST_F(Boss3EighthTest, TimeOutPenaltyNeverWrapsTheScoreAndTheTimerStopsAtZero) {
    boss->timeLeft = 2;
    Frame();
    for (int n = 0; n < 240; ++n) {
        Frame();
        ASSERT_GE(game->bossTimeLeft, 0);
    }
    EXPECT_LT(boss->timeLeft, 0);
    DeleteAll(BulletPool);
    BombUsedFlag = MissFlag = 0;
    game->score = 1000;
    Frame();
    EXPECT_EQ(0u, game->score) << "3 x 10 x -240 = -7200 from 1000";
    EXPECT_EQ(100u, Boss3Eighth::AddBonus(7300, -7200));
    EXPECT_EQ(4294967295u, Boss3Eighth::AddBonus(4294967295u, 0));
}

// ---- Drawing ----

// Every phase publishes its HUD values while drawing (as boss 1 does): the
// attacks bar and timer, the entry and transitions the bar, the survival
// phase the timer only.
TEST_F(Boss3Test, EachPhaseKindPublishesItsHudValuesWhenDrawn) {
    struct Case {
        const char* what;
        std::function<CBoss*()> make;
        bool bar, timer;
    };
    const Case cases[] = {
        {"attack", [] { return new Boss3First(0, 100); }, true, true},
        {"entry", [] { return new Boss3Start(0, -60); }, true, false},
        {"transition", [] { return new Boss3FirstToSecond(0, 100); }, true, false},
        {"survival", [] { return new Boss3Seventh(0, 100); }, false, true},
    };
    for (const Case& c : cases) {
        NewGame();
        TimelineResumeFrame = 1;
        CBoss* boss = c.make();
        game->mode = 0;
        Frame();
        EXPECT_EQ(c.bar ? boss->hp : -1, game->bossHp) << c.what;
        EXPECT_EQ(c.bar ? boss->hpMax : -1, game->bossHpMax) << c.what;
        EXPECT_EQ(c.timer ? boss->timeLeft : -1, game->bossTimeLeft) << c.what;
        EXPECT_EQ(c.timer ? boss->timeLimit : -1, game->bossTimeLimit) << c.what;
    }
}

// The magic circle's opening effect comes from the attack's first drawn
// frame; a pause redraw of that frame must not make it again.
TEST_F(Boss3Test, PauseRedrawMakesNoEffects) {
    new Boss3First(0, 100);
    Frame();
    auto opened = [] {
        int n = 0;
        for (CBossEffect* e : TasksOf<CBossEffect>(EffectPool)) n += e->kind == 5;
        return n;
    };
    ASSERT_EQ(1, opened());
    FieldRedrawOnly = true;
    game->DrawField();
    FieldRedrawOnly = false;
    EXPECT_EQ(1, opened());
}

// The exit stays through the ending: it publishes nothing (its hpMax of 0
// never reaches the HUD) and hides while its hp is 0.
TEST_F(Boss3Test, ExitPublishesNothingToTheHud) {
    new Boss3End();
    Frame();
    EXPECT_EQ(-1, game->bossHpMax);
    EXPECT_EQ(-1, game->bossHp);
    EXPECT_EQ(-1, game->bossTimeLeft);
    EXPECT_EQ(kBoss3End, game->bossPhaseId);
    ASSERT_NE(nullptr, Boss());
    EXPECT_EQ(0, Boss()->hpMax);
}

}  // namespace
}  // namespace bosses_test
