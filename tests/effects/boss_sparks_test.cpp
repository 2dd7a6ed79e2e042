/*
 * Checks the boss effect's per-spark timing against hand-worked figures for both 13-entry spark
 * tables, the charge fan and the release fan. Row looks a spark up by its direction. SparkAt
 * reports whether the spark shows at frame t and, if so, its distance and scale. A second test
 * requires both tables to share directions and spins, with no direction repeated.
 */
#include <gtest/gtest.h>

#include "effects/CBossEffect.h"

namespace {

// Exact equality is enough because each theta is copied from the table itself. On a miss the
// failure is recorded and row 0 is returned so the loop can go on.
const BossSpark& Row(const BossSpark (&table)[13], double theta) {
    for (const BossSpark& s : table)
        if (s.theta == theta) return s;
    ADD_FAILURE() << "no spark at " << theta;
    return table[0];
}

// Figures worked out by hand from the charge and release tables: windows,
// distances (a negative one hides the spark) and scales.
TEST(BossSparks, WindowsDistancesAndScales) {
    struct Case {
        bool release;
        double theta;
        int t;
        bool drawn;
        double r, scale;
    };
    // For example, charge spark 36 at t = 1 expects distance 213 and scale 1.2 − 1/37.5. At t = 31
    // it is no longer drawn.
    const Case cases[] = {
        {false, 36, 1, true, 213, 1.2 - 1 / 37.5},
        {false, 36, 30, true, 10, 0.4},
        {false, 36, 31, false, 0, 0},
        {false, 312, 30, true, 0, 0.4},          // 2 x (90 - 3t) reaches 0
        {false, 216, 2, false, 0, 0},
        {false, 216, 3, true, 170, 1.1},
        {false, 216, 33, true, 20, 1.1 - 30 * (0.59 / 30)},
        {false, 216, 38, false, 0, 0},           // r = -5: not drawn
        {false, 0, 4, false, 0, 0},
        {false, 0, 5, true, 170, 0.6},
        {false, 324, 29, false, 0, 0},           // r = -4
        {false, 324, 28, true, 2, 0.12},
        {false, 276, 7, true, 140, 0.68},
        {false, 96, 37, true, 0, 1.15 - 32.0 / 60},
        {false, 156, 9, false, 0, 0},
        {false, 156, 10, true, 150, 1.1},
        {false, 156, 40, true, 0, 0.5},
        {true, 36, 20, true, 320, 0.4},
        {true, 36, 21, false, 0, 0},
        {true, 24, 2, false, 0, 0},
        {true, 24, 3, true, 0, 0.5},
        {true, 216, 23, true, 260, 1.1 - 0.0295 * 20},
        {true, 240, 5, true, 0, 0.425},
        {true, 0, 25, true, 260, 0.4},
        {true, 324, 7, true, 0, 0.4},
        {true, 276, 27, true, 240, 0.4},
        {true, 156, 9, false, 0, 0},
        {true, 156, 10, true, 0, 1.1},
        {true, 156, 30, true, 240, 0.5},
    };
    for (const Case& c : cases) {
        const BossSpark& s = Row(c.release ? ReleaseSparks : ChargeSparks, c.theta);
        // The -1 starting values are only read when the spark is drawn, so a hidden spark's
        // outputs are never compared.
        double r = -1, scale = -1;
        const bool drawn = CBossEffect::SparkAt(s, c.t, r, scale);
        const char* which = c.release ? "release" : "charge";
        EXPECT_EQ(c.drawn, drawn) << which << " " << c.theta << " t=" << c.t;
        if (drawn && c.drawn) {
            EXPECT_EQ(c.r, r) << which << " " << c.theta << " t=" << c.t;
            // Distances are compared exactly, but scales get a 1e-12 tolerance because the
            // expected values are computed by different arithmetic.
            EXPECT_NEAR(c.scale, scale, 1e-12) << which << " " << c.theta << " t=" << c.t;
        }
    }
}

TEST(BossSparks, BothFansUseTheSameThirteenDirectionsAndSpins) {
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(ChargeSparks[i].theta, ReleaseSparks[i].theta) << i;
        EXPECT_EQ(ChargeSparks[i].omega, ReleaseSparks[i].omega) << i;
        // Distinct thetas make Row's first-match lookup unambiguous.
        for (int j = 0; j < i; ++j) EXPECT_NE(ChargeSparks[i].theta, ChargeSparks[j].theta);
    }
}

}  // namespace
