#include "tools/sim/SteadyBot.h"

#include <algorithm>
#include <cmath>

#include "bullets/CBullet.h"
#include "core/Angles.h"
#include "core/Input.h"
#include "game/scGame.h"
#include "player/CMyShip.h"
#include "run/Pools.h"

void SteadyBot::SetStyle(const SteadyStyle& style) {
    style_ = style;
    random_.seed(style.seed);
}

int SteadyBot::NextWord(const scGame& game, int64_t frame) {
    const CMyShip* ship = game.ship;
    if (game.mode < 0) return Remember(DialogueWord(frame));
    if (game.mode > 0 || !ship) return Remember(0);
    See();

    // The drift: under the boss while one is there, else a slow sweep
    // across the lower field.
    double phase = static_cast<double>(frame % 1200) / 1200.0;
    double targetX = phase < 0.5 ? -150 + 600 * phase : 450 - 600 * phase;
    if (const CTask* boss = BossPool->First()) targetX = static_cast<const CMover*>(boss)->x;
    targetX += style_.driftDx;
    const double targetY = style_.driftY;

    struct Move {
        int word;
        double dx, dy;
    };
    // Full speed, and the slow button's half speed for fine dodging.
    constexpr double s = 4.5, d = 4.5 / 1.41421356237, h = 2.25, e = 2.25 / 1.41421356237;
    static constexpr Move kMoves[] = {
        {0, 0, 0},         {BtnLeft, -s, 0},         {BtnRight, s, 0},
        {BtnUp, 0, -s},    {BtnDown, 0, s},          {BtnLeft | BtnUp, -d, -d},
        {BtnRight | BtnUp, d, -d}, {BtnLeft | BtnDown, -d, d}, {BtnRight | BtnDown, d, d},
        {BtnSlow | BtnLeft, -h, 0},  {BtnSlow | BtnRight, h, 0},  {BtnSlow | BtnUp, 0, -h},
        {BtnSlow | BtnDown, 0, h},   {BtnSlow | BtnLeft | BtnUp, -e, -e}, {BtnSlow | BtnRight | BtnUp, e, -e},
        {BtnSlow | BtnLeft | BtnDown, -e, e}, {BtnSlow | BtnRight | BtnDown, e, e},
    };
    double slow = SlowTimeCounter != 0 ? 0.25 : 1.0;
    const Move* best = &kMoves[0];
    double bestScore = -1e300;
    double soonest = 1e300;   // clearance of the worst bullet over the next 3 frames, standing still
    const double r = ship->radius + style_.margin;
    std::uniform_real_distribution<double> bonus(0.0, 1.0);
    for (const Move& m : kMoves) {
        if (style_.slowOnly && m.word != 0 && !(m.word & BtnSlow)) continue;
        double nx = ship->x + m.dx * slow, ny = ship->y + m.dy * slow;
        if (nx < -200 || nx > 200 || ny < 40 || ny > 460) continue;
        if (m.word == 0) soonest = Clearance(ship->x, ship->y, r, 0, 0, 3);
        double clearance = Clearance(nx, ny, r, m.dx * slow, m.dy * slow, style_.lookahead);
        // Safety first (capped, so that a clear field lets the drift
        // decide), then the way to the drift target.
        double score = std::min(clearance, style_.safeCap) * 100 - std::hypot(nx - targetX, ny - targetY);
        if (style_.noise > 0) score += style_.noise * bonus(random_);
        if (score > bestScore) {
            bestScore = score;
            best = &m;
        }
    }
    int word = BtnShot | best->word;
    bool canBomb = ship->bombs > 0 && ship->bombCooldown <= 0 && ship->stateTimer == 0;
    if (soonest < style_.bombAt && canBomb && !(last_ & BtnBomb)) word |= BtnBomb;
    return Remember(word);
}

void SteadyBot::See() {
    before_.swap(now_);
    now_.clear();
    ForEachTask<CBullet>(BulletPool, [&](const CBullet* b) { now_[b] = {b->x, b->y, b->age}; });
    if (!style_.bossLead) return;
    bossBefore_.swap(bossNow_);
    bossNow_.clear();
    ForEachTask<CMover>(BossPool, [&](const CMover* e) { bossNow_[e] = {e->x, e->y, 0}; });
}

void SteadyBot::Velocity(const CBullet* b, double& vx, double& vy) const {
    auto it = before_.find(b);
    if (it != before_.end() && it->second.age <= b->age && b->age - it->second.age <= 1) {
        vx = b->x - it->second.x;
        vy = b->y - it->second.y;
        return;
    }
    const double a = Radians(b->angle);
    vx = b->speed * std::cos(a);
    vy = b->speed * std::sin(a);
}

// Smallest gap between the ship moving by (vx, vy) a frame and any bullet
// or enemy body flying straight on over the next `frames` frames.
double SteadyBot::Clearance(double x, double y, double r, double vx, double vy, int frames) const {
    double worst = 1e300;
    ForEachTask<CBullet>(BulletPool, [&](const CBullet* b) {
        if (std::fabs(b->x - x) > 150 || std::fabs(b->y - y) > 150) return;
        double bvx, bvy;
        Velocity(b, bvx, bvy);
        for (int k = 1; k <= frames; ++k) {
            double gap = std::hypot(b->x + bvx * k - (x + vx * (k - 1)), b->y + bvy * k - (y + vy * (k - 1))) -
                         b->radius - r;
            worst = std::min(worst, gap + k * 0.5);   // later contacts weigh less
        }
    });
    ForEachTask<CMover>(EnemyPool, [&](const CMover* e) {
        worst = std::min(worst, std::hypot(e->x - x, e->y - y) - e->radius - r);
    });
    ForEachTask<CMover>(BossPool, [&](const CMover* e) {
        worst = std::min(worst, std::hypot(e->x - x, e->y - y) - style_.bossReach - r);
        auto it = bossBefore_.find(e);
        if (!style_.bossLead || it == bossBefore_.end()) return;
        const double evx = e->x - it->second.x, evy = e->y - it->second.y;
        for (int k = 1; k <= frames; ++k) {
            double gap = std::hypot(e->x + evx * k - (x + vx * (k - 1)), e->y + evy * k - (y + vy * (k - 1))) -
                         style_.bossReach - r;
            worst = std::min(worst, gap + k * 0.5);
        }
    });
    return worst;
}
