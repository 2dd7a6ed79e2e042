#include "Compositions.h"

// Channels used throughout: 0 lead, 1 pad/strings, 2 bass, 3 arpeggio,
// 4 second voice (brass, choir, counter-melody), 5 extra colour, 9 drums.
namespace {
constexpr int Lead = 0, Strings = 1, BassCh = 2, Arp = 3, Voice = 4, Colour = 5;
}

Song ComposeStage1() {
    Song s(140, 4, 40);
    s.Use(Lead, 73, 110, 64, 50);      // flute
    s.Use(Strings, 48, 78, 50, 70);    // strings
    s.Use(BassCh, 33, 100, 64, 20);    // fingered bass
    s.Use(Arp, 46, 82, 84, 50);        // harp
    s.Use(Voice, 61, 92, 44, 60);      // brass section
    s.Use(Colour, 40, 92, 76, 60);     // violin, second time through
    const std::string intro = "Em C D Em", a = "Em C G D Em C D B7", b = "C D G Em C D B7 B7",
                      c = "Am Em C D Am Em B7 B7", outro = "Am C D B7";
    const std::string melodyA =
        "E5:1.5 F#5:.5 G5:1 B5:1 A5:1.5 G5:.5 E5:2 D5:1 E5:.5 G5:.5 B4:1 D5:1 F#5:3 r:1 "
        "E5:1.5 F#5:.5 G5:1 B5:1 C6:1.5 B5:.5 A5:1 G5:1 F#5:1 G5:.5 A5:.5 F#5:1 D5:1 D#5:2 B4:1 r:1";
    const std::string melodyB =
        "G5:1 E5:.5 G5:.5 C6:2 B5:1 A5:.5 B5:.5 A5:1 F#5:1 G5:1.5 A5:.5 B5:1 D6:1 B5:3 r:1 "
        "E6:1 D6:.5 C6:.5 B5:1 A5:1 A5:1 G5:.5 F#5:.5 A5:2 F#5:1 G5:1 A5:1 D#5:1 F#5:2 B4:2";
    const std::string melodyC = "A4:2 C5:2 B4:2 G4:2 E5:2 C5:2 D5:2 F#5:2 A5:2 G5:1 E5:1 B4:2 E5:2 D#5:2 F#5:2 B5:4";
    // Intro: harp and drums set off.
    s.Arpeggio(Arp, 0, intro, 0.5, 76, 4);
    s.Bass(BassCh, 0, intro, "whole", 90);
    s.Drums(2, 2, "rock", 84);
    s.Fill(3);
    // A, then A again with the violin doubling an octave below.
    s.Crash(4);
    s.Melody(Lead, 16, melodyA, 100);
    s.Crash(12);
    s.Melody(Lead, 48, melodyA, 104);
    s.Melody(Colour, 48, melodyA, 80, -12);
    s.Pad(Strings, 4, a + " " + a, 58);
    s.Bass(BassCh, 4, a + " " + a, "drive", 96);
    s.Arpeggio(Arp, 4, a + " " + a, 0.5, 64, 4);
    s.Drums(4, 16, "rock", 96);
    s.Fill(11);
    s.Fill(19);
    // B: the lift into G major.
    s.Crash(20);
    s.Melody(Lead, 80, melodyB, 106);
    s.Pad(Strings, 20, b, 66);
    s.Bass(BassCh, 20, b, "drive", 98);
    s.Arpeggio(Arp, 20, b, 0.25, 58, 5);
    s.Drums(20, 8, "fast", 98);
    s.Fill(27);
    // C: the brass takes the tune, half time.
    s.Crash(28);
    s.Melody(Voice, 112, melodyC, 96);
    s.Melody(Lead, 112, melodyC, 70, 12);
    s.Pad(Strings, 28, c, 70);
    s.Bass(BassCh, 28, c, "walk", 96);
    s.Arpeggio(Arp, 28, c, 0.5, 60, 4);
    s.Drums(28, 8, "half", 100);
    s.Fill(35);
    // Outro: back toward the intro's E minor.
    s.Pad(Strings, 36, outro, 60);
    s.Bass(BassCh, 36, outro, "walk", 92);
    s.Arpeggio(Arp, 36, outro, 0.5, 70, 4);
    s.Melody(Lead, 144, "A5:2 E5:2 G5:2 C6:2 F#5:2 A5:2 D#5:4", 90);
    s.Drums(36, 4, "rock", 86);
    s.Fill(39);
    return s;
}

