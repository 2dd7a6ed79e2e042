// Per-class figures of the stage enemies: hit points, contact reach, drop box,
// item rings and death burst. The enemy classes read them by class.
#pragma once

enum class EnemyClass : int {
    s_a, s_a_, m_b, s_d, s_d_, m_e, m_e_, m_g, s_n, s_o, s_o_, m_p, m_q, s_r,
    Count
};

// A ring places item i of N at (x + p sin a, y + q cos a), a = i * 2pi / N,
// or at (x + p cos a, y + q sin a) when cosSin is set.
struct RingShape {
    double p, q;
    bool cosSin;
};

// One ring of score/power pairs: for each angle the score item, then the power item.
struct DropRing {
    RingShape score;
    RingShape power;
};

struct DropBox {
    double xMin, xMax, yMin, yMax;
};

struct EnemyDropSpec {
    const char* name;
    int hp;
    int hpOnEx;               // hp on difficulty 2
    double contactReach;      // 20 small, 30 medium
    DropBox box;
    bool onlyOutsideBoss;     // drops only while bossPhaseId is 0
    bool midBoss;             // the mid-boss's own rings (see MidBossDrop)
    bool singlePrecision;     // ring angles, sines and cosines in float
    int ringSize;             // N
    DropRing ring;
    float powerValue;
    int burstKind;            // CEnemyEffect kind 0-2
};

extern const EnemyDropSpec EnemyDropTable[static_cast<int>(EnemyClass::Count)];

const EnemyDropSpec& DropSpecOf(EnemyClass c);
// Hit points of a new enemy of the class on the current difficulty.
int EnemyHp(EnemyClass c);

// The mid-boss: 15 standard pairs after a bomb or a miss, else three rings of
// 20 pairs, the three pairs of one angle before the next angle.
constexpr int MidBossFallbackRingSize = 15;
constexpr int MidBossCleanRingSize = 20;
extern const DropRing MidBossCleanRings[3];
// The mid-boss drops only if destroyed before it timed out.
constexpr unsigned MidBossDropBeforeFrame = 3600;
