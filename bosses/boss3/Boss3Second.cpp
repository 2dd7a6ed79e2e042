/*
 * In every 150-frame cycle after the first, the second attack lays one pentagram bullet per cycle
 * frame, from 1 up to a per-difficulty limit. On even frames it also lays a set of circle bullets,
 * all placed around her current position. Pentagram turns the cycle frame into an edge and a place
 * along that edge, and PentagramPoint turns those into coordinates. Every bullet receives the
 * cycle frame c as its last argument. The shake started on cycle frame 1 lasts exactly as many
 * frames as the figure takes.
 */
#include "bosses/boss3/Boss3Second.h"

#include <algorithm>
#include <cmath>

#include "bosses/boss3/CBBullet2.h"
#include "core/Angles.h"
#include "effects/Effects.h"
#include "run/GameState.h"

namespace {
constexpr uint32_t kCycle = 150;

struct Star {
    double radius, spacing;
    int firstEdge;        // bullets of the first edge; the others have one fewer
    double speeds[5];
};
constexpr Star kStars[3] = {
    {162, 27, 12, {3.8, 3.6, 3.4, 3.2, 3.0}},
    {144, 18, 16, {5, 4, 3, 2, 1.2}},
    {150, 15, 20, {6, 4, 2, 1.1, 0.75}},
};
// The star's vertices in drawing order, from the upper left.
constexpr double kVertices[6] = {198, 342, 126, 270, 54, 198};

struct Ring {
    double radius;
    double turn;   // the sign of the quarter turn
};
struct CircleSet {
    float step;
    int count;
    Ring rings[4];
    double speed;
};
const CircleSet kCircles[3] = {
    {static_cast<float>(kPi / 28), 2, {{162, -1}, {162, 1}}, 1.6},
    {static_cast<float>(kPi / 38), 4, {{144, -1}, {144, 1}, {180, -1}, {180, 1}}, 1.8},
    {static_cast<float>(kPi / 48), 4, {{150, -1}, {150, 1}, {180, -1}, {180, 1}}, 2},
};

// The cycle frames each figure is drawn on (N).
constexpr uint32_t kFigureFrames[3] = {56, 76, 96};

int Level() { return std::clamp(Difficulty, 0, 2); }
}  // namespace

Boss3Second::Boss3Second(double x0, double y0) : Boss3Attack(x0, y0, kBoss3Second) {}

bool Boss3Second::Move() {
    Beat();
    const uint32_t c = frame % kCycle;
    // frame > 149 skips the first cycle entirely; cycle frame 0 and frames past the limit fire
    // nothing.
    if (frame > 149 && c >= 1 && c <= kFigureFrames[Level()]) {
        Pentagram(c);
        if (c == 1) new CShakeEffect(static_cast<int>(kFigureFrames[Level()]), 2, x, y);
        if (c % 2 == 0) Circles(c);
    }
    return GoOnOrEnd();
}

void Boss3Second::PentagramPoint(double cx, double cy, double r, double spacing, int edge, int n, float& px,
                                 float& py) {
    // Consecutive vertices lie 144 degrees apart, which traces the star. Edge e runs from vertex e
    // to vertex e + 1, so edges 0..4 are valid.
    const double a0 = kVertices[edge] * kPi / 180, a1 = kVertices[edge + 1] * kPi / 180;
    const float x0 = static_cast<float>(cx + r * std::cos(a0)), y0 = static_cast<float>(cy + r * std::sin(a0));
    const float x1 = static_cast<float>(cx + r * std::cos(a1)), y1 = static_cast<float>(cy + r * std::sin(a1));
    const float ex = x1 - x0, ey = y1 - y0;
    const float len = std::sqrt(ex * ex + ey * ey);
    const float along = static_cast<float>(n) * static_cast<float>(spacing);
    // The point lies n spacings along the edge from its start vertex. On N the edge is about 308
    // units long (circumradius 162), and bullet 11 sits at 297.
    px = x0 + ex / len * along;
    py = y0 + ey / len * along;
}

void Boss3Second::Pentagram(uint32_t c) {
    const Star& star = kStars[Level()];
    // Edge and place along it: the first edge takes one bullet more.
    int edge, n;
    const int first = star.firstEdge, other = first - 1;
    // On N (firstEdge 12, so other is 11), c 1..12 fall on edge 0 at n 0..11 and c 13 starts edge
    // 1 at n 0. c 56 gives edge 1 + 43 / 11 = 4 and n 43 mod 11 = 10, the last bullet. 12 + 4 x 11
    // = 56 matches kFigureFrames; H gives 76 and EX gives 96.
    if (static_cast<int>(c) <= first) {
        edge = 0;
        n = static_cast<int>(c) - 1;
    } else {
        edge = 1 + (static_cast<int>(c) - first - 1) / other;
        n = (static_cast<int>(c) - first - 1) % other;
    }
    float px, py;
    PentagramPoint(x, y, star.radius, star.spacing, edge, n, px, py);
    const float aim = std::atan2(static_cast<float>(ShipY()) - py, static_cast<float>(ShipX()) - px);
    // Each edge flies at its own speed from star.speeds, so the edges spread apart in flight.
    new CBBullet_2(px, py, aim, 0, star.speeds[edge], 0, 21, static_cast<int>(c));
}

void Boss3Second::Circles(uint32_t c) {
    const CircleSet& circles = kCircles[Level()];
    const float along = static_cast<float>(c - 1) * circles.step;
    // Bullets sit on their circle starting from 198 degrees, the star's first vertex, and move
    // around it as along grows. On EX, c = 96 gives along = 95 x pi / 48, just short of a full
    // turn.
    const float theta = static_cast<float>(198 * kPi / 180) + along;
    // With a count of 2, only the first two rings are used. Each pair of rings differs only in the
    // sign of turn.
    for (int i = 0; i < circles.count; ++i) {
        const Ring& ring = circles.rings[i];
        new CBBullet_2(x + ring.radius * std::cos(theta), y + ring.radius * std::sin(theta), along, ring.turn,
                       circles.speed, 0, 22, static_cast<int>(c));
    }
}
