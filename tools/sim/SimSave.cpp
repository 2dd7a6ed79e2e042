#include "tools/sim/SimSave.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "core/Input.h"
#include "core/Save.h"
#include "core/Settings.h"
#include "game/EndScreens.h"
#include "game/scGame.h"
#include "player/CMyShip.h"

void LoadSaveFile(const std::string& path) {
    // The start-up values the game has before it reads the file.
    FullScreen = 0;
    BgmVolume = 30;
    SeVolume = 40;
    StorySeen = 0;
    ResetKeyConfig();
    for (auto& table : HighScoreTable)
        for (HighScoreEntry& e : table) e = HighScoreEntry{};
    for (ReplaySlot& s : ReplaySlots) s = ReplaySlot{};
    SavePath = path;
    LoadSave();
}

bool RunCleared(const scGame& g) {
    return g.mode == ModeClear || g.mode == ModeClearAgain || g.mode == ModeSaveAfterClear;
}

bool RunOver(const scGame& g) { return g.mode > 0; }

uint32_t RunFinalScore(const scGame& g) {
    // The screens finalise on their first frame; every later screen has it.
    // A playback never runs them (it ends on the frame after its last one,
    // which may be the screen's first), so its score is still the raw one.
    const bool firstScreen = g.mode == ModeGameOver || g.mode == ModeClear;
    const bool playback = g.replayFrame >= 0;
    const bool finalised = !playback && (firstScreen ? g.stageFrame >= 1 : RunOver(g));
    if (finalised) return g.score;
    return FinalScore(g.score, RunCleared(g), *g.ship, g.stage2Start);
}

bool StoreRunInSlot(scGame& g, const std::string& path, int slot, std::string& error) {
    const uint32_t score = RunFinalScore(g);
    const int mode = RunCleared(g) ? ModeSaveAfterClear : ModeSaveAfterGameOver;
    LoadSaveFile(path);
    g.score = score;
    g.mode = mode;
    g.SaveReplay(slot);
    // SaveReplay writes the file but keeps no result: compare what is there.
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes != SerializeSave()) {
        error = "could not write save file '" + path + "'";
        return false;
    }
    return true;
}
