/*
 * Implements the oscillator step, the three biquad designs and the in-place buffer effects
 * declared in Dsp.h. Filter constructors return normalised coefficients that Process runs one
 * sample at a time. Echo, Reverb and Finish each rewrite a whole buffer, and Finish also sets its
 * final level.
 */
#include "Dsp.h"

#include <algorithm>

namespace dsp {

// Returns the value at the current phase, then advances. For example, 440 Hz at 44100 Hz steps the
// phase by about 0.00998 per call.
double Osc::Next(double freq, double rate) {
    double v = 0;
    switch (shape_) {
    case Sine: v = std::sin(2 * M_PI * phase_); break;
    // Runs from -1 at phase 0 up to 1 at phase 0.5 and back down.
    case Triangle: v = 1 - 4 * std::fabs(phase_ - 0.5); break;
    case Saw: v = 2 * phase_ - 1; break;
    case Square: v = phase_ < 0.5 ? 1 : -1; break;
    }
    phase_ += freq / rate;
    // Subtracting the floor keeps the phase in [0, 1), even when a negative frequency moves it
    // backwards.
    phase_ -= std::floor(phase_);
    return v;
}

namespace {
// Dividing through by a0 lets Process leave out the a0 term.
Biquad Normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
    Biquad f;
    f.b0 = b0 / a0;
    f.b1 = b1 / a0;
    f.b2 = b2 / a0;
    f.a1 = a1 / a0;
    f.a2 = a2 / a0;
    return f;
}
}  // namespace

Biquad Biquad::LowPass(double freq, double q, double rate) {
    // The frequency is capped at 0.45 of the rate to keep w below pi; for example, 30000 Hz at
    // 44100 Hz is cut to 19845 Hz.
    double w = 2 * M_PI * std::min(freq, rate * 0.45) / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    return Normalised((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::HighPass(double freq, double q, double rate) {
    double w = 2 * M_PI * std::min(freq, rate * 0.45) / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    return Normalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::BandPass(double freq, double q, double rate) {
    double w = 2 * M_PI * std::min(freq, rate * 0.45) / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    return Normalised(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

void Echo(std::vector<float>& s, double rate, double delaySeconds, double feedback, double mix) {
    // For example, 0.25 s at 44100 Hz gives 11025 samples. The buffer is left unchanged when the
    // delay rounds to zero or is not shorter than the sound.
    size_t d = size_t(delaySeconds * rate);
    if (d == 0 || d >= s.size()) return;
    std::vector<float> wet(s.size(), 0.0f);
    // Each repeat feeds the previous repeat back in, so with feedback 0.5 the echoes come out at
    // 0.5, 0.25 and so on of the dry level.
    for (size_t i = d; i < s.size(); ++i) wet[i] = float((s[i - d] + wet[i - d]) * feedback);
    for (size_t i = 0; i < s.size(); ++i) s[i] += float(wet[i] * mix);
}

void Reverb(std::vector<float>& s, double rate, double size, double mix) {
    // Four parallel combs into two allpasses (Schroeder), tuned by `size`.
    const double combTimes[4] = {0.0297, 0.0371, 0.0411, 0.0437};
    const double allTimes[2] = {0.005, 0.0017};
    std::vector<float> wet(s.size(), 0.0f);
    for (double ct : combTimes) {
        // At least one sample, so the ring buffer below is never empty.
        size_t d = std::max<size_t>(1, size_t(ct * size * rate));
        std::vector<float> buf(d, 0.0f);
        size_t k = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            float y = buf[k];
            // Each comb recirculates its output at 0.78, and each of the four adds a quarter of
            // its output to the wet mix.
            buf[k] = float(s[i] + y * 0.78);
            k = (k + 1) % d;
            wet[i] += y * 0.25f;
        }
    }
    for (double at : allTimes) {
        size_t d = std::max<size_t>(1, size_t(at * rate));
        std::vector<float> buf(d, 0.0f);
        size_t k = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            float b = buf[k];
            // The allpasses run in series on the wet signal and rewrite it in place.
            float y = -0.6f * wet[i] + b;
            buf[k] = wet[i] + 0.6f * y;
            k = (k + 1) % d;
            wet[i] = y;
        }
    }
    for (size_t i = 0; i < s.size(); ++i) s[i] += float(wet[i] * mix);
}

void Finish(std::vector<float>& s, double rate, double peak) {
    // Fade-in is 2 ms and fade-out 12 ms, for example 88 and 529 samples at 44100 Hz. Both are
    // capped at the buffer length, and a zero length skips its loop, so nothing divides by zero.
    const size_t in = std::min(s.size(), size_t(0.002 * rate)), out = std::min(s.size(), size_t(0.012 * rate));
    for (size_t i = 0; i < in; ++i) s[i] *= float(double(i) / double(in));
    // The last sample is multiplied by 0, rising linearly going backwards.
    for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= float(double(i) / double(out));
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    // An all-silent buffer is left as is rather than divided by zero.
    if (m > 0)
        for (float& v : s) v = float(v * peak / m);
}

}  // namespace dsp