Song ComposeStage2() {
    Song s(132, 4, 40);
    s.Use(Lead, 71, 108, 60, 60);      // clarinet
    s.Use(Strings, 89, 80, 64, 90);    // warm pad
    s.Use(BassCh, 38, 100, 64, 20);    // synth bass
    s.Use(Arp, 8, 84, 80, 70);         // celesta
    s.Use(Voice, 81, 84, 50, 60);      // saw lead
    s.Use(Colour, 49, 72, 64, 80);     // slow strings
    const std::string intro = "F#m D E F#m", a = "F#m D A E F#m D Bm C#7", b = "D E C#m F#m Bm D E E",
                      c = "Bm C#m D E Bm C#7 F#m F#m", outro = "D E C#7 C#7";
    const std::string melodyA =
        "C#5:1 F#5:1 G#5:.5 A5:.5 G#5:1 F#5:1 E5:.5 D5:.5 A4:2 C#5:1 E5:1 A5:1.5 G#5:.5 B4:3 r:1 "
        "C#5:1 F#5:1 G#5:.5 A5:.5 B5:1 C#6:1 B5:.5 A5:.5 F#5:2 D5:1 F#5:1 B5:1 A5:1 G#5:2 F5:1 C#5:1";
    const std::string melodyB =
        "A5:1.5 F#5:.5 D5:2 G#5:1.5 E5:.5 B4:2 E5:1 G#5:1 C#6:1 B5:1 A5:3 r:1 "
        "F#5:1 B5:1 D6:1 C#6:1 B5:1 A5:1 F#5:1 D5:1 E5:1 G#5:1 B5:1 D6:1 C#6:2 B5:2";
    const std::string melodyC = "F#5:4 G#5:4 A5:4 B5:2 G#5:2 F#5:2 D5:2 F5:2 G#5:2 A5:4 F#5:4";
    s.Arpeggio(Arp, 0, intro, 0.25, 70, 5);
    s.Pad(Strings, 0, intro, 60, 3);
    s.Bass(BassCh, 2, "D F#m", "pulse", 90);
    s.Fill(3, 90);
    s.Crash(4);
    s.Melody(Lead, 16, melodyA, 100);
    s.Crash(12);
    s.Melody(Voice, 48, melodyA, 92);
    s.Melody(Colour, 48, melodyA, 60, -12, 1.0);
    s.Pad(Strings, 4, a + " " + a, 56, 3);
    s.Bass(BassCh, 4, a + " " + a, "pulse", 100);
    s.Arpeggio(Arp, 4, a + " " + a, 0.25, 56, 5);
    s.Drums(4, 16, "fast", 92);
    s.Fill(11);
    s.Fill(19);
    s.Crash(20);
    s.Melody(Lead, 80, melodyB, 104);
    s.Melody(Voice, 80, melodyB, 64, -12);
    s.Pad(Colour, 20, b, 62, 4);
    s.Bass(BassCh, 20, b, "drive", 100);
    s.Arpeggio(Arp, 20, b, 0.25, 56, 5);
    s.Drums(20, 8, "fast", 98);
    s.Fill(27);
    s.Crash(28);
    s.Melody(Colour, 112, melodyC, 90);
    s.Melody(Voice, 112, melodyC, 70, 12);
    s.Pad(Strings, 28, c, 66, 3);
    s.Bass(BassCh, 28, c, "walk", 96);
    s.Arpeggio(Arp, 28, c, 0.5, 66, 5);
    s.Drums(28, 8, "half", 96);
    s.Fill(35);
    s.Pad(Strings, 36, outro, 60, 3);
    s.Bass(BassCh, 36, outro, "pulse", 92);
    s.Arpeggio(Arp, 36, outro, 0.25, 66, 5);
    s.Melody(Lead, 144, "A5:2 F#5:2 G#5:2 B5:2 F5:4 G#5:4", 90);
    s.Drums(36, 4, "fast", 86);
    s.Fill(39);
    return s;
}

