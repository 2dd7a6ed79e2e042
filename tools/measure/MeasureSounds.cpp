#include "Measure.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "AssetTable.h"
#include "Dsp.h"
#include "Sfx.h"

namespace {
struct Pcm {
    int channels = 0;
    long rate = 0;
    std::vector<float> mono;   // channels averaged
};

bool Decode(const std::string& path, Pcm& out) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return false;
    vorbis_info* vi = ov_info(&vf, -1);
    out.channels = vi->channels;
    out.rate = vi->rate;
    for (;;) {
        float** pcm = nullptr;
        int bitstream = 0;
        long n = ov_read_float(&vf, &pcm, 4096, &bitstream);
        if (n < 0) {
            ov_clear(&vf);
            return false;
        }
        if (n == 0) break;
        for (long i = 0; i < n; ++i) {
            float v = 0;
            for (int c = 0; c < out.channels; ++c) v += pcm[c][i];
            out.mono.push_back(v / float(out.channels));
        }
    }
    ov_clear(&vf);
    return true;
}

double Db(double power) { return power > 1e-20 ? 10 * std::log10(power) : -200; }

double MeanSquare(const std::vector<float>& s, size_t from, size_t to) {
    double e = 0;
    for (size_t i = from; i < to; ++i) e += double(s[i]) * s[i];
    return to > from ? e / double(to - from) : 0;
}

double PeakDb(const std::vector<float>& s) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    return 20 * std::log10(std::max(1e-10f, m));
}

// Loudest window of `seconds`, as RMS in dBFS.
double LoudestWindowDb(const std::vector<float>& s, long rate, double seconds) {
    size_t w = std::max<size_t>(1, size_t(seconds * rate));
    if (s.size() <= w) return Db(MeanSquare(s, 0, s.size()));
    double best = 0;
    for (size_t i = 0; i + w <= s.size(); i += w / 4) best = std::max(best, MeanSquare(s, i, i + w));
    return Db(best);
}

// Energy above 5 kHz against the whole, in dB (two cascaded high-passes).
double AirDb(const std::vector<float>& s, long rate) {
    dsp::Biquad a = dsp::Biquad::HighPass(5000, 0.707, double(rate)), b = a;
    double high = 0, all = 0;
    for (float v : s) {
        double h = b.Process(a.Process(v));
        high += h * h;
        all += double(v) * v;
    }
    return Db(high) - Db(all);
}

void Effects(const std::string& dir) {
    std::printf("%-14s %8s %8s %8s %8s\n", "effect", "peak", "rms", "rms100ms", ">5kHz");
    for (int n = 1; n <= kEffectCount; ++n) {
        Pcm p;
        std::string path = dir + "/sound/SE/" + EffectName(n) + ".ogg";
        if (!Decode(path, p)) {
            std::printf("%-14s unreadable\n", EffectName(n));
            continue;
        }
        std::printf("%-14s %8.1f %8.1f %8.1f %8.1f\n", EffectName(n), PeakDb(p.mono), Db(MeanSquare(p.mono, 0, p.mono.size())),
                    LoudestWindowDb(p.mono, p.rate, 0.1), AirDb(p.mono, p.rate));
    }
}

void Music(const std::string& dir) {
    std::printf("\n%-18s %7s %7s %7s %7s %7s %7s %7s %7s\n", "track", "secs", "peak", "rms", "2s-min", "2s-max", "range", "first4s",
                ">5kHz");
    for (int t = 0; t < 8; ++t) {
        const SoundSpec* spec = nullptr;
        for (const SoundSpec& s : Sounds())
            if (s.music && s.index == t) spec = &s;
        Pcm p;
        if (!spec || !Decode(dir + "/" + spec->path, p)) continue;
        size_t w = size_t(2 * p.rate);
        double lo = 1e9, hi = -1e9;
        for (size_t i = 0; i + w <= p.mono.size(); i += w) {
            double d = Db(MeanSquare(p.mono, i, i + w));
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        // The first seconds are what every loop comes back to.
        double start = Db(MeanSquare(p.mono, 0, std::min(p.mono.size(), size_t(4 * p.rate))));
        std::printf("%-18s %7.1f %7.1f %7.1f %7.1f %7.1f %7.1f %7.1f %7.1f\n", spec->path.c_str() + 10, double(p.mono.size()) / p.rate,
                    PeakDb(p.mono), Db(MeanSquare(p.mono, 0, p.mono.size())), lo, hi, hi - lo, start, AirDb(p.mono, p.rate));
    }
}

// The player's shot fires every 4 frames while the button is held: mix 4 s
// of it and compare with the stage music, both at the default volumes
// (effects 40, music 30) and at equal volumes.
void ShotStream(const std::string& dir) {
    Pcm shot, music;
    if (!Decode(dir + "/sound/SE/shot4.ogg", shot) || !Decode(dir + "/sound/BGM/stage1.ogg", music)) return;
    const size_t len = size_t(4 * shot.rate), step = size_t(shot.rate * 4 / 60);
    std::vector<float> stream(len, 0.0f);
    for (size_t start = 0; start < len; start += step)
        for (size_t i = 0; i < shot.mono.size() && start + i < len; ++i) stream[start + i] += shot.mono[i];
    double s = Db(MeanSquare(stream, 0, len)), m = Db(MeanSquare(music.mono, 0, music.mono.size()));
    double defaults = s + 20 * std::log10(102.0 / 76.0);
    std::printf("\nshot stream (15/s) rms %.1f dBFS; stage1 rms %.1f dBFS; stream - music %.1f dB at equal volume, %.1f dB at the default volumes\n",
                s, m, s - m, defaults - m);
}
}  // namespace

int MeasureSounds(const std::string& dataDir) {
    Effects(dataDir);
    Music(dataDir);
    ShotStream(dataDir);
    return 0;
}
