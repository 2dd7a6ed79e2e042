#include "Compositions.h"

// Channels used throughout: 0 lead, 1 pad/strings, 2 bass, 3 arpeggio,
// 4 second voice (brass, choir, counter-melody), 5 extra colour, 9 drums.
namespace {
constexpr int Lead = 0, Strings = 1, BassCh = 2, Arp = 3, Voice = 4, Colour = 5, Timpani = 6, Hit = 7;

// The boss's entrance: an orchestra hit with a crash and a timpani stroke on
// the downbeat, chord tones of `chord` spread over three octaves.
void Impact(Song& s, int bar, const std::string& chord, int velocity = 112) {
    const double at = bar * s.beatsPerBar;
    for (int k : ChordTones(chord, 4)) s.Add(at, 1.0, Hit, k, velocity);
    s.Add(at, 1.0, Hit, ChordTones(chord, 3)[0], velocity);
    s.Add(at, 2.0, Timpani, ChordTones(chord, 2)[0], velocity);
    s.Crash(bar, velocity);
}

// A timpani roll on one note across the last beats of a bar, swelling.
void TimpaniRoll(Song& s, int bar, int key, int from, int to) {
    for (int k = 0; k < 8; ++k) s.Add(bar * s.beatsPerBar + 2 + k * 0.25, 0.25, Timpani, key, from + (to - from) * k / 7);
}
}

Song ComposeStage1() {
    // Two minutes in an arc: the tune twice, the lift, a drop to harp and
    // strings, a drum build, the climax with the brass on the tune and the
    // flute on a countermelody, the broad C section, the tune once more and a
    // turnaround that leads straight back into bar 0, which starts at full
    // band so the loop never falls quiet.
    Song s(140, 4, 72);
    s.Use(Lead, 73, 110, 64, 50);      // flute
    s.Use(Strings, 48, 78, 50, 70);    // strings
    s.Use(BassCh, 33, 100, 64, 20);    // fingered bass
    s.Use(Arp, 46, 82, 84, 50);        // harp
    s.Use(Voice, 61, 92, 44, 60);      // brass section
    s.Use(Colour, 40, 92, 76, 60);     // violin
    const std::string a = "Em C G D Em C D B7", b = "C D G Em C D B7 B7", c = "Am Em C D Am Em B7 B7",
                      build = "Am C D B7", outro = "Am C D B7";
    const std::string melodyA =
        "E5:1.5 F#5:.5 G5:1 B5:1 A5:1.5 G5:.5 E5:2 D5:1 E5:.5 G5:.5 B4:1 D5:1 F#5:3 r:1 "
        "E5:1.5 F#5:.5 G5:1 B5:1 C6:1.5 B5:.5 A5:1 G5:1 F#5:1 G5:.5 A5:.5 F#5:1 D5:1 D#5:2 B4:1 r:1";
    const std::string melodyB =
        "G5:1 E5:.5 G5:.5 C6:2 B5:1 A5:.5 B5:.5 A5:1 F#5:1 G5:1.5 A5:.5 B5:1 D6:1 B5:3 r:1 "
        "E6:1 D6:.5 C6:.5 B5:1 A5:1 A5:1 G5:.5 F#5:.5 A5:2 F#5:1 G5:1 A5:1 D#5:1 F#5:2 B4:2";
    const std::string melodyC = "A4:2 C5:2 B4:2 G4:2 E5:2 C5:2 D5:2 F#5:2 A5:2 G5:1 E5:1 B4:2 E5:2 D#5:2 F#5:2 B5:4";
    // Against the tune in the climax: chord tones in half notes.
    const std::string counterA = "B5:2 G5:2 G5:2 E5:2 D6:2 B5:2 A5:2 F#5:2 G5:2 B5:2 E5:2 G5:2 F#5:2 A5:2 D#6:4";
    const std::string counterB = "E5:2 G5:2 F#5:2 A5:2 B5:2 D6:2 G5:2 B5:2 E5:2 C6:2 A5:2 F#5:2 D#5:4 F#5:4";
    // A1 and A2: full band from the very first beat.
    s.Crash(0);
    s.Melody(Lead, 0, melodyA, 100);
    s.Crash(8);
    s.Melody(Lead, 32, melodyA, 104);
    s.Melody(Colour, 32, melodyA, 78, -12);
    s.Pad(Strings, 0, a + " " + a, 58);
    s.Bass(BassCh, 0, a + " " + a, "drive", 96);
    s.Arpeggio(Arp, 0, a + " " + a, 0.5, 64, 4);
    s.Drums(0, 16, "rock", 96);
    s.Fill(7);
    s.Fill(15);
    // Shaker and tambourine over every bar with drums: the air on top.
    s.Shaker(0, 24, 74);
    s.Shaker(32, 40, 78);
    // B: the lift into G major.
    s.Crash(16);
    s.Melody(Lead, 64, melodyB, 106);
    s.Pad(Strings, 16, b, 66);
    s.Bass(BassCh, 16, b, "octave", 98);
    s.Arpeggio(Arp, 16, b, 0.25, 58, 5);
    s.Drums(16, 8, "fast", 98);
    s.Fill(23);
    // The drop: harp, strings and a soft flute, no drums, then a ride.
    s.Melody(Lead, 96, melodyC, 68, 12);
    s.Pad(Strings, 24, c, 44, 3);
    s.Arpeggio(Arp, 24, c, 0.5, 62, 4);
    s.Bass(BassCh, 24, c, "whole", 70);
    s.Drums(28, 4, "half", 62);
    // The build: a swelling roll, the harp in sixteenths, the bass pushing.
    s.Roll(32, 4, 46, 112);
    s.Arpeggio(Arp, 32, build, 0.25, 66, 4);
    s.Pad(Strings, 32, build, 64);
    s.Bass(BassCh, 32, build, "drive", 96);
    s.Melody(Voice, 128, "A4:4 C5:4 D5:4 D#5:2 F#5:2", 80);
    // The climax: brass on the tune, flute above it, violin on the lift.
    s.Crash(36, 112);
    s.Melody(Voice, 144, melodyA, 108, -12);
    s.Melody(Lead, 144, counterA, 96);
    s.Pad(Strings, 36, a, 70);
    s.Bass(BassCh, 36, a, "drive", 102);
    s.Arpeggio(Arp, 36, a, 0.25, 62, 5);
    s.Drums(36, 8, "fast", 104);
    s.Fill(43, 106);
    s.Crash(44, 112);
    s.Melody(Lead, 176, melodyB, 110);
    s.Melody(Colour, 176, counterB, 88);
    s.Pad(Strings, 44, b, 72);
    s.Bass(BassCh, 44, b, "octave", 102);
    s.Arpeggio(Arp, 44, b, 0.25, 60, 5);
    s.Drums(44, 8, "fast", 104);
    s.Fill(51);
    // C: the brass takes the tune broad over a half-time beat.
    s.Crash(52);
    s.Melody(Voice, 208, melodyC, 96);
    s.Melody(Lead, 208, melodyC, 70, 12);
    s.Pad(Strings, 52, c, 70);
    s.Bass(BassCh, 52, c, "walk", 96);
    s.Arpeggio(Arp, 52, c, 0.5, 60, 4);
    s.Drums(52, 8, "half", 100);
    s.Fill(59);
    // The tune once more, lighter, then the turnaround back to bar 0.
    s.Crash(60, 90);
    s.Melody(Lead, 240, melodyA, 98);
    s.Pad(Strings, 60, a, 60);
    s.Bass(BassCh, 60, a, "walk", 92);
    s.Arpeggio(Arp, 60, a, 0.5, 64, 4);
    s.Drums(60, 8, "rock", 90);
    s.Pad(Strings, 68, outro, 62);
    s.Bass(BassCh, 68, outro, "drive", 94);
    s.Arpeggio(Arp, 68, outro, 0.25, 66, 4);
    s.Melody(Lead, 272, "A5:2 E5:2 G5:2 C6:2 F#5:2 A5:2 D#5:2 F#5:2", 94);
    s.Drums(68, 4, "rock", 94);
    s.Fill(71, 104);
    return s;
}

