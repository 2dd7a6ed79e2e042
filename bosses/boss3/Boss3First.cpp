/*
 * Each frame the first attack runs its aura, dashes, column and rings in that order, then lets
 * GoOnOrEnd decide whether it goes on. A column is chosen on cycle frame 1: its random start x and
 * its angle toward the ship are stored in columnX and columnAngle. Later cycle frames reuse those
 * two values for the trailing bullets. Rings fire on fixed frames of a 315-frame cycle, with
 * denser rings added on higher difficulties.
 */
#include "bosses/boss3/Boss3First.h"

#include <cmath>

#include "bosses/boss3/CBBullet1.h"
#include "core/Angles.h"
#include "effects/Effects.h"
#include "platform/Platform.h"
#include "run/GameState.h"

namespace {
constexpr DashTiming kDash{300, 150, 50, 25, 24, 576};
constexpr uint32_t kColumnPeriod[3] = {120, 90, 60};

// The column after its orb: cycle frame, kind and sway of each bullet.
struct ColumnShot {
    uint32_t at;
    int kind, sway;
};
constexpr ColumnShot kColumn[11] = {{9, 1, 0},   {14, 11, 0}, {19, 11, 1}, {24, 21, 2}, {29, 21, 3}, {34, 21, 4},
                                    {39, 21, 5}, {44, 21, 6}, {49, 21, 7}, {54, 21, 8}, {59, 21, 9}};
// N and H stop after the bullet of cycle frame 39.
constexpr int kColumnLength[3] = {7, 7, 11};

float CosF(double degrees) { return static_cast<float>(std::cos(degrees * kDegree)); }
float SinF(double degrees) { return static_cast<float>(std::sin(degrees * kDegree)); }
}  // namespace

Boss3First::Boss3First(double x0, double y0) : Boss3Attack(x0, y0, kBoss3First) {}

bool Boss3First::Move() {
    Beat();
    Aura();
    Dashes(kDash);
    Column();
    Rings();
    return GoOnOrEnd();
}

void Boss3First::Aura() {
    if (frame % 10 != 0) return;
    // d counts tens of frames, wrapped at 360. The x angle advances 36 degrees per step and the y
    // angle only 12, so x swings three times per y swing. At frame 20, d is 2, giving an x angle
    // of 72 and a y angle of 24 degrees. The second spark is the first's mirror, turned 180
    // degrees.
    const double d = (frame / 10) % 360;
    new CBossBulletEffect(1, x + 50 * CosF(36 * d), y + 50 * SinF(12 * d), 8 * d, 0, 1, 0);
    new CBossBulletEffect(1, x + 50 * CosF(36 * d + 180), y + 50 * SinF(12 * d + 180), -8 * d, 0, 1, 0);
}

void Boss3First::Column() {
    // Out-of-range difficulties are clamped to 0..2 before indexing the tables.
    const int level = Difficulty < 0 ? 0 : Difficulty > 2 ? 2 : Difficulty;
    const uint32_t c = frame % kColumnPeriod[level];
    if (c == 1) {
        columnX = Random(400) - 210;
        // The angle is taken from the column's start at y -30 to the ship, hence ShipY() + 30.
        columnAngle = std::atan2(static_cast<float>(ShipY() + 30), static_cast<float>(ShipX() - columnX));
        new CBBullet_1a(columnX, -30, columnAngle, 0, 2, 0);
        return;
    }
    for (int i = 0; i < kColumnLength[level]; ++i) {
        if (kColumn[i].at != c) continue;
        // The orb got columnAngle in radians, but these bullets get it converted to degrees. Even
        // on EX's 60-frame cycle, the last listed shot, at cycle frame 59, still falls inside the
        // cycle.
        new CBBullet_1c(columnX, -30, columnAngle * 180 / kPi, 0, 2, 0, kColumn[i].kind, kColumn[i].sway);
    }
}

void Boss3First::Rings() {
    // Together, the 60-frame minimum and the multiple-of-15 test limit firing to the eight
    // residues listed below. For example, frame 375 gives 375 mod 315 = 60 and fires.
    if (frame < 60 || frame % 15 != 0) return;
    switch (frame % 315) {
        case 60: case 90: case 150: case 180: case 240: case 255: case 270: case 285: break;
        default: return;
    }
    // H and EX add a faster, denser ring on top of the 12-bullet ring that every difficulty fires.
    if (Difficulty == 2)
        for (int i = 0; i < 36; ++i) new CBBullet(72, 0, x, y, 10.0 * i, 0, 4, 0);
    if (Difficulty == 1)
        for (int i = 0; i < 18; ++i) new CBBullet(72, 0, x, y, 20.0 * i, 0, 3.5, 0);
    for (int i = 0; i < 12; ++i) new CBBullet(75, 0, x, y, 30.0 * i, 0, 2.5, 0);
}

void Boss3First::Inspect(Inspector& out) const {
    Boss3Attack::Inspect(out);
    out.Real("columnX", columnX);
    out.Real("columnAngle", columnAngle);
}
