// The capture history of practice: per boss, attack and difficulty, the
// attempts, the captures (the attack ended without a miss or a bomb) and the
// best bonus captured. global.sav has no room for it, so it lives in a small
// text file of its own beside it, one line per attack played:
//
//   BOSS ATTACK DIFFICULTY ATTEMPTS CAPTURES BEST
//
// with the boss 1..3, the attack from 1, the difficulty 0..2.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

struct AttackRecord {
    uint32_t attempts = 0;
    uint32_t captures = 0;
    uint32_t bestBonus = 0;
};

using AttackKey = std::tuple<int, int, int>;   // boss, attack, difficulty
using PracticeHistory = std::map<AttackKey, AttackRecord>;

// "<folder of global.sav>/practice.txt".
std::string PracticeHistoryPath();

// Lines that do not read as six numbers in range are skipped, so a damaged
// file loses only its damaged lines. A missing file is an empty history.
PracticeHistory ParsePracticeHistory(const std::string& text);
std::string FormatPracticeHistory(const PracticeHistory& history);

PracticeHistory LoadPracticeHistory(const std::string& path);
// Written beside the path and renamed over it; false when it cannot be.
bool SavePracticeHistory(const std::string& path, const PracticeHistory& history);

// Counts one attempt at an attack and writes the history (not while another
// copy of the game holds the save).
void KeepPracticeAttempt(int boss, int attack, int difficulty, bool captured, uint32_t bonus);