Song ComposeStage2() {
    // Into the fog, two minutes and more: it opens on the groove (no quiet
    // intro to come round again), thins to celesta and pad in the middle,
    // builds on a roll and peaks with the saw lead and a clarinet line
    // weaving round it.
    Song s(132, 4, 72);
    s.Use(Lead, 71, 108, 60, 60);      // clarinet
    s.Use(Strings, 89, 80, 64, 90);    // warm pad
    s.Use(BassCh, 38, 100, 64, 20);    // synth bass
    s.Use(Arp, 8, 84, 80, 70);         // celesta
    s.Use(Voice, 81, 84, 50, 60);      // saw lead
    s.Use(Colour, 49, 72, 64, 80);     // slow strings
    const std::string a = "F#m D A E F#m D Bm C#7", b = "D E C#m F#m Bm D E E", c = "Bm C#m D E Bm C#7 F#m F#m",
                      outro = "D E C#7 C#7";
    const std::string melodyA =
        "C#5:1 F#5:1 G#5:.5 A5:.5 G#5:1 F#5:1 E5:.5 D5:.5 A4:2 C#5:1 E5:1 A5:1.5 G#5:.5 B4:3 r:1 "
        "C#5:1 F#5:1 G#5:.5 A5:.5 B5:1 C#6:1 B5:.5 A5:.5 F#5:2 D5:1 F#5:1 B5:1 A5:1 G#5:2 F5:1 C#5:1";
    const std::string melodyB =
        "A5:1.5 F#5:.5 D5:2 G#5:1.5 E5:.5 B4:2 E5:1 G#5:1 C#6:1 B5:1 A5:3 r:1 "
        "F#5:1 B5:1 D6:1 C#6:1 B5:1 A5:1 F#5:1 D5:1 E5:1 G#5:1 B5:1 D6:1 C#6:2 B5:2";
    const std::string melodyC = "F#5:4 G#5:4 A5:4 B5:2 G#5:2 F#5:2 D5:2 F5:2 G#5:2 A5:4 F#5:4";
    const std::string counterA = "A5:2 F#5:2 F#5:2 D5:2 E5:2 C#5:2 E5:2 G#5:2 C#6:2 A5:2 A5:2 F#5:2 D5:2 F#5:2 G#5:2 F5:2";
    // A1, A2.
    s.Crash(0);
    s.Melody(Lead, 0, melodyA, 100);
    s.Crash(8);
    s.Melody(Voice, 32, melodyA, 92);
    s.Melody(Colour, 32, melodyA, 60, -12, 1.0);
    s.Pad(Strings, 0, a + " " + a, 56, 3);
    s.Bass(BassCh, 0, a + " " + a, "pulse", 100);
    s.Arpeggio(Arp, 0, a + " " + a, 0.25, 56, 5);
    s.Drums(0, 16, "fast", 92);
    s.Fill(7);
    s.Fill(15);
    s.Shaker(0, 24, 66);
    s.Shaker(36, 36, 70);
    // B.
    s.Crash(16);
    s.Melody(Lead, 64, melodyB, 104);
    s.Melody(Voice, 64, melodyB, 64, -12);
    s.Pad(Colour, 16, b, 62, 4);
    s.Bass(BassCh, 16, b, "drive", 100);
    s.Arpeggio(Arp, 16, b, 0.25, 56, 5);
    s.Drums(16, 8, "fast", 98);
    s.Fill(23);
    // The drop: celesta and pad alone, the strings sing C softly.
    s.Melody(Colour, 96, melodyC, 74);
    s.Pad(Strings, 24, c, 60, 3);
    s.Arpeggio(Arp, 24, c, 0.5, 70, 5);
    s.Bass(BassCh, 24, c, "whole", 78);
    s.Drums(28, 4, "half", 64);
    // The build.
    s.Roll(32, 4, 44, 110);
    s.Pad(Strings, 32, outro, 66, 3);
    s.Bass(BassCh, 32, outro, "pulse", 96);
    s.Arpeggio(Arp, 32, outro, 0.25, 62, 5);
    s.Melody(Voice, 128, "D5:4 E5:4 F5:4 G#5:4", 78);
    // The climax: saw lead on the tune, clarinet weaving above.
    s.Crash(36, 112);
    s.Melody(Voice, 144, melodyA, 104);
    s.Melody(Lead, 144, counterA, 90);
    s.Pad(Strings, 36, a, 64, 3);
    s.Bass(BassCh, 36, a, "octave", 102);
    s.Arpeggio(Arp, 36, a, 0.25, 58, 5);
    s.Drums(36, 8, "fast", 104);
    s.Fill(43, 106);
    s.Crash(44, 110);
    s.Melody(Lead, 176, melodyB, 106);
    s.Melody(Colour, 176, melodyB, 72, -12, 1.0);
    s.Pad(Strings, 44, b, 64, 3);
    s.Bass(BassCh, 44, b, "drive", 102);
    s.Arpeggio(Arp, 44, b, 0.25, 58, 5);
    s.Drums(44, 8, "fast", 102);
    s.Fill(51);
    // C, broad.
    s.Crash(52);
    s.Melody(Colour, 208, melodyC, 90);
    s.Melody(Voice, 208, melodyC, 70, 12);
    s.Pad(Strings, 52, c, 66, 3);
    s.Bass(BassCh, 52, c, "walk", 96);
    s.Arpeggio(Arp, 52, c, 0.5, 66, 5);
    s.Drums(52, 8, "half", 96);
    s.Fill(59);
    // The tune again, then the turnaround into bar 0.
    s.Crash(60, 92);
    s.Melody(Lead, 240, melodyA, 96);
    s.Pad(Strings, 60, a, 58, 3);
    s.Bass(BassCh, 60, a, "pulse", 96);
    s.Arpeggio(Arp, 60, a, 0.25, 58, 5);
    s.Drums(60, 8, "fast", 90);
    s.Pad(Strings, 68, outro, 60, 3);
    s.Bass(BassCh, 68, outro, "pulse", 92);
    s.Arpeggio(Arp, 68, outro, 0.25, 66, 5);
    s.Melody(Lead, 272, "A5:2 F#5:2 G#5:2 B5:2 F5:4 G#5:4", 92);
    s.Drums(68, 4, "fast", 92);
    s.Fill(71, 100);
    return s;
}

