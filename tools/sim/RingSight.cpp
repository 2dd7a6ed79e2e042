#include "tools/sim/RingSight.h"

#include <algorithm>
#include <cmath>

#include "bosses/boss3/CBBullet5.h"
#include "run/Pools.h"

namespace {
constexpr double kTwoPi = 6.28318530717958647692;

// One frame of the ring bullet's speed rule: it brakes by 0.1 a frame to a
// stop at age 60, stands until 120, then speeds up backwards to its floor.
double NextSpeed(int age, double speed, double angularVelocity) {
    if (age <= 60) speed -= 0.1;
    if (age == 60) speed = 0;
    if (age >= 120) {
        if (angularVelocity == 0 && speed >= -2.5) speed -= 0.01;
        if (angularVelocity == 1 && speed >= -1.5) speed -= 0.015;
    }
    return speed;
}
}  // namespace

void RingSight::See(int sight) {
    std::unordered_map<const CBullet*, Origin> next;
    rings_.clear();
    ForEachTask<CBullet>(BulletPool, [&](const CBullet* b) {
        const auto* ring = dynamic_cast<const CBBullet_7a*>(b);
        if (!ring) return;
        const double ux = std::cos(b->angle), uy = std::sin(b->angle);   // its heading is in radians
        Origin o;
        if (auto it = origins_.find(b); it != origins_.end() && b->age - it->second.age >= 0 &&
                                        b->age - it->second.age <= 1) {
            o = it->second;
        } else if (b->age < 60) {
            // Still braking: the speed it was fired at, and so how far it came.
            const double a = b->age, fired = b->speed + 0.1 * a;
            const double came = a * fired - 0.05 * a * (a + 1);
            o = {b->x - ux * came, b->y - uy * came, 0};
        } else {
            return;   // first seen standing or on its way back: whence is not told
        }
        o.age = b->age;
        next[b] = o;
        for (Ring& r : rings_)
            if (r.age == b->age && std::fabs(r.cx - o.cx) < 2 && std::fabs(r.cy - o.cy) < 2) {
                ++r.count;
                return;
            }
        // A new ring: its bullets all keep the same distance from the point,
        // played ahead by their rule (signed: negative once through it).
        Ring r{o.cx, o.cy, b->age, 1, b->radius, 1e300, -1e300};
        double d = (b->x - o.cx) * ux + (b->y - o.cy) * uy, speed = b->speed;
        int age = b->age;
        for (int k = 0; k <= sight; ++k) {
            if (k > 0) {
                ++age;
                speed = NextSpeed(age, speed, b->angularVelocity);
                d += speed;
            }
            if (age < 30) continue;   // still leaving: it touches nothing yet
            r.lo = std::min(r.lo, std::fabs(d));
            r.hi = std::max(r.hi, std::fabs(d));
        }
        rings_.push_back(r);
    });
    origins_.swap(next);
}

double RingSight::Depth(double x, double y, double r) const {
    double depth = 0;
    for (const Ring& g : rings_) {
        // Inside this distance from the point, neighbours of the ring stand
        // closer than the ship's width and theirs (with 4 pixels to spare).
        const double zone = g.count * (2 * (g.reach + r) + 4) / kTwoPi;
        const double rho = std::hypot(x - g.cx, y - g.cy);
        if (g.lo > g.hi) continue;   // touches nothing within the sight
        if (rho < zone && rho >= g.lo - 10 && rho <= g.hi + 10) depth += zone - rho;
    }
    return depth;
}
