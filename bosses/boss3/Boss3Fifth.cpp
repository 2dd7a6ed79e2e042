#include "bosses/boss3/Boss3Fifth.h"

#include <algorithm>

#include "bosses/boss3/CBBullet5.h"
#include "core/Angles.h"
#include "effects/CBossEffect.h"
#include "platform/Platform.h"
#include "run/GameState.h"

namespace {
constexpr DashTiming kDash{300, 150, 50, 25, 25, 1250};
constexpr uint32_t kRowPeriod[3] = {150, 130, 120};

double RandomTilt() { return (Random(1000) * 10 / 1000.0 - 5) * kDegree; }
}  // namespace

Boss3Fifth::Boss3Fifth(double x0, double y0) : Boss3Attack(x0, y0, kBoss3Fifth) {}

bool Boss3Fifth::Move() {
    Beat();
    if (frame == 1) {
        rowCount = 0;
        rowBase = Random(1000) * 11 / 1000.0 - 10.5;
        rowTilt = 0;
        if (Difficulty == 2) rowTilt = RandomTilt();
    }
    Dashes(kDash);
    // The draw happens every frame, also when the effect pool is full.
    const int r = Random(1000);
    new CBossEffect(11, 0, r * 420 / 1000.0 - 210 + 230 + CurrentGame->shakeX, 500);
    Rows();
    return GoOnOrEnd();
}

int Boss3Fifth::ChooseVariant(uint32_t c, int32_t& tough) {
    int v = 0;
    if (c >= 4 && c <= 17) {
        if (tough != 3) v = Random(4) == 0 ? 1 : 0;
    } else if (c == 18) {
        if (tough == 0) v = 1;
        else if (tough == 1 || tough == 2) v = Random(2) == 0 ? 1 : 0;
    } else if (c == 19) {
        if (tough == 1) v = 1;
        else if (tough == 2) v = Random(1) == 0 ? 1 : 0;
    } else if (c == 20) {
        return tough == 2 ? 1 : 0;   // the third, if still missing; not counted further
    }
    if (v == 1) tough += 1;
    return v;
}

void Boss3Fifth::Rows() {
    const uint32_t c = frame % kRowPeriod[std::clamp(Difficulty, 0, 2)];
    if (c >= 1 && c <= 23) {
        // A tough bomblet counts toward the row's three even when the bullet
        // pool had no room for it, so the draws do not depend on the pool.
        const int variant = ChooseVariant(c, mark);
        new CBBullet_5(rowBase - 230 + 20 * rowCount, 30, rowTilt + kPi / 2, rowCount, 0, 3, variant);
        rowCount += 1;
    } else if (c == 24) {
        rowCount = 0;
        mark = 0;
        rowBase = Random(15);
        rowTilt = RandomTilt();
    }
}

void Boss3Fifth::Inspect(Inspector& out) const {
    Boss3Attack::Inspect(out);
    out.Int("rowCount", rowCount);
    out.Real("rowBase", rowBase);
    out.Real("rowTilt", rowTilt);
}