Song ComposeBoss1() {
    // Petra's first fight, 96 bars of shuffle (about 154 s before it comes
    // round): the statement, a development down a fifth and through C, a
    // drop to pizzicato and xylophone, an eight-bar build on a snare roll,
    // the climax a tone higher with the brass on the tune, the tune again at
    // home and a turnaround into the entrance. Written straight and swung.
    Song s(150, 4, 96);
    s.Use(Lead, 80, 96, 64, 40);       // square lead
    s.Use(Strings, 48, 76, 50, 60);
    s.Use(BassCh, 33, 104, 64, 20);
    s.Use(Arp, 45, 90, 90, 40);        // pizzicato strings
    s.Use(Voice, 61, 96, 40, 60);      // brass
    s.Use(Colour, 13, 92, 76, 50);     // xylophone
    s.Use(Timpani, 47, 104, 60, 50);
    s.Use(Hit, 55, 84, 64, 60);        // orchestra hit
    const std::string intro = "Dm Dm Bb C", a = "Dm Bb C Dm Dm Bb Gm A7", b = "Gm C F Dm Gm A7 Dm A7",
                      c = "Bb C Am Dm Bb C A7 A7", build = "Gm Gm Bb Bb C C A7 A7";
    const std::string melodyA =
        "D5:.5 F5 A5 F5 D6:1 A5:1 Bb5:.5 A5 G5 F5 D5:2 E5:.5 G5 C6 G5 E5:1 G5:1 F5:.5 E5 D5 C5 D5:2 "
        "A5:.5 A5 D6 A5 F5 A5 D6:1 D6:.5 C6 Bb5 A5 G5:1 F5:1 G5:.5 Bb5 D6 Bb5 G5:1 Bb5:1 A5:1 C#6:1 E6:1 A5:1";
    const std::string melodyB =
        "G5:1.5 A5:.5 Bb5:1 D6:1 C6:1.5 Bb5:.5 A5:1 G5:1 A5:1.5 G5:.5 F5:1 C6:1 D6:3 r:1 "
        "Bb5:1 A5:.5 G5:.5 D6:1 Bb5:1 C#6:1 E6:1 A5:1 G5:1 F5:1 E5:.5 D5:.5 A5:2 E5:1 G5:1 C#6:1 E6:1";
    const std::string melodyC = "F5:2 D5:2 E5:2 G5:2 A5:2 E5:2 F5:2 D5:2 D6:2 Bb5:2 C6:2 E6:2 C#6:4 A5:2 E5:2";
    const std::string answer = "F4:4 D4:4 E4:4 F4:4 A4:4 D5:4 Bb4:4 C#5:4";
    // The entrance, and the loop's start: a hit, brass blasts over the
    // pizzicato, the drums in from the first beat, a timpani roll into A.
    Impact(s, 0, "Dm");
    s.Stabs(Arp, 0, intro, "beats", 86);
    s.Bass(BassCh, 0, intro, "gallop", 96);
    for (int k = 0; k < 4; ++k)
        for (int key : ChordTones(SplitWords(intro)[size_t(k)], 4)) s.Add(k * 4 + (k % 2 ? 1.5 : 0), 1.2, Voice, key, 100);
    s.Drums(0, 4, "shuffle", 92);
    TimpaniRoll(s, 3, KeyOf("A2"), 70, 118);
    s.Fill(3);
    // The statement: A and B.
    s.Crash(4);
    s.Melody(Lead, 16, melodyA, 100);
    s.Pad(Strings, 4, a, 56);
    s.Bass(BassCh, 4, a, "drive", 100);
    s.Stabs(Arp, 4, a, "eighths", 70);
    s.Drums(4, 8, "shuffle", 98);
    s.Fill(11);
    s.Crash(12);
    s.Melody(Lead, 48, melodyB, 104);
    s.Melody(Voice, 48, melodyB, 70, -12);
    s.Pad(Strings, 12, b, 64);
    s.Bass(BassCh, 12, b, "drive", 100);
    s.Stabs(Arp, 12, b, "eighths", 66);
    s.Drums(12, 8, "shuffle", 100);
    s.Fill(19);
    // Development: the tune a fifth down on the lead, the xylophone a fourth
    // up against it, the brass answering; then C, broad, over the ride.
    s.Crash(20);
    s.Melody(Lead, 80, melodyA, 96, -7);
    s.Melody(Colour, 80, melodyA, 74, 5);
    s.Melody(Voice, 80, answer, 82, 5);
    s.Pad(Strings, 20, TransposeChords(a, 5), 58);
    s.Bass(BassCh, 20, TransposeChords(a, 5), "gallop", 98);
    s.Stabs(Arp, 20, TransposeChords(a, 5), "beats", 68);
    s.Drums(20, 8, "shuffle", 96);
    s.Fill(27);
    s.Crash(28);
    s.Melody(Voice, 112, melodyC, 98);
    s.Melody(Strings, 112, melodyC, 68, 12);
    s.Pad(Strings, 28, c, 56, 3);
    s.Bass(BassCh, 28, c, "walk", 96);
    s.Arpeggio(Colour, 28, c, 0.5, 58, 5);
    s.Drums(28, 8, "half", 96);
    s.Fill(35, 90);
    // The drop: pizzicato and a soft xylophone, strings under, no drums.
    s.Arpeggio(Arp, 36, a, 0.5, 56, 4);
    s.Pad(Strings, 36, a, 40, 3);
    s.Bass(BassCh, 36, a, "whole", 56);
    s.Melody(Colour, 144, "D6:2 A5:2 Bb5:2 F5:2 E5:2 G5:2 F5:4 D6:2 A5:2 F5:2 D5:2 G5:2 Bb5:2 C#6:4", 56);
    // The build: a snare roll over eight bars, the brass climbing, the bass
    // driving harder, a timpani roll into the climax.
    s.Roll(44, 8, 40, 116);
    s.Pad(Strings, 44, build, 52);
    s.Bass(BassCh, 44, build, "drive", 84);
    s.Stabs(Arp, 44, build, "eighths", 60);
    s.Melody(Voice, 176, "D4:4 D4:4 F4:4 F4:4 G4:4 A4:4 C#5:4 E5:4", 76);
    TimpaniRoll(s, 51, KeyOf("B2"), 80, 124);
    // The climax, a tone up: the brass on the tune, the lead above it, the
    // xylophone doubling, hits on the downbeats.
    const std::string a2 = TransposeChords(a, 2), b2 = TransposeChords(b, 2);
    Impact(s, 52, "Em", 118);
    s.Melody(Voice, 208, melodyA, 110, -10);
    s.Melody(Lead, 208, melodyA, 100, 2);
    s.Melody(Colour, 208, melodyA, 80, 14);
    s.Pad(Strings, 52, a2, 72);
    s.Bass(BassCh, 52, a2, "gallop", 106);
    s.Stabs(Arp, 52, a2, "eighths", 76);
    s.Drums(52, 8, "shuffle", 110);
    s.Fill(59, 110);
    Impact(s, 60, "Am", 114);
    s.Melody(Lead, 240, melodyB, 108, 2);
    s.Melody(Voice, 240, melodyB, 96, -10);
    s.Pad(Strings, 60, b2, 74);
    s.Bass(BassCh, 60, b2, "gallop", 106);
    s.Stabs(Arp, 60, b2, "eighths", 74);
    s.Drums(60, 8, "shuffle", 110);
    s.Fill(67, 110);
    s.Crash(68, 112);
    s.Melody(Voice, 272, melodyC, 104, 2);
    s.Melody(Lead, 272, melodyC, 90, 14);
    s.Pad(Strings, 68, TransposeChords(c, 2), 70, 3);
    s.Bass(BassCh, 68, TransposeChords(c, 2), "drive", 104);
    s.Arpeggio(Colour, 68, TransposeChords(c, 2), 0.25, 64, 5);
    s.Drums(68, 8, "shuffle", 108);
    s.Fill(75, 104);
    // Home again: the tune once more, lighter, then B with the brass.
    s.Crash(76, 96);
    s.Melody(Lead, 304, melodyA, 98);
    s.Pad(Strings, 76, a, 56);
    s.Bass(BassCh, 76, a, "drive", 96);
    s.Stabs(Arp, 76, a, "beats", 66);
    s.Drums(76, 8, "half", 92);
    s.Fill(83);
    s.Crash(84);
    s.Melody(Lead, 336, melodyB, 102);
    s.Melody(Voice, 336, answer, 84);
    s.Pad(Strings, 84, b, 62);
    s.Bass(BassCh, 84, b, "gallop", 100);
    s.Stabs(Arp, 84, b, "eighths", 68);
    s.Drums(84, 8, "shuffle", 100);
    s.Fill(91);
    // Four bars of the intro figure lead back to the top.
    s.Stabs(Arp, 92, "Dm Bb C A7", "eighths", 80);
    s.Bass(BassCh, 92, "Dm Bb C A7", "drive", 100);
    s.Melody(Lead, 368, "D6:.5 A5 F5 A5 D6:2 D6:.5 Bb5 F5 Bb5 D6:2 E6:.5 C6 G5 C6 E6:2 C#6:1 E6:1 A6:2", 96);
    s.Drums(92, 4, "shuffle", 98);
    TimpaniRoll(s, 95, KeyOf("A2"), 70, 116);
    s.Fill(95);
    return Shuffled(s);
}

