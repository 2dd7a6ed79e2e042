// Petra's attacks: the points where the numbers had to be read one way, and
// the behaviours that are easy to get subtly wrong (the snake, the sixth
// attack's route and seeds).
#include <cmath>
#include <set>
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
#include "bosses/boss2/CBoss2Bullet.h"
#include "bosses/boss2/CBoss2ForthBullet.h"
#include "platform/Platform.h"

namespace bosses_test {
namespace {

class Boss2AttackTest : public BossFixture {
protected:
    template <class P>
    P* Make(double x, double y) {
        auto* start = new Boss2Start(x, y);
        P* p = new P(*start, x, y);
        delete start;
        game->mode = ModePlay;
        return p;
    }
    // Bullets fired this frame (bullets move before bosses, so not yet).
    static std::vector<CBullet*> Fresh() {
        std::vector<CBullet*> out;
        for (CBullet* b : TasksOf<CBullet>(BulletPool))
            if (b->age == 0) out.push_back(b);
        return out;
    }
};

// EX adds a backward needle per option with no acceleration of its own: it
// keeps its 1.3 while the forward one speeds up by the volley's 0.02.
TEST_F(Boss2AttackTest, FirstAttackOnEXAddsSteadyBackwardNeedles) {
    Difficulty = 2;
    SimInvincible = true;
    auto* first = Make<Boss2First>(0, 150);
    std::vector<CBullet*> volley;
    for (int i = 0; i < 200 && volley.empty(); ++i) {
        Frame();
        for (CBullet* b : Fresh())
            if (b->kind != 31) volley.push_back(b);
    }
    ASSERT_EQ(20u, volley.size());
    EXPECT_EQ(0, first->timeLeft % 11);
    for (int i = 0; i < 10; ++i) {
        CBullet* forward = volley[2 * i];
        CBullet* backward = volley[2 * i + 1];
        EXPECT_EQ(i < 5 ? 72 : 75, forward->kind);
        EXPECT_EQ(i < 5 ? 70 : 74, backward->kind);
        EXPECT_EQ(1.0, forward->speed);
        EXPECT_EQ(0.02, forward->accel);
        EXPECT_EQ(1.3, backward->speed);
        EXPECT_EQ(0.0, backward->accel);
        EXPECT_DOUBLE_EQ(forward->angle - 180, backward->angle);
        EXPECT_EQ(first->option[i].x, forward->x) << "fired from option " << i;
    }
}

// Random(1000) / 500 is a real division: the lobs' sideways speeds spread
// over 0..2, not just 0, 1 and 2.
TEST_F(Boss2AttackTest, TurretLobsSpreadTheirSpeedsEvenly) {
    SimInvincible = true;
    Make<Boss2Forth>(0, 150);
    std::set<double> right, left;   // from option 4 (at x 210) and option 5
    for (int i = 0; i < 200; ++i) {
        Frame();
        for (CBullet* b : Fresh()) {
            auto* lob = dynamic_cast<CBoss2ForthBullet*>(b);
            if (!lob) continue;
            EXPECT_GE(lob->angularVelocity, -4.5);   // vy
            EXPECT_LE(lob->angularVelocity, -2.5);
            (lob->x > 0 ? right : left).insert(lob->angle);   // vx
        }
    }
    ASSERT_GT(right.size(), 10u);
    ASSERT_GT(left.size(), 10u);
    EXPECT_GE(*right.begin(), -2.0);
    EXPECT_LE(*right.rbegin(), 0.0);
    EXPECT_GE(*left.begin(), 0.0);
    EXPECT_LE(*left.rbegin(), 2.0);
    int fractional = 0;
    for (double v : right) fractional += v != std::floor(v);
    EXPECT_GT(fractional, 5);
}

// Random(3600) / 10 is real too: a tenth-degree start for EX's turning pair.
TEST_F(Boss2AttackTest, FifthAttackDrawsItsTurnInTenthsOfADegree) {
    auto* start = new Boss2Start(0, 150);
    game->mode = ModePlay;
    int fractional = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        auto* fifth = new Boss2Fifth(*start, 0, 240);
        const double tenths = fifth->heading * 10;
        EXPECT_NEAR(std::round(tenths), tenths, 1e-9);
        EXPECT_GE(fifth->heading, 0.0);
        EXPECT_LE(fifth->heading, 360.0);
        fractional += fifth->heading != std::floor(fifth->heading);
        delete fifth;
    }
    EXPECT_GT(fractional, 10);
}

// An orb touching several outer options bursts once, at the lowest-numbered
// one; here all six are still within a few units of her.
TEST_F(Boss2AttackTest, AnOrbBurstsOnceAtTheLowestNumberedOuterOption) {
    SimInvincible = true;
    auto* second = new Boss2Second(0, 150);
    game->ship->x = 200;
    new CBoss2SecBullet(0, 149, 90, 0, 1, 0, 105, 10);
    Frame();
    EXPECT_TRUE(TasksOf<CBoss2SecBullet>(BulletPool).empty()) << "the orb is spent";
    auto ring = TasksOf<CBoss2Bullet>(BulletPool);
    ASSERT_EQ(9u, ring.size()) << "one ring of nine on N";
    for (size_t k = 0; k < ring.size(); ++k) {
        EXPECT_EQ(second->option[4].x, ring[k]->x);
        EXPECT_EQ(second->option[4].y, ring[k]->y);
        EXPECT_EQ(30.0 + 40.0 * k, ring[k]->angle);
        EXPECT_EQ(104, ring[k]->variant);
        EXPECT_EQ(15, ring[k]->kind);
    }
}

// Each segment turns at most 2 degrees a frame; the snake is 3, 5 or 6 long.
class Boss2SnakeTest : public Boss2AttackTest, public ::testing::WithParamInterface<int> {};

TEST_P(Boss2SnakeTest, SegmentsTurnAtMostTwoDegreesAndTheSnakeHasItsLength) {
    Difficulty = GetParam();
    SimInvincible = true;
    Boss2* third = GetParam() == 0   ? static_cast<Boss2*>(Make<Boss2Third_N>(0, 180))
                   : GetParam() == 1 ? static_cast<Boss2*>(Make<Boss2Third_H>(0, 180))
                                     : static_cast<Boss2*>(Make<Boss2Third_EX>(0, 180));
    game->ship->x = 200;
    game->ship->y = 400;
    double headAngle = 90;
    for (int i = 0; i < 160; ++i) {
        Frame();
        const Boss2Option& head = third->option[4];
        if (head.active) {
            EXPECT_LE(std::fabs(head.angle - headAngle), 2 + 1e-9) << "frame " << third->frame;
            headAngle = head.angle;
        }
    }
    const int length[3] = {3, 5, 6};
    for (int j = 4; j < 10; ++j) EXPECT_EQ(j < 4 + length[GetParam()], third->option[j].active != 0) << j;
}

INSTANTIATE_TEST_SUITE_P(Variants, Boss2SnakeTest, ::testing::Values(0, 1, 2));

// The sixth attack, set at a given movement and step.
class Boss2SixthScriptTest : public Boss2AttackTest {
protected:
    Boss2Sixth* At(int movement, int step, uint32_t elapsed, int seed = 0) {
        auto* s = new Boss2Sixth_N(0, 150);
        s->frame = 1000;
        s->stepStart = 1000 - elapsed;
        s->script = static_cast<int32_t>(static_cast<uint32_t>(movement) | static_cast<uint32_t>(step) << 8 |
                                         static_cast<uint32_t>(seed) << 16);
        return s;
    }
};

// On N the route's last frame sets the flankers 40 out, the launches then
// keep them at 60: a one-frame twitch, kept as written.
TEST_F(Boss2SixthScriptTest, RouteEndsWithTheFlankersFortyOutForOneFrameOnN) {
    Boss2Sixth* s = At(1, 5, 1);
    Frame();
    EXPECT_EQ(2, s->Movement());
    EXPECT_EQ(0, s->Step());
    EXPECT_EQ(1001u, s->stepStart);
    EXPECT_EQ(40.0, s->option[8].x - s->x);
    EXPECT_EQ(-40.0, s->option[9].x - s->x);
    Frame();
    EXPECT_EQ(60.0, s->option[8].x - s->x);
    EXPECT_EQ(-60.0, s->option[9].x - s->x);
}

struct RouteCase {
    double shipX;
    int step;
};

class Boss2RouteChoiceTest : public Boss2SixthScriptTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(Boss2RouteChoiceTest, ChosenOnceByTheShipsSideAtTheEndOfTheDescent) {
    Boss2Sixth* s = At(1, 9, 229);
    game->ship->x = GetParam().shipX;
    Frame();
    EXPECT_EQ(GetParam().step, s->Step());
    EXPECT_EQ(1001u, s->stepStart);
    game->ship->x = -GetParam().shipX;
    Frame();
    EXPECT_EQ(GetParam().step, s->Step()) << "the route does not change with the ship";
}

INSTANTIATE_TEST_SUITE_P(Sides, Boss2RouteChoiceTest,
                         ::testing::Values(RouteCase{0.5, 10}, RouteCase{0, 17}, RouteCase{-80, 17}));

// The pair volleys' seed: 1, 17, 51, 34, 102, 68, 85, then the last six
// again; the first pair on N fires at -29 and 209.
TEST_F(Boss2SixthScriptTest, PairVolleysWalkTheirSeedThroughSixValues) {
    SimInvincible = true;
    Boss2Sixth* s = At(3, 11, 100, 1);
    s->hp = 3000;   // stays in step 11
    std::vector<int> seeds;
    std::vector<double> firstPair;
    for (int i = 0; i < 60 * 9; ++i) {
        const int before = s->Seed();
        Frame();
        if (s->Seed() != before) seeds.push_back(s->Seed());
        for (CBullet* b : Fresh())
            if (b->kind == 65 && firstPair.size() < 2) firstPair.push_back(b->angle);
    }
    EXPECT_EQ((std::vector<int>{17, 51, 34, 102, 68, 85, 17, 51, 34}), seeds);
    EXPECT_EQ((std::vector<double>{-29, 209}), firstPair);
    EXPECT_EQ(11, s->Step());
    EXPECT_EQ(3, s->Movement());
}

// The sixth attack's random parts are real divisions too: the corner fans
// turn by Random(1000) / 100 (0 to 10 degrees in hundredths), the launched
// options drop to the side at 80 + Random(200) / 10, the lobs fly out at
// Random(1000) / 700 (0 to 1.43).
TEST_F(Boss2SixthScriptTest, RandomPartsAreRealDivisions) {
    SimInvincible = true;
    auto fractional = [](double v) { return v != std::floor(v); };

    Boss2Sixth* corners = At(0, 9, 1);
    corners->hp = 20000;
    corners->timeLeft = 5900;
    int fans = 0, fanFractions = 0;
    for (int i = 0; i < 30 * 20; ++i) {
        Frame();
        for (CBullet* b : Fresh()) {
            if (b->kind < 10 || b->kind > 13) continue;
            const int k = b->kind - 10;
            // a + 90 k + 40 + the turn, the spread a a multiple of 20 from -40.
            const double turn = std::fmod(b->angle - 90 * k + 1000, 20);
            EXPECT_LE(turn, 10 + 1e-9);
            EXPECT_NEAR(std::round(turn * 100), turn * 100, 1e-6);
            ++fans;
            fanFractions += fractional(turn);
        }
    }
    EXPECT_GT(fans, 10);
    EXPECT_GT(fanFractions, fans / 2);
    delete corners;

    int launched = 0, sideFractions = 0;
    for (int round = 0; round < 10; ++round) {
        Boss2Sixth* launches = At(2, 10, 1);
        Frame();
        for (int i = 0; i < 8; ++i) {
            const Boss2Option& o = launches->option[i];
            if (!o.active) continue;
            ++launched;
            double side = o.shotAngle - o.angle - 80;
            if (side < 0) side += 180;   // the second of a pair drops to the other side
            EXPECT_GE(side, 0.0);
            EXPECT_LE(side, 20.0);
            EXPECT_NEAR(std::round(side * 10), side * 10, 1e-6);
            sideFractions += fractional(side);
        }
        delete launches;
    }
    EXPECT_EQ(20, launched);
    EXPECT_GT(sideFractions, 10);

    Boss2Sixth* fortress = At(3, 14, 1, 1);
    fortress->hp = 900;
    fortress->option[8].x = -210;   // on their posts
    fortress->option[8].y = 200;
    fortress->option[9].x = 210;
    fortress->option[9].y = 200;
    int lobs = 0, lobFractions = 0;
    for (int i = 0; i < 200; ++i) {
        Frame();
        for (CBullet* b : Fresh()) {
            if (b->kind != 33 || b->x > 0) continue;   // from option 8, thrown to the right
            ++lobs;
            EXPECT_GE(b->angle, 0.0);   // vx
            EXPECT_LE(b->angle, 1000 / 700.0);
            EXPECT_NEAR(std::round(b->angle * 700), b->angle * 700, 1e-6);
            lobFractions += fractional(b->angle);
        }
    }
    EXPECT_GT(lobs, 5);
    EXPECT_GT(lobFractions, lobs / 2);
}

}  // namespace
}  // namespace bosses_test
