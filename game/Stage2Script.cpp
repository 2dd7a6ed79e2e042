// Stage 2: the crossers, the mid-boss, dashers and spinners, then the heavy
// crossers with the grenadiers announced by bursts, and the third boss
// (9140 on N and H, 10100 on EX). Frames 3271-5080 are jumped over.
#include <iterator>

#include "core/Assets.h"
#include "effects/Effects.h"
#include "enemies/CEnemy_m_p.h"
#include "enemies/CEnemy_m_q.h"
#include "enemies/CEnemy_s_n.h"
#include "enemies/CEnemy_s_o.h"
#include "enemies/CEnemy_s_r.h"
#include "game/BossEntries.h"
#include "game/StageScript.h"
#include "game/scGame.h"
#include "platform/Platform.h"
#include "player/CMyShip.h"

namespace {

void Opening(scGame& game, const StageRule&) {
    // The run's only extra life, granted in every run that plays stage 2.
    if (game.ship) game.ship->lives += 1;
    PlaySe(Se1Up);   // the extra life is heard, not only seen in the HUD
    PlayBgm(BgmStage2);
    game.fogLevel = 255;
}

// Crossers from either side at random heights.
void Crossers(scGame& game, const StageRule&) {
    const int f = game.stageFrame;
    if (f % 30 != 0 && f % 71 != 0 && f % 47 != 0) return;
    const int k = Random(7);
    const int t = Random(192);
    new CEnemy_s_o(k, k % 2 == 1 ? 220 : -240, t);
}

// Six orbiting beads where the mid-boss will appear.
void MidBossOmen(scGame&, const StageRule& r) {
    for (int i = 0; i < 6; ++i) new CEnemyEffect(13, r.x, r.y);
}

void MidBoss(scGame& game, const StageRule& r) {
    // The timeline waits only if the mid-boss found a slot.
    if (new CEnemy_m_q(r.x, r.y)) TimelineResumeFrame = game.stageFrame + 1;
}

// Heavy crossers: even patterns from the left every 50 frames, odd ones from
// the right on the frames between.
void HeavyCrossers(scGame& game, const StageRule&) {
    const int f = game.stageFrame;
    if (f % 50 == 0) {
        const int k = Random(3);
        const int t = Random(120);
        new CEnemy_s_o_(2 * k, -240, t);
    } else if (f % 25 == 0) {
        const int k = Random(3);
        const int t = Random(120);
        new CEnemy_s_o_(2 * k + 1, 220, t);
    }
}

void ThirdBoss(scGame&, const StageRule&) { SpawnBoss3Entry(); }

using P = CEnemy_m_p;
using N = CEnemy_s_n;

// A burst pair on `f`, the grenadier pair on `f + d` at (+-p, q).
#define GRENADIERS(f, d, p, q, on) \
    {f, f, 1, on, BurstPair, 0, p, q}, {(f) + (d), (f) + (d), 1, on, SpawnPair<P>, 0, p, q}

// first, last, step, difficulties, action, arg (pattern), x, y
constexpr StageRule kStage2[] = {
    {1, 1, 1, OnAll, Opening, 0, 0, 0},
    {60, 959, 1, OnAll, Crossers, 0, 0, 0},
    {1230, 1230, 1, OnAll, MidBossOmen, 0, 0, 180},
    {1260, 1260, 1, OnAll, MidBoss, 0, 0, 160},
    {1380, 1430, 10, OnAll, Spawn<N>, 0, 220, 120},
    {1560, 1610, 10, OnAll, Spawn<N>, 1, -240, 80},
    // The loop of 1800-3260: frames with f mod 360 = 60, 180 and 220.
    {1860, 3260, 360, OnAll, SpawnPair<CEnemy_s_r>, 0, -100, -30},
    {1980, 3260, 360, OnAll, Spawn<N>, 0, 220, 120},
    {2020, 3260, 360, OnAll, Spawn<N>, 1, -240, 80},
    {3270, 3270, 1, OnAll, Jump, 5080, 0, 0},
    {5140, 8439, 1, OnNH, HeavyCrossers, 0, 0, 0},
    {5140, 7539, 1, OnEX, HeavyCrossers, 0, 0, 0},
    // EX: f mod 600 = 580 and 0 within 5140-7539.
    {5380, 7539, 600, OnEX, BurstPair, 0, 100, 60},
    {5400, 7539, 600, OnEX, SpawnPair<P>, 0, 100, 60},
    GRENADIERS(7600, 20, 150, 60, OnEX),
    GRENADIERS(7900, 20, 90, 60, OnEX),
    GRENADIERS(8170, 20, 130, 60, OnEX),
    GRENADIERS(8410, 20, 70, 60, OnEX),
    GRENADIERS(8620, 20, 120, 60, OnEX),
    GRENADIERS(8800, 20, 80, 60, OnEX),
    {8950, 8950, 1, OnEX, Burst, 0, 110, 90},
    {8950, 8950, 1, OnEX, Burst, 0, -110, 90},
    {8950, 8950, 1, OnEX, Burst, 0, 0, 60},
    {8970, 8970, 1, OnEX, SpawnPlain<P>, 0, 110, 90},
    {8970, 8970, 1, OnEX, SpawnPlain<P>, 0, 0, 60},
    {8970, 8970, 1, OnEX, SpawnPlain<P>, 0, -110, 90},
    {10100, 10100, 1, OnEX, ThirdBoss, 0, 0, 0},
    GRENADIERS(5720, 20, 100, 60, OnNH),
    GRENADIERS(6260, 20, 50, 80, OnNH),
    GRENADIERS(6740, 20, 90, 50, OnNH),
    GRENADIERS(7100, 20, 130, 30, OnNH),
    GRENADIERS(7400, 20, 100, 80, OnNH),
    GRENADIERS(7640, 20, 60, 60, OnNH),
    GRENADIERS(7820, 20, 100, 75, OnNH),
    GRENADIERS(7970, 20, 140, 60, OnNH),
    GRENADIERS(8090, 20, 80, 65, OnNH),
    GRENADIERS(8195, 20, 130, 80, OnNH),
    GRENADIERS(8255, 20, 70, 60, OnNH),
    GRENADIERS(8295, 15, 125, 80, OnNH),
    GRENADIERS(8320, 20, 80, 60, OnNH),
    GRENADIERS(8350, 20, 100, 80, OnNH),
    GRENADIERS(8380, 20, 130, 50, OnNH),
    {9140, 9140, 1, OnNH, ThirdBoss, 0, 0, 0},
};
#undef GRENADIERS

}  // namespace

void scGame::RunStage2() { RunScript(*this, kStage2, std::size(kStage2)); }