Song ComposeBoss2() {
    // Petra beyond the fog, 108 bars of 7/8 (2+2+3, about 151 s before it
    // comes round): the statement, a development a fourth up, C over a
    // broken beat, a long drop to organ and choir, the build, the climax a
    // tone up with brass and choir on the tune, the tune at home and a
    // turnaround. Written in 4/4 and squeezed: each bar's last beat is an
    // eighth, so the fight limps and lunges where the stages run.
    Song s(150, 4, 108);
    s.Use(Lead, 81, 92, 64, 50);       // saw lead
    s.Use(Strings, 48, 84, 44, 70);
    s.Use(BassCh, 38, 104, 64, 20);    // synth bass
    s.Use(Arp, 19, 80, 84, 80);        // church organ
    s.Use(Voice, 52, 96, 64, 90);      // choir
    s.Use(Colour, 47, 110, 64, 60);    // timpani
    const int Brass = Timpani;         // this fight has its timpani on Colour
    s.Use(Brass, 61, 96, 80, 60);      // brass section
    s.Use(Hit, 55, 84, 64, 70);        // orchestra hit
    const std::string intro = "Cm Cm Ab G", a = "Cm Ab Eb Bb Cm Ab Fm G", b = "Ab Bb Gm Cm Ab Bb G G",
                      c = "Fm Cm Ab G Fm Ab G G", outro = "Ab Bb G G", build = "Fm Fm Ab Ab Bb Bb G G";
    const std::string melodyA =
        "C5:1 Eb5:1 G5:1.5 F5:.5 Eb5:1 C5:1 Ab4:2 Bb4:1 Eb5:1 G5:1 Bb5:1 Ab5:1.5 G5:.5 F5:2 "
        "C6:1 Bb5:.5 G5:.5 Eb5:1 G5:1 Ab5:1 G5:.5 F5:.5 Eb5:1 C5:1 F5:1 Ab5:1 C6:1 Bb5:.5 Ab5:.5 G5:2 B4:1 D5:1";
    const std::string melodyB =
        "C6:1.5 Bb5:.5 Ab5:1 Eb5:1 D6:1.5 C6:.5 Bb5:1 F5:1 Bb5:1 D6:1 G6:1 F6:1 Eb6:3 r:1 "
        "Eb6:1 D6:.5 C6:.5 Ab5:1 C6:1 D6:1 C6:.5 Bb5:.5 F5:1 Bb5:1 B5:1 D6:1 G6:1 F6:1 D6:2 B5:2";
    const std::string melodyC = "Ab5:4 G5:4 C6:2 Eb6:2 D6:4 C6:2 Ab5:2 Eb6:2 C6:2 B5:4 D6:2 G5:2";
    const std::string brassLine = "G4:4 Eb4:4 G4:4 F4:4 Eb4:4 C4:4 Ab4:4 B4:4";
    auto timpaniOnBars = [&](int bar, const std::string& chords, int velocity) {
        const std::vector<std::string> cs = SplitWords(chords);
        for (size_t k = 0; k < cs.size(); ++k) s.Add((bar + int(k)) * 4, 1, Colour, ChordTones(cs[k], 2)[0], velocity);
    };
    // The entrance: a hit and the choir at once, the drums from the first
    // beat, brass blasting the chords, timpani on every bar.
    for (int k : ChordTones("Cm", 4)) s.Add(0, 1.0, Hit, k, 112);
    s.Add(0, 1.0, Hit, KeyOf("C3"), 112);
    s.Crash(0, 112);
    s.Pad(Voice, 0, intro, 80, 4);
    s.Bass(BassCh, 0, intro, "drive", 98);
    for (int k = 0; k < 4; ++k) s.Add(k * 4, 1, Colour, k < 2 ? 36 : 31, 112);   // timpani C and G
    for (int k = 0; k < 4; ++k)
        for (int key : ChordTones(SplitWords(intro)[size_t(k)], 3)) s.Add(k * 4 + 2, 1.2, Brass, key, 100);
    s.Drums(0, 4, "seven", 96);
    for (int k = 0; k < 8; ++k) s.Add(14 + k * 0.25, 0.25, Colour, 31, 70 + 6 * k);
    s.Fill(3);
    // The statement.
    s.Crash(4);
    s.Melody(Lead, 16, melodyA, 100);
    s.Stabs(Strings, 4, a, "eighths", 62);
    s.Pad(Arp, 4, a, 54, 3);
    s.Bass(BassCh, 4, a, "drive", 102);
    s.Drums(4, 8, "seven", 100);
    s.Fill(11);
    s.Crash(12);
    s.Melody(Lead, 48, melodyB, 104);
    s.Pad(Voice, 12, b, 72, 4);
    s.Bass(BassCh, 12, b, "drive", 102);
    s.Arpeggio(Arp, 12, b, 0.25, 52, 4);
    s.Drums(12, 8, "seven", 102);
    timpaniOnBars(12, b, 100);
    s.Fill(19);
    // Development: a fourth up, the brass on the tune and the strings
    // answering; then C over a broken beat.
    const std::string a4 = TransposeChords(a, 5);
    s.Crash(20);
    s.Melody(Brass, 80, melodyA, 96, -7);
    s.Melody(Strings, 80, brassLine, 78, 5);
    s.Pad(Arp, 20, a4, 52, 3);
    s.Bass(BassCh, 20, a4, "pulse", 100);
    s.Drums(20, 8, "seven", 98);
    timpaniOnBars(20, a4, 96);
    s.Fill(27);
    s.Crash(28);
    s.Melody(Voice, 112, melodyC, 100);
    s.Melody(Arp, 112, melodyC, 66, -12);
    s.Stabs(Strings, 28, c, "eighths", 66);
    s.Bass(BassCh, 28, c, "pulse", 100);
    s.Drums(28, 8, "break", 102);
    s.Fill(35);
    // The drop, twelve bars: the organ alone with the choir breathing under
    // it, a lone string line, no drums.
    s.Arpeggio(Arp, 36, a + " " + intro, 0.5, 46, 4);
    s.Pad(Voice, 36, a + " " + intro, 42, 4);
    s.Bass(BassCh, 36, a + " " + intro, "whole", 54);
    s.Melody(Strings, 160, "G5:4 Eb5:4 F5:4 D5:4 Eb5:4 C5:4 D5:4 B4:4", 52);
    // The build.
    s.Roll(48, 8, 40, 118);
    s.Stabs(Strings, 48, build, "eighths", 58);
    s.Bass(BassCh, 48, build, "drive", 86);
    s.Pad(Voice, 48, build, 60, 4);
    s.Melody(Brass, 192, "C4:4 C4:4 Eb4:4 Eb4:4 F4:4 G4:4 Ab4:4 B4:4", 78);
    for (int k = 0; k < 8; ++k) s.Add(220 + k * 0.25, 0.25, Colour, 31, 76 + 6 * k);
    // The climax, a tone up: brass and choir on the tune, the saw lead
    // above, hits and timpani on the downbeats.
    const std::string a2 = TransposeChords(a, 2), b2 = TransposeChords(b, 2), c2 = TransposeChords(c, 2);
    for (int k : ChordTones("Dm", 4)) s.Add(56 * 4, 1.0, Hit, k, 116);
    s.Crash(56, 116);
    s.Melody(Lead, 224, melodyA, 104, 2);
    s.Melody(Brass, 224, melodyA, 100, -10);
    s.Pad(Voice, 56, a2, 84, 4);
    s.Stabs(Strings, 56, a2, "eighths", 72);
    s.Bass(BassCh, 56, a2, "drive", 106);
    s.Drums(56, 8, "seven", 110);
    timpaniOnBars(56, a2, 108);
    s.Fill(63, 110);
    for (int k : ChordTones("Bb", 4)) s.Add(64 * 4, 1.0, Hit, k, 112);
    s.Crash(64, 114);
    s.Melody(Lead, 256, melodyB, 108, 2);
    s.Melody(Voice, 256, melodyB, 90, -10);
    s.Pad(Arp, 64, b2, 60, 3);
    s.Stabs(Strings, 64, b2, "eighths", 72);
    s.Bass(BassCh, 64, b2, "drive", 106);
    s.Drums(64, 8, "seven", 110);
    timpaniOnBars(64, b2, 108);
    s.Fill(71, 110);
    s.Crash(72, 112);
    s.Melody(Voice, 288, melodyC, 104, 2);
    s.Melody(Brass, 288, melodyC, 92, -10);
    s.Melody(Lead, 288, melodyC, 80, 14);
    s.Stabs(Strings, 72, c2, "eighths", 70);
    s.Bass(BassCh, 72, c2, "pulse", 104);
    s.Drums(72, 8, "break", 108);
    s.Fill(79, 106);
    // Home: the tune and B once more, a little lighter.
    s.Crash(80, 96);
    s.Melody(Lead, 320, melodyA, 96);
    s.Stabs(Strings, 80, a, "eighths", 60);
    s.Pad(Arp, 80, a, 50, 3);
    s.Bass(BassCh, 80, a, "pulse", 98);
    s.Drums(80, 8, "seven", 94);
    s.Fill(87);
    s.Crash(88);
    s.Melody(Lead, 352, melodyB, 102);
    s.Melody(Brass, 352, brassLine, 84);
    s.Pad(Voice, 88, b, 72, 4);
    s.Bass(BassCh, 88, b, "drive", 102);
    s.Arpeggio(Arp, 88, b, 0.25, 52, 4);
    s.Drums(88, 8, "seven", 100);
    s.Fill(95);
    s.Crash(96);
    s.Melody(Voice, 384, melodyC, 96);
    s.Stabs(Strings, 96, c, "eighths", 66);
    s.Bass(BassCh, 96, c, "drive", 100);
    s.Drums(96, 8, "break", 100);
    s.Fill(103);
    // The turnaround into the entrance.
    s.Pad(Voice, 104, outro, 74, 4);
    s.Stabs(Strings, 104, outro, "eighths", 70);
    s.Bass(BassCh, 104, outro, "drive", 100);
    s.Melody(Lead, 416, "Eb6:2 C6:2 F6:2 D6:2 G6:4 B5:2 D6:2", 100);
    s.Drums(104, 4, "seven", 100);
    for (int k = 0; k < 4; ++k) s.Add((104 + k) * 4, 1, Colour, k < 2 ? 32 : 31, 110);
    s.Fill(107);
    return SevenEight(s);
}