Song ComposeBoss1() {
    Song s(160, 4, 48);
    s.Use(Lead, 80, 96, 64, 40);       // square lead
    s.Use(Strings, 48, 76, 50, 60);
    s.Use(BassCh, 33, 104, 64, 20);
    s.Use(Arp, 45, 90, 90, 40);        // pizzicato strings
    s.Use(Voice, 61, 96, 40, 60);      // brass
    s.Use(Colour, 13, 92, 76, 50);     // xylophone
    const std::string intro = "Dm Dm Bb C", a = "Dm Bb C Dm Dm Bb Gm A7", b = "Gm C F Dm Gm A7 Dm A7",
                      c = "Bb C Am Dm Bb C A7 A7";
    const std::string melodyA =
        "D5:.5 F5 A5 F5 D6:1 A5:1 Bb5:.5 A5 G5 F5 D5:2 E5:.5 G5 C6 G5 E5:1 G5:1 F5:.5 E5 D5 C5 D5:2 "
        "A5:.5 A5 D6 A5 F5 A5 D6:1 D6:.5 C6 Bb5 A5 G5:1 F5:1 G5:.5 Bb5 D6 Bb5 G5:1 Bb5:1 A5:1 C#6:1 E6:1 A5:1";
    const std::string melodyB =
        "G5:1.5 A5:.5 Bb5:1 D6:1 C6:1.5 Bb5:.5 A5:1 G5:1 A5:1.5 G5:.5 F5:1 C6:1 D6:3 r:1 "
        "Bb5:1 A5:.5 G5:.5 D6:1 Bb5:1 C#6:1 E6:1 A5:1 G5:1 F5:1 E5:.5 D5:.5 A5:2 E5:1 G5:1 C#6:1 E6:1";
    const std::string melodyC = "F5:2 D5:2 E5:2 G5:2 A5:2 E5:2 F5:2 D5:2 D6:2 Bb5:2 C6:2 E6:2 C#6:4 A5:2 E5:2";
    // Intro: pizzicato and a drum roll build.
    s.Stabs(Arp, 0, intro, "beats", 86);
    s.Bass(BassCh, 0, intro, "drive", 96);
    s.Drums(2, 2, "march", 90);
    s.Fill(3);
    int bar = 4;
    for (int round = 0; round < 2; ++round) {
        s.Crash(bar);
        s.Melody(Lead, bar * 4, melodyA, 100);
        if (round == 1) s.Melody(Colour, bar * 4, melodyA, 84, 12);
        s.Pad(Strings, bar, a, 56);
        s.Bass(BassCh, bar, a, "drive", 100);
        s.Stabs(Arp, bar, a, "eighths", 70);
        s.Drums(bar, 8, "fast", 98);
        s.Fill(bar + 7);
        bar += 8;
        s.Crash(bar);
        s.Melody(Lead, bar * 4, melodyB, 104);
        s.Melody(Voice, bar * 4, melodyB, 70, -12);
        s.Pad(Strings, bar, b, 64);
        s.Bass(BassCh, bar, b, "drive", 100);
        s.Stabs(Arp, bar, b, "eighths", 66);
        s.Drums(bar, 8, "rock", 100);
        s.Fill(bar + 7);
        bar += 8;
    }
    // C: brass and strings sing it broad over a half-time beat.
    s.Crash(bar);
    s.Melody(Voice, bar * 4, melodyC, 100);
    s.Melody(Strings, bar * 4, melodyC, 70, 12);
    s.Pad(Strings, bar, c, 60, 3);
    s.Bass(BassCh, bar, c, "walk", 100);
    s.Arpeggio(Colour, bar, c, 0.25, 60, 5);
    s.Drums(bar, 8, "half", 100);
    s.Fill(bar + 7);
    bar += 8;
    // bar is now 44: four bars of the intro figure lead back to the top.
    s.Stabs(Arp, bar, "Dm Bb C A7", "eighths", 80);
    s.Bass(BassCh, bar, "Dm Bb C A7", "drive", 100);
    s.Melody(Lead, bar * 4, "D6:.5 A5 F5 A5 D6:2 D6:.5 Bb5 F5 Bb5 D6:2 E6:.5 C6 G5 C6 E6:2 C#6:1 E6:1 A6:2", 96);
    s.Drums(bar, 4, "fast", 96);
    s.Fill(bar + 3);
    return s;
}

