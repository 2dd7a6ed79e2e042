/*
 * Turns compact text notation into Song notes: note names become MIDI keys, chord symbols become
 * chord tones, and each helper writes its notes through Add at positions counted in beats. Melody
 * reads note lists, while Pad, Bass, Arpeggio and Stabs turn one chord per bar into parts. Drums,
 * Fill, Roll, Crash and Shaker add percussion on channel 9. Pad and Stabs share per-channel
 * voicing state through Voice, so their order of calls changes the chords chosen. Shuffled and
 * SevenEight rebuild a finished song with its note times warped, and TransposeChords shifts a
 * chord string before it is parsed.
 */
#include "Score.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

// Splits on any run of whitespace, so blank text gives no words.
std::vector<std::string> SplitWords(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The key is 12 × (octave + 1) + pitch class, so "C4" gives 60, "A4" gives 69 and "Bb3" gives 12 ×
// 4 + 10 = 58; any number of '#' or 'b' signs may follow the letter.
int KeyOf(const std::string& name) {
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7};   // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("bad note " + name);
    int pc = base[name[0] - 'A'];
    size_t i = 1;
    while (i < name.size() && (name[i] == '#' || name[i] == 'b')) pc += name[i++] == '#' ? 1 : -1;
    // std::stoi throws if the octave digits are missing, as in "C#".
    int octave = std::stoi(name.substr(i));
    return 12 * (octave + 1) + pc;
}

std::vector<int> ChordTones(const std::string& symbol, int octave) {
    size_t i = 1;
    while (i < symbol.size() && (symbol[i] == '#' || symbol[i] == 'b')) ++i;
    // The root letter and its signs are joined with the octave and parsed as a note, so "Am7" at
    // octave 3 has root 57 and tones 57, 60, 64, 67.
    int root = KeyOf(symbol.substr(0, i) + std::to_string(octave));
    std::string q = symbol.substr(i);
    std::vector<int> iv;
    if (q.empty()) iv = {0, 4, 7};
    else if (q == "m") iv = {0, 3, 7};
    else if (q == "7") iv = {0, 4, 7, 10};
    else if (q == "m7") iv = {0, 3, 7, 10};
    else if (q == "maj7") iv = {0, 4, 7, 11};
    else if (q == "sus4") iv = {0, 5, 7};
    else if (q == "sus2") iv = {0, 2, 7};
    else if (q == "dim") iv = {0, 3, 6};
    else if (q == "aug") iv = {0, 4, 8};
    else if (q == "add9") iv = {0, 4, 7, 14};
    else if (q == "m9") iv = {0, 3, 7, 14};
    else throw std::invalid_argument("bad chord " + symbol);
    std::vector<int> out;
    for (int v : iv) out.push_back(root + v);
    return out;
}

// Each token is "name" or "name:length". A length stays in force for the following tokens until
// the next one is given, and "r" is a rest. "C5:0.5 D5 r:1 E5>" places C5 and D5 half a beat each,
// rests one beat and puts an accented E5 at start + 2, then returns start + 3, the beat after the
// last token.
double Song::Melody(int channel, double start, const std::string& text, int velocity, int transpose, double legato) {
    double beat = start, len = 1;
    for (const std::string& tok : SplitWords(text)) {
        size_t colon = tok.find(':');
        std::string name = tok.substr(0, colon);
        if (colon != std::string::npos) len = std::stod(tok.substr(colon + 1));
        if (name != "r") {
            // A '>' suffix accents the note.
            int vel = velocity;
            if (!name.empty() && name.back() == '>') {
                name.pop_back();
                vel = std::min(127, velocity + 18);
            }
            // legato scales only the sounding length; the next note still starts a full len later.
            Add(beat, len * legato, channel, KeyOf(name) + transpose, vel);
        }
        beat += len;
    }
    return beat;
}

