// The search bot's eye for the last boss's survival rings: every ring closes
// on the point it was fired from, long after its bullets stopped telling
// their speed. The bot must know that point and keep out of it while the
// ring closes (the search once took all its misses there, standing still
// under the boss where ring after ring closed).
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

#include "bosses/BossFixture.h"
#include "bosses/boss3/CBBullet5.h"
#include "tools/sim/RingSight.h"

namespace bosses_test {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kSight = 240;
constexpr double kCx = -150, kCy = 100;   // where the ring is fired, far from the ship

struct RingCase {
    const char* name;
    int count;
    double speed;
    double turn;    // the bullets' angularVelocity: 1 flies back at 1.5, 0 at 2.5
    int closing;    // an age at which it closes on the point within the sight
};

void PrintTo(const RingCase& c, std::ostream* os) { *os << c.name; }

const RingCase kRings[] = {
    {"GapRing", 48, 6, 1, 200},
    {"FirstGapRing", 48, 6, 0, 150},
    {"Wave", 24, 8, 1, 250},
};

class RingSightTest : public BossFixture, public ::testing::WithParamInterface<RingCase> {};

TEST_P(RingSightTest, KnowsWhereTheRingClosesLongAfterItsBulletsStopped) {
    const RingCase& c = GetParam();
    game->bossPhaseId = 214;
    game->ship->x = 180;   // out of every ring's way
    game->ship->y = 450;
    for (int i = 0; i < c.count; ++i) new CBBullet_7a(kCx, kCy, kPi + i * 2 * kPi / c.count, c.turn, c.speed, 2, 0);
    RingSight eye;
    const double r = game->ship->radius;
    for (int age = 1; age <= c.closing; ++age) {
        Frame();
        eye.See(kSight);
        ASSERT_EQ(1u, eye.Rings().size()) << "age " << age;
        const RingSight::Ring& ring = eye.Rings()[0];
        ASSERT_EQ(c.count, ring.count) << "age " << age;
        ASSERT_NEAR(kCx, ring.cx, 0.01) << "age " << age;
        ASSERT_NEAR(kCy, ring.cy, 0.01) << "age " << age;
        ASSERT_EQ(0, eye.Depth(kCx + 200, kCy + 200, r)) << "far outside the ring, age " << age;
        if (age == 1) {
            EXPECT_EQ(0, eye.Depth(kCx, kCy, r)) << "fired a moment ago, it closes beyond the sight";
        }
    }
    // Closing: the point itself and its neighbourhood are no place to stand.
    EXPECT_GT(eye.Depth(kCx, kCy, r), 0);
    EXPECT_GT(eye.Depth(kCx, kCy, r), eye.Depth(kCx + 20, kCy, r));
}

INSTANTIATE_TEST_SUITE_P(Rings, RingSightTest, ::testing::ValuesIn(kRings),
                         [](const ::testing::TestParamInfo<RingCase>& i) { return std::string(i.param.name); });

// A bullet first seen standing or on its way back no longer tells where it
// came from: better no ring than one in the wrong place.
class RingSightLateTest : public BossFixture {};

TEST_F(RingSightLateTest, TellsNoPlaceForARingFirstSeenStanding) {
    game->bossPhaseId = 214;
    game->ship->x = 180;
    game->ship->y = 450;
    for (int i = 0; i < 24; ++i) new CBBullet_7a(kCx, kCy, kPi + i * 2 * kPi / 24, 1, 8, 2, 0);
    Frames(80);
    RingSight eye;
    eye.See(kSight);
    EXPECT_TRUE(eye.Rings().empty());
}

}  // namespace
}  // namespace bosses_test
