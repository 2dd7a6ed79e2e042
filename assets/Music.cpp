#include "Music.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <mutex>
#include <stdexcept>

#include "AssetTable.h"
#include "Compositions.h"

namespace {
struct Track {
    const char* file;
    Song (*compose)();
    double limitDb;  // how far the limiter shaves the peaks (the hits and crashes of a fight)
    double trimDb;   // after levelling: the quiet scenes sit under the fights
};

// Track numbers as the game plays them.
const Track kTracks[kTrackCount] = {
    {"Boss1.ogg", ComposeBoss1, 4, 0}, {"Boss2.ogg", ComposeBoss2, 3, 0}, {"end.ogg", ComposeEnding, 0, -3.5},
    {"gameover.ogg", ComposeGameOver, 0, -3.5}, {"stage1.ogg", ComposeStage1, 0, 0}, {"stage2.ogg", ComposeStage2, 0, 0},
    {"title.ogg", ComposeTitle, 0, 0}, {"ScenarioBack.ogg", ComposeStory, 0, -3.5},
};

constexpr double kTailSeconds = 5.0;   // release and reverb after the loop's end

const Track& Get(int track) {
    if (track < 0 || track >= kTrackCount) throw std::out_of_range("no such music track");
    return kTracks[track];
}

int64_t FrameOf(const Song& s, double beat) { return std::llround(beat * 60.0 / s.bpm * kMusicSampleRate); }

struct Event {
    int64_t frame;
    int order;   // note-offs (0) before note-ons (1) on the same frame
    int channel, key, velocity;
};

void Silence(int, const char*, void*) {}

// Deterministic jitter in [-1, 1] for note i.
double Jitter(size_t i, uint32_t salt) {
    uint32_t h = uint32_t(i) * 2654435761u ^ (salt * 40503u + 0x9e3779b9u);
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return double(h % 20001u) / 10000.0 - 1.0;
}

// A player's hands: notes a few milliseconds off the grid and no two struck
// alike, with the downbeats leaned on and the off-beats lighter. Drums stay
// tighter than the rest; nothing moves before the loop's start.
void Humanise(const Song& song, std::vector<Note>& notes) {
    for (size_t i = 0; i < notes.size(); ++i) {
        Note& n = notes[i];
        const bool drum = n.channel == 9;
        const double beatSeconds = 60.0 / song.bpm;
        double offset = (drum ? 0.004 : 0.011) * Jitter(i, 1) / beatSeconds;
        double inBar = std::fmod(n.beat, double(song.beatsPerBar));
        double accent = inBar < 0.01 ? 6 : std::fabs(inBar - 2) < 0.01 ? 3 : std::fmod(inBar, 1.0) > 0.01 ? -4 : 0;
        n.velocity = int(std::lround(n.velocity + accent + (drum ? 4 : 6) * Jitter(i, 2)));
        if (n.beat + offset >= 0) n.beat += offset;
    }
}

// Mastering: a gentle compressor (1.7:1 above -12 dBFS, slow enough not to
// pump, so the drops and builds of a piece survive it) and a high shelf that opens the top. Both run over the loop twice
// and keep the second pass, so their state at the loop's start is the state
// at its end and the seam stays seamless.
void Master(std::vector<float>& lr, double rate) {
    const size_t frames = lr.size() / 2;
    const double attack = std::exp(-1.0 / (0.03 * rate)), release = std::exp(-1.0 / (0.4 * rate));
    const double threshold = std::pow(10.0, -12.0 / 20), ratio = 1.7;
    // High shelf +4 dB from about 6 kHz (RBJ cookbook).
    const double gainDb = 4, f0 = 6000, w = 2 * M_PI * f0 / rate, A = std::pow(10.0, gainDb / 40);
    const double cw = std::cos(w), alpha = std::sin(w) / 2 * std::sqrt(2.0);
    const double b0 = A * ((A + 1) + (A - 1) * cw + 2 * std::sqrt(A) * alpha), b1 = -2 * A * ((A - 1) + (A + 1) * cw),
                 b2 = A * ((A + 1) + (A - 1) * cw - 2 * std::sqrt(A) * alpha), a0 = (A + 1) - (A - 1) * cw + 2 * std::sqrt(A) * alpha,
                 a1 = 2 * ((A - 1) - (A + 1) * cw), a2 = (A + 1) - (A - 1) * cw - 2 * std::sqrt(A) * alpha;
    double x1[2] = {0, 0}, x2[2] = {0, 0}, y1[2] = {0, 0}, y2[2] = {0, 0};
    double env = 0;
    std::vector<float> out(lr.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < frames; ++i) {
            double v[2];
            for (int c = 0; c < 2; ++c) {
                double x = lr[2 * i + size_t(c)];
                double y = (b0 * x + b1 * x1[c] + b2 * x2[c] - a1 * y1[c] - a2 * y2[c]) / a0;
                x2[c] = x1[c];
                x1[c] = x;
                y2[c] = y1[c];
                y1[c] = y;
                v[c] = y;
            }
            double level = std::max(std::fabs(v[0]), std::fabs(v[1]));
            env = level > env ? attack * env + (1 - attack) * level : release * env + (1 - release) * level;
            double gain = env > threshold ? std::pow(env / threshold, 1 / ratio - 1) : 1.0;
            if (pass == 1) {
                out[2 * i] = float(v[0] * gain);
                out[2 * i + 1] = float(v[1] * gain);
            }
        }
    }
    lr.swap(out);
}
// A look-ahead peak limiter holding the loop under `ceiling`: the gain a
// sample needs is taken as the least over the next few milliseconds, let go
// slowly, and smoothed over the look-ahead, so it has fallen by the time a
// peak arrives and never steps. Everything wraps round the loop's end, so
// the seam stays seamless.
void Limit(std::vector<float>& lr, double rate, double ceiling) {
    const size_t n = lr.size() / 2, ahead = size_t(0.004 * rate);
    if (n <= ahead) return;
    std::vector<double> need(n);
    for (size_t i = 0; i < n; ++i) {
        const double a = std::max(std::fabs(lr[2 * i]), std::fabs(lr[2 * i + 1]));
        need[i] = a > ceiling ? ceiling / a : 1.0;
    }
    // Least need over [i, i + ahead], cyclic (a monotonic queue).
    std::vector<double> least(n);
    std::deque<size_t> q;
    for (size_t j = 0; j < n + ahead; ++j) {
        while (!q.empty() && need[q.back() % n] >= need[j % n]) q.pop_back();
        q.push_back(j);
        if (j >= ahead) {
            const size_t i = j - ahead;
            while (q.front() < i) q.pop_front();
            least[i] = need[q.front() % n];
        }
    }
    // Falls at once, recovers over 120 ms; two rounds so the start knows the end.
    const double release = std::exp(-1.0 / (0.12 * rate));
    std::vector<double> held(n);
    double g = 1;
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < n; ++i) held[i] = g = std::min(least[i], release * g + (1 - release) * least[i]);
    // The mean over the look-ahead behind each sample: at a peak, every term
    // already saw it, so the mean is no more than the peak needs.
    double sum = 0;
    for (size_t k = 0; k <= ahead; ++k) sum += held[n - 1 - k];   // the window ending just before the first sample
    for (size_t i = 0; i < n; ++i) {
        sum += held[i] - held[(i + n - ahead - 1) % n];
        const double gain = sum / double(ahead + 1);
        lr[2 * i] = float(lr[2 * i] * gain);
        lr[2 * i + 1] = float(lr[2 * i + 1] * gain);
    }
}
}  // namespace