// Returns the chord voicing for this channel and remembers it. A channel's first chord is always
// in root position. voicing_ is indexed by channel & 15, so channels 16 apart share one voicing.
std::vector<int> Song::Voice(int channel, const std::string& symbol, int octave) {
    std::vector<int> tones = ChordTones(symbol, octave);
    std::vector<int>& last = voicing_[channel & 15];
    // At octave 4 the range is keys 55 to 76.
    const int floorKey = 12 * octave + 7, ceilingKey = floorKey + 21;   // G below the octave to E above
    if (last.empty()) return last = tones;
    // Every inversion of the chord in two octave positions; keep the one
    // whose voices move least from the last chord on this channel, so the
    // harmony glides instead of jumping in blocks.
    std::vector<int> best = tones;
    double bestCost = 1e9;
    for (int shift = -12; shift <= 12; shift += 12) {
        for (size_t inv = 0; inv < tones.size(); ++inv) {
            std::vector<int> v;
            for (size_t k = 0; k < tones.size(); ++k) {
                int key = tones[(k + inv) % tones.size()] + shift;
                // Tones that wrap past the end of the list are raised an octave, so inversion 2 of
                // C (60, 64, 67) becomes 67, 72, 76 before the shift.
                if (k + inv >= tones.size()) key += 12;
                v.push_back(key);
            }
            // If no candidate fits the range, best stays the root position chord.
            if (v.front() < floorKey || v.back() > ceilingKey) continue;
            double cost = 0;
            for (int key : v) {
                int nearest = 99;
                // Each new voice costs its distance to the nearest voice of the last chord. After
                // 57, 60, 64, root-position C at 60, 64, 67 costs 3 + 0.2 = 3.2, while 55, 60, 64
                // costs 2 + 0.5 + 0.6 = 3.1 and wins.
                for (int p : last) nearest = std::min(nearest, std::abs(key - p));
                cost += nearest;
            }
            // Keep the root near the bottom now and then: a slight pull to
            // root position and to the middle of the range.
            cost += inv == 0 ? 0 : 0.5;
            cost += std::abs((v.front() + v.back()) / 2.0 - (floorKey + ceilingKey) / 2.0) * 0.1;
            if (cost < bestCost) {
                bestCost = cost;
                best = v;
            }
        }
    }
    return last = best;
}

// Each word fills one bar held for 98% of it; "-" leaves the bar silent and the voicing unchanged.
void Song::Pad(int channel, int startBar, const std::string& chords, int velocity, int octave) {
    int bar = startBar;
    for (const std::string& c : SplitWords(chords)) {
        if (c != "-")
            for (int k : Voice(channel, c, octave)) Add(bar * beatsPerBar, beatsPerBar * 0.98, channel, k, velocity);
        ++bar;
    }
}

void Song::Bass(int channel, int startBar, const std::string& chords, const std::string& style, int velocity) {
    int bar = startBar;
    for (const std::string& c : SplitWords(chords)) {
        if (c == "-") { ++bar; continue; }
        // The root and the third listed chord tone come from octave 2; the third listed tone is
        // the fifth in every quality ChordTones knows.
        int root = ChordTones(c, 2)[0];
        int fifth = ChordTones(c, 2)[2];
        double b0 = bar * beatsPerBar;
        if (style == "drive") {          // eighths, octave on the off-beats
            for (int e = 0; e < beatsPerBar * 2; ++e)
                Add(b0 + e * 0.5, 0.45, channel, root + ((e % 4 == 3) ? 12 : 0), velocity - (e % 2 ? 12 : 0));
        } else if (style == "walk") {    // root and fifth on the beats
            for (int q = 0; q < beatsPerBar; ++q)
                Add(b0 + q, 0.9, channel, q % 2 ? fifth : root, velocity - (q % 2 ? 10 : 0));
        } else if (style == "pulse") {   // dotted rhythm: 1, 1.75(+.), 2.5 ...
            // Offsets at or past the bar length are dropped, so a 3-beat bar keeps only the first
            // four.
            const double at[5] = {0, 0.75, 1.5, 2.5, 3.25};
            for (double a : at)
                if (a < beatsPerBar) Add(b0 + a, 0.6, channel, a == 1.5 ? fifth : root, velocity);
        } else if (style == "gallop") {  // eighth and two sixteenths, driving the fights
            for (int q = 0; q < beatsPerBar; ++q) {
                int key = q == 3 ? fifth : root;
                Add(b0 + q, 0.45, channel, key, velocity);
                Add(b0 + q + 0.5, 0.2, channel, key, velocity - 14);
                Add(b0 + q + 0.75, 0.2, channel, key + 12, velocity - 10);
            }
        } else if (style == "octave") {  // octave leaps on the eighths, a disco lift
            for (int e = 0; e < beatsPerBar * 2; ++e)
                Add(b0 + e * 0.5, 0.4, channel, root + (e % 2 ? 12 : 0), velocity - (e % 2 ? 8 : 0));
        } else if (style == "waltz") {
            Add(b0, 0.95, channel, root, velocity);
        } else {                          // "whole"
            // Any style not named above, "whole" included, gets one held root per bar.
            Add(b0, beatsPerBar * 0.95, channel, root, velocity);
        }
        ++bar;
    }
}

