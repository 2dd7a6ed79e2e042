#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/SinCosMemo.h"

namespace {

// Read through a volatile, so the compiler cannot fold the reference pair at
// build time (its folding rounds correctly; the library need not).
double Runtime(double v) {
    volatile double held = v;
    return held;
}

uint64_t Bits(double v) { return std::bit_cast<uint64_t>(v); }

struct MemoCase {
    const char* name;
    std::vector<double> arguments;   // asked one after another of one memo
};

// Every answer, hit or miss, has the bits a fresh std::sin/std::cos gives:
// a kept pair must never outlive a change of the argument, however small.
TEST(SinCosMemo, EveryAnswerIsTheFreshPairOfItsArgument) {
    const double tiny = std::numeric_limits<double>::denorm_min();
    const double a = 1.2345678901234567;
    const std::vector<MemoCase> cases = {
        {"the starting pair is +0's", {0.0, 0.0}},
        {"-0 after +0 has a negative sine", {0.0, -0.0, 0.0, -0.0}},
        {"-0 first, before anything was computed", {-0.0, 0.0}},
        {"one ulp either way", {a, std::nextafter(a, 4.0), a, std::nextafter(a, 0.0), a}},
        {"the smallest step away from zero", {0.0, tiny, -tiny, 0.0}},
        {"straight flight, then a turn, then straight again", {a, a, a, 0.5 * a, 0.5 * a, a}},
        {"degrees converted", {90 * 3.14159265358979323846 / 180, 270 * 3.14159265358979323846 / 180}},
        {"large and reduced arguments", {1e6, 1e22, -1e300, 1e6}},
        {"infinities and NaN", {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                                -std::numeric_limits<double>::infinity(), a}},
    };
    for (const MemoCase& c : cases) {
        SCOPED_TRACE(c.name);
        SinCosMemo memo;
        for (size_t i = 0; i < c.arguments.size(); ++i) {
            SCOPED_TRACE(i);
            const double x = Runtime(c.arguments[i]);
            const SinCosMemo::Pair got = memo.Of(x);
            EXPECT_EQ(Bits(got.sin), Bits(std::sin(x)));
            EXPECT_EQ(Bits(got.cos), Bits(std::cos(x)));
        }
    }
}

}  // namespace