Song ComposeTitle() {
    Song s(110, 4, 32);
    s.Use(Lead, 60, 100, 60, 70);      // French horn
    s.Use(Strings, 48, 82, 44, 80);
    s.Use(BassCh, 32, 96, 64, 30);     // acoustic bass
    s.Use(Arp, 10, 86, 84, 70);        // music box
    s.Use(Voice, 9, 70, 70, 70);       // glockenspiel
    s.Use(Colour, 40, 86, 76, 70);     // violin
    const std::string intro = "G D Em C", a = "G D Em C G D C D", b = "Em Bm C G Am D G D", outro = "Am D C D";
    const std::string melodyA =
        "B4:1 D5:1 G5:1.5 F#5:.5 F#5:1 A5:1 D5:2 E5:1 G5:1 B5:1.5 A5:.5 G5:2 E5:2 "
        "D5:1 G5:1 B5:1 A5:.5 G5:.5 A5:1.5 B5:.5 A5:1 F#5:1 E5:1 G5:1 C6:1 B5:1 A5:3 r:1";
    const std::string melodyB =
        "G5:1.5 F#5:.5 E5:1 B4:1 D5:1.5 C#5:.5 B4:1 F#5:1 E5:1 G5:1 C6:1 E6:1 D6:3 r:1 "
        "C6:1 B5:.5 A5:.5 E5:1 A5:1 F#5:1 A5:1 D6:1 C6:1 B5:1.5 A5:.5 G5:1 D5:1 F#5:2 A5:2";
    // The loop starts on the tune with the band: the title is heard from the
    // top again and again, so no quiet intro. The wound-up music box gets its
    // moment in the middle instead, over the strings.
    s.Crash(0, 80);
    s.Shaker(0, 32, 70);
    s.Melody(Lead, 0, melodyA, 96);
    s.Pad(Strings, 0, a, 60, 3);
    s.Bass(BassCh, 0, a, "walk", 90);
    s.Arpeggio(Arp, 0, a, 0.5, 62, 5, false);
    s.Drums(0, 8, "march", 76);
    s.Crash(8, 86);
    s.Melody(Colour, 32, melodyB, 96);
    s.Melody(Voice, 32, melodyB, 54, 12);
    s.Pad(Strings, 8, b, 64, 3);
    s.Bass(BassCh, 8, b, "walk", 92);
    s.Arpeggio(Arp, 8, b, 0.25, 54, 5);
    s.Drums(8, 8, "march", 82);
    s.Fill(15, 86);
    s.Crash(16, 92);
    s.Melody(Lead, 64, melodyA, 104);
    s.Melody(Colour, 64, melodyA, 84, 12);
    s.Pad(Strings, 16, a, 70, 3);
    s.Bass(BassCh, 16, a, "walk", 96);
    s.Arpeggio(Arp, 16, a, 0.25, 58, 5);
    s.Drums(16, 8, "march", 88);
    s.Fill(23, 86);
    // Interlude: the music box and glockenspiel over strings and a soft beat.
    s.Arpeggio(Arp, 24, intro, 0.5, 82, 5, false);
    s.Pad(Strings, 24, intro, 58, 3);
    s.Bass(BassCh, 24, intro, "whole", 86);
    s.Melody(Voice, 96, "B5:2 D6:2 A5:2 F#5:2 G5:2 B5:2 E5:2 G5:2", 72);
    s.Drums(24, 4, "half", 70);
    s.Pad(Strings, 28, outro, 62, 3);
    s.Bass(BassCh, 28, outro, "walk", 90);
    s.Arpeggio(Arp, 28, outro, 0.5, 70, 5, false);
    s.Melody(Lead, 112, "C5:2 E5:2 D5:2 F#5:2 E5:2 G5:2 A5:4", 88);
    s.Drums(28, 4, "march", 80);
    s.Fill(31, 84);
    return s;
}

