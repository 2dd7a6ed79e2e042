// The sine and cosine of the last argument asked for. A bullet flying
// straight asks for the same angle frame after frame, and the pair is the
// dearest part of its step. A kept pair is given back only for an argument
// with the very same bits, so it is exactly what std::sin and std::cos return
// (0.0 and -0.0 compare equal but differ in their bits and in their sine).
#pragma once

#include <bit>
#include <cstdint>

class SinCosMemo {
public:
    struct Pair {
        double sin, cos;
    };

    Pair Of(double radians) {
        const uint64_t bits = std::bit_cast<uint64_t>(radians);
        if (bits != bits_) Compute(radians, bits);
        return {sin_, cos_};
    }

private:
    void Compute(double radians, uint64_t bits);

    // Starts as the pair of +0.0, which is exact: sin(+0) = +0, cos(+0) = 1.
    uint64_t bits_ = 0;
    double sin_ = 0.0;
    double cos_ = 1.0;
};
