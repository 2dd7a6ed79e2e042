// The state hash reads values, their kinds and their order, never a name:
// renaming a field or a class must leave the golden traces alone, while any
// change of a value or of where it lies must show.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tools/sim/StateDump.h"

namespace {

using Feed = std::function<void(StateHasher&)>;

// Feeds a fresh StateHasher through the given calls and returns its value, so both sides of a case
// start from the same state.
uint64_t HashOf(const Feed& feed) {
    StateHasher h;
    feed(h);
    return h.Value();
}

// Each case pairs two feeds. alike says whether their hashes must match.
TEST(StateHash, NamesAreNotHashedButValuesKindsOrderAndPlacesAre) {
    struct Case {
        const char* what;
        Feed a, b;
        bool alike;
    };
    // Only the alike cases change names. Every other case keeps the names and changes a value, its
    // kind (Int against Real), the order, or where the pool and object markers fall. Reals hash by
    // their bits: nextafter(1.0, 2.0) differs from 1.0 in the last bit alone, and -0.0 equals 0.0
    // yet must hash apart.
    const Case cases[] = {
        {"a field renamed",
         [](StateHasher& h) { h.Int("score", 120); h.Real("x", 1.5); },
         [](StateHasher& h) { h.Int("points", 120); h.Real("posX", 1.5); }, true},
        {"an object of a renamed class (same fields)",
         [](StateHasher& h) { h.BeginPool(3); h.BeginObject(); h.Int("hp", 40); },
         [](StateHasher& h) { h.BeginPool(3); h.BeginObject(); h.Int("life", 40); }, true},
        {"an int changed",
         [](StateHasher& h) { h.Int("score", 120); },
         [](StateHasher& h) { h.Int("score", 121); }, false},
        {"a real's last bit",
         [](StateHasher& h) { h.Real("x", 1.0); },
         [](StateHasher& h) { h.Real("x", std::nextafter(1.0, 2.0)); }, false},
        {"minus zero against zero",
         [](StateHasher& h) { h.Real("x", 0.0); },
         [](StateHasher& h) { h.Real("x", -0.0); }, false},
        {"an int and a real of the same bits",
         [](StateHasher& h) { h.Int("v", 0); },
         [](StateHasher& h) { h.Real("v", 0.0); }, false},
        {"two values swapped",
         [](StateHasher& h) { h.Int("a", 1); h.Int("b", 2); },
         [](StateHasher& h) { h.Int("a", 2); h.Int("b", 1); }, false},
        {"the same object in another pool",
         [](StateHasher& h) { h.BeginPool(2); h.BeginObject(); h.Int("kind", 7); },
         [](StateHasher& h) { h.BeginPool(3); h.BeginObject(); h.Int("kind", 7); }, false},
        {"two objects against one with both fields",
         [](StateHasher& h) { h.BeginPool(2); h.BeginObject(); h.Int("a", 1); h.BeginObject(); h.Int("a", 2); },
         [](StateHasher& h) { h.BeginPool(2); h.BeginObject(); h.Int("a", 1); h.Int("a", 2); }, false},
        {"an object moved from the end of one pool to the start of the next",
         [](StateHasher& h) { h.BeginPool(2); h.BeginObject(); h.Int("a", 1); h.BeginPool(3); },
         [](StateHasher& h) { h.BeginPool(2); h.BeginPool(3); h.BeginObject(); h.Int("a", 1); }, false},
        {"an empty pool against none",
         [](StateHasher& h) { h.BeginPool(0); h.Int("random", 9); },
         [](StateHasher& h) { h.Int("random", 9); }, false},
    };
    // Each feed is hashed on its own, then the two values are compared equal or unequal as the
    // case requires.
    for (const Case& c : cases) {
        const uint64_t a = HashOf(c.a), b = HashOf(c.b);
        if (c.alike) EXPECT_EQ(a, b) << c.what;
        else EXPECT_NE(a, b) << c.what;
    }
}

}  // namespace