Song ComposeStory() {
    Song s(80, 4, 28);
    s.Use(Lead, 68, 100, 64, 70);      // oboe
    s.Use(Strings, 49, 80, 50, 90);    // slow strings
    s.Use(BassCh, 32, 84, 64, 40);
    s.Use(Arp, 0, 84, 74, 60);         // piano
    s.Use(Voice, 73, 84, 54, 70);      // flute
    const std::string intro = "D A Bm G", a = "D A Bm F#m G D Em A", b = "G A F#m Bm Em A D A";
    const std::string melodyA =
        "F#5:2 A5:1 F#5:1 E5:2 C#5:2 D5:1 F#5:1 B5:1.5 A5:.5 A5:2 C#5:2 "
        "B4:1 D5:1 G5:1.5 F#5:.5 F#5:2 D5:2 E5:1 G5:1 B5:1 A5:1 A5:3 r:1";
    const std::string melodyB =
        "B5:2 A5:1 G5:1 A5:2 E5:2 F#5:1 A5:1 C#6:1.5 B5:.5 B5:3 r:1 "
        "G5:1.5 F#5:.5 E5:1 B5:1 A5:1.5 G5:.5 E5:1 C#5:1 D5:1 F#5:1 A5:1 D6:1 C#6:2 A5:2";
    // The opening bars carry a line and the strings already, so the piece
    // does not fall back to a bare accompaniment when it comes round.
    s.Arpeggio(Arp, 0, intro, 0.5, 66, 4);
    s.Bass(BassCh, 0, intro, "whole", 76);
    s.Pad(Strings, 0, intro, 50, 3);
    s.Melody(Voice, 0, "F#5:4 E5:4 D5:4 B4:4", 80);
    s.Melody(Lead, 16, melodyA, 92);
    s.Pad(Strings, 4, a, 54, 3);
    s.Arpeggio(Arp, 4, a, 0.5, 58, 4);
    s.Bass(BassCh, 4, a, "whole", 80);
    s.Melody(Voice, 48, melodyB, 90);
    s.Melody(Lead, 48, melodyB, 56, -12);
    s.Pad(Strings, 12, b, 62, 3);
    s.Arpeggio(Arp, 12, b, 0.5, 60, 4);
    s.Bass(BassCh, 12, b, "walk", 80);
    s.Melody(Lead, 80, melodyA, 96);
    s.Melody(Voice, 80, melodyA, 60, 12);
    s.Pad(Strings, 20, a, 60, 3);
    s.Arpeggio(Arp, 20, a, 0.25, 54, 4);
    s.Bass(BassCh, 20, a, "walk", 82);
    return s;
}

