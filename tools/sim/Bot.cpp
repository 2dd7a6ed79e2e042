#include "tools/sim/Bot.h"

#include <cmath>
#include <string>
#include <unordered_map>

#include "bullets/CBullet.h"
#include "core/Angles.h"
#include "core/Input.h"
#include "game/scGame.h"
#include "player/CMyShip.h"
#include "run/Pools.h"

const char* const BotNames = "steady, random";

namespace {
// Dialogue lines advance on a press of fire: tap it every other frame.
int DialogueWord(int64_t frame) { return frame % 2 == 1 ? BtnShot : 0; }

class SteadyBot : public Bot {
public:
    int NextWord(const scGame& game, int64_t frame) override {
        const CMyShip* ship = game.ship;
        if (game.mode < 0) return Remember(DialogueWord(frame));
        if (game.mode > 0 || !ship) return Remember(0);
        See();

        // The drift: under the boss while one is there, else a slow sweep
        // across the lower field.
        double phase = static_cast<double>(frame % 1200) / 1200.0;
        double targetX = phase < 0.5 ? -150 + 600 * phase : 450 - 600 * phase;
        if (const CTask* boss = BossPool->First()) targetX = static_cast<const CMover*>(boss)->x;
        constexpr double kTargetY = 400;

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
        for (const Move& m : kMoves) {
            double nx = ship->x + m.dx * slow, ny = ship->y + m.dy * slow;
            if (nx < -200 || nx > 200 || ny < 40 || ny > 460) continue;
            double clearance = Clearance(nx, ny, ship->radius, m.dx * slow, m.dy * slow, 12);
            if (m.word == 0) soonest = Clearance(ship->x, ship->y, ship->radius, 0, 0, 3);
            // Safety first (capped, so that a clear field lets the drift
            // decide), then the way to the drift target.
            double score = std::min(clearance, 24.0) * 100 - std::hypot(nx - targetX, ny - kTargetY);
            if (score > bestScore) {
                bestScore = score;
                best = &m;
            }
        }
        int word = BtnShot | best->word;
        bool canBomb = ship->bombs > 0 && ship->bombCooldown <= 0 && ship->stateTimer == 0;
        if (soonest < 2 && canBomb && !(last_ & BtnBomb)) word |= BtnBomb;
        return Remember(word);
    }

private:
    int last_ = 0;
    int Remember(int word) { return last_ = word; }

    // What the eye takes from the last two pictures: where each bullet was.
    // A bullet seen before moves on as it just moved (whatever its own rule);
    // a new one is read from its angle and speed. The table is only looked
    // up, never walked, so its order cannot matter.
    struct Seen {
        double x, y;
        int age;
    };
    std::unordered_map<const CBullet*, Seen> before_, now_;

    void See() {
        before_.swap(now_);
        now_.clear();
        ForEachTask<CBullet>(BulletPool, [&](const CBullet* b) { now_[b] = {b->x, b->y, b->age}; });
    }

    void Velocity(const CBullet* b, double& vx, double& vy) const {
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
    double Clearance(double x, double y, double r, double vx, double vy, int frames) const {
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
            worst = std::min(worst, std::hypot(e->x - x, e->y - y) - 40 - r);
        });
        return worst;
    }
};

// Its own xorshift generator: the game's generators stay untouched.
class RandomBot : public Bot {
public:
    explicit RandomBot(uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {
        if (state_ == 0) state_ = 1;
    }
    int NextWord(const scGame& game, int64_t frame) override {
        if (game.mode < 0) return DialogueWord(frame);
        // Hold each choice for a while, as hands do.
        if (hold_-- > 0) return word_;
        hold_ = static_cast<int>(Next() % 20);
        int word = 0;
        uint32_t r = Next();
        static constexpr int kDirections[] = {0, BtnLeft, BtnRight, BtnUp, BtnDown, BtnLeft | BtnUp,
                                              BtnRight | BtnUp, BtnLeft | BtnDown, BtnRight | BtnDown};
        word |= kDirections[r % 9];
        if ((r >> 8) % 4 != 0) word |= BtnShot;
        if ((r >> 12) % 3 == 0) word |= BtnSlow;
        if ((r >> 16) % 40 == 0) word |= BtnBomb;
        return word_ = word;
    }

private:
    uint32_t state_;
    int hold_ = 0;
    int word_ = 0;
    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
};
}  // namespace

std::unique_ptr<Bot> MakeBot(std::string_view name, uint32_t seed) {
    if (name == "steady") return std::make_unique<SteadyBot>();
    if (name == "random") return std::make_unique<RandomBot>(seed);
    return nullptr;
}
