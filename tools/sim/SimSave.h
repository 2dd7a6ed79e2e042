// Replay slots of save files for the headless runner: storing a run the way
// the replay-save screen does, and the score a run ends with.
#pragma once

#include <cstdint>
#include <string>

class scGame;

// Makes `path` the save file and reads it into the in-memory save state as
// the game does at start-up; a missing file gives the first-start state
// (default settings, empty tables and slots).
void LoadSaveFile(const std::string& path);

// The score the run ends with as its end-of-run screen makes it (the clear
// bonus for a cleared run, then the stage-2 mark); already that score once
// the screen's first frame has run.
uint32_t RunFinalScore(const scGame& game);

// True once the run has reached the game-over or clear screen.
bool RunOver(const scGame& game);
bool RunCleared(const scGame& game);

// Stores the run's recording in slot `slot` (0..4) of the save file `path`,
// as the replay-save screen does after the run's end-of-run screen; only that
// slot of the file changes. False with a message when the file could not be
// written.
bool StoreRunInSlot(scGame& game, const std::string& path, int slot, std::string& error);
