#include "Ambience.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "AssetTable.h"
#include "Dsp.h"

namespace {
constexpr double kRate = kSeSampleRate;
constexpr double kDawnSeconds = 24.0, kBellSeconds = 7.0;
constexpr double kFoldSeconds = 3.0;       // the wind's crossfade past the loop's end
constexpr double kBellFoldSeconds = 8.0;   // the bells' tails past it, faded over the last second

// A cast church bell: the hum an octave under the strike note, the minor
// third of the tierce, the quint and the nominal above, each dying at its own
// pace, with a short clang of noise on the strike.
void ChurchBell(std::vector<float>& mono, double start, double strike, double decay, double gain, double lowpass) {
    const double ratios[8] = {0.5, 1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 4.2};
    const double levels[8] = {0.55, 0.8, 0.5, 0.3, 0.45, 0.2, 0.12, 0.07};
    const double lengths[8] = {1.6, 1.0, 0.7, 0.5, 0.45, 0.3, 0.22, 0.15};
    const size_t from = size_t(start * kRate);
    for (int p = 0; p < 8; ++p) {
        dsp::Osc osc(dsp::Osc::Sine, 0.13 * p);
        dsp::Biquad lp = dsp::Biquad::LowPass(lowpass, 0.707, kRate);
        const double d = decay * lengths[p], f = strike * ratios[p];
        for (size_t i = from; i < mono.size(); ++i) {
            const double t = double(i - from) / kRate;
            const double env = std::min(1.0, t / 0.004) * std::exp(-t / d) * (1 + 0.15 * std::sin(2 * M_PI * 1.3 * t));
            if (env < 1e-5 && t > 0.1) break;
            mono[i] += float(lp.Process(osc.Next(f, kRate)) * env * levels[p] * gain);
        }
    }
    dsp::Noise n(uint32_t(strike * 10));
    dsp::Biquad bp = dsp::Biquad::BandPass(std::min(lowpass, strike * 6), 2, kRate);
    for (size_t i = from; i < std::min(mono.size(), from + size_t(0.06 * kRate)); ++i)
        mono[i] += float(bp.Process(n.Next()) * std::exp(-double(i - from) / (0.012 * kRate)) * gain * 0.4);
}

// Wind in one channel: noise through a band-pass that wanders, swelling in
// gusts, with a thin whistle over it. All its motion repeats every loop.
std::vector<float> Wind(uint32_t seed, double phase, size_t frames, double loopSeconds) {
    std::vector<float> out(frames, 0.0f);
    dsp::Noise n(seed), w(seed + 1);
    dsp::Biquad body = dsp::Biquad::BandPass(500, 0.7, kRate), whistle = dsp::Biquad::BandPass(2000, 9, kRate);
    const double cycle = 2 * M_PI / loopSeconds;
    for (size_t i = 0; i < frames; ++i) {
        const double t = double(i) / kRate;
        const double gust = 0.55 + 0.3 * std::sin(cycle * t + phase) + 0.15 * std::sin(3 * cycle * t + 2 * phase);
        if (i % 64 == 0) {
            body.Retune(dsp::Biquad::BandPass(380 + 320 * gust, 0.7, kRate));
            whistle.Retune(dsp::Biquad::BandPass(1700 + 700 * std::sin(2 * cycle * t + phase), 9, kRate));
        }
        out[i] = float(body.Process(n.Next()) * gust + whistle.Process(w.Next()) * 0.35 * gust * gust);
    }
    return out;
}

// The loop: its first seconds crossfade (equal power) from the wind that
// ran past its end, and the bells' tails past the end fold onto its start.
std::vector<float> Dawn() {
    const size_t loop = size_t(kDawnSeconds * kRate), fold = size_t(kFoldSeconds * kRate),
                 bellFold = size_t(kBellFoldSeconds * kRate), fadeFrom = bellFold - size_t(kRate);
    std::vector<float> bells(loop + bellFold, 0.0f);
    // Far-off bells across the town: soft, dull (low-passed), each its own pitch.
    const struct { double at, strike, gain; } peals[] = {
        {1.0, 392.0, 0.16}, {2.4, 293.7, 0.12}, {8.5, 329.6, 0.14}, {13.0, 392.0, 0.11},
        {14.3, 246.9, 0.13}, {19.5, 293.7, 0.12},
    };
    for (const auto& p : peals) ChurchBell(bells, p.at, p.strike, 2.6, p.gain, 1800);
    dsp::Reverb(bells, kRate, 1.6, 0.5);
    std::vector<float> out(loop * 2);
    for (int c = 0; c < 2; ++c) {
        const std::vector<float> wind = Wind(uint32_t(71 + c * 13), c * 1.7, loop + fold, kDawnSeconds);
        for (size_t i = 0; i < loop; ++i) {
            double v = wind[i];
            if (i < fold) {
                const double u = double(i) / double(fold);
                v = wind[i] * std::sqrt(u) + wind[loop + i] * std::sqrt(1 - u);
            }
            double b = bells[i];
            if (i < bellFold) b += bells[loop + i] * (i < fadeFrom ? 1.0 : double(bellFold - i) / double(bellFold - fadeFrom));
            out[2 * i + size_t(c)] = float(v * 0.5 + b * (c == 0 ? 0.9 : 1.1));
        }
    }
    return out;
}

// The morning bell, near: a strike on the note and its answer a fourth below.
std::vector<float> MorningBell() {
    std::vector<float> mono(size_t(kBellSeconds * kRate), 0.0f);
    ChurchBell(mono, 0.0, 523.3, 3.2, 0.5, 6000);
    ChurchBell(mono, 1.4, 392.0, 3.2, 0.42, 6000);
    dsp::Reverb(mono, kRate, 1.5, 0.35);
    dsp::Finish(mono, kRate, 0.8);
    std::vector<float> out(mono.size() * 2);
    for (size_t i = 0; i < mono.size(); ++i) out[2 * i] = out[2 * i + 1] = mono[i];
    return out;
}

void Normalise(std::vector<float>& s, float peak) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    if (m > 0)
        for (float& v : s) v *= peak / m;
}
}  // namespace

const char* AmbienceFile(int index) {
    if (index == 0) return "dawn.ogg";
    if (index == 1) return "bell.ogg";
    throw std::out_of_range("no such ambience");
}

int64_t AmbienceFrames(int index) {
    AmbienceFile(index);   // range check
    return std::llround((index == 0 ? kDawnSeconds : kBellSeconds) * kRate);
}

std::vector<float> RenderAmbience(int index) {
    AmbienceFile(index);   // range check
    std::vector<float> s = index == 0 ? Dawn() : MorningBell();
    // The wind sits well under the music's level (nothing else plays with
    // it); the bell rings out over it.
    Normalise(s, index == 0 ? 0.35f : 0.8f);
    return s;
}
