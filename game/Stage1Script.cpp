// Stage 1: waves of divers, the grenade throwers, the crossers, the side
// formations, the first boss, the mixed gunship waves, the warp-ins and the
// second boss. Frames 2941-3529, 4051-6429, 7932-8810 and 8891-9606 are
// jumped over; on N so are 10870-12199.
#include <iterator>

#include "core/Assets.h"
#include "enemies/CEnemy_m_b.h"
#include "enemies/CEnemy_m_e.h"
#include "enemies/CEnemy_m_g.h"
#include "enemies/CEnemy_s_a.h"
#include "enemies/CEnemy_s_d.h"
#include "game/BossEntries.h"
#include "game/StageScript.h"
#include "game/scGame.h"
#include "platform/Platform.h"

namespace {

// Runs on frame 1 only: starts the stage music and switches mode to TalkOpening.
void Opening(scGame& game, const StageRule&) {
    PlayBgm(BgmStage1);
    game.mode = TalkOpening;
}

// A stream of divers from both sides; base period p (15, or 30 later on).
// The position draw happens on every frame of the range, spawn or not.
void DiverStream(scGame& game, const StageRule& rule) {
    const int f = game.stageFrame;
    const int p = rule.arg;
    // Drawn before the branches, so the random sequence advances by one on each frame of the
    // range; moving the draw inside a branch would shift every later draw.
    const int r = Random(30);
    // The tests run from the widest period down, so each frame takes one branch at most: with p =
    // 15, frame 60 spawns at 190 - r, 90 at 100 + r, 45 at r - 190 and 75 at -100 - r. The 3p
    // branch only catches odd multiples of 3p, since even ones are multiples of 2p.
    if (f % (4 * p) == 0) new CEnemy_s_a(0, 190 - r, -30);
    else if (f % (2 * p) == 0) new CEnemy_s_a(0, 100 + r, -30);
    else if (f % (3 * p) == 0) new CEnemy_s_a_(0, r - 190, -30);
    else if (f % p == 0) new CEnemy_s_a_(0, -100 - r, -30);
}

// The grenade throwers that open each 660-frame cycle of the mixed waves.
void ThrowerPair(int f) {
    // One thrower on each half-cycle: frame 9900 (15 x 660) puts one at x 70, and frame 9570 (29 x
    // 330, not a multiple of 660) puts one at x -70.
    if (f % 660 == 0) new CEnemy_m_b(0, 70, -30);
    else if (f % 330 == 0) new CEnemy_m_b(0, -70, -30);
}

void MixedWavesFirst(scGame& game, const StageRule&) {
    const int f = game.stageFrame;
    ThrowerPair(f);
    // Drawn every frame, spawn or not, as in DiverStream.
    const int o = (Random(1000) * 14) / 1000 - 8;   // -8 .. 6
    // Offsets 0-249 of each 660-frame cycle send the left group, 380-659 the right group and
    // 250-379 nothing. Since 660 is not a multiple of 70, the spawn frames land on different
    // offsets in each cycle: frame 9660 is offset 420 and a multiple of 70, so it sends the right
    // group.
    if (f % 660 < 250 && f % 70 == 0) {
        new CEnemy_m_g(1, -210, o - 14);
        new CEnemy_m_g(3, -210, 480);
        new CEnemy_s_a_(ResolvePattern(PatC), -150, -30);
    }
    if (f % 660 > 379 && f % 70 == 0) {
        new CEnemy_m_g(0, 210, o);
        new CEnemy_m_g(4, 210 + o, 480);
        new CEnemy_s_a(ResolvePattern(PatC), 150, -30);
    }
}

void MixedWavesSecond(scGame& game, const StageRule&) {
    const int f = game.stageFrame;
    ThrowerPair(f);
    // This draw keeps the number of draws per frame the same as in MixedWavesFirst; removing it
    // would shift every later random value.
    Random(1000);   // drawn and not used
    if (f % 660 < 250 && f % 70 == 0) {
        new CEnemy_m_g(4, 210, 0);
        new CEnemy_m_g(3, -210, 0);
        new CEnemy_s_a_(ResolvePattern(PatC), -150, -30);
    }
    if (f % 660 > 379 && f % 70 == 0) {
        new CEnemy_m_g(5, -210, 480);
        new CEnemy_m_g(2, 210, 480);
        new CEnemy_s_a(ResolvePattern(PatC), 150, -30);
    }
}

void FirstBoss(scGame& game, const StageRule&) {
    SpawnBoss1Entry();
    // The boss is spawned on 8860 and the frame moves on to 8861 at once, so rules later in this
    // pass see 8861 and the next pass starts at 8862.
    game.stageFrame += 1;
}

void SecondBoss(scGame&, const StageRule&) { SpawnBoss2Entry(); }

void EndOfStage(scGame& game, const StageRule&) {
    // Stage 2 begins with the next frame: its script sees frame 0 now.
    game.stage = 2;
    // EndOfStage is the last rule in the list, so no stage-1 rule runs on the reset frame.
    game.stageFrame = 0;
}

using A = CEnemy_s_a;
using A_ = CEnemy_s_a_;
using B = CEnemy_m_b;
using E = CEnemy_m_e;
using E_ = CEnemy_m_e_;

// first, last, step, difficulties, action, arg (pattern / target / period), x, y
constexpr StageRule kStage1[] = {
    {1, 1, 1, OnAll, Opening, 0, 0, 0},
    {60, 599, 1, OnAll, DiverStream, 15, 0, 0},
    {750, 810, 10, OnAll, Spawn<A>, PatA, 190, -30},
    {840, 900, 10, OnAll, Spawn<A_>, PatA, -190, -30},
    {960, 960, 1, OnAll, Spawn<B>, 2, -110, -30},
    {990, 1050, 10, OnAll, Spawn<A>, PatA, 190, -30},
    {1080, 1140, 10, OnAll, Spawn<A_>, PatA, -190, -30},
    {1200, 1200, 1, OnAll, Spawn<B>, 2, 110, -30},
    {1230, 1290, 10, OnAll, Spawn<A_>, PatA, -190, -30},
    {1320, 1380, 10, OnAll, Spawn<A>, PatA, 190, -30},
    {1530, 1530, 1, OnAll, Spawn<B>, 2, -110, -30},
    {1560, 1640, 10, OnAll, Spawn<A>, PatA, 190, -30},
    {1670, 1730, 10, OnAll, Spawn<A_>, PatA, -190, -30},
    {1880, 1880, 1, OnAll, Spawn<B>, 2, 110, -30},
    {1910, 1970, 10, OnAll, Spawn<A_>, PatA, -190, -30},
    {2000, 2060, 10, OnAll, Spawn<A>, PatA, 190, -30},
    {2330, 2330, 1, OnAll, Spawn<B>, PatB, 110, -30},
    {2330, 2330, 1, OnAll, Spawn<B>, PatB, -110, -30},
    {2330, 2330, 1, OnAll, Spawn<B>, PatB, 0, -60},
    {2940, 2940, 1, OnAll, Jump, 3530, 0, 0},
    {3540, 3540, 1, OnAll, Spawn<E>, 0, -210, -30},
    {3600, 3600, 1, OnAll, Spawn<E_>, 0, 210, -30},
    {3780, 3840, 30, OnAll, Spawn<E>, 0, -210, -30},
    {3900, 3960, 30, OnAll, Spawn<E_>, 0, 210, -30},
    {4050, 4050, 1, OnAll, Jump, 6430, 0, 0},
    {6550, 7510, 480, OnAll, SpawnColumn<CEnemy_s_d>, 0, 240, 30},
    {6700, 7660, 480, OnAll, Spawn<E_>, 2, 210, -30},
    {6790, 7750, 480, OnAll, SpawnColumn<CEnemy_s_d_>, 0, -240, 30},
    {6940, 7900, 480, OnAll, Spawn<E>, 2, -210, -30},
    {7931, 7931, 1, OnAll, Sound, SeNeko1, 0, 0},
    {7931, 7931, 1, OnAll, Jump, 8810, 0, 0},
    {8860, 8860, 1, OnAll, FirstBoss, 0, 0, 0},
    {8890, 8890, 1, OnAll, Jump, 9606, 0, 0},
    {9636, 10956, 1, OnAll, MixedWavesFirst, 0, 0, 0},
    {10869, 10869, 1, OnN, Jump, 12199, 0, 0},
    {10870, 12190, 1, OnAll, MixedWavesSecond, 0, 0, 0},
    {12480, 12480, 1, OnAll, Jump, 13190, 0, 0},
    {13390, 14879, 1, OnAll, DiverStream, 30, 0, 0},
    // Warp-ins: a burst, and the thrower 20 frames later at the same point.
    {13190, 13190, 1, OnAll, Burst, 0, -105, 60},
    {13210, 13210, 1, OnAll, Spawn<B>, 11, -105, 60},
    {13205, 13205, 1, OnAll, Burst, 0, 105, 60},
    {13225, 13225, 1, OnAll, Spawn<B>, 11, 105, 60},
    {13730, 13730, 1, OnAll, Burst, 0, 140, 60},
    {13750, 13750, 1, OnAll, Spawn<B>, 10, 140, 60},
    {13735, 13735, 1, OnAll, Burst, 0, 0, 60},
    {13755, 13755, 1, OnAll, Spawn<B>, 10, 0, 60},
    {13740, 13740, 1, OnAll, Burst, 0, -140, 60},
    {13760, 13760, 1, OnAll, Spawn<B>, 10, -140, 60},
    {14270, 14270, 1, OnAll, Burst, 0, -180, 60},
    {14290, 14290, 1, OnAll, Spawn<B>, 11, -180, 60},
    {14275, 14275, 1, OnAll, Burst, 0, -60, 60},
    {14295, 14295, 1, OnAll, Spawn<B>, 11, -60, 60},
    {14280, 14280, 1, OnAll, Burst, 0, 60, 60},
    {14300, 14300, 1, OnAll, Spawn<B>, 11, 60, 60},
    {14285, 14285, 1, OnAll, Burst, 0, 180, 60},
    {14305, 14305, 1, OnAll, Spawn<B>, 11, 180, 60},
    {14930, 14930, 1, OnAll, Burst, 0, 168, 60},
    {14950, 14950, 1, OnAll, Spawn<B>, 10, 168, 60},
    {14935, 14935, 1, OnAll, Burst, 0, 84, 60},
    {14955, 14955, 1, OnAll, Spawn<B>, 10, 84, 60},
    {14940, 14940, 1, OnAll, Burst, 0, 0, 60},
    {14960, 14960, 1, OnAll, Spawn<B>, 10, 0, 60},
    {14945, 14945, 1, OnAll, Burst, 0, -84, 60},
    {14965, 14965, 1, OnAll, Spawn<B>, 10, -84, 60},
    {14950, 14950, 1, OnAll, Burst, 0, -168, 60},
    {14970, 14970, 1, OnAll, Spawn<B>, 10, -168, 60},
    {15640, 15700, 10, OnAll, Spawn<A_>, PatD, -190, -30},
    {15730, 15790, 10, OnAll, Spawn<A>, PatD, 190, -30},
    {15820, 15880, 10, OnAll, Spawn<A_>, PatD, -190, -30},
    {15910, 15970, 10, OnAll, Spawn<A>, PatD, 190, -30},
    {16170, 16170, 1, OnAll, SecondBoss, 0, 0, 0},
    {16210, 16210, 1, OnAll, EndOfStage, 0, 0, 0},
};

}  // namespace

// Rules run in list order, not frame order, and a jump affects only the rules after it: at frame
// 12480 the jump sets 13190, and the burst at (-105, 60) further down the list fires in the same
// pass.
void scGame::RunStage1() { RunScript(*this, kStage1, std::size(kStage1)); }
