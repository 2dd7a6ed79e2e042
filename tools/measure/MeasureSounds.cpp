/*
 * Decodes the Ogg Vorbis files that Sounds() lists under a data directory into mono floats, and
 * prints loudness figures. The figures are peak, RMS, the loudest short window, 2-s dynamics and
 * the share of energy above 5 kHz. Effects are printed straight away. Music records each track's
 * figures in TrackFigures, which Goals later checks against fixed thresholds, so Music has to run
 * before Goals. ShotStream builds a held-fire stream from the shot effect and compares its
 * loudness with the stage-1 music.
 */
#include "Measure.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "AssetTable.h"
#include "Dsp.h"

namespace {
// Decoded audio: the source channel count and sample rate, with the samples downmixed to one
// channel.
struct Pcm {
    int channels = 0;
    long rate = 0;
    std::vector<float> mono;   // channels averaged
};

// ov_read_float returns samples per channel, 0 at the end of the stream and a negative value on
// error. On error the file is released and false is returned, leaving any samples already appended
// in out.mono.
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
            // Averaging rather than summing keeps a full-scale stereo signal at full scale in
            // mono.
            out.mono.push_back(v / float(out.channels));
        }
    }
    ov_clear(&vf);
    return true;
}

// Power to decibels; silence (at or below 1e-20) is reported as -200 dB instead of minus infinity.
double Db(double power) { return power > 1e-20 ? 10 * std::log10(power) : -200; }

double MeanSquare(const std::vector<float>& s, size_t from, size_t to) {
    double e = 0;
    for (size_t i = from; i < to; ++i) e += double(s[i]) * s[i];
    // An empty range gives 0, which Db turns into -200.
    return to > from ? e / double(to - from) : 0;
}

double PeakDb(const std::vector<float>& s) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    // Amplitude, so 20·log10; the 1e-10 floor makes a silent file read -200 dB.
    return 20 * std::log10(std::max(1e-10f, m));
}

// Loudest window of `seconds`, as RMS in dBFS.
double LoudestWindowDb(const std::vector<float>& s, long rate, double seconds) {
    // Windows step by a quarter of their length; at 44100 Hz a 0.1-s window is 4410 samples,
    // stepped by 1102. A signal no longer than one window is measured whole.
    size_t w = std::max<size_t>(1, size_t(seconds * rate));
    if (s.size() <= w) return Db(MeanSquare(s, 0, s.size()));
    double best = 0;
    for (size_t i = 0; i + w <= s.size(); i += w / 4) best = std::max(best, MeanSquare(s, i, i + w));
    return Db(best);
}

// Energy above 5 kHz against the whole, in dB (two cascaded high-passes).
double AirDb(const std::vector<float>& s, long rate) {
    // Two identical 5 kHz high-passes in series give a steeper cut than one. The result is the
    // filtered energy relative to the total energy, so silence gives 0 dB.
    dsp::Biquad a = dsp::Biquad::HighPass(5000, 0.707, double(rate)), b = a;
    double high = 0, all = 0;
    for (float v : s) {
        double h = b.Process(a.Process(v));
        high += h * h;
        all += double(v) * v;
    }
    return Db(high) - Db(all);
}

// Every effect with its takes, and the scene ambience.
void Effects(const std::string& dir) {
    std::printf("%-18s %8s %8s %8s %8s\n", "effect", "peak", "rms", "rms100ms", ">5kHz");
    for (const SoundSpec& s : Sounds()) {
        if (s.music) continue;
        Pcm p;
        // The name is whatever follows the first '/' at or after index 6 of the asset path.
        const std::string name = s.path.substr(s.path.find('/', 6) + 1);
        if (!Decode(dir + "/" + s.path, p)) {
            std::printf("%-18s unreadable\n", name.c_str());
            continue;
        }
        std::printf("%-18s %8.1f %8.1f %8.1f %8.1f\n", name.c_str(), PeakDb(p.mono), Db(MeanSquare(p.mono, 0, p.mono.size())),
                    LoudestWindowDb(p.mono, p.rate, 0.1), AirDb(p.mono, p.rate));
    }
}

struct TrackFigures {
    std::string name;
    double seconds = 0, rms = -200, range = 0, airPercent = 0;
    std::vector<double> contour;   // RMS of each 8-s stretch
};

