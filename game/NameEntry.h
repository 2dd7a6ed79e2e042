// The name a run's score goes into the high-score table with: entered on the
// game-over or clear screen, before its menu, whenever the run made the
// table. Arcade style, so a pad is enough: up and down change the letter,
// fire takes it (or, on "OK", ends), bomb takes the last one back, Enter or
// Start ends at once. The name is no part of the run and is not recorded.
#pragma once

#include <cstdint>
#include <string>

class scGame;

struct NameEntryState {
    bool active = false;
    int difficulty = 0;
    int rank = 0;
    std::string name;
    int letter = 0;       // index into NameAlphabet; its length means "OK"
    bool waitRelease = false;   // after it ends, until fire is let go
};
extern NameEntryState NameEntry;
// Off: no entry opens and the names are left alone (the menus behave as
// they did before names; tests of those menus switch it off).
extern bool NameEntryOn;

// A run entered the table at `rank`: the entry opens with the last name used.
void OpenNameEntry(int difficulty, int rank);
// The same for the run's difficulty, when rank is 0..8 and the run is played
// live (a watched replay asks for no name); otherwise the entry stays shut.
void OpenNameEntryAt(int rank);
// One frame of input while the entry is open; true when it took the frame
// (the screen's menu then reads no input). Also holds the menu back until the
// fire that ended the entry is released.
bool NameEntryInput();
// The entry's panel over the screen, while it is open.
void DrawNameEntry(int32_t drawCount);
