// Movement 1 of Petra's sixth attack: edge runners, and the two beams that
// sweep the field while she follows a fixed route.
#include <cmath>
#include <iterator>

#include "bosses/boss2/Boss2Sixth.h"
#include "bosses/boss2/Boss2SixthNumbers.h"
#include "bosses/boss2/CBoss2Bullet.h"
#include "core/Assets.h"
#include "platform/Platform.h"
#include "player/CMyShip.h"

namespace {
// One step of the route. A moving step shifts her by (dx, dy) a frame while
// e < L and then holds her on (endX, endY); a sweep step turns both beams to
// b = b0 + sign * (num * e / den) while e < L and from L sets b = bAtL (when
// setAtL). At e = next: b = bNext (when setNext) and the route goes on.
struct RouteStep {
    int step;
    bool sweep;
    double dx, dy;
    double b0, sign, num, den;
    uint32_t L;
    double endX, endY;
    bool setAtL;
    double bAtL;
    uint32_t next;
    bool setNext;
    double bNext;
    int nextStep;
};

constexpr RouteStep Go(int step, double dx, double dy, uint32_t L, double ex, double ey, uint32_t next, int to) {
    return {step, false, dx, dy, 0, 0, 0, 1, L, ex, ey, false, 0, next, false, 0, to};
}
constexpr RouteStep Sweep(int step, double b0, double sign, double num, double den, uint32_t L, bool setAtL,
                          double bAtL, uint32_t next, bool setNext, double bNext, int to) {
    return {step, true, 0, 0, b0, sign, num, den, L, 0, 0, setAtL, bAtL, next, setNext, bNext, to};
}

// N: down to the right, sweep from down to left, rise, sweep back.
constexpr RouteStep kRouteN[] = {
    Go(10, 0.75, 0.45, 200, 150, 240, 250, 11),
    Sweep(11, 90, 1, 90, 270, 270, false, 0, 320, true, 180, 12),
    Go(12, 0, -1, 150, 150, 90, 200, 13),
    Sweep(13, 180, -1, 90, 270, 270, true, 90, 320, false, 0, 14),
    Go(14, -1.5, 0.6, 100, 0, 150, 150, 5),
    Go(17, -0.75, 0.45, 200, -150, 240, 250, 18),
    Sweep(18, 90, -1, 90, 270, 270, false, 0, 320, true, 0, 19),
    Go(19, 0, -1, 150, -150, 90, 200, 20),
    Sweep(20, 0, 1, 90, 270, 270, true, 90, 320, false, 0, 21),
    Go(21, 1.5, 0.6, 100, 0, 150, 150, 5),
};
// H: sweep from down to left, sink to y 390, turn on to point up.
constexpr RouteStep kRouteH[] = {
    Go(10, 5.0 / 6, 0.5, 180, 150, 240, 220, 11),
    Sweep(11, 90, 1, 90, 225, 225, false, 0, 265, true, 180, 12),
    Go(12, 0, 15.0 / 13, 130, 150, 390, 170, 13),
    Sweep(13, 180, 1, 90, 225, 225, true, 270, 265, false, 0, 14),
    Go(14, -21.0 / 13, -9.0 / 13, 130, -60, 300, 170, 15),
    Go(15, 3.0 / 7, -6.0 / 7, 140, 0, 180, 180, 5),
    Go(17, -5.0 / 6, 0.5, 180, -150, 240, 220, 18),
    Sweep(18, 90, -1, 90, 225, 225, false, 0, 265, true, 0, 19),
    Go(19, 0, 15.0 / 13, 130, -150, 390, 170, 20),
    Sweep(20, 0, -1, 90, 225, 225, true, 270, 265, false, 0, 21),
    Go(21, 21.0 / 13, -9.0 / 13, 130, 60, 300, 170, 22),
    Go(22, -3.0 / 7, -6.0 / 7, 140, 0, 180, 180, 5),
};
// EX: a half circle from down through left to up, across the field, and
// another half circle through right to down.
constexpr RouteStep kRouteEX[] = {
    Go(10, 1, 0.6, 150, 150, 240, 180, 11),
    Sweep(11, 90, 1, 1, 2, 360, false, 0, 390, true, 270, 12),
    Go(12, -1.5, 0, 200, -150, 240, 230, 13),
    Sweep(13, 270, 1, 1, 2, 360, true, 90, 390, false, 0, 14),
    Go(14, 2, -1.2, 75, 0, 150, 100, 5),
    Go(17, -1, 0.6, 150, -150, 240, 180, 18),
    Sweep(18, 90, -1, 1, 2, 360, false, 0, 390, true, 270, 19),
    Go(19, 1.5, 0, 200, 150, 240, 230, 20),
    Sweep(20, 270, -1, 1, 2, 360, true, 90, 390, false, 0, 21),
    Go(21, -2, -1.2, 75, 0, 150, 100, 5),
};

const RouteStep* FindStep(int level, int step) {
    const RouteStep* first = level == 0 ? std::begin(kRouteN) : level == 1 ? std::begin(kRouteH) : std::begin(kRouteEX);
    const RouteStep* last = level == 0 ? std::end(kRouteN) : level == 1 ? std::end(kRouteH) : std::end(kRouteEX);
    for (const RouteStep* s = first; s != last; ++s)
        if (s->step == step) return s;
    return nullptr;
}
}  // namespace

