// global.sav: settings, pad buttons, story flag, high scores and replays.
// Little-endian, no header, no checksum; the layout is a stored format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct HighScoreEntry {
    uint32_t score = 0;   // last digit 1 = the run began at stage 2
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    uint8_t cleared = 0;
};

struct ReplaySlot {
    uint32_t score = 0;
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int32_t difficultyCode = 0;   // 1 N, 2 H, 3 EX; 0 empty
    uint8_t cleared = 0;
    uint8_t stage2Start = 0;
    std::vector<int32_t> seeds;
    std::vector<int32_t> inputs;

    bool Empty() const { return inputs.empty(); }
};

extern HighScoreEntry HighScoreTable[3][9];
extern ReplaySlot ReplaySlots[5];

// Where the file lives: "global.sav" in the working directory.
extern std::string SavePath;

// The most frames a stored replay keeps. A run has no length of its own (a
// dialogue line waits for fire for ever), so the file caps it: five hours at
// 60 frames a second, over ten times the longest run that never sits idle
// (both stage scripts and every boss phase to its time limit: under 100,000
// frames). A longer run's replay keeps its first five hours.
constexpr uint32_t kMaxReplayFrames = 5 * 60 * 60 * 60;
// The largest file WriteSave can write, so the largest LoadSave reads: the
// 487 fixed bytes and five full slots of 26 + 8 x frames bytes each
// (43,200,617 bytes). Anything larger is not a save of this game.
constexpr size_t kMaxSaveBytes = 487 + 5 * (26 + 8 * static_cast<size_t>(kMaxReplayFrames));

// What LoadSave found.
struct SaveLoadReport {
    enum Kind {
        Read,      // the whole file, nothing left over
        Missing,   // no file: the first start
        Refused,   // not read at all (unreadable, not a regular file, too large): a first start
        Damaged,   // read as far as it goes (cut short) or with bytes left over
    };
    Kind kind = Missing;
    std::string problem;   // Refused, Damaged: "is a directory", "is cut short at byte 600", ...
};

// Reads the file. A refused or damaged file is kept beside itself
// ("global.sav.bak") by the first WriteSave that would write over it.
SaveLoadReport LoadSave();
// Rewrites the whole file (through a link at its name, to the real file).
// Returns 0, or -1 when it could not be written (the previous file is then
// left whole; a new reason is told through SaveNotice).
int WriteSave();

// The file's bytes for the current in-memory state.
std::vector<uint8_t> SerializeSave();
// Applies a file's bytes to the in-memory state as LoadSave does. Returns ""
// when they hold a whole save, else what is wrong with them.
std::string ParseSave(const uint8_t* data, size_t size);

// While set, WriteSave writes nothing and returns -1: another instance holds
// the save file, and its scores and replays must not be written over.
extern bool SaveWritesOff;

// Start-up of the game: takes the lock on the save file for the rest of the
// process (or until EndSaveSession), then reads the file. When another
// instance holds the lock (or it cannot be taken), this one plays without
// saving. Either problem is told once through SaveNotice. `noFolder`, when
// not empty, says why there is no folder for the save at all: the game then
// starts as a first start and saves nothing.
SaveLoadReport BeginSaveSession(const std::string& noFolder = "");
void EndSaveSession();

// Tells the player about the save file (default: a line on standard error).
extern std::function<void(const std::string&)> SaveNotice;

// Tests: make the next writes fail after this many bytes (-1 = never).
extern long SaveWriteFailAfter;