// The chord plus its root an octave up is cycled in steps of step beats, and each note rings for
// 1.6 steps so neighbours overlap. With upDown, C becomes 60, 64, 67, 72, 67, 64, which turns
// without repeating the top or the bottom note.
void Song::Arpeggio(int channel, int startBar, const std::string& chords, double step, int velocity, int octave, bool upDown) {
    int bar = startBar;
    for (const std::string& c : SplitWords(chords)) {
        if (c == "-") { ++bar; continue; }
        std::vector<int> tones = ChordTones(c, octave);
        tones.push_back(tones[0] + 12);
        std::vector<int> cycle = tones;
        if (upDown)
            for (size_t k = tones.size() - 2; k >= 1; --k) cycle.push_back(tones[k]);
        // Rounded to the nearest whole count: a 4-beat bar with step 0.75 gets 5 notes.
        int n = int(beatsPerBar / step + 0.5);
        for (int k = 0; k < n; ++k)
            Add(bar * beatsPerBar + k * step, step * 1.6, channel, cycle[size_t(k) % cycle.size()], velocity - (k % 2 ? 10 : 0));
        ++bar;
    }
}

void Song::Stabs(int channel, int startBar, const std::string& chords, const std::string& style, int velocity) {
    int bar = startBar;
    for (const std::string& c : SplitWords(chords)) {
        if (c == "-") { ++bar; continue; }
        std::vector<int> tones = Voice(channel, c, 4);
        for (int q = 0; q < beatsPerBar; ++q) {
            // "eighths" moves each chord to the off-beat, half a beat after the beat.
            double at = bar * beatsPerBar + q + (style == "eighths" ? 0.5 : 0.0);
            // "waltz" leaves the downbeat to the bass and sounds beats 2 onward.
            if (style == "waltz" && q == 0) continue;
            for (int k : tones) Add(at, style == "eighths" ? 0.3 : 0.5, channel, k, velocity);
        }
        ++bar;
    }
}