const char* TrackFile(int track) { return Get(track).file; }

int64_t TrackFrames(int track) {
    Song s = Get(track).compose();
    return FrameOf(s, s.LoopBeats());
}

std::vector<float> RenderTrack(int track) {
    // FluidSynth shares its sample cache between synths of one process, and
    // two synths rendering at once were seen to give different bytes from
    // run to run: render one track at a time (encoding still overlaps).
    static std::mutex renderLock;
    std::lock_guard<std::mutex> serial(renderLock);
    const Song song = Get(track).compose();
    const int64_t loop = FrameOf(song, song.LoopBeats());
    const int64_t tail = int64_t(kTailSeconds * kMusicSampleRate);

    {
        // FluidSynth's log is process-wide; keep its chatter out of the build.
        static std::once_flag quiet;
        std::call_once(quiet, [] {
            for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) fluid_set_log_function(level, Silence, nullptr);
        });
    }
    // A synth that keeps the soundfont loaded for the whole run: later loads
    // of the same file then come from FluidSynth's cache in a few
    // milliseconds instead of parsing the file again for every track.
    static fluid_synth_t* keeper = [] {
        fluid_settings_t* ks = new_fluid_settings();
        fluid_settings_setint(ks, "synth.dynamic-sample-loading", 1);
        fluid_synth_t* k = new_fluid_synth(ks);
        if (k) fluid_synth_sfload(k, VELMORA_SOUNDFONT, 0);
        return k;   // lives until the process ends, with its settings
    }();
    (void)keeper;

    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kMusicSampleRate);
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings, "synth.cpu-cores", 1);
    fluid_settings_setint(settings, "synth.polyphony", 256);
    fluid_settings_setnum(settings, "synth.gain", 0.4);
    fluid_settings_setint(settings, "synth.reverb.active", 1);
    fluid_settings_setint(settings, "synth.chorus.active", 1);
    fluid_synth_t* synth = new_fluid_synth(settings);
    if (!synth || fluid_synth_sfload(synth, VELMORA_SOUNDFONT, 1) == FLUID_FAILED) {
        if (synth) delete_fluid_synth(synth);
        delete_fluid_settings(settings);
        throw std::runtime_error(std::string("cannot load soundfont ") + VELMORA_SOUNDFONT);
    }
    fluid_synth_set_reverb_group_roomsize(synth, -1, 0.6);
    fluid_synth_set_reverb_group_damp(synth, -1, 0.4);
    fluid_synth_set_reverb_group_width(synth, -1, 0.9);
    fluid_synth_set_reverb_group_level(synth, -1, 0.7);
    for (const Instrument& in : song.instruments) {
        fluid_synth_program_change(synth, in.channel, in.program);
        fluid_synth_cc(synth, in.channel, 7, in.volume);
        fluid_synth_cc(synth, in.channel, 10, in.pan);
        fluid_synth_cc(synth, in.channel, 91, in.reverb);
        fluid_synth_cc(synth, in.channel, 93, 20);
    }
    fluid_synth_cc(synth, 9, 7, 100);
    fluid_synth_cc(synth, 9, 91, 40);

    std::vector<Note> notes = song.notes;
    Humanise(song, notes);
    std::vector<Event> events;
    for (const Note& n : notes) {
        int64_t on = FrameOf(song, n.beat);
        if (on >= loop) continue;
        // Nothing may sound past the loop's end but its release.
        int64_t off = std::min(loop, std::max(on + 1, FrameOf(song, n.beat + n.length)));
        int vel = std::clamp(n.velocity, 1, 127);
        events.push_back({on, 1, n.channel, n.key, vel});
        events.push_back({off, 0, n.channel, n.key, 0});
    }
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        if (a.frame != b.frame) return a.frame < b.frame;
        return a.order < b.order;
    });

    const int64_t total = loop + tail;
    std::vector<float> left(size_t(total), 0.0f), right(size_t(total), 0.0f);
    int64_t pos = 0;
    size_t next = 0;
    while (pos < total) {
        while (next < events.size() && events[next].frame <= pos) {
            const Event& e = events[next++];
            if (e.order == 0) fluid_synth_noteoff(synth, e.channel, e.key);
            else fluid_synth_noteon(synth, e.channel, e.key, e.velocity);
        }
        int64_t until = next < events.size() ? std::min(total, events[next].frame) : total;
        if (until <= pos) until = pos + 1;
        int64_t n = std::min<int64_t>(until - pos, 4096);
        fluid_synth_write_float(synth, int(n), left.data(), int(pos), 1, right.data(), int(pos), 1);
        pos += n;
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);

    // Fold the tail onto the start: the loop then continues into itself as
    // if the piece were played twice, with no seam and no gap.
    std::vector<float> out(size_t(loop) * 2);
    for (int64_t i = 0; i < loop; ++i) {
        float l = left[size_t(i)], r = right[size_t(i)];
        if (i < tail) {
            l += left[size_t(loop + i)];
            r += right[size_t(loop + i)];
        }
        out[size_t(2 * i)] = l;
        out[size_t(2 * i + 1)] = r;
    }
    // Level first so the compressor sees every track alike, then master.
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    if (peak > 0)
        for (float& v : out) v = v * (0.8f / peak);
    Master(out, kMusicSampleRate);
    if (Get(track).limitDb > 0) {
        peak = 0;
        for (float v : out) peak = std::max(peak, std::fabs(v));
        Limit(out, kMusicSampleRate, peak * std::pow(10.0, -Get(track).limitDb / 20));
    }
    peak = 0;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    const float gain = float(std::pow(10.0, Get(track).trimDb / 20));
    if (peak > 0)
        for (float& v : out) v = v * (0.8f / peak) * gain;
    return out;
}
