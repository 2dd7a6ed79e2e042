#include "Music.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include "AssetTable.h"
#include "Compositions.h"

namespace {
struct Track {
    const char* file;
    Song (*compose)();
};

// Track numbers as the game plays them.
const Track kTracks[kTrackCount] = {
    {"Boss1.ogg", ComposeBoss1}, {"Boss2.ogg", ComposeBoss2}, {"end.ogg", ComposeEnding},
    {"gameover.ogg", ComposeGameOver}, {"stage1.ogg", ComposeStage1}, {"stage2.ogg", ComposeStage2},
    {"title.ogg", ComposeTitle}, {"ScenarioBack.ogg", ComposeStory},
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

    std::vector<Event> events;
    for (const Note& n : song.notes) {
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
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    if (peak > 0)
        for (float& v : out) v = v * (0.8f / peak);
    return out;
}
