/*
 * Keeps each difficulty's nine-entry table in descending score order. Insertion shifts the lower
 * entries down one place and drops the last one. Rank lookup scans for the first entry that is not
 * above a score.
 */
#include "game/HighScores.h"

#include <ctime>

#include "core/Save.h"

namespace {
constexpr int kEntries = 9;

bool KnownDifficulty(int difficulty) { return difficulty >= 0 && difficulty <= 2; }
}  // namespace

LocalDate Today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int InsertHighScore(int difficulty, uint32_t score, uint8_t cleared, const LocalDate& date) {
    if (!KnownDifficulty(difficulty)) return -1;
    HighScoreEntry* table = HighScoreTable[difficulty];
    int i = 0;
    while (i < kEntries && table[i].score >= score) ++i;
    if (i == kEntries) return -1;
    for (int k = kEntries - 1; k > i; --k) table[k] = table[k - 1];
    table[i] = {score, date.year, date.month, date.day, cleared};
    return i;
}

int HighScoreRank(int difficulty, uint32_t score) {
    if (!KnownDifficulty(difficulty)) return -1;
    for (int i = 0; i < kEntries; ++i)
        if (HighScoreTable[difficulty][i].score <= score) return i;
    return -1;
}
