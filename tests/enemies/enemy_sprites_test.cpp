// Every picture the stage enemies and the grenade shards draw is one the
// asset tables register (a misspelt path would draw nothing), and every class
// fits the slot of its pool.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bullets/BulletVariants.h"
#include "bullets/Grenades.h"
#include "enemies/CEnemy_m_b.h"
#include "enemies/CEnemy_m_e.h"
#include "enemies/CEnemy_m_g.h"
#include "enemies/CEnemy_m_p.h"
#include "enemies/CEnemy_m_q.h"
#include "enemies/CEnemy_s_a.h"
#include "enemies/CEnemy_s_d.h"
#include "enemies/CEnemy_s_n.h"
#include "enemies/CEnemy_s_o.h"
#include "enemies/CEnemy_s_r.h"
#include "enemies/EnemyTypesFixture.h"

namespace {

using EnemySpritesTest = EnemyTypesFixture;

// A factory per class lets one loop draw them all. CEnemy_m_b is made with first argument 1 and
// with 10, so both values reach Draw.
TEST_F(EnemySpritesTest, EveryDrawnPictureIsRegistered) {
    const std::vector<std::function<CEnemy*()>> makers = {
        [] { return new CEnemy_s_a(0, 0, 100); },  [] { return new CEnemy_s_a_(0, 0, 100); },
        [] { return new CEnemy_s_d(0, 0, 100); },  [] { return new CEnemy_s_d_(0, 0, 100); },
        [] { return new CEnemy_s_n(0, 0, 100); },  [] { return new CEnemy_s_o(0, 0, 100); },
        [] { return new CEnemy_s_o_(0, 0, 100); }, [] { return new CEnemy_m_b(1, 0, 100); },
        [] { return new CEnemy_m_b(10, 0, 100); }, [] { return new CEnemy_m_e(0, 0, 100); },
        [] { return new CEnemy_m_e_(0, 0, 100); }, [] { return new CEnemy_m_g(0, 0, 100); },
        [] { return new CEnemy_m_p(0, 100); },     [] { return new CEnemy_s_r(0, 100); },
        [] { return new CEnemy_m_q(0, 160); },
    };
    for (const auto& make : makers) {
        CEnemy* e = make();
        // The frames spread over the animation phases. 3610 and 3640 lie past 3600, the frame at
        // which the mid-boss tests show it timing out.
        for (unsigned f : {0u, 1u, 7u, 13u, 19u, 25u, 31u, 37u, 43u, 49u, 55u, 70u, 100u, 230u, 3610u, 3640u}) {
            e->frame = f;
            e->state = f % 2;   // both poses of the formations
            // Set on every draw so the flashed drawing path is also looked up.
            e->hitFlash = 1;
            e->Draw();
        }
        e->x = 1e6;   // leaves without a drop
        // The late frame covers the mid-boss, whose drop ignores position (the enemy tests show it
        // dropping far off the field) but stops from frame 3600 on.
        e->frame = 5000;
        delete e;
    }
    // Each listed CGrenade2 kind is drawn once, so the shard pictures are checked by the second
    // expectation below.
    for (int kind : {10, 11, 130, 131}) {
        CGrenade2* b = new CGrenade2(kind, 0, 100, 0, 0, 1, 0);
        b->Draw();
        delete b;
    }
    // Only lookups under the enemy folder and the sbullet pictures fail the test. Other
    // unregistered paths are left alone.
    for (const std::string& path : UnregisteredImageLookups()) {
        EXPECT_EQ(std::string::npos, path.find("graphic\\enemy\\")) << path;
        EXPECT_EQ(std::string::npos, path.find("graphic\\bullet\\sbullet")) << path;
    }
}

// sizeof of each class must not exceed the slot size of the pool it is created in.
TEST(EnemySlots, EveryClassFitsItsPool) {
    const struct {
        const char* name;
        std::size_t size;
        TaskList** pool;
    } cases[] = {
        {"CEnemy_s_a", sizeof(CEnemy_s_a), &EnemyPool},   {"CEnemy_s_a_", sizeof(CEnemy_s_a_), &EnemyPool},
        {"CEnemy_s_d", sizeof(CEnemy_s_d), &EnemyPool},   {"CEnemy_s_d_", sizeof(CEnemy_s_d_), &EnemyPool},
        {"CEnemy_s_n", sizeof(CEnemy_s_n), &EnemyPool},   {"CEnemy_s_o", sizeof(CEnemy_s_o), &EnemyPool},
        {"CEnemy_s_o_", sizeof(CEnemy_s_o_), &EnemyPool}, {"CEnemy_m_b", sizeof(CEnemy_m_b), &EnemyPool},
        {"CEnemy_m_e", sizeof(CEnemy_m_e), &EnemyPool},   {"CEnemy_m_e_", sizeof(CEnemy_m_e_), &EnemyPool},
        {"CEnemy_m_g", sizeof(CEnemy_m_g), &EnemyPool},   {"CEnemy_m_p", sizeof(CEnemy_m_p), &EnemyPool},
        {"CEnemy_m_q", sizeof(CEnemy_m_q), &EnemyPool},   {"CEnemy_s_r", sizeof(CEnemy_s_r), &EnemyPool},
        {"CBullet_g", sizeof(CBullet_g), &BulletPool},    {"CBullet_n", sizeof(CBullet_n), &BulletPool},
        {"CBullet_q", sizeof(CBullet_q), &BulletPool},    {"CBullet_r", sizeof(CBullet_r), &BulletPool},
        {"CGrenade", sizeof(CGrenade), &BulletPool},      {"CGrenade2", sizeof(CGrenade2), &BulletPool},
        {"CGrenade3", sizeof(CGrenade3), &BulletPool},    {"CGrenade4", sizeof(CGrenade4), &BulletPool},
    };
    for (const auto& c : cases) {
        // Starting at 0 makes every case fail for a pool missing from RunPools. If a pool is
        // listed twice, its last entry's size counts.
        int slot = 0;
        for (const PoolSpec& p : RunPools)
            if (p.pool == c.pool) slot = p.slotSize;
        EXPECT_LE(c.size, static_cast<std::size_t>(slot)) << c.name;
    }
}

}  // namespace