Song ComposeGameOver() {
    Song s(72, 4, 12);
    s.Use(Lead, 0, 96, 64, 70);        // piano
    s.Use(Strings, 49, 78, 64, 100);   // slow strings
    s.Use(BassCh, 42, 76, 64, 60);     // cello
    s.Use(Voice, 89, 60, 64, 100);     // pad
    const std::string chords = "Am F C G Dm Am E E Am F E Am";
    const std::string melody =
        "E5:1.5 D5:.5 C5:1 A4:1 C5:2 A4:2 G4:1 C5:1 E5:1.5 D5:.5 D5:3 r:1 "
        "F5:1.5 E5:.5 D5:1 A4:1 C5:1.5 B4:.5 A4:2 B4:1 E5:1 G#4:1.5 B4:.5 B4:4 "
        "A5:1.5 G5:.5 E5:1 C5:1 F5:1.5 E5:.5 C5:2 B4:1 D5:1 G#4:2 A4:4";
    s.Melody(Lead, 0, melody, 84, 0, 1.0);
    s.Arpeggio(Lead, 0, chords, 1.0, 50, 3, false);
    s.Pad(Strings, 0, chords, 56, 3);
    s.Bass(BassCh, 0, chords, "whole", 70);
    s.Pad(Voice, 0, chords, 40, 4);
    return s;
}