// Channel 9 is the General MIDI percussion channel, and the keys are General MIDI drum sounds.
// Most patterns place hits at fixed offsets within 4 beats, whatever beatsPerBar is, and an
// unknown style adds nothing.
void Song::Drums(int startBar, int count, const std::string& style, int velocity) {
    const int kick = 36, snare = 38, hat = 42, openHat = 46, ride = 51;
    for (int bar = startBar; bar < startBar + count; ++bar) {
        double b0 = bar * beatsPerBar;
        if (style == "rock") {
            for (int e = 0; e < 8; ++e) Add(b0 + e * 0.5, 0.2, 9, hat, velocity - 30 + (e % 2 ? 0 : 12));
            Add(b0, 0.3, 9, kick, velocity);
            Add(b0 + 2, 0.3, 9, kick, velocity - 8);
            Add(b0 + 2.5, 0.3, 9, kick, velocity - 20);
            Add(b0 + 1, 0.3, 9, snare, velocity - 5);
            Add(b0 + 3, 0.3, 9, snare, velocity - 5);
        } else if (style == "fast") {
            for (int s = 0; s < 16; ++s) Add(b0 + s * 0.25, 0.1, 9, hat, velocity - 40 + (s % 4 == 0 ? 15 : s % 2 ? 0 : 8));
            for (double k : {0.0, 0.75, 1.5, 2.0, 2.75}) Add(b0 + k, 0.2, 9, kick, velocity - (k == 0 ? 0 : 10));
            Add(b0 + 1, 0.3, 9, snare, velocity);
            Add(b0 + 3, 0.3, 9, snare, velocity);
            Add(b0 + 3.5, 0.2, 9, openHat, velocity - 35);
        } else if (style == "half") {
            for (int q = 0; q < beatsPerBar; ++q) Add(b0 + q, 0.3, 9, ride, velocity - 35);
            Add(b0, 0.3, 9, kick, velocity - 10);
            Add(b0 + 2, 0.3, 9, snare, velocity - 25);
        } else if (style == "waltz") {
            Add(b0, 0.3, 9, kick, velocity - 15);
            Add(b0 + 1, 0.2, 9, hat, velocity - 40);
            Add(b0 + 2, 0.2, 9, hat, velocity - 40);
        } else if (style == "shuffle") {   // written straight, swung by Shuffled
            for (int e = 0; e < 8; ++e) Add(b0 + e * 0.5, 0.2, 9, ride, velocity - 28 + (e % 2 ? 0 : 10));
            for (double k : {0.0, 1.5, 2.0, 3.5}) Add(b0 + k, 0.25, 9, kick, velocity - (k == 0 ? 0 : 14));
            Add(b0 + 1, 0.3, 9, snare, velocity);
            Add(b0 + 3, 0.3, 9, snare, velocity);
            Add(b0 + 2.5, 0.2, 9, snare, velocity - 50);   // ghost note
        } else if (style == "seven") {     // written in 4/4, squeezed by SevenEight: 2+2+3
            for (int e = 0; e < 8; ++e) Add(b0 + e * 0.5, 0.2, 9, hat, velocity - 36 + (e % 2 ? 0 : 10));
            for (double k : {0.0, 2.0, 2.5}) Add(b0 + k, 0.25, 9, kick, velocity - (k == 0 ? 0 : 10));
            Add(b0 + 1, 0.3, 9, snare, velocity - 4);
            Add(b0 + 3, 0.3, 9, snare, velocity);
            Add(b0 + 1.5, 0.2, 9, 45, velocity - 30);   // low tom answers the snare
        } else if (style == "break") {     // a broken beat: kicks off the grid, snare on 2 and 4
            for (int s = 0; s < 16; ++s) Add(b0 + s * 0.25, 0.1, 9, hat, velocity - 42 + (s % 2 ? 0 : 10));
            for (double k : {0.0, 0.75, 2.25, 2.5}) Add(b0 + k, 0.2, 9, kick, velocity - (k == 0 ? 0 : 12));
            Add(b0 + 1, 0.3, 9, snare, velocity);
            Add(b0 + 3, 0.3, 9, snare, velocity);
            Add(b0 + 3.75, 0.2, 9, snare, velocity - 40);
        } else if (style == "march") {
            Add(b0, 0.3, 9, kick, velocity);
            Add(b0 + 2, 0.3, 9, kick, velocity - 10);
            for (double s : {1.0, 3.0, 3.5, 3.75}) Add(b0 + s, 0.2, 9, snare, velocity - (s == 1.0 || s == 3.0 ? 15 : 35));
            for (int e = 0; e < 8; ++e) Add(b0 + e * 0.5, 0.2, 9, hat, velocity - 45);
        }
    }
}

// Fills the bar's last beat with four sixteenths, two snares and then two low toms, at velocity
// -20, -14, -8 and -2.
void Song::Fill(int bar, int velocity) {
    double b0 = bar * beatsPerBar + beatsPerBar - 1;
    for (int s = 0; s < 4; ++s) Add(b0 + s * 0.25, 0.2, 9, s < 2 ? 38 : 45, velocity - 20 + s * 6);
}

// Sixteenth snares ramp linearly from fromVelocity to toVelocity with integer steps, and a kick
// lands on every beat. From 40 to 100 over one 4-beat bar (16 steps), step 15 reaches 40 + 60 × 15
// / 15 = 100; the max() keeps a one-step roll from dividing by zero.
void Song::Roll(int startBar, int bars, int fromVelocity, int toVelocity) {
    const int steps = bars * beatsPerBar * 4;
    for (int k = 0; k < steps; ++k) {
        double at = startBar * beatsPerBar + k * 0.25;
        Add(at, 0.1, 9, 38, fromVelocity + (toVelocity - fromVelocity) * k / std::max(1, steps - 1));
        if (k % 4 == 0) Add(at, 0.2, 9, 36, fromVelocity + 10);
    }
}

