// global.sav: settings, pad buttons, story flag, high scores and replays.
// Little-endian, no header, no checksum; the layout is a stored format.
#pragma once

#include <cstdint>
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

void LoadSave();
// Rewrites the whole file. Returns 0, or -1 when it could not be written (the
// previous file is then left whole).
int WriteSave();

// The file's bytes for the current in-memory state.
std::vector<uint8_t> SerializeSave();
// Applies a file's bytes to the in-memory state as LoadSave does.
void ParseSave(const uint8_t* data, size_t size);

// Tests: make the next writes fail after this many bytes (-1 = never).
extern long SaveWriteFailAfter;
