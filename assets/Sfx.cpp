#include "Sfx.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "AssetTable.h"
#include "Dsp.h"

namespace {
using dsp::Biquad;
using dsp::Osc;
using Curve = std::function<double(double)>;   // of time in seconds

constexpr double kRate = kSeSampleRate;

struct Buffer {
    std::vector<float> s;
    explicit Buffer(double seconds) : s(size_t(std::llround(seconds * kRate)), 0.0f) {}
    size_t At(double t) const { return std::min(s.size(), size_t(std::max(0.0, t) * kRate)); }
};

// An oscillator with a pitch curve and an amplitude curve, from `start`.
void Tone(Buffer& b, Osc::Shape shape, double start, double dur, const Curve& freq, const Curve& amp, double gain,
          double lowpass = 0) {
    Osc osc(shape);
    Biquad lp = Biquad::LowPass(lowpass > 0 ? lowpass : 20000, 0.707, kRate);
    for (size_t i = b.At(start); i < b.At(start + dur); ++i) {
        double t = double(i) / kRate - start;
        double v = osc.Next(freq(t), kRate);
        if (lowpass > 0) v = lp.Process(v);
        b.s[i] += float(v * amp(t) * gain);
    }
}

enum class Band { Low, High, Pass };

// Filtered noise whose cutoff follows `cutoff` (re-tuned every 32 samples).
void Hiss(Buffer& b, uint32_t seed, double start, double dur, Band band, const Curve& cutoff, double q,
          const Curve& amp, double gain) {
    dsp::Noise n(seed);
    auto make = [&](double f) {
        return band == Band::Low ? Biquad::LowPass(f, q, kRate)
             : band == Band::High ? Biquad::HighPass(f, q, kRate) : Biquad::BandPass(f, q, kRate);
    };
    Biquad f = make(cutoff(0));
    size_t k = 0;
    for (size_t i = b.At(start); i < b.At(start + dur); ++i, ++k) {
        double t = double(i) / kRate - start;
        if (k % 32 == 0) f.Retune(make(cutoff(t)));
        b.s[i] += float(f.Process(n.Next()) * amp(t) * gain);
    }
}

// A struck metal bar: inharmonic partials decaying at their own rates.
void Bell(Buffer& b, double start, double freq, double decay, double gain) {
    const double ratios[5] = {1.0, 2.76, 5.40, 8.93, 13.34};
    const double levels[5] = {1.0, 0.55, 0.3, 0.16, 0.08};
    for (int p = 0; p < 5; ++p) {
        double d = decay / (1 + p * 0.8);
        Tone(b, Osc::Sine, start, std::min(decay * 5, double(b.s.size()) / kRate - start), [=](double) { return freq * ratios[p]; },
             [=](double t) { return std::min(1.0, t / 0.002) * dsp::Exp(t, d); }, gain * levels[p]);
    }
}

// A falling sine thump.
void Thump(Buffer& b, double start, double f0, double f1, double dur, double gain) {
    Tone(b, Osc::Sine, start, dur, [=](double t) { return f1 + (f0 - f1) * std::exp(-t / (dur * 0.25)); },
         [=](double t) { return std::min(1.0, t / 0.003) * dsp::Exp(t, dur * 0.3); }, gain);
}

Curve Decay(double d, double attack = 0.002) {
    return [=](double t) { return std::min(1.0, t / attack) * dsp::Exp(t, d); };
}
Curve Const(double v) {
    return [=](double) { return v; };
}
Curve Sweep(double f0, double f1, double dur) {
    return [=](double t) { return f0 * std::pow(f1 / f0, std::min(1.0, t / dur)); };
}

// A short blip: the menu voice.
void Blip(Buffer& b, double start, double f, double dur, double gain, Osc::Shape shape = Osc::Triangle) {
    Tone(b, shape, start, dur, Const(f), Decay(dur / 3), gain, shape == Osc::Square ? 4000 : 0);
}

// Explosion in layers: a crack on top, a distorted mid-range crunch that
// carries on small speakers, a body of noise through a closing low-pass, a
// modest sub thump, crackle and a little room.
void Blast(Buffer& b, uint32_t seed, double size, double pitch) {
    double len = double(b.s.size()) / kRate;
    Hiss(b, seed + 3, 0, 0.03, Band::Pass, Const(3200 * pitch), 1.2, Decay(0.008, 0.0008), 0.7);
    {
        // The crunch: band-passed noise driven into a soft clipper.
        dsp::Noise n(seed + 11);
        Biquad bp = Biquad::BandPass(1100 * pitch, 0.9, kRate);
        double d = 0.07 * size;
        for (size_t i = 0; i < b.At(len); ++i) {
            double t = double(i) / kRate;
            if (i % 32 == 0) bp.Retune(Biquad::BandPass((1300 - 500 * std::min(1.0, t / (3 * d))) * pitch, 0.9, kRate));
            double v = std::tanh(3.5 * bp.Process(n.Next())) * std::min(1.0, t / 0.002) * dsp::Exp(t, d);
            b.s[i] += float(v * 0.55);
        }
    }
    Hiss(b, seed, 0, len, Band::Low, [=](double t) { return (250 + 4000 * std::exp(-t / (0.09 * size))) * pitch; }, 0.8,
         Decay(0.16 * size, 0.003), 0.85);
    Thump(b, 0, 140 * pitch, 50 * pitch, len * 0.6, 0.5);
    dsp::Noise crackle(seed + 7);
    for (size_t i = 0; i < b.At(len * 0.6); i += 1) {
        if (crackle.Next() > 0.998) {
            for (size_t k = 0; k < 160 && i + k < b.s.size(); ++k)
                b.s[i + k] += float(crackle.Next() * std::exp(-double(k) / 30) * 0.45);
        }
    }
    dsp::Reverb(b.s, kRate, 1.0 + 0.3 * size, 0.3);
}

// The blast placed at `start` within the buffer, scaled by `gain`.
void Explosion(Buffer& b, uint32_t seed, double size, double start = 0, double gain = 1, double pitch = 1) {
    Buffer blast(double(b.s.size()) / kRate - start);
    Blast(blast, seed, size, pitch);
    const size_t from = b.At(start);
    for (size_t i = 0; i < blast.s.size() && from + i < b.s.size(); ++i) b.s[from + i] += float(blast.s[i] * gain);
}

// Takes of one explosion: struck again with other noise, a little lower or
// higher (take 1 is the plain one).
constexpr double kTakePitch[3] = {1.0, 0.92, 1.08};
uint32_t TakeSeed(uint32_t seed, int take) { return seed + 97u * uint32_t(take - 1); }

// The small enemies' pop.
void SmallBlast(Buffer& b, int take) { Explosion(b, TakeSeed(20, take), 0.7, 0, 1, kTakePitch[take - 1]); }
// What the bomb's blast leaves of the enemies it catches: a muffled burst.
void BombedBlast(Buffer& b, int take) { Explosion(b, TakeSeed(17, take), 1.2, 0, 1, 0.85 * kTakePitch[take - 1]); }
// A medium enemy: the blast and the hull cracking a moment later.
void MediumBlast(Buffer& b, int take) {
    const double p = kTakePitch[take - 1];
    Explosion(b, TakeSeed(18, take), 1.6, 0, 1, p);
    Explosion(b, TakeSeed(118, take), 0.8, 0.14, 0.55, 1.2 * p);
}
// The mid-boss goes up in three: a first blast, the hull a beat later and a
// last deep one that rolls on.
void MidBossBlast(Buffer& b) {
    Explosion(b, 19, 1.6, 0, 0.8, 1.0);
    Explosion(b, 219, 1.1, 0.3, 0.6, 1.25);
    Explosion(b, 319, 2.6, 0.62, 1.0, 0.8);
}

// A meow: a buzzy source through two moving vowel formants ("mi-a-o").
void Meow(Buffer& b, double pitch, double len, double vibrato) {
    Osc src(Osc::Saw), vib(Osc::Sine);
    Biquad f1 = Biquad::BandPass(700, 5, kRate), f2 = Biquad::BandPass(1800, 6, kRate);
    for (size_t i = 0; i < b.s.size(); ++i) {
        double t = double(i) / kRate, u = std::min(1.0, t / len);
        double glide = std::sin(M_PI * std::min(1.0, u * 1.15));
        double f = pitch * (0.8 + 0.5 * glide) * (1 + vibrato * vib.Next(6.5, kRate));
        if (i % 32 == 0) {
            double fa = 400 + 700 * std::sin(M_PI * u), fb = 2200 - 900 * u;
            f1.Retune(Biquad::BandPass(fa, 5, kRate));
            f2.Retune(Biquad::BandPass(fb, 6, kRate));
        }
        double x = src.Next(f, kRate);
        double env = std::min(1.0, t / 0.04) * std::min(1.0, std::max(0.0, (len - t) / 0.12));
        b.s[i] += float((f1.Process(x) + 0.6 * f2.Process(x)) * env);
    }
    dsp::Reverb(b.s, kRate, 0.6, 0.12);
}

// A short shot: a falling tone plus a breath of noise. The attack is eased
// over 8 ms: enemy fire cues come in clusters, and hard clicks pile up.
void Shot(Buffer& b, uint32_t seed, double f0, double f1, Osc::Shape shape, double noiseCut, double noiseGain) {
    double len = double(b.s.size()) / kRate;
    Tone(b, shape, 0, len, Sweep(f0, f1, len * 0.7), Decay(len / 3.5, 0.008), 0.7, 4500);
    Hiss(b, seed, 0, len, Band::High, Const(noiseCut), 0.7, Decay(len / 6, 0.006), noiseGain);
}

// The player's own shot, fifteen times a second: a soft, short puff with a
// faint pitched tick, felt more than heard under the music.
void PlayerShot(Buffer& b) {
    double len = double(b.s.size()) / kRate;
    Hiss(b, 30, 0, len, Band::Pass, Sweep(3200, 1800, len), 1.2, Decay(len / 4, 0.004), 1.0);
    Tone(b, Osc::Triangle, 0, len, Sweep(1100, 700, len), Decay(len / 5, 0.003), 0.35);
}

// "The boss arrives": a low brass swell on a fifth that opens up, a struck
// clock bell an octave above, and a sub drop under the first beat. Weighty,
// but with its energy in the mid range so it carries on small speakers.
void BossArrives(Buffer& b) {
    double len = double(b.s.size()) / kRate;
    auto swell = [len](double t) { return std::min(1.0, t / 0.09) * (t < len - 0.5 ? 1.0 : std::max(0.0, (len - t) / 0.5)); };
    Osc a(Osc::Saw), c(Osc::Saw), d(Osc::Saw);
    Biquad lp = Biquad::LowPass(300, 0.9, kRate), lp2 = lp;
    for (size_t i = 0; i < b.s.size(); ++i) {
        double t = double(i) / kRate;
        if (i % 32 == 0) {
            Biquad f = Biquad::LowPass(350 + 1900 * std::min(1.0, t / 0.35) * std::exp(-std::max(0.0, t - 0.35) / 0.5), 0.9, kRate);
            lp.Retune(f);
            lp2.Retune(f);
        }
        double v = a.Next(110, kRate) + c.Next(110.6, kRate) + 0.8 * d.Next(165, kRate);
        b.s[i] += float(lp2.Process(lp.Process(v)) * swell(t) * 0.32);
    }
    Bell(b, 0.0, 440, 0.35, 0.32);
    Bell(b, 0.18, 330, 0.4, 0.22);
    Thump(b, 0, 90, 38, 0.6, 0.6);
    Hiss(b, 10, 0, 0.25, Band::Pass, Sweep(1200, 3500, 0.25), 1.5, Decay(0.08, 0.01), 0.25);
    dsp::Reverb(b.s, kRate, 1.3, 0.3);
}

struct Effect {
    const char* name;
    double seconds;
    std::function<void(Buffer&)> make;
    int takes = 1;
    std::function<void(Buffer&, int)> take = nullptr;   // take 2.. when takes > 1
};

const std::vector<Effect>& Effects() {
    static const std::vector<Effect> table = {
        {"cursor", 0.07, [](Buffer& b) { Blip(b, 0, 1320, 0.07, 0.8); Blip(b, 0, 2640, 0.03, 0.2, Osc::Sine); }},
        {"select", 0.28, [](Buffer& b) { Blip(b, 0, 880, 0.12, 0.7); Blip(b, 0.07, 1320, 0.2, 0.7); Bell(b, 0.07, 2640, 0.08, 0.15); }},
        {"graze", 0.08, [](Buffer& b) { Hiss(b, 3, 0, 0.08, Band::Pass, Sweep(7000, 4000, 0.08), 2.5, Decay(0.025), 1.0); }},
        {"fire", 1.4, [](Buffer& b) {
             Hiss(b, 4, 0, 1.4, Band::Low, Sweep(300, 3000, 0.25), 0.9, [](double t) { return std::min(1.0, t / 0.2) * dsp::Exp(t, 0.45); }, 0.8);
             Thump(b, 0.18, 120, 35, 1.2, 1.0);
             dsp::Reverb(b.s, kRate, 1.2, 0.3); }},
        {"shu", 0.16, [](Buffer& b) { Hiss(b, 5, 0, 0.16, Band::Pass, Sweep(5000, 1800, 0.16), 3, Decay(0.05, 0.01), 1.0); }},
        {"replayopen", 0.45, [](Buffer& b) {
             Hiss(b, 6, 0, 0.45, Band::Pass, Sweep(600, 4000, 0.4), 2, [](double t) { return std::sin(M_PI * std::min(1.0, t / 0.45)); }, 0.6);
             Blip(b, 0.25, 1568, 0.2, 0.4); }},
        {"replayclose", 0.4, [](Buffer& b) {
             Hiss(b, 7, 0, 0.4, Band::Pass, Sweep(4000, 500, 0.35), 2, [](double t) { return std::sin(M_PI * std::min(1.0, t / 0.4)); }, 0.6);
             Blip(b, 0.02, 784, 0.15, 0.3); }},
        {"replaysave", 0.75, [](Buffer& b) {
             const double notes[3] = {1046.5, 1318.5, 1568.0};
             for (int i = 0; i < 3; ++i) Bell(b, 0.09 * i, notes[i], 0.25, 0.35);
             dsp::Echo(b.s, kRate, 0.12, 0.3, 0.4); }},
        {"cancel", 0.22, [](Buffer& b) { Blip(b, 0, 740, 0.1, 0.7); Blip(b, 0.08, 494, 0.14, 0.7); }},
        {"error", 1.3, BossArrives},
        {"1up", 0.8, [](Buffer& b) {
             const double notes[5] = {784, 988, 1175, 1568, 1976};
             for (int i = 0; i < 5; ++i) Blip(b, 0.07 * i, notes[i], 0.25, 0.5, Osc::Square);
             dsp::Echo(b.s, kRate, 0.09, 0.35, 0.5); }},
        {"cancel4", 0.15, [](Buffer& b) { Thump(b, 0, 300, 120, 0.15, 0.9); Blip(b, 0, 600, 0.05, 0.3); }},
        {"cancel5", 0.2, [](Buffer& b) { Tone(b, Osc::Triangle, 0, 0.2, Sweep(900, 300, 0.18), Decay(0.06), 0.9); }},
        {"close", 0.32, [](Buffer& b) {
             Thump(b, 0, 220, 70, 0.3, 0.8);
             Hiss(b, 14, 0, 0.06, Band::Pass, Const(2500), 2, Decay(0.015), 0.7);
             Hiss(b, 15, 0.09, 0.05, Band::Pass, Const(3200), 2, Decay(0.012), 0.5); }},
        {"crash", 1.5, [](Buffer& b) { Explosion(b, 16, 2.0); Tone(b, Osc::Saw, 0, 0.6, Sweep(900, 80, 0.6), Decay(0.2), 0.25, 2500); }},
        {"gekiha1", 0.7, [](Buffer& b) { BombedBlast(b, 1); }, 3, BombedBlast},
        {"gekiha2", 1.1, [](Buffer& b) { MediumBlast(b, 1); }, 3, MediumBlast},
        {"gekiha3", 2.0, MidBossBlast},
        {"gekiha4", 0.4, [](Buffer& b) { SmallBlast(b, 1); }, 3, SmallBlast},
        {"item", 0.09, [](Buffer& b) { Blip(b, 0, 1760, 0.09, 0.6, Osc::Sine); Blip(b, 0.03, 2637, 0.06, 0.5, Osc::Sine); }},
        {"item2", 0.6, [](Buffer& b) {
             for (int i = 0; i < 6; ++i) Bell(b, 0.05 * i, 1200 + 220 * i, 0.12, 0.25);
             dsp::Reverb(b.s, kRate, 0.8, 0.25); }},
        {"kettei", 0.4, [](Buffer& b) { Bell(b, 0, 1046.5, 0.18, 0.5); Bell(b, 0.05, 1568, 0.15, 0.4); }},
        {"kettei3", 0.55, [](Buffer& b) { Bell(b, 0, 784, 0.22, 0.5); Bell(b, 0.06, 1175, 0.2, 0.4); Thump(b, 0, 200, 90, 0.2, 0.4); }},
        {"kettei4", 0.22, [](Buffer& b) { Bell(b, 0, 1975, 0.05, 0.5); Shot(b, 24, 2600, 1400, Osc::Triangle, 5000, 0.3); }},
        {"laser", 0.9, [](Buffer& b) {
             auto env = [](double t) { return dsp::Adsr(t, 0.02, 0.1, 0.7, 0.25, 0.9); };
             Tone(b, Osc::Saw, 0, 0.9, [](double t) { return 220 + 40 * std::sin(2 * M_PI * 18 * t) + 300 * std::exp(-t / 0.05); },
                  env, 0.5, 3000);
             Tone(b, Osc::Square, 0, 0.9, [](double t) { return 441 + 80 * std::sin(2 * M_PI * 18 * t); }, env, 0.2, 5000);
             Hiss(b, 25, 0, 0.9, Band::Pass, Const(3000), 1, [](double t) { return dsp::Adsr(t, 0.01, 0.2, 0.4, 0.25, 0.9); }, 0.3); }},
        {"open", 0.35, [](Buffer& b) {
             Hiss(b, 26, 0, 0.05, Band::Pass, Const(2200), 2, Decay(0.012), 0.7);
             Tone(b, Osc::Triangle, 0.03, 0.3, Sweep(300, 900, 0.25), Decay(0.1), 0.6); }},
        {"shot1", 0.12, [](Buffer& b) { Shot(b, 27, 1800, 500, Osc::Square, 6000, 0.3); }},
        {"shot2", 0.06, [](Buffer& b) {
             Hiss(b, 28, 0, 0.06, Band::Pass, Const(4500), 3, Decay(0.012), 0.8);
             Blip(b, 0, 3200, 0.03, 0.3, Osc::Sine); }},
        {"shot3", 0.1, [](Buffer& b) { Shot(b, 29, 1200, 600, Osc::Triangle, 5000, 0.4); }},
        {"shot4", 0.06, PlayerShot},
        {"shot5", 0.2, [](Buffer& b) {
             Tone(b, Osc::Sine, 0, 0.2, [](double t) { return 500 + 300 * std::sin(2 * M_PI * 30 * t); }, Decay(0.06, 0.008), 0.8); }},
        {"pan1", 0.45, [](Buffer& b) {
             Hiss(b, 32, 0, 0.45, Band::Low, Sweep(8000, 600, 0.15), 0.8, Decay(0.05, 0.001), 1.0);
             Thump(b, 0, 200, 60, 0.3, 0.7);
             dsp::Reverb(b.s, kRate, 0.9, 0.25); }},
        {"shot6", 0.18, [](Buffer& b) { Shot(b, 33, 2200, 400, Osc::Saw, 4000, 0.4); }},
        {"shot7", 0.22, [](Buffer& b) {
             Tone(b, Osc::Triangle, 0, 0.22, [](double t) { return (900 - 2000 * t) * (1 + 0.1 * std::sin(2 * M_PI * 40 * t)); }, Decay(0.07, 0.008), 0.8); }},
        {"neko1", 0.6, [](Buffer& b) { Meow(b, 520, 0.6, 0.01); }},
        {"neko2", 0.85, [](Buffer& b) { Meow(b, 430, 0.85, 0.04); }},
        {"appear", 1.0, [](Buffer& b) {
             const double notes[6] = {523, 659, 784, 1046, 1318, 1568};
             for (int i = 0; i < 6; ++i) Tone(b, Osc::Sine, 0.06 * i, 0.6, Const(notes[i]), Decay(0.25, 0.02), 0.3);
             Hiss(b, 37, 0, 1.0, Band::High, Const(6000), 0.7, [](double t) { return std::sin(M_PI * t) * 0.5; }, 0.3);
             dsp::Reverb(b.s, kRate, 1.1, 0.35); }},
        {"kyupin", 0.55, [](Buffer& b) {
             Tone(b, Osc::Sine, 0, 0.15, Sweep(900, 3200, 0.12), Decay(0.08, 0.005), 0.7);
             Bell(b, 0.1, 3200, 0.12, 0.35);
             dsp::Echo(b.s, kRate, 0.07, 0.35, 0.5); }},
        {"kin1", 0.65, [](Buffer& b) { Bell(b, 0, 1480, 0.3, 0.6); }},
        {"kin2", 0.45, [](Buffer& b) { Bell(b, 0, 2217, 0.18, 0.5); }},
        {"shot8", 0.2, [](Buffer& b) { Shot(b, 41, 1600, 200, Osc::Saw, 2500, 0.5); }},
        {"shot9", 0.28, [](Buffer& b) { Thump(b, 0, 300, 60, 0.28, 0.8); Shot(b, 42, 500, 150, Osc::Square, 1500, 0.4); }},
        {"charge1", 1.5, [](Buffer& b) {
             Tone(b, Osc::Saw, 0, 1.5, Sweep(110, 880, 1.4), [](double t) { return std::min(1.0, t / 1.2) * (0.6 + 0.4 * std::sin(2 * M_PI * (4 + 10 * t) * t)) * (t < 1.4 ? 1 : (1.5 - t) / 0.1); }, 0.35, 2500);
             Hiss(b, 43, 0, 1.5, Band::Pass, Sweep(500, 6000, 1.4), 3, [](double t) { return std::min(1.0, t / 1.3) * (t < 1.4 ? 1 : (1.5 - t) / 0.1); }, 0.5); }},
        {"bash1", 0.5, [](Buffer& b) {
             Thump(b, 0, 180, 45, 0.45, 1.0);
             Hiss(b, 44, 0, 0.2, Band::Low, Sweep(6000, 800, 0.1), 0.8, Decay(0.04, 0.001), 0.8);
             dsp::Reverb(b.s, kRate, 0.7, 0.2); }},
        {"yubi", 0.3, [](Buffer& b) {
             Hiss(b, 45, 0, 0.03, Band::Pass, Const(3000), 1.5, Decay(0.005, 0.0005), 1.0);
             Hiss(b, 46, 0.01, 0.28, Band::High, Const(5000), 0.7, Decay(0.06), 0.4);
             dsp::Reverb(b.s, kRate, 0.6, 0.2); }},
        {"kin3", 0.75, [](Buffer& b) { Bell(b, 0, 2637, 0.3, 0.5); Bell(b, 0.04, 3951, 0.2, 0.3); }},
    };
    return table;
}

// How loud each effect is baked into its file: the loudest 50 ms, RMS in
// dBFS. The game plays every effect at one volume, so the mix lives here:
// the player's shot and the hit ticks that repeat many times a second sit
// low, menu and graze sounds are light, bullet cues in between, explosions,
// the player's death and the boss's arrival on top.
struct Level {
    const char* name;
    double db;
};
constexpr Level kLevels[kEffectCount] = {
    {"cursor", -21}, {"select", -18}, {"graze", -27}, {"fire", -11}, {"shu", -19}, {"replayopen", -19},
    {"replayclose", -20}, {"replaysave", -18}, {"cancel", -20}, {"error", -11}, {"1up", -14}, {"cancel4", -21},
    {"cancel5", -21}, {"close", -19}, {"crash", -9}, {"gekiha1", -12}, {"gekiha2", -11}, {"gekiha3", -10},
    {"gekiha4", -16}, {"item", -27}, {"item2", -16}, {"kettei", -18}, {"kettei3", -17}, {"kettei4", -19},
    {"laser", -17}, {"open", -19}, {"shot1", -23}, {"shot2", -31}, {"shot3", -25}, {"shot4", -31}, {"shot5", -23},
    {"pan1", -14}, {"shot6", -22}, {"shot7", -23}, {"neko1", -15}, {"neko2", -15}, {"appear", -17}, {"kyupin", -19},
    {"kin1", -22}, {"kin2", -22}, {"shot8", -22}, {"shot9", -21}, {"charge1", -17}, {"bash1", -14}, {"yubi", -22},
    {"kin3", -21},
};
constexpr float kPeakCeiling = 0.89f;   // -1 dBFS: headroom for the codec
constexpr double kTakeLevelDb[3] = {0, -1.5, 1.0};   // takes vary in level too

const Effect& Get(int number) {
    if (number < 1 || number > kEffectCount || int(Effects().size()) != kEffectCount)
        throw std::out_of_range("no such sound effect");
    return Effects()[size_t(number - 1)];
}
}  // namespace

