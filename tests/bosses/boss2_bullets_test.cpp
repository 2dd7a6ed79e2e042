// Petra's bullet classes: their motions, the sixth attack's bursts, and how
// each turns into a score item once its phase is over.
#include <cmath>
#include <functional>
#include <string>

#include "BossFixture.h"
#include "bosses/boss2/CBoss2Bullet.h"
#include "bosses/boss2/CBoss2ForthBullet.h"
#include "bosses/boss2/CBoss2SixthBullets.h"
#include "items/CItem.h"

namespace bosses_test {
namespace {

using Boss2BulletTest = BossFixture;

// Each class lives while its own phase goes on and becomes a score item
// worth 10 on the first frame after it, wherever it is.
struct EndCase {
    // Used as the suffix of the test name.
    const char* name;
    // Creates one bullet of the class under test at the given position.
    std::function<CBullet*(double x, double y)> fire;
    // The bossPhaseId during which the bullet lives.
    int ownPhase;
};

class Boss2BulletEndTest : public BossFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(Boss2BulletEndTest, BecomesAScoreItemTheFrameAfterItsPhase) {
    const EndCase& c = GetParam();
    game->ship->x = 200;
    game->bossPhaseId = c.ownPhase;
    CBullet* inside = c.fire(-100, 200);
    CBullet* outside = c.fire(-300, 200);   // far outside, still in its phase test
    ASSERT_NE(nullptr, inside);
    ASSERT_NE(nullptr, outside);
    Frame();
    // One frame with the phase still running: the bullet at -300 is removed and the one at -100
    // stays.
    ASSERT_EQ(1u, TasksOf<CBullet>(BulletPool).size()) << "the one outside left; the one inside lives on";

