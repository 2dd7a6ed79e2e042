#include "core/SinCosMemo.h"

#include <cmath>

// Out of line: one call computes both, as the callers' own sin/cos pairs did.
void SinCosMemo::Compute(double radians, uint64_t bits) {
    sin_ = std::sin(radians);
    cos_ = std::cos(radians);
    bits_ = bits;
}