Song ComposeEnding() {
    Song s(96, 4, 24);
    s.Use(Lead, 73, 104, 64, 70);      // flute
    s.Use(Strings, 48, 82, 48, 80);
    s.Use(BassCh, 32, 88, 64, 40);
    s.Use(Arp, 46, 84, 80, 60);        // harp
    s.Use(Voice, 60, 86, 40, 70);      // horn
    const std::string intro = "F C Dm Bb", a = "F C Dm Am Bb F Gm C", b = "Bb C Am Dm Gm C F C", outro = "Bb C Bb C";
    const std::string melodyA =
        "A5:1 C6:1 F6:1.5 E6:.5 E6:1 D6:.5 C6:.5 G5:2 F5:1 A5:1 D6:1.5 C6:.5 C6:2 A5:2 "
        "D6:1 C6:.5 Bb5:.5 F5:1 D6:1 C6:1.5 A5:.5 F5:2 G5:1 Bb5:1 D6:1 C6:.5 Bb5:.5 C6:3 r:1";
    const std::string melodyB =
        "D6:2 F6:1 D6:1 E6:2 C6:1 G5:1 A5:1 C6:1 E6:1.5 D6:.5 D6:3 r:1 "
        "Bb5:1 D6:1 G6:1 F6:1 E6:1.5 D6:.5 C6:1 G5:1 A5:1 C6:1 F6:1 E6:1 G6:2 E6:2";
    // The flute sings from the first bar: the clear screen loops this piece.
    s.Arpeggio(Arp, 0, intro, 0.5, 72, 4);
    s.Pad(Strings, 0, intro, 56, 3);
    s.Bass(BassCh, 0, intro, "whole", 80);
    s.Melody(Lead, 0, "A5:4 G5:4 F5:4 D5:4", 88);
    s.Drums(0, 4, "half", 62);
    s.Melody(Lead, 16, melodyA, 96);
    s.Pad(Strings, 4, a, 58, 3);
    s.Arpeggio(Arp, 4, a, 0.5, 62, 4);
    s.Bass(BassCh, 4, a, "walk", 86);
    s.Drums(4, 8, "half", 70);
    s.Melody(Lead, 48, melodyB, 100);
    s.Melody(Voice, 48, melodyB, 70, -12);
    s.Pad(Strings, 12, b, 64, 3);
    s.Arpeggio(Arp, 12, b, 0.25, 56, 4);
    s.Bass(BassCh, 12, b, "walk", 88);
    s.Drums(12, 8, "half", 76);
    s.Crash(12, 80);
    s.Pad(Strings, 20, outro, 60, 3);
    s.Arpeggio(Arp, 20, outro, 0.5, 66, 4);
    s.Bass(BassCh, 20, outro, "whole", 84);
    s.Melody(Voice, 80, "D5:2 F5:2 E5:2 G5:2 F5:2 D5:2 E5:4", 86);
    return s;
}
