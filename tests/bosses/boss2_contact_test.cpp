// Petra's contacts: body and options against shots and the ship, which
// options each phase tests, the first attack's stream restart, the sixth
// attack's damage scaling and the beam test.
#include <cstdint>
#include <functional>
#include <string>

#include "BossFixture.h"
#include "bosses/boss2/Boss2EntryExit.h"
#include "bosses/boss2/Boss2First.h"
#include "bosses/boss2/Boss2Forth.h"
#include "bosses/boss2/Boss2Sixth.h"
#include "bosses/boss2/Boss2Third.h"
#include "bullets/CBullet.h"
#include "effects/Effects.h"

namespace bosses_test {
namespace {

class Boss2ContactTest : public BossFixture {
public:
    // A phase made from an entry (for the option copy), the entry gone, the
    // meeting conversation skipped.
    template <class P>
    P* Make(double x, double y) {
        auto* start = new Boss2Start(x, y);
        P* p = new P(*start, x, y);
        delete start;
        game->mode = ModePlay;
        return p;
    }

protected:
    // A shot already where it is tested (Collide is called directly).
    static CShot* ShotAt(double x, double y) { return new CShot(x, y, -90); }
};

TEST_F(Boss2ContactTest, AShotOnBodyAndOptionCountsOnceAgainstTheBody) {
    auto* b = Make<Boss2First>(0, 150);
    b->option[3].x = 0;
    b->option[3].y = 150;
    ShotAt(5, 155);
    const uint32_t score = game->score;
    b->Collide();
    EXPECT_EQ(1999, b->hp);
    EXPECT_EQ(score + 1, game->score);
    EXPECT_EQ(0, ShotPool->Count());
    auto crashes = TasksOf<CBulletCrash>(EffectPool);
    ASSERT_EQ(1u, crashes.size());
    EXPECT_EQ(5.0, crashes[0]->x) << "at the shot, 30 below it";
    EXPECT_EQ(185.0, crashes[0]->y);
}

TEST_F(Boss2ContactTest, AShotMissingTheBodyHitsTheFirstOptionItTouches) {
    auto* b = Make<Boss2First>(0, 150);
    for (int i : {7, 2}) {
        b->option[i].x = 100;
        b->option[i].y = 300 + i;
    }
    ShotAt(100, 305);   // within 22 of both
    b->Collide();
    EXPECT_EQ(1999, b->hp);
    auto crashes = TasksOf<CBulletCrash>(EffectPool);
    ASSERT_EQ(1u, crashes.size());
    EXPECT_EQ(302.0, crashes[0]->y) << "the crash is on option 2, the lower index";
}

TEST_F(Boss2ContactTest, HiddenEntryOptionsStillAbsorbShotsAndTouchTheShip) {
    auto* start = new Boss2Start(0, -60);
    game->mode = ModePlay;
    start->y = 100;   // she has moved on; her options are still at the start
    ShotAt(0, -50);
    game->ship->x = 0;
    game->ship->y = -55;
    start->Collide();
    EXPECT_EQ(0, ShotPool->Count());
    EXPECT_EQ(5, start->hp) << "no damage before the fight";
    EXPECT_EQ(1 - 10, game->ship->armor) << "one armor for each of the ten options";
}

TEST_F(Boss2ContactTest, TheShipLosesOneArmorPerTouchingOptionPlusOneForTheBody) {
    auto* b = Make<Boss2First>(0, 390);
    game->ship->x = 0;
    game->ship->y = 400;
    for (Boss2Option& o : b->option) o.y = 0;
    for (int i : {1, 4, 8}) {
        b->option[i].x = 10;
        b->option[i].y = 400;
    }
    b->Collide();
    EXPECT_EQ(1 - 4, game->ship->armor);

    game->ship->armor = 1;
    game->ship->stateTimer = -100;   // bombing: nothing touches her
    b->Collide();
    EXPECT_EQ(1, game->ship->armor);
}

// Which options a phase tests against the ship: option 7 (outside the
// fourth attack's 0-5) sits on the ship, active or not.
struct OptionCase {
    const char* name;
    std::function<Boss2*(Boss2ContactTest&)> make;
    bool active;
    uint32_t frame;
    int armorLost;
};

class Boss2OptionContactTest : public Boss2ContactTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(Boss2OptionContactTest, OnlyTheTestedOptionsTouch) {
    const OptionCase& c = GetParam();
    Boss2* b = c.make(*this);
    b->frame = c.frame;
    b->option[7].x = 0;
    b->option[7].y = 400;
    b->option[7].active = c.active;
    game->ship->x = 0;
    game->ship->y = 400;
    b->Collide();
    EXPECT_EQ(1 - c.armorLost, game->ship->armor);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, Boss2OptionContactTest,
    ::testing::Values(
        OptionCase{"FirstInactiveToo", [](Boss2ContactTest& t) -> Boss2* { return t.Make<Boss2First>(0, 100); }, false, 5,
                   1},
        OptionCase{"ThirdSkipsInactive", [](Boss2ContactTest& t) -> Boss2* { return t.Make<Boss2Third_H>(0, 100); },
                   false, 5, 0},
        OptionCase{"ThirdActive", [](Boss2ContactTest& t) -> Boss2* { return t.Make<Boss2Third_H>(0, 100); }, true, 5,
                   1},
        OptionCase{"ForthOnlyZeroToFive", [](Boss2ContactTest& t) -> Boss2* { return t.Make<Boss2Forth>(0, 100); },
                   true, 5, 0},
        OptionCase{"ExitStopsAtTheFirstInactive",
                   [](Boss2ContactTest&) -> Boss2* { return new Boss2END(0, 100); }, true, 5, 0},
        OptionCase{"SixthNotBeforeFrame35",
                   [](Boss2ContactTest&) -> Boss2* { return new Boss2Sixth_N(0, 100); }, true, 34, 0},
        OptionCase{"SixthFromFrame35", [](Boss2ContactTest&) -> Boss2* { return new Boss2Sixth_N(0, 100); }, true,
                   35, 1}),
    [](const ::testing::TestParamInfo<OptionCase>& i) { return std::string(i.param.name); });

// The first attack restarts its stream cycle (frame 40) only when a hit
// lands hp exactly on 1600 or 800.
struct ThresholdCase {
    const char* name;
    int32_t hp;
    int32_t damage;
    bool onOption;   // else the body
    bool hits;       // false: the shot misses everything
    bool reset;
};

class Boss2ThresholdTest : public Boss2ContactTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(Boss2ThresholdTest, StreamRestartsOnlyOnAHitLandingOnAThreshold) {
    const ThresholdCase& c = GetParam();
    auto* b = Make<Boss2First>(0, 150);
    b->frame = 333;
    b->hp = c.hp;
    b->option[0].x = -100;
    b->option[0].y = 300;
    CShot* shot = c.hits ? (c.onOption ? ShotAt(-100, 300) : ShotAt(0, 150)) : ShotAt(150, 450);
    shot->damage = c.damage;
    b->Collide();
    EXPECT_EQ(c.reset ? 40u : 333u, b->frame);
}

INSTANTIATE_TEST_SUITE_P(Hits, Boss2ThresholdTest,
                         ::testing::Values(ThresholdCase{"BodyOnto1600", 1601, 1, false, true, true},
                                           ThresholdCase{"OptionOnto800", 802, 2, true, true, true},
                                           ThresholdCase{"PastTheThreshold", 1601, 2, false, true, false},
                                           ThresholdCase{"AboveIt", 1603, 2, true, true, false},
                                           // Read literally, a miss at 1600 would pin the frame.
                                           ThresholdCase{"MissWhileAt1600", 1600, 1, false, false, false},
                                           ThresholdCase{"MissWhileAt800", 800, 1, false, false, false}),
                         [](const ::testing::TestParamInfo<ThresholdCase>& i) { return std::string(i.param.name); });

// A missed shot at a threshold leaves the aimed stream firing.
TEST_F(Boss2ContactTest, StreamKeepsFiringWhileShotsMissAtAThreshold) {
    auto* b = Make<Boss2First>(0, 150);
    b->hp = 1600;   // stage 2: every 120 frames on N, frames 0..32 of the cycle
    game->ship->x = 200;
    int fired = 0;
    for (int i = 0; i < 240; ++i) {
        new CShot(-200, 300, -90);   // misses everything
        Frame();
        // Aimed shots of this frame have not moved yet.
        for (CBullet* bullet : TasksOf<CBullet>(BulletPool))
            if (bullet->kind == 31 && bullet->age == 0) ++fired;
    }
    EXPECT_GT(fired, 10);
}

// The sixth attack's damage: three times while hp is high for the time left.
struct DamageCase {
    int32_t hp, timeLeft, expectedLoss;
};

class Boss2SixthDamageTest : public Boss2ContactTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(Boss2SixthDamageTest, ScaledByTimeLeft) {
    const DamageCase& c = GetParam();
    auto* b = new Boss2Sixth_H(0, 150);
    b->hp = c.hp;
    b->timeLeft = c.timeLeft;
    ShotAt(0, 150)->damage = 2;
    b->Collide();
    EXPECT_EQ(c.hp - c.expectedLoss, b->hp);
}

// With 5999 frames left the thresholds are 4499 and 9498.
INSTANTIATE_TEST_SUITE_P(Thresholds, Boss2SixthDamageTest,
                         ::testing::Values(DamageCase{20000, 5999, 6}, DamageCase{9498, 5999, 6},
                                           DamageCase{9497, 5999, 4}, DamageCase{4499, 5999, 4},
                                           DamageCase{4498, 5999, 2}, DamageCase{1, 0, 1}, DamageCase{499, 0, 2}));

// The beam test: a hit within 10 of the ray ahead of the option, a graze
// within 25 when the gate is open, nothing behind it.
class BeamProbe : public Boss2 {
public:
    BeamProbe() : Boss2(0, 0, kBoss2Fifth) {}
    bool Move() override { return true; }
    void Draw() override {}
    void Collide() override {}
    using Boss2::BeamContact;
};

struct BeamCase {
    const char* name;
    double along, side;   // the ship from the option, whose beam points right
    uint32_t gate;
    int armorLost, grazes;
};

class Boss2BeamTest : public BossFixture, public ::testing::WithParamInterface<BeamCase> {};

TEST_P(Boss2BeamTest, HitsAndGrazesAlongTheRayAhead) {
    const BeamCase& c = GetParam();
    auto* probe = new BeamProbe;
    probe->option[2].x = 50;
    probe->option[2].y = 100;
    probe->option[2].angle = 0;
    game->ship->x = 50 + c.along;
    game->ship->y = 100 + c.side;
    probe->BeamContact(2, c.gate);
    EXPECT_EQ(1 - c.armorLost, game->ship->armor);
    EXPECT_EQ(c.grazes, game->grazeCount);
    EXPECT_EQ(50u * c.grazes, game->score);
}

INSTANTIATE_TEST_SUITE_P(Places, Boss2BeamTest,
                         ::testing::Values(BeamCase{"OnTheLine", 200, 0, 0, 1, 0},
                                           BeamCase{"JustInside", 200, 9.9, 0, 1, 0},
                                           BeamCase{"GrazeEdgeIn", 200, 10, 0, 0, 1},
                                           BeamCase{"GrazeFarEdge", 300, -24.9, 0, 0, 1},
                                           BeamCase{"GateClosed", 200, 15, 3, 0, 0},
                                           BeamCase{"Beside", 200, 25, 0, 0, 0},
                                           BeamCase{"Behind", -40, 0, 0, 0, 0},
                                           BeamCase{"LevelWithIt", 0, 5, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<BeamCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace bosses_test
