// Replay slots of save files for the headless runner: storing a run the way
// the replay-save screen does, and the score a run ends with.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/Save.h"

class SaveLock;
class scGame;

// The in-memory save state the game has before it reads the file (default
// settings, empty tables and slots).
void ResetSaveState();

// Makes `path` the save file and reads it into the in-memory save state as
// the game does at start-up; a missing file gives the first-start state.
SaveLoadReport LoadSaveFile(const std::string& path);

// Makes `path` the save file of a command and reads it: "" when the command
// can go on, else its message ("cannot read save file 'x': it is a
// directory"). A missing file is a new one when `missingIsNew` (the commands
// that write it), else an error. A damaged file is told on `err` and read as
// far as it goes.
std::string LoadCommandSave(const std::string& path, bool missingIsNew, std::ostream& err);

// Takes the lock of the save file `path` for a command that changes it,
// waiting at most SaveLockWaitSeconds for another holder (and saying so on
// `err`). False with `error` when it cannot be had.
bool LockSaveForChange(SaveLock& lock, const std::string& path, std::ostream& err, std::string& error);

// While alive, the game code neither reads nor writes any save file: a run or
// a playback of the runner leaves the player's files alone.
class SavesOff {
public:
    SavesOff();
    ~SavesOff();
    SavesOff(const SavesOff&) = delete;
    SavesOff& operator=(const SavesOff&) = delete;

private:
    std::string path_;
    bool writesOff_;
};

// Before a run that will store its replay in `path`: false with a message
// when that cannot work (a directory, a device, a file too large to be a
// save, no such folder), so nothing is played for nothing.
// `keep`: the files the run reads, never written over.
bool CheckSaveTarget(const std::string& path, const std::vector<std::string>& keep, std::string& error);

// The score the run ends with as its end-of-run screen makes it (the clear
// bonus for a cleared run, then the stage-2 mark); already that score once
// the screen's first frame has run.
uint32_t RunFinalScore(const scGame& game);

// True once the run has reached the game-over or clear screen.
bool RunOver(const scGame& game);
bool RunCleared(const scGame& game);

// Stores the run's recording in slot `slot` (0..4) of the save file `path`,
// as the replay-save screen does after the run's end-of-run screen; only that
// slot of the file changes. Holds the file's lock from reading to writing
// (LockSaveForChange), so runs storing into one file at once all keep their slots.
// False with a message when the file could not be read or written.
bool StoreRunInSlot(scGame& game, const std::string& path, int slot, std::ostream& err, std::string& error);
