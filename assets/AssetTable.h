// The one table of every file the generator writes: each picture with its
// size and the reason for that size, each sound effect with its length, and
// the music tracks. The game's own path tables (core/) are checked against it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Canvas;

struct PictureSpec {
    std::string path;    // relative to the data root, '/' separated, case as the game names it
    int width = 0;
    int height = 0;
    std::string reason;  // how the game draws it, hence this size
    std::function<void(Canvas&)> paint;
};

// A sheet cut into cells by the game; its size must be columns x cell size.
struct SheetLayout {
    std::string path;
    int columns, rows, cellW, cellH;
};

struct SoundSpec {
    std::string path;       // "sound/SE/cursor.ogg"
    int sampleRate = 0;
    int channels = 0;
    int64_t frames = 0;     // exact decoded length in sample frames
    bool music = false;     // looping track
    int index = 0;          // effect number 1..46, track number 0..7 or ambience 0..1
    int take = 1;           // an effect's take (2.. are "name.2.ogg", ...)
    bool ambience = false;  // scene sound under sound/AMB/
};

const std::vector<PictureSpec>& Pictures();
const std::vector<SheetLayout>& SheetTable();
const std::vector<SoundSpec>& Sounds();
// Every path the generator writes (pictures, sounds, font files), sorted.
std::vector<std::string> AllGeneratedPaths();

inline constexpr int kSeSampleRate = 44100;
inline constexpr int kMusicSampleRate = 44100;
