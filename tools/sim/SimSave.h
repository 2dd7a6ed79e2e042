// Replay slots of save files for the headless runner: storing a run the way
// the replay-save screen does, and the score a run ends with.
#pragma once

#include <cstdint>
#include <string>

#include "core/Save.h"

class scGame;

// The in-memory save state the game has before it reads the file (default
// settings, empty tables and slots).
void ResetSaveState();

// Makes `path` the save file and reads it into the in-memory save state as
// the game does at start-up; a missing file gives the first-start state.
SaveLoadReport LoadSaveFile(const std::string& path);

// Before a run that will store its replay in `path`: false with a message
// when that cannot work (a directory, a device, a file too large to be a
// save, no such folder), so nothing is played for nothing.
bool CheckSaveTarget(const std::string& path, std::string& error);

// The score the run ends with as its end-of-run screen makes it (the clear
// bonus for a cleared run, then the stage-2 mark); already that score once
// the screen's first frame has run.
uint32_t RunFinalScore(const scGame& game);

// True once the run has reached the game-over or clear screen.
bool RunOver(const scGame& game);
bool RunCleared(const scGame& game);

// Stores the run's recording in slot `slot` (0..4) of the save file `path`,
// as the replay-save screen does after the run's end-of-run screen; only that
// slot of the file changes. Holds the file's lock from reading to writing (and
// waits for it), so runs storing into one file at once all keep their slots.
// False with a message when the file could not be read or written.
bool StoreRunInSlot(scGame& game, const std::string& path, int slot, std::string& error);
