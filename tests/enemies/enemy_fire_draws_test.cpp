// The random draws of the enemies' fire: how many each firing frame takes,
// and that a full bullet pool changes none of them (replays depend on it).
#include <gtest/gtest.h>

#include <functional>

#include "enemies/CEnemy_m_e.h"
#include "enemies/CEnemy_m_q.h"
#include "enemies/CEnemy_s_o.h"
#include "enemies/EnemyTypesFixture.h"
#include "platform/TestHooks.h"
#include "support/RandomDraws.h"

namespace {

using EnemyDrawsTest = EnemyTypesFixture;

TEST_F(EnemyDrawsTest, CrossersDrawPerFiringFrame) {
    const struct {
        bool heavy;
        int difficulty;
        unsigned frame;
        int draws;
    } cases[] = {
        // direction and speed base every 4th/5th/8th frame, two more for the kind 102
        {false, 2, 12, 2}, {false, 2, 16, 4}, {false, 2, 13, 0}, {false, 2, 8, 0},
        {false, 1, 15, 2}, {false, 1, 20, 4}, {false, 0, 24, 2}, {false, 0, 32, 4},
        // heavy EX: three per 4th frame, three more per 16th
        {true, 2, 12, 3},  {true, 2, 24, 3},  {true, 2, 16, 6},  {true, 2, 32, 6},
        // heavy H: 2 per 6th, 4 per 18th, 2 per 12th, 4 per 36th
        {true, 1, 6 * 5, 2}, {true, 1, 18, 6}, {true, 1, 12, 4}, {true, 1, 36, 12},
        // heavy N: 2 per 8th; per 16th 4 + 2 + the discarded one; 4 more per 48th
        {true, 0, 24, 2},  {true, 0, 16, 9},  {true, 0, 48, 13}, {true, 0, 8, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.heavy ? "heavy " : "") << c.difficulty << " frame " << c.frame);
        Difficulty = c.difficulty;
        CEnemy* e = c.heavy ? static_cast<CEnemy*>(new CEnemy_s_o_(4, -200, 100))
                            : static_cast<CEnemy*>(new CEnemy_s_o(4, -200, 100));
        RunUpTo(e, c.frame);
        EXPECT_EQ(c.draws, DrawsOf([&] { e->Move(); }));
        delete e;
        DeleteAll(BulletPool);
    }
}

TEST_F(EnemyDrawsTest, CrosserVolleyDrawsOnlyOnItsFiringSteps) {
    Difficulty = 1;
    CEnemy_s_o_* e = new CEnemy_s_o_(4, -200, 100);
    int total = 0;
    for (unsigned f = 1; f <= 36; ++f) total += DrawsOf([&] { e->Move(); });
    // frames 12..36: 6th frames 12,18,24,30,36 (2 each); 18th 18,36 (4); 12th 12,24,36 (2); 36th (4)
    EXPECT_EQ(5 * 2 + 2 * 4 + 3 * 2 + 4, total);
}

// Creates one enemy; the cases cover every class that draws while firing.
struct FireCase {
    const char* name;
    int difficulty;
    std::function<CEnemy*()> make;
    unsigned frames;
};

TEST_F(EnemyDrawsTest, AFullBulletPoolChangesNoRandomDraw) {
    const FireCase cases[] = {
        {"CEnemy_s_o N", 0, [] { return new CEnemy_s_o(4, -200, 100); }, 90},
        {"CEnemy_s_o EX", 2, [] { return new CEnemy_s_o(4, -200, 100); }, 90},
        {"CEnemy_s_o_ N", 0, [] { return new CEnemy_s_o_(4, -200, 100); }, 96},
        {"CEnemy_s_o_ H", 1, [] { return new CEnemy_s_o_(4, -200, 100); }, 90},
        {"CEnemy_s_o_ EX", 2, [] { return new CEnemy_s_o_(4, -200, 100); }, 90},
        {"CEnemy_m_e H", 1, [] { return new CEnemy_m_e(0, -210, -30); }, 20},
        {"CEnemy_m_e_ EX", 2, [] { return new CEnemy_m_e_(0, 210, -30); }, 20},
        {"CEnemy_m_q N", 0, [] { return new CEnemy_m_q(0, 160); }, 400},
        {"CEnemy_m_q EX", 2, [] { return new CEnemy_m_q(0, 160); }, 400},
    };
    for (const FireCase& c : cases) {
        SCOPED_TRACE(c.name);
        Difficulty = c.difficulty;
        uint64_t hashes[2] = {};
        int bullets[2] = {};
        for (int full = 0; full < 2; ++full) {
            DeleteAll(BulletPool);
            if (full) FillBulletPool();
            const int before = BulletPool->Count();
            SeedRandom(77);
            CEnemy* e = c.make();
            for (unsigned f = 0; f < c.frames; ++f) e->Move();
            hashes[full] = RandomStateHash();
            bullets[full] = BulletPool->Count() - before;
            e->x = 5000;   // gone without a drop
            delete e;
        }
        EXPECT_GT(bullets[0], 0);
        EXPECT_EQ(0, bullets[1]);
        EXPECT_EQ(hashes[0], hashes[1]);
    }
}

}  // namespace