void Music(const std::string& dir, std::vector<TrackFigures>& figures) {
    std::printf("\n%-18s %7s %7s %7s %7s %7s %7s %7s %7s\n", "track", "secs", "peak", "rms", "2s-min", "2s-max", "range", "first4s",
                ">5kHz");
    // Music tracks are looked up by index 0..7; if several specs share an index, the last one is
    // used, and missing or unreadable tracks are skipped.
    for (int t = 0; t < 8; ++t) {
        const SoundSpec* spec = nullptr;
        for (const SoundSpec& s : Sounds())
            if (s.music && s.index == t) spec = &s;
        Pcm p;
        if (!spec || !Decode(dir + "/" + spec->path, p)) continue;
        // Non-overlapping 2-s windows; a trailing stretch shorter than 2 s is left out of the min
        // and max.
        size_t w = size_t(2 * p.rate);
        double lo = 1e9, hi = -1e9;
        for (size_t i = 0; i + w <= p.mono.size(); i += w) {
            double d = Db(MeanSquare(p.mono, i, i + w));
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        TrackFigures f;
        f.name = spec->path.substr(10);
        f.seconds = double(p.mono.size()) / double(p.rate);
        f.rms = Db(MeanSquare(p.mono, 0, p.mono.size()));
        f.range = hi - lo;
        const double air = AirDb(p.mono, p.rate);
        // Converts the dB ratio back to a percentage: -17 dB gives 100·10^-1.7, about 2.0 %.
        f.airPercent = 100 * std::pow(10.0, air / 10);
        // The contour uses non-overlapping 8-s stretches, and a tail shorter than 8 s is dropped.
        for (size_t i = 0; i + 8 * size_t(p.rate) <= p.mono.size(); i += 8 * size_t(p.rate))
            f.contour.push_back(Db(MeanSquare(p.mono, i, i + 8 * size_t(p.rate))));
        // The first seconds are what every loop comes back to.
        double start = Db(MeanSquare(p.mono, 0, std::min(p.mono.size(), size_t(4 * p.rate))));
        std::printf("%-18s %7.1f %7.1f %7.1f %7.1f %7.1f %7.1f %7.1f %6.1f%%\n", f.name.c_str(), f.seconds, PeakDb(p.mono), f.rms,
                    lo, hi, f.range, start, f.airPercent);
        figures.push_back(f);
    }
}

// Returns the first track with exactly this file name, or nullptr when it was not decoded.
const TrackFigures* Find(const std::vector<TrackFigures>& all, const std::string& name) {
    for (const TrackFigures& f : all)
        if (f.name == name) return &f;
    return nullptr;
}

// Every goal of the soundtrack against its figure, and the loudness of each
// 8-s stretch of the fights (where the drop and the climax fall).
int Goals(const std::vector<TrackFigures>& all) {
    int failed = 0;
    // Any op other than ">=" is treated as "<="; the 1e-9 slack lets a value equal to the goal
    // pass despite rounding.
    auto check = [&](const std::string& what, double value, const char* op, double goal, const char* unit) {
        const bool ok = std::string(op) == ">=" ? value >= goal - 1e-9 : value <= goal + 1e-9;
        std::printf("  %-44s %8.1f %-3s %s %6.1f %-3s %s\n", what.c_str(), value, unit, op, goal, unit, ok ? "ok" : "MISSED");
        failed += ok ? 0 : 1;
    };
    std::printf("\ngoals\n");
    // If neither fight track is found, fightRms stays 1e9 and every quiet-track check passes.
    double fightRms = 1e9;
    for (const char* fight : {"Boss1.ogg", "Boss2.ogg"}) {
        const TrackFigures* f = Find(all, fight);
        if (!f) continue;
        check(std::string(fight) + " length before the loop", f->seconds, ">=", 150, "s");
        check(std::string(fight) + " 2-s RMS range", f->range, ">=", 6, "dB");
        fightRms = std::min(fightRms, f->rms);
    }
    for (const char* bright : {"title.ogg", "stage1.ogg", "stage2.ogg"})
        if (const TrackFigures* f = Find(all, bright)) check(std::string(bright) + " energy above 5 kHz", f->airPercent, ">=", 2, "%");
    for (const char* quiet : {"ScenarioBack.ogg", "end.ogg", "gameover.ogg"})
        if (const TrackFigures* f = Find(all, quiet))
            check(std::string(quiet) + " RMS against the quieter fight", f->rms, "<=", fightRms, "dB");
    for (const char* fight : {"Boss1.ogg", "Boss2.ogg"}) {
        const TrackFigures* f = Find(all, fight);
        if (!f || f->contour.empty()) continue;
        // A contour index counts 8-s steps, so index 20 is 160 s, printed as 2:40.
        const size_t loudest = size_t(std::max_element(f->contour.begin(), f->contour.end()) - f->contour.begin());
        const size_t quietest = size_t(std::min_element(f->contour.begin(), f->contour.end()) - f->contour.begin());
        std::printf("\n%s, RMS of each 8 s (dB): loudest from %zu:%02zu, quietest from %zu:%02zu\n ", fight, loudest * 8 / 60,
                    loudest * 8 % 60, quietest * 8 / 60, quietest * 8 % 60);
        for (size_t i = 0; i < f->contour.size(); ++i) std::printf(" %zu:%02zu %.1f", i * 8 / 60, i * 8 % 60, f->contour[i]);
        std::printf("\n");
    }
    return failed;
}

// The player's shot fires every 4 frames while the button is held: mix 4 s
// of it and compare with the stage music, both at the default volumes
// (effects 40, music 30) and at equal volumes.
void ShotStream(const std::string& dir) {
    Pcm shot, music;
    if (!Decode(dir + "/sound/SE/shot4.ogg", shot) || !Decode(dir + "/sound/BGM/stage1.ogg", music)) return;
    // step is 4 frames at 60 per second, in samples: 2940 at 44100 Hz, giving 15 shots per second.
    // Copies overlap and their samples add up.
    const size_t len = size_t(4 * shot.rate), step = size_t(shot.rate * 4 / 60);
    std::vector<float> stream(len, 0.0f);
    for (size_t start = 0; start < len; start += step)
        for (size_t i = 0; i < shot.mono.size() && start + i < len; ++i) stream[start + i] += shot.mono[i];
    // The shot stream is 4 s long, but the music RMS covers the whole track.
    double s = Db(MeanSquare(stream, 0, len)), m = Db(MeanSquare(music.mono, 0, music.mono.size()));
    double defaults = s + 20 * std::log10(102.0 / 76.0);
    std::printf("\nshot stream (15/s) rms %.1f dBFS; stage1 rms %.1f dBFS; stream - music %.1f dB at equal volume, %.1f dB at the default volumes\n",
                s, m, s - m, defaults - m);
}
}  // namespace

int MeasureSounds(const std::string& dataDir) {
    Effects(dataDir);
    std::vector<TrackFigures> tracks;
    // Music fills tracks, which Goals reads after the shot stream is printed.
    Music(dataDir, tracks);
    ShotStream(dataDir);
    // Figures only: a missed goal is reported, not an error.
    Goals(tracks);
    return 0;
}
