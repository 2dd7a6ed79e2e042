// Entering a finished run into the high-score table of its difficulty.
#pragma once

#include <cstdint>

struct LocalDate {
    int32_t year, month, day;
};
// Today's date on this machine (display only; never game logic).
LocalDate Today();

// Enters `score` into the nine entries of `difficulty` (0 N, 1 H, 2 EX):
// before the first entry whose score is lower, so an equal score goes after
// the existing one; the ninth entry drops out. Returns the position taken, or
// -1 when the score does not beat the ninth entry (or the difficulty is
// unknown) and nothing was entered.
int InsertHighScore(int difficulty, uint32_t score, uint8_t cleared, const LocalDate& date);

// The rank shown under a run's score: the first position of the table whose
// score is not above `score`, or -1.
int HighScoreRank(int difficulty, uint32_t score);
