// The golden replays: bot runs without invincibility, kept in one save file
// (tests/data/golden.sav, one replay slot per run) beside a text trace of the
// state hash of every 60th played frame (tests/data/golden-<name>.trace).
// tools/regen-goldens.sh records them again, on purpose only.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Input.h"
#include "core/Save.h"
#include "core/Settings.h"

struct GoldenRun {
    const char* name;
    int slot;         // replay slot 0..4 in golden.sav
    int difficulty;   // 0 N, 1 H, 2 EX
    int stage;        // 1, or 2 for a run started at stage 2
};

// gtest prints a run by its name.
inline void PrintTo(const GoldenRun& run, std::ostream* os) { *os << run.name; }

inline constexpr GoldenRun kGoldenRuns[] = {
    {"N", 0, 0, 1},
    {"H", 1, 1, 1},
    {"EX", 2, 2, 1},
    {"stage2-H", 3, 1, 2},
};

// A recording stops at the run's end or after this many frames (400 seconds:
// a stage-1 run that lives that long meets Petra; the stage-2 run meets the
// last boss), which keeps the save file small.
inline constexpr int64_t kGoldenFrameLimit = 24000;
inline constexpr int64_t kTraceEvery = 60;

inline std::string GoldenDir() {
    const char* dir = std::getenv("VELMORA_GOLDEN_DIR");
    return dir && *dir ? std::string(dir) : std::string(VELMORA_SOURCE_DIR) + "/tests/data";
}
inline std::string GoldenSavePath() { return GoldenDir() + "/golden.sav"; }
inline std::string TracePath(const std::string& dir, const GoldenRun& run) {
    return dir + "/golden-" + run.name + ".trace";
}

struct GoldenTrace {
    int difficulty = -1, stage = 0;
    int64_t frames = 0;                                 // played (recorded) frames
    std::vector<std::pair<int64_t, std::string>> hashes;   // (frame, 16 hex digits)

    std::string Text(const GoldenRun& run) const {
        std::ostringstream s;
        s << "# Velmora golden trace: state hash of every " << kTraceEvery
          << "th played frame of one replay slot of golden.sav.\n"
          << "# Regenerate only on purpose, with tools/regen-goldens.sh.\n"
          << "run " << run.name << " slot " << run.slot + 1 << " difficulty " << difficulty << " stage " << stage
          << " frames " << frames << "\n";
        for (const auto& [f, h] : hashes) s << f << ' ' << h << '\n';
        return s.str();
    }

    // False on a file that is missing or not a trace.
    bool Read(const std::string& path) {
        std::ifstream in(path);
        if (!in) return false;
        std::string line, word, name;
        int slot = 0;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream l(line);
            if (line.rfind("run ", 0) == 0) {
                l >> word >> name >> word >> slot >> word >> difficulty >> word >> stage >> word >> frames;
                if (!l) return false;
                continue;
            }
            int64_t f = 0;
            std::string h;
            if (!(l >> f >> h) || h.size() != 16) return false;
            hashes.emplace_back(f, h);
        }
        return difficulty >= 0 && frames > 0;
    }
};

// Loading golden.sav replaces settings and tables too: keep the test
// process's own and put them back afterwards.
class SaveStateGuard {
public:
    SaveStateGuard()
        : full_(FullScreen), bgm_(BgmVolume), se_(SeVolume), story_(StorySeen), config_(Input.config), path_(SavePath) {
        for (int d = 0; d < 3; ++d)
            for (int i = 0; i < 9; ++i) scores_[d][i] = HighScoreTable[d][i];
        for (int i = 0; i < 5; ++i) slots_[i] = ReplaySlots[i];
    }
    ~SaveStateGuard() {
        FullScreen = full_;
        BgmVolume = bgm_;
        SeVolume = se_;
        StorySeen = story_;
        Input.config = config_;
        SavePath = path_;
        for (int d = 0; d < 3; ++d)
            for (int i = 0; i < 9; ++i) HighScoreTable[d][i] = scores_[d][i];
        for (int i = 0; i < 5; ++i) ReplaySlots[i] = slots_[i];
    }

private:
    int full_, bgm_, se_, story_;
    KeyConfig config_;
    std::string path_;
    HighScoreEntry scores_[3][9];
    ReplaySlot slots_[5];
};