// Key 49 is the General MIDI crash cymbal, held for a beat and a half.
void Song::Crash(int bar, int velocity) { Add(bar * beatsPerBar, 1.5, 9, 49, velocity); }

void Song::Shaker(int startBar, int bars, int velocity) {
    // Shaker sixteenths alternate loud and soft, with tambourine on the odd-numbered beats counted
    // from 0.
    const int shaker = 70, tambourine = 54;
    for (int bar = startBar; bar < startBar + bars; ++bar) {
        const double b0 = bar * beatsPerBar;
        for (int k = 0; k < beatsPerBar * 4; ++k) Add(b0 + k * 0.25, 0.1, 9, shaker, velocity - (k % 2 ? 14 : 0));
        for (int q = 1; q < beatsPerBar; q += 2) Add(b0 + q, 0.2, 9, tambourine, velocity - 12);
    }
}

namespace {
// Where a straight beat position lands in the shuffle: the first half of a
// beat stretches over two thirds of it, the second half over the last third.
double SwingBeat(double beat) {
    // The 1e-9 keeps a position a hair below a whole beat from flooring to the previous beat.
    // Positions 0.25, 0.5 and 0.75 map to 1/3, 2/3 and 5/6.
    const double whole = std::floor(beat + 1e-9), f = beat - whole;
    return whole + (f < 0.5 ? f * 4.0 / 3.0 : 2.0 / 3.0 + (f - 0.5) * 2.0 / 3.0);
}

// A 4/4 position in 7/8, in eighths: the fourth beat lasts half as long.
double SevenBeat(double beat) {
    // The result is in eighths: beats 0 to 3 take two eighths each and beat 3 to 4 takes one, so
    // beat 3.5 maps to 6.5 and beat 4 maps to 7, the start of the next 7-eighth bar.
    const double bar = std::floor(beat / 4 + 1e-9), f = beat - bar * 4;
    return 2 * (bar * 3.5 + (f < 3 ? f : 3 + (f - 3) * 0.5));
}

// Start and end are mapped separately, so lengths stretch or shrink with the warp; a warped length
// is never shorter than 0.05 beat.
Song Remapped(const Song& from, Song to, double (*map)(double)) {
    to.instruments = from.instruments;
    for (Note n : from.notes) {
        const double start = map(n.beat), end = map(n.beat + n.length);
        n.beat = start;
        n.length = std::max(0.05, end - start);
        to.notes.push_back(n);
    }
    return to;
}
}  // namespace

Song Shuffled(const Song& straight) {
    return Remapped(straight, Song(straight.bpm, straight.beatsPerBar, straight.bars), SwingBeat);
}

// Counting in eighths needs a doubled tempo and 7 beats per bar.
Song SevenEight(const Song& fourFour) {
    return Remapped(fourFour, Song(fourFour.bpm * 2, 7, fourFour.bars), SevenBeat);
}

// Only the root is respelled from a fixed table, so A# +0 becomes Bb; the quality suffix is kept,
// "-" passes through, and words are joined by single spaces.
std::string TransposeChords(const std::string& chords, int semitones) {
    static const char* const names[12] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
    std::string out;
    for (const std::string& c : SplitWords(chords)) {
        if (!out.empty()) out += ' ';
        if (c == "-") {
            out += c;
            continue;
        }
        size_t i = 1;
        while (i < c.size() && (c[i] == '#' || c[i] == 'b')) ++i;
        // The root's pitch class is read with a dummy octave, and the double modulo keeps a
        // negative shift in 0..11: "Bbm7" +2 gives 70 + 2 = 72, which is 0, so the result is
        // "Cm7".
        const int pc = ((KeyOf(c.substr(0, i) + "4") + semitones) % 12 + 12) % 12;
        out += names[pc] + c.substr(i);
    }
    return out;
}
