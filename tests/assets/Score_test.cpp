// The grooves the fights are written in: a shuffle and 7/8 made from bars
// written straight in 4/4, and chord progressions moved to another key.
#include <gtest/gtest.h>

#include <cmath>

#include "Score.h"

TEST(Score, TransposeChordsKeepsQualitiesAndRests) {
    struct Case { const char* chords; int by; const char* expect; };
    for (const Case& c : {Case{"Dm Bb C A7", 2, "Em C D B7"}, Case{"F#m - C#7 Bbmaj7", -1, "Fm - C7 Amaj7"},
                          Case{"Cm Ab Eb Bb", 5, "Fm C# Ab Eb"}, Case{"G", 12, "G"}, Case{"E", -16, "C"}})
        EXPECT_EQ(TransposeChords(c.chords, c.by), c.expect) << c.chords << " by " << c.by;
}

TEST(Score, AShuffleSwingsTheOffBeatsAndKeepsTheBar) {
    Song s(150, 4, 2);
    struct Case { double beat, swung; };
    const Case cases[] = {{0, 0}, {0.25, 1.0 / 3}, {0.5, 2.0 / 3}, {0.75, 5.0 / 6}, {1, 1}, {3.5, 3 + 2.0 / 3}, {7.5, 7 + 2.0 / 3}};
    for (const Case& c : cases) s.Add(c.beat, 0.5, 0, 60, 90);
    const Song swung = Shuffled(s);
    EXPECT_EQ(swung.LoopBeats(), s.LoopBeats());
    ASSERT_EQ(swung.notes.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_NEAR(swung.notes[i].beat, cases[i].swung, 1e-9) << cases[i].beat;
        EXPECT_GT(swung.notes[i].length, 0.0);
    }
    // An eighth on the beat lasts two thirds of it, the one after it a third.
    EXPECT_NEAR(swung.notes[0].length, 2.0 / 3, 1e-9);
    EXPECT_NEAR(swung.notes[2].length, 1.0 / 3, 1e-9);
}

TEST(Score, SevenEightSqueezesTheLastBeatOfEveryBar) {
    Song s(150, 4, 3);
    struct Case { double beat, eighths; };
    const Case cases[] = {{0, 0}, {1, 2}, {2.5, 5}, {3, 6}, {3.5, 6.5}, {4, 7}, {11, 20}};
    for (const Case& c : cases) s.Add(c.beat, 1, 0, 60, 90);
    s.Add(0, 4, 1, 48, 60);   // a whole bar's chord fills the shorter bar
    const Song seven = SevenEight(s);
    EXPECT_EQ(seven.beatsPerBar, 7);
    EXPECT_EQ(seven.bpm, 300);
    EXPECT_EQ(seven.LoopBeats(), 21);
    // A bar lasts 3.5 quarters of the 4/4 tempo.
    EXPECT_NEAR(seven.LoopBeats() * 60 / seven.bpm, 3 * 3.5 * 60 / 150, 1e-9);
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_NEAR(seven.notes[i].beat, cases[i].eighths, 1e-9) << cases[i].beat;
    EXPECT_NEAR(seven.notes.back().length, 7, 1e-9);
    EXPECT_NEAR(seven.notes[3].length, 1, 1e-9) << "the fourth beat is an eighth long";
}