const char* EffectName(int number) { return Get(number).name; }

int64_t EffectFrames(int number) { return std::llround(Get(number).seconds * kRate); }

double EffectLevelDb(int number) {
    const Effect& e = Get(number);
    for (const Level& l : kLevels)
        if (std::string(l.name) == e.name) return l.db;
    throw std::out_of_range("no level for sound effect");
}

double LoudestRmsDb(const std::vector<float>& s, double rate) {
    const size_t w = std::min(s.size(), std::max<size_t>(1, size_t(0.05 * rate)));
    double best = 0, sum = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        sum += double(s[i]) * s[i];
        if (i >= w) sum -= double(s[i - w]) * s[i - w];
        if (i + 1 >= w) best = std::max(best, sum / double(w));
    }
    return best > 0 ? 10 * std::log10(best) : -200;
}

int EffectTakes(int number) { return Get(number).takes; }

std::vector<float> SynthesiseEffect(int number, int take) {
    const Effect& e = Get(number);
    if (take < 1 || take > e.takes) throw std::out_of_range("no such take");
    Buffer b(e.seconds);
    if (take == 1) e.make(b);
    else e.take(b, take);
    dsp::Finish(b.s, kRate, 0.85);
    // Scale to the effect's level; a sound whose peak would pass the ceiling
    // stays at the ceiling instead (it is then a little quieter than asked).
    double gain = std::pow(10.0, (EffectLevelDb(number) + kTakeLevelDb[take - 1] - LoudestRmsDb(b.s, kRate)) / 20);
    float peak = 0;
    for (float v : b.s) peak = std::max(peak, std::fabs(v));
    if (peak * gain > kPeakCeiling) gain = kPeakCeiling / peak;
    for (float& v : b.s) v = float(v * gain);
    return b.s;
}
