// Note data for the music: songs written as chord progressions, melody
// phrases in a compact text form, and accompaniment patterns that follow the
// chords. Times are in beats.
#pragma once

#include <string>
#include <vector>

struct Note {
    double beat, length;
    int channel, key, velocity;
};

struct Instrument {
    int channel, program, volume, pan, reverb;
};

class Song {
public:
    Song(double bpm, int beatsPerBar, int bars) : bpm(bpm), beatsPerBar(beatsPerBar), bars(bars) {}

    double bpm;
    int beatsPerBar;
    int bars;
    std::vector<Instrument> instruments;
    std::vector<Note> notes;

    double LoopBeats() const { return double(beatsPerBar) * bars; }
    void Use(int channel, int program, int volume = 100, int pan = 64, int reverb = 50) {
        instruments.push_back({channel, program, volume, pan, reverb});
    }

    // Melody in text: "E5:1 D5:.5 C#5 r:2 ..." (note or r for a rest, then
    // ':' and the length in beats; a missing length repeats the last one).
    // Returns the beat after the last note. `transpose` shifts in semitones.
    double Melody(int channel, double start, const std::string& text, int velocity = 96, int transpose = 0,
                  double legato = 0.92);
    // Chords, one symbol per bar ("Am F C G7"); see ChordTones.
    void Pad(int channel, int startBar, const std::string& chords, int velocity = 64, int octave = 4);
    void Bass(int channel, int startBar, const std::string& chords, const std::string& style, int velocity = 96);
    void Arpeggio(int channel, int startBar, const std::string& chords, double step, int velocity = 70, int octave = 4,
                  bool upDown = true);
    // Off-beat chord stabs (two per beat in "eighths", one per beat in "beats").
    void Stabs(int channel, int startBar, const std::string& chords, const std::string& style, int velocity = 72);
    void Drums(int startBar, int bars, const std::string& style, int velocity = 100);
    void Fill(int bar, int velocity = 100);
    // A snare roll in sixteenths over `bars`, swelling from one velocity to
    // another, with the kick on the beats: the build before a climax.
    void Roll(int startBar, int bars, int fromVelocity, int toVelocity);
    void Crash(int bar, int velocity = 100);
    // Shaker and tambourine on the sixteenths: air over a groove.
    void Shaker(int startBar, int bars, int velocity = 70);
    void Add(double beat, double length, int channel, int key, int velocity) {
        notes.push_back({beat, length, channel, key, velocity});
    }
    // The chord voiced close to the last chord played on the channel.
    std::vector<int> Voice(int channel, const std::string& symbol, int octave);

private:
    std::vector<int> voicing_[16];
};

// The same song with every straight eighth swung to the last third of its
// beat (and sixteenths onto the triplets between): a shuffle.
Song Shuffled(const Song& straight);
// The same song with its last quarter of every 4/4 bar squeezed into an
// eighth: 7/8 bars, counted in eighths (bpm doubled, seven beats a bar).
Song SevenEight(const Song& fourFour);
// A chord progression moved by `semitones` ("Dm Bb" + 2 = "Em C").
std::string TransposeChords(const std::string& chords, int semitones);

// MIDI key of a note name such as "C4" (60), "F#3", "Bb5".
int KeyOf(const std::string& name);
// Pitches of a chord symbol with its root in the octave given: "Am", "G7",
// "Fmaj7", "Dsus4", "Bdim", "E" ...
std::vector<int> ChordTones(const std::string& symbol, int octave);
std::vector<std::string> SplitWords(const std::string& text);