void Boss2Sixth::MirrorRunners() {
    option[4].x = -option[0].x;
    option[4].y = option[0].y;
    option[5].x = option[1].x;
    option[5].y = 480 - option[1].y;
    option[6].x = -option[2].x;
    option[6].y = option[2].y;
    option[7].x = option[3].x;
    option[7].y = 480 - option[3].y;
}

// Options 0 and 2 run along the top and bottom edges, 1 and 3 along the
// right and left, turning back at the corners; 4-7 mirror them.
void Boss2Sixth::EdgeRunners() {
    for (int i : {0, 2}) {
        Boss2Option& o = option[i];
        o.x += o.speed;
        if (o.x > 210) {
            o.x = 420 - o.x;
            o.speed = -o.speed;
        }
        if (o.x < -210) {
            o.x = -420 - o.x;
            o.speed = -o.speed;
        }
    }
    for (int i : {1, 3}) {
        Boss2Option& o = option[i];
        o.y += o.speed;
        if (o.y > 480) {
            o.y = 960 - o.y;
            o.speed = -o.speed;
        }
        if (o.y < 0) {
            o.y = -o.y;
            o.speed = -o.speed;
        }
    }
    MirrorRunners();
}

// Options v and v + 4 fire straight into the field from their edge.
void Boss2Sixth::EdgeVolley(int level) {
    int v;
    if (level == 0) {
        if (frame % 16 != 0) return;
        PlaySe(SeShot3);
        const int u = static_cast<int>((frame / 16) % 8);
        if (u == 3 || u == 5) return;   // the sound plays all the same
        v = u % 4;
    } else if (level == 1) {
        if (frame % 11 != 0) return;
        PlaySe(SeShot3);
        v = static_cast<int>((frame / 11) % 4);
    } else {
        // Every 10 frames while the edge changes every 15: some fire twice.
        if (frame % 10 != 0) return;
        PlaySe(SeShot3);
        v = static_cast<int>((frame / 15) % 4);
    }
    for (int i : {v, v + 4})
        new CBoss2Bullet(option[i].x, option[i].y, 90.0 * (v + 1), 0, 1, 0, kBoss2Sixth, 72 + v);
}

void Boss2Sixth::EdgesAndBeams(int level, const SixthNumbers& n) {
    EdgeRunners();
    EdgeVolley(level);
    Route(level, n);
}

void Boss2Sixth::Route(int level, const SixthNumbers& n) {
    const uint32_t e = Elapsed();
    const int step = Step();
    Boss2Option& o8 = option[8];
    Boss2Option& o9 = option[9];
    switch (step) {
        case 1: {
            Flankers(n.w1);
            const uint32_t r = e % 100;
            if (r > 20) {
                DashFrame();
            } else if (r == 20) {
                const int tx = Random(300);
                const int ty = Random(60);
                DashTo(tx - 150, ty + 70, 40, 80);
            }
            if (e == 200) GoToStep(2);
            return;
        }
        case 2: {
            Flankers(n.w1 + n.widen * e);
            const uint32_t r = e % 100;
            // Out over the top edge.
            if (r > 20) DashFrame();
            else if (r == 20) DashTo(0, -30, 40, 80);
            if (e == 100) {
                Flankers(n.w2);
                o8.angle = 0;
                o9.angle = 180;
                GoToStep(9);
            }
            return;
        }
        case 9:
            // The descent: both beams swing from outward to down.
            if (e < 180) {
                y += 1;
                Flankers(n.w2);
                o8.angle += 0.5;
                o9.angle -= 0.5;
            } else {
                o8.angle = o9.angle = 90;
                y = 150;
            }
            if (e >= n.descent) {
                const CMyShip* ship = Ship();
                GoToStep(ship && ship->x > 0 ? 10 : 17);
            }
            return;
        case 5:
            StartMovement(2, 0);
            stepStart = frame;
            Flankers(n.routeEndW);
            return;
        default: break;
    }

    const RouteStep* s = FindStep(level, step);
    if (!s) return;
    if (s->sweep) {
        if (e < s->L) o8.angle = o9.angle = s->b0 + s->sign * (s->num * e / s->den);
        else if (s->setAtL) o8.angle = o9.angle = s->bAtL;
    } else if (e < s->L) {
        x += s->dx;
        y += s->dy;
    } else {
        x = s->endX;
        y = s->endY;
    }
    if (step == 10 || step == 17) {
        Flankers(n.w2);
    } else {
        // On either side of the beams.
        const double b = o8.angle;
        o8.x = x + n.w2 * std::cos(Radians(b + 90));
        o8.y = y + n.w2 * std::sin(Radians(b + 90));
        o9.x = x + n.w2 * std::cos(Radians(b - 90));
        o9.y = y + n.w2 * std::sin(Radians(b - 90));
    }
    if (e == s->next) {
        if (s->setNext) o8.angle = o9.angle = s->bNext;
        GoToStep(s->nextStep);
    }
}
