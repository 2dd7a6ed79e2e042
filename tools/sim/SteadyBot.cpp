#include "tools/sim/SteadyBot.h"

#include <algorithm>
#include <cmath>

#include "bosses/boss2/Boss2.h"
#include "bosses/boss2/Boss2Fifth.h"
#include "bosses/boss2/Boss2Sixth.h"
#include "bosses/boss3/Boss3Seventh.h"
#include "bosses/boss3/CBBullet5.h"
#include "bullets/CBullet.h"
#include "bullets/Grenades.h"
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
    double targetY = style_.driftY;
    // The last boss's survival rings close where the ship stood some 300
    // frames before: a slow circle keeps it far from there, and crosses the
    // rings where they stand wide apart.
    if (style_.ringSight > 0 && dynamic_cast<const Boss3Seventh*>(BossPool->First())) {
        const double turn = static_cast<double>(frame % 720) / 720.0 * 6.28318530717958647692;
        targetX = 140 * std::cos(turn) + style_.driftDx * 0.25;
        targetY = 290 + 140 * std::sin(turn) + (style_.driftY - 400) * 0.25;
    }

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
    // Inside a place where a ring will close, getting out is worth more than
    // room beyond a few pixels: the way out crosses the ring.
    const bool leaving = style_.ringSight > 0 && rings_.Depth(ship->x, ship->y, r) > 0;
    const double cap = leaving ? std::min(style_.safeCap, style_.ringCap) : style_.safeCap;
    for (const Move& m : kMoves) {
        if (style_.slowOnly && m.word != 0 && !(m.word & BtnSlow)) continue;
        double nx = ship->x + m.dx * slow, ny = ship->y + m.dy * slow;
        if (nx < -200 || nx > 200 || ny < 40 || ny > 460) continue;
        if (m.word == 0) soonest = Clearance(ship->x, ship->y, r, 0, 0, 3);
        double clearance = Clearance(nx, ny, r, m.dx * slow, m.dy * slow, style_.lookahead);
        // Safety first (capped, so that a clear field lets the drift
        // decide), then the way to the drift target.
        double score = std::min(clearance, cap) * 100 - std::hypot(nx - targetX, ny - targetY);
        if (style_.ringSight > 0) score -= style_.ringWeight * rings_.Depth(nx, ny, r);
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
    if (style_.ringSight > 0) rings_.See(style_.ringSight);
    if (!style_.bossLead) return;
    bossBefore_.swap(bossNow_);
    bossNow_.clear();
    turnBefore_.swap(turnNow_);
    turnNow_.clear();
    ForEachTask<CMover>(BossPool, [&](const CMover* e) {
        bossNow_[e] = {e->x, e->y, 0};
        if (const auto* b2 = style_.seesOptions ? dynamic_cast<const Boss2*>(e) : nullptr)
            for (const Boss2Option& o : b2->option) {
                bossNow_[&o] = {o.x, o.y, 0};
                turnNow_[&o] = o.angle;
            }
    });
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

namespace {
// Worst gap over the next `frames` frames between the ship moving by (vx, vy)
// a frame and a body at (bx, by) flying straight on by (bvx, bvy), `reach`
// wide; later contacts weigh less.
double FlightGap(double bx, double by, double bvx, double bvy, double reach, double x, double y, double r, double vx,
                 double vy, int frames) {
    double worst = 1e300;
    for (int k = 1; k <= frames; ++k) {
        const double gap = std::hypot(bx + bvx * k - (x + vx * (k - 1)), by + bvy * k - (y + vy * (k - 1))) - reach - r;
        worst = std::min(worst, gap + k * 0.5);
    }
    return worst;
}
}  // namespace

// Smallest gap between the ship moving by (vx, vy) a frame and any bullet
// or enemy body flying straight on over the next `frames` frames.
double SteadyBot::Clearance(double x, double y, double r, double vx, double vy, int frames) const {
    double worst = 1e300;
    ForEachTask<CBullet>(BulletPool, [&](const CBullet* b) {
        if (std::fabs(b->x - x) > 150 || std::fabs(b->y - y) > 150) return;
        // A ring bullet younger than 30 frames is still leaving the ship and
        // touches nothing.
        if (style_.ringSight > 0 && b->age + frames < 30 && dynamic_cast<const CBBullet_7a*>(b)) return;
        if (style_.grenadeBurst > 0 && dynamic_cast<const CGrenade*>(b)) {
            worst = std::min(worst, GrenadeGap(*b, x, y, r, vx, vy, frames));
            return;
        }
        double bvx, bvy;
        Velocity(b, bvx, bvy);
        worst = std::min(worst, FlightGap(b->x, b->y, bvx, bvy, b->radius, x, y, r, vx, vy, frames));
    });
    ForEachTask<CMover>(EnemyPool, [&](const CMover* e) {
        worst = std::min(worst, std::hypot(e->x - x, e->y - y) - e->radius - r);
    });
    if (style_.wallRoom > 0)
        worst = std::min(worst, std::min(200 - std::fabs(x), 460 - y) * style_.safeCap / style_.wallRoom);
    ForEachTask<CMover>(BossPool, [&](const CMover* e) {
        worst = std::min(worst, std::hypot(e->x - x, e->y - y) - style_.bossReach - r);
        if (!style_.bossLead) return;
        worst = std::min(worst, BodyClearance(e, e->x, e->y, style_.bossReach, x, y, r, vx, vy, frames));
        if (const auto* b2 = style_.seesOptions ? dynamic_cast<const Boss2*>(e) : nullptr) {
            for (const Boss2Option& o : b2->option)
                if (o.active) worst = std::min(worst, BodyClearance(&o, o.x, o.y, 12, x, y, r, vx, vy, frames));
            worst = std::min(worst, BeamClearance(*b2, x, y, vx, vy, frames));
        }
    });
    return worst;
}

namespace {
// The grenade's shake on the frame it reaches `age`: between ages 46 and 59
// it jumps 3 pixels in a direction of its own.
void Shake(int age, double& dx, double& dy) {
    dx = dy = 0;
    if (age <= 45 || age >= 60) return;
    const float a = static_cast<float>(age * age * age);
    dx = 3 * std::cos(a);
    dy = 3 * std::sin(a);
}
}  // namespace

// It flies on as it just moved, less the shake of its last frame, shakes as
// the rule says, and at age 60 bursts where it stands.
double SteadyBot::GrenadeGap(const CBullet& g, double x, double y, double r, double vx, double vy,
                             int frames) const {
    double gvx, gvy, sx, sy;
    Velocity(&g, gvx, gvy);
    Shake(g.age, sx, sy);
    gvx -= sx;
    gvy -= sy;
    double gx = g.x, gy = g.y, reach = g.radius, worst = 1e300;
    for (int k = 1; k <= frames; ++k) {
        const int age = g.age + k;
        if (age <= 60) {
            Shake(age, sx, sy);
            gx += gvx + sx;
            gy += gvy + sy;
        }
        if (age >= 60) reach = style_.grenadeBurst;
        const double gap = std::hypot(gx - (x + vx * (k - 1)), gy - (y + vy * (k - 1))) - reach - r;
        worst = std::min(worst, gap + k * 0.5);
    }
    return worst;
}

// A body seen a frame before flies on as it just moved; one seen first stands.
double SteadyBot::BodyClearance(const void* key, double bx, double by, double reach, double x, double y, double r,
                                double vx, double vy, int frames) const {
    auto it = bossBefore_.find(key);
    const double bvx = it == bossBefore_.end() ? 0 : bx - it->second.x;
    const double bvy = it == bossBefore_.end() ? 0 : by - it->second.y;
    return std::min(std::hypot(bx - x, by - y) - reach - r, FlightGap(bx, by, bvx, bvy, reach, x, y, r, vx, vy, frames));
}

// The fifth attack sweeps four beams from the inner options (counted as shown
// all along); the sixth fires two from options 8 and 9 in its second movement.
double SteadyBot::BeamClearance(const Boss2& boss, double x, double y, double vx, double vy, int frames) const {
    int first = 0, last = -1;
    if (dynamic_cast<const Boss2Fifth*>(&boss)) {
        first = 0;
        last = 3;
    } else if (const auto* sixth = dynamic_cast<const Boss2Sixth*>(&boss);
               sixth && sixth->Movement() == 1 && sixth->Step() >= 9) {
        first = 8;
        last = 9;
    }
    double worst = 1e300;
    for (int i = first; i <= last; ++i) {
        const Boss2Option& o = boss.option[i];
        auto it = turnBefore_.find(&o);
        const double turn = it == turnBefore_.end() ? 0 : o.angle - it->second;
        for (int k = 0; k <= frames; ++k) {
            const double a = Radians(o.angle + turn * k);
            const double dx = x + vx * k - o.x, dy = y + vy * k - o.y;
            if (std::cos(a) * dx + std::sin(a) * dy <= 0) continue;   // behind the option
            const double gap = std::fabs(-std::sin(a) * dx + std::cos(a) * dy) - 10;
            worst = std::min(worst, gap + k * 0.5);
        }
    }
    return worst;
}