Song ComposeBoss2() {
    Song s(150, 4, 48);
    s.Use(Lead, 81, 92, 64, 50);       // saw lead
    s.Use(Strings, 48, 84, 44, 70);
    s.Use(BassCh, 38, 104, 64, 20);    // synth bass
    s.Use(Arp, 19, 80, 84, 80);        // church organ
    s.Use(Voice, 52, 96, 64, 90);      // choir
    s.Use(Colour, 47, 110, 64, 60);    // timpani
    const std::string intro = "Cm Cm Ab G", a = "Cm Ab Eb Bb Cm Ab Fm G", b = "Ab Bb Gm Cm Ab Bb G G",
                      c = "Fm Cm Ab G Fm Ab G G", outro = "Ab Bb G G";
    const std::string melodyA =
        "C5:1 Eb5:1 G5:1.5 F5:.5 Eb5:1 C5:1 Ab4:2 Bb4:1 Eb5:1 G5:1 Bb5:1 Ab5:1.5 G5:.5 F5:2 "
        "C6:1 Bb5:.5 G5:.5 Eb5:1 G5:1 Ab5:1 G5:.5 F5:.5 Eb5:1 C5:1 F5:1 Ab5:1 C6:1 Bb5:.5 Ab5:.5 G5:2 B4:1 D5:1";
    const std::string melodyB =
        "C6:1.5 Bb5:.5 Ab5:1 Eb5:1 D6:1.5 C6:.5 Bb5:1 F5:1 Bb5:1 D6:1 G6:1 F6:1 Eb6:3 r:1 "
        "Eb6:1 D6:.5 C6:.5 Ab5:1 C6:1 D6:1 C6:.5 Bb5:.5 F5:1 Bb5:1 B5:1 D6:1 G6:1 F6:1 D6:2 B5:2";
    const std::string melodyC = "Ab5:4 G5:4 C6:2 Eb6:2 D6:4 C6:2 Ab5:2 Eb6:2 C6:2 B5:4 D6:2 G5:2";
    s.Pad(Voice, 0, intro, 70, 4);
    s.Bass(BassCh, 0, intro, "drive", 96);
    for (int k = 0; k < 4; ++k) s.Add(k * 4, 1, Colour, k < 2 ? 36 : 31, 110);   // timpani C and G
    s.Drums(2, 2, "march", 96);
    s.Fill(3);
    int bar = 4;
    for (int round = 0; round < 2; ++round) {
        s.Crash(bar);
        s.Melody(Lead, bar * 4, melodyA, 100);
        if (round == 1) s.Melody(Strings, bar * 4, melodyA, 80, -12);
        s.Stabs(Strings, bar, a, "eighths", 62);
        s.Pad(Arp, bar, a, 54, 3);
        s.Bass(BassCh, bar, a, "drive", 102);
        s.Drums(bar, 8, "fast", 100);
        s.Fill(bar + 7);
        bar += 8;
        s.Crash(bar);
        s.Melody(Lead, bar * 4, melodyB, 104);
        s.Pad(Voice, bar, b, 72, 4);
        s.Bass(BassCh, bar, b, "drive", 102);
        s.Arpeggio(Arp, bar, b, 0.25, 52, 4);
        s.Drums(bar, 8, "rock", 102);
        for (int k = 0; k < 8; ++k) s.Add((bar + k) * 4, 1, Colour, ChordTones(SplitWords(b)[size_t(k)], 2)[0], 100);
        s.Fill(bar + 7);
        bar += 8;
    }
    s.Crash(bar);
    s.Melody(Voice, bar * 4, melodyC, 100);
    s.Melody(Arp, bar * 4, melodyC, 70, -12);
    s.Stabs(Strings, bar, c, "eighths", 66);
    s.Bass(BassCh, bar, c, "pulse", 100);
    s.Drums(bar, 8, "half", 104);
    s.Fill(bar + 7);
    bar += 8;
    s.Pad(Voice, bar, outro, 74, 4);
    s.Stabs(Strings, bar, outro, "eighths", 70);
    s.Bass(BassCh, bar, outro, "drive", 100);
    s.Melody(Lead, bar * 4, "Eb6:2 C6:2 F6:2 D6:2 G6:4 B5:2 D6:2", 100);
    s.Drums(bar, 4, "fast", 100);
    for (int k = 0; k < 4; ++k) s.Add((bar + k) * 4, 1, Colour, k < 2 ? 32 : 31, 110);
    s.Fill(bar + 3);
    return s;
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
    // Intro: the music box alone, as if wound up.
    s.Arpeggio(Arp, 0, intro, 0.5, 80, 5, false);
    s.Add(14, 2, Voice, KeyOf("D6"), 70);
    s.Crash(4, 80);
    s.Melody(Lead, 16, melodyA, 96);
    s.Pad(Strings, 4, a, 60, 3);
    s.Bass(BassCh, 4, a, "walk", 90);
    s.Arpeggio(Arp, 4, a, 0.5, 62, 5, false);
    s.Drums(4, 8, "march", 76);
    s.Crash(12, 86);
    s.Melody(Colour, 48, melodyB, 96);
    s.Melody(Voice, 48, melodyB, 54, 12);
    s.Pad(Strings, 12, b, 64, 3);
    s.Bass(BassCh, 12, b, "walk", 92);
    s.Arpeggio(Arp, 12, b, 0.25, 54, 5);
    s.Drums(12, 8, "march", 82);
    s.Fill(19, 86);
    s.Crash(20, 92);
    s.Melody(Lead, 80, melodyA, 104);
    s.Melody(Colour, 80, melodyA, 84, 12);
    s.Pad(Strings, 20, a, 70, 3);
    s.Bass(BassCh, 20, a, "walk", 96);
    s.Arpeggio(Arp, 20, a, 0.25, 58, 5);
    s.Drums(20, 8, "march", 88);
    s.Fill(27, 86);
    s.Pad(Strings, 28, outro, 62, 3);
    s.Bass(BassCh, 28, outro, "whole", 90);
    s.Arpeggio(Arp, 28, outro, 0.5, 70, 5, false);
    s.Melody(Lead, 112, "C5:2 E5:2 D5:2 F#5:2 E5:2 G5:2 A5:4", 88);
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
    s.Arpeggio(Arp, 0, intro, 0.5, 66, 4);
    s.Bass(BassCh, 0, intro, "whole", 76);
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
    s.Arpeggio(Arp, 0, intro, 0.5, 72, 4);
    s.Pad(Strings, 0, intro, 50, 3);
    s.Bass(BassCh, 0, intro, "whole", 80);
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
