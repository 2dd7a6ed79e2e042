// Small building blocks for synthesised sound: a deterministic noise source,
// oscillators, envelopes, filters, echo and a little reverb.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace dsp {

// Deterministic white noise in [-1, 1].
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(int32_t(state_)) / 2147483648.0f;
    }

private:
    uint32_t state_;
};

// Phase-accumulating oscillator; the frequency may change every sample.
class Osc {
public:
    enum Shape { Sine, Triangle, Saw, Square };
    explicit Osc(Shape s, double phase = 0) : shape_(s), phase_(phase) {}
    double Next(double freq, double rate);

private:
    Shape shape_;
    double phase_;
};

// Biquad filter (RBJ cookbook), coefficients normalised by a0.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    static Biquad LowPass(double freq, double q, double rate);
    static Biquad HighPass(double freq, double q, double rate);
    static Biquad BandPass(double freq, double q, double rate);
    // Takes another filter's coefficients, keeping this one's state (sweeps).
    void Retune(const Biquad& o) { b0 = o.b0; b1 = o.b1; b2 = o.b2; a1 = o.a1; a2 = o.a2; }
    double Process(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// Envelope shapes, t in seconds.
inline double Exp(double t, double decay) { return std::exp(-t / decay); }
inline double Adsr(double t, double a, double d, double s, double r, double len) {
    double v = t < a ? t / a : t < a + d ? 1 - (1 - s) * (t - a) / d : s;
    if (t > len - r) v *= std::max(0.0, (len - t) / r);
    return v;
}

// Feedback echo and a small Schroeder reverb, both in place.
void Echo(std::vector<float>& s, double rate, double delaySeconds, double feedback, double mix);
void Reverb(std::vector<float>& s, double rate, double size, double mix);
// Short fades at both ends (no clicks), then scales the peak to `peak`.
void Finish(std::vector<float>& s, double rate, double peak);

}  // namespace dsp
