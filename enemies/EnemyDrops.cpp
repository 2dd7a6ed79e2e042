/*
 * Holds the fixed figures of every enemy class, the mid-boss's three clean-drop rings, and lookups
 * by class. The table is indexed by the integer value of EnemyClass, so DropSpecOf is one array
 * read. EnemyHp then picks the EX column when Difficulty is 2.
 */
#include "enemies/EnemyDrops.h"

#include "run/GameState.h"

namespace {
// Shared by most rows. The gunship box below is 23 units smaller on every side: -250 becomes -227
// and 520 becomes 497.
constexpr DropBox kStandardBox{-250, 250, -40, 520};
constexpr DropBox kGunshipBox{-227, 227, -17, 497};
// The mid-boss drops wherever it is.
constexpr DropBox kAnywhere{-1e300, 1e300, -1e300, 1e300};
// The score item of an angle lies on an ellipse with p 30 and q 15, and its power item on one with
// 15 and 30. At a = 0 that puts them at (x, y + 15) and (x, y + 30).
constexpr DropRing kStandardRing{{30, 15, false}, {15, 30, false}};
}  // namespace

// Rows must follow the order of EnemyClass, since DropSpecOf indexes by its value. The size is
// tied to Count, so a row beyond Count fails to compile.
const EnemyDropSpec EnemyDropTable[static_cast<int>(EnemyClass::Count)] = {
    //  name           hp   hpEx reach box          boss   mid    float  N   ring            power  burst
    {"CEnemy_s_a", 1, 1, 20, kStandardBox, false, false, false, 10, kStandardRing, 0.15f, 1},
    {"CEnemy_s_a_", 1, 1, 20, kStandardBox, false, false, false, 10, kStandardRing, 0.15f, 1},
    {"CEnemy_m_b", 56, 56, 30, kStandardBox, false, false, false, 10, kStandardRing, 0.9f, 0},
    {"CEnemy_s_d", 20, 20, 20, kStandardBox, false, false, false, 10, kStandardRing, 0.3f, 1},
    {"CEnemy_s_d_", 20, 20, 20, kStandardBox, true, false, false, 10, kStandardRing, 0.3f, 1},
    {"CEnemy_m_e", 500, 500, 30, kStandardBox, false, false, false, 10, kStandardRing, 0.15f, 0},
    {"CEnemy_m_e_", 500, 500, 30, kStandardBox, false, false, false, 15, kStandardRing, 0.15f, 0},
    {"CEnemy_m_g", 500, 500, 30, kGunshipBox, false, false, false, 10, kStandardRing, 0.15f, 2},
    {"CEnemy_s_n", 1, 1, 20, kStandardBox, false, false, false, 3, kStandardRing, 0.15f, 2},
    {"CEnemy_s_o", 1, 1, 20, kStandardBox, false, false, true, 6, {{30, 30, true}, {15, 15, true}}, 0.15f, 1},
    {"CEnemy_s_o_", 1, 1, 20, kStandardBox, false, false, false, 6, {{15, 15, false}, {30, 30, false}}, 0.15f, 1},
    {"CEnemy_m_p", 28, 56, 30, kStandardBox, false, false, false, 15, kStandardRing, 0.15f, 0},
    {"CEnemy_m_q", 1800, 1800, 30, kAnywhere, false, true, false, MidBossFallbackRingSize, kStandardRing, 0.15f, 0},
    {"CEnemy_s_r", 100, 100, 30, kStandardBox, false, false, false, 10, kStandardRing, 0.9f, 0},
};

// The standard ring's radii scaled by one, two and three: 30/15, 60/30 and 90/45.
const DropRing MidBossCleanRings[3] = {
    {{30, 15, false}, {15, 30, false}},
    {{60, 30, false}, {30, 60, false}},
    {{90, 45, false}, {45, 90, false}},
};

// There is no range check, so c must be below EnemyClass::Count.
const EnemyDropSpec& DropSpecOf(EnemyClass c) { return EnemyDropTable[static_cast<int>(c)]; }

int EnemyHp(EnemyClass c) {
    const EnemyDropSpec& s = DropSpecOf(c);
    // Only CEnemy_m_p has different columns. It gets 56 on difficulty 2 and 28 otherwise.
    return Difficulty == 2 ? s.hpOnEx : s.hp;
}