    // Outside again, the phase over: the phase test comes first.
    CBullet* again = c.fire(-300, 200);
    ASSERT_NE(nullptr, again);
    // Advancing the phase id by one ends the phase, so both remaining bullets become score items
    // in the same frame.
    game->bossPhaseId = c.ownPhase + 1;
    Frame();
    EXPECT_TRUE(TasksOf<CBullet>(BulletPool).empty());
    auto items = TasksOf<CScoreItem>(ItemPool);
    ASSERT_EQ(2u, items.size());
    for (CScoreItem* item : items) EXPECT_EQ(10.0f, item->value);
    // The second item comes from the bullet fired at -300, so it stays far to the left.
    EXPECT_LT(items[1]->x, -250.0) << "the item is where the bullet was";
}

INSTANTIATE_TEST_SUITE_P(
    Classes, Boss2BulletEndTest,
    ::testing::Values(
        EndCase{"Bullet", [](double x, double y) -> CBullet* { return new CBoss2Bullet(x, y, 90, 0, 1, 0, 102, 72); },
                102},
        // The second attack's orbs carry 105 and live during 104.
        EndCase{"SecBullet",
                [](double x, double y) -> CBullet* { return new CBoss2SecBullet(x, y, 90, 0, 1, 0, 105, 10); }, 104},
        EndCase{"ForthBullet",
                [](double x, double y) -> CBullet* { return new CBoss2ForthBullet(x, y, 0, -1, 0, 0.03, 108); }, 108},
        EndCase{"SixthBulletA",
                [](double x, double y) -> CBullet* { return new CBoss2SixthBullet_A(x, y, 90, 0, 0.4, 0.01); }, 112},
        EndCase{"SixthG",
                [](double x, double y) -> CBullet* { return new CBoss2SixthG(x, y, 90, 0, 2.3, 5); }, 112}),
    [](const ::testing::TestParamInfo<EndCase>& i) { return std::string(i.param.name); });

TEST_F(Boss2BulletTest, LobbedBulletsFallUnderGravity) {
    game->bossPhaseId = 108;
    game->ship->x = 200;
    auto* b = new CBoss2ForthBullet(0, 300, -1.5, -4, 0, 0.03, 108);
    EXPECT_EQ(33, b->kind);
    Frame();
    EXPECT_DOUBLE_EQ(-1.5, b->x);
    EXPECT_DOUBLE_EQ(296, b->y);
    Frame();
    EXPECT_DOUBLE_EQ(-3.0, b->x);
    EXPECT_DOUBLE_EQ(296 - 3.97, b->y);
}

// The bullet stays at y 100 for 59 frames and moves on the 60th by its speed alone, 100 + 0.5,
// with no acceleration yet.
TEST_F(Boss2BulletTest, DroppedBulletWaitsFiftyNineFramesAndCanHitMeanwhile) {
    game->bossPhaseId = 112;
    game->ship->x = 200;
    auto* waiting = new CBoss2SixthBullet_A(0, 100, 90, 0, 0.5, 0.01);
    EXPECT_EQ(105, waiting->kind);
    Frames(59);
    EXPECT_EQ(100.0, waiting->y);
    Frame();
    EXPECT_DOUBLE_EQ(100.5, waiting->y);

    // A second bullet placed on the ship takes the ship's armor down to 0 on its first frame,
    // while it is still waiting.
    new CBoss2SixthBullet_A(game->ship->x, game->ship->y, 90, 0, 0.5, 0.01);
    Frame();
    EXPECT_EQ(0, game->ship->armor) << "a hit while it waits";
}

struct RingCase {
    int count;
    double offset;
};

class Boss2SixthGTest : public BossFixture, public ::testing::WithParamInterface<RingCase> {};

TEST_P(Boss2SixthGTest, BurstsIntoItsRingOnItsFortiethFrame) {
    const RingCase& c = GetParam();
    game->bossPhaseId = 112;
    game->ship->x = 200;
    // Aimed at 90 degrees with speed 2.3; the offset turns the ring and count sets how many
    // bullets it has.
    auto* shell = new CBoss2SixthG(0, 100, 90, c.offset, 2.3, c.count);
    EXPECT_EQ(2, shell->kind);
    Frames(39);
    ASSERT_EQ(1u, TasksOf<CBullet>(BulletPool).size());
    const double y = shell->y;
    // After 39 frames: 100 + 39 × 2.3 = 189.7.
    EXPECT_NEAR(100 + 39 * 2.3, y, 1e-9) << "straight on, no acceleration";
    // The 40th frame replaces the shell with its ring and leaves no score item.
    Frame();
    auto ring = TasksOf<CBoss2Bullet>(BulletPool);
    EXPECT_TRUE(TasksOf<CScoreItem>(ItemPool).empty());
    ASSERT_EQ(static_cast<size_t>(c.count), ring.size());
    for (int i = 0; i < c.count; ++i) {
        EXPECT_EQ(32, ring[i]->kind);
        EXPECT_EQ(1.9, ring[i]->radius);
        EXPECT_EQ(112, ring[i]->variant);
        EXPECT_EQ(1.44, ring[i]->speed);
        // With count 5 and offset -180 the angles are -180, -108, -36, 36 and 108.
        const double a = 360.0 * i / c.count + c.offset;
        EXPECT_DOUBLE_EQ(a, ring[i]->angle);
        // Created during the bullet walk, each has already made its first move.
        EXPECT_NEAR(1.44 * std::cos(a * M_PI / 180), ring[i]->x, 1e-9);
        // The shell moved 2.3 on the burst frame before splitting, then each ring bullet moved
        // 1.44 along its angle from x 0.
        EXPECT_NEAR(y + 2.3 + 1.44 * std::sin(a * M_PI / 180), ring[i]->y, 1e-9);
    }
}

// A count of 0 checks that the shell vanishes and leaves no ring.
INSTANTIATE_TEST_SUITE_P(Counts, Boss2SixthGTest,
                         ::testing::Values(RingCase{5, -180}, RingCase{6, 24.3}, RingCase{0, 0}));

}  // namespace
}  // namespace bosses_test
