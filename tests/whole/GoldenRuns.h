// The golden replays: bot runs kept in save files (tests/data/golden.sav for
// the runs cut at a frame limit, tests/data/golden-clear.sav for the
// whole-game runs to the clear screen; one replay slot per run) beside a text
// trace of the state hash of every 60th played frame
// (tests/data/golden-<name>.trace). tools/regen-goldens.sh records them
// again, on purpose only.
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

// A recording of the cut runs stops at the run's end or after this many
// frames (400 seconds: a stage-1 run that lives that long meets Petra; the
// stage-2 run meets the last boss), which keeps golden.sav small.
inline constexpr int64_t kGoldenFrameLimit = 24000;
// The whole-game runs go on until the run ends, as `run` without --frames.
inline constexpr int64_t kToTheEnd = 0;

struct GoldenRun {
    const char* name;
    const char* file;     // the save file in the golden folder
    int slot;             // replay slot 0..4 in that file
    int difficulty;       // 0 N, 1 H, 2 EX
    int stage;            // 1, or 2 for a run started at stage 2
    int64_t frameLimit;   // kToTheEnd: the run must reach the clear screen
    // A replay does not store --invincible: playing the slot back, and
    // verifying it, must pass it again or the ship dies where the bot's did not.
    bool invincible;
    uint32_t seed;        // the bot's seed (--seed)

    bool ToTheClear() const { return frameLimit == kToTheEnd; }
};

// gtest prints a run by its name.
inline void PrintTo(const GoldenRun& run, std::ostream* os) { *os << run.name; }

// The whole-game runs are the search bot's (--bot search), recorded without
// invincibility: each clears the game without a miss.
inline constexpr GoldenRun kGoldenRuns[] = {
    {"N", "golden.sav", 0, 0, 1, kGoldenFrameLimit, false, 1},
    {"H", "golden.sav", 1, 1, 1, kGoldenFrameLimit, false, 1},
    {"EX", "golden.sav", 2, 2, 1, kGoldenFrameLimit, false, 1},
    {"stage2-H", "golden.sav", 3, 1, 2, kGoldenFrameLimit, false, 1},
    {"clear-N", "golden-clear.sav", 0, 0, 1, kToTheEnd, false, 1},
    {"clear-H", "golden-clear.sav", 1, 1, 1, kToTheEnd, false, 1},
    {"clear-EX", "golden-clear.sav", 2, 2, 1, kToTheEnd, false, 1},
};

inline constexpr int64_t kTraceEvery = 60;

inline std::string GoldenDir() {
    const char* dir = std::getenv("VELMORA_GOLDEN_DIR");
    return dir && *dir ? std::string(dir) : std::string(VELMORA_SOURCE_DIR) + "/tests/data";
}
inline std::string GoldenSavePath(const GoldenRun& run) { return GoldenDir() + "/" + run.file; }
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
          << "th played frame of one replay slot of " << run.file << ".\n"
          << "# Regenerate only on purpose, with tools/regen-goldens.sh.\n";
        if (run.invincible)
            s << "# Recorded with --invincible (not stored in the replay): play and verify it with --invincible.\n";
        if (run.ToTheClear()) s << "# The whole game, from stage 1 frame 1 to the clear screen.\n";
        s << "run " << run.name << " slot " << run.slot + 1 << " difficulty " << difficulty << " stage " << stage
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
