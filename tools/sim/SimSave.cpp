#include "tools/sim/SimSave.h"

#include <filesystem>
#include <vector>

#include "core/FileRead.h"
#include "core/Input.h"
#include "core/Save.h"
#include "core/SaveLock.h"
#include "core/Settings.h"
#include "game/EndScreens.h"
#include "game/scGame.h"
#include "player/CMyShip.h"

void ResetSaveState() {
    FullScreen = 0;
    BgmVolume = 30;
    SeVolume = 40;
    StorySeen = 0;
    ResetKeyConfig();
    for (auto& table : HighScoreTable)
        for (HighScoreEntry& e : table) e = HighScoreEntry{};
    for (ReplaySlot& s : ReplaySlots) s = ReplaySlot{};
}

SaveLoadReport LoadSaveFile(const std::string& path) {
    ResetSaveState();
    SavePath = path;
    return LoadSave();
}

bool CheckSaveTarget(const std::string& path, std::string& error) {
    std::vector<uint8_t> bytes;
    std::string why;
    switch (ReadRegularFile(path, kMaxSaveBytes, bytes, why)) {
        case FileRead::Ok:
            return true;
        case FileRead::Refused:
            error = "cannot use save file '" + path + "': it " + why;
            return false;
        case FileRead::Missing:
            break;
    }
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        error = "could not write save file '" + path + "': there is no folder '" + folder.string() + "'";
        return false;
    }
    return true;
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
    // Read, change one slot, write: another writer between the read and the
    // write would lose its slot, so nobody else may write meanwhile.
    SaveLock lock;
    if (lock.Acquire(path, false) == SaveLock::Busy) {
        SaveNotice("'" + path + "' is in use by another Velmora; waiting for it");
        lock.Acquire(path, true);
    }
    const SaveLoadReport read = LoadSaveFile(path);
    if (read.kind == SaveLoadReport::Refused) {
        error = "cannot use save file '" + path + "': it " + read.problem;
        return false;
    }
    g.score = score;
    g.mode = mode;
    g.SaveReplay(slot);
    // SaveReplay writes the file but keeps no result: compare what is there.
    std::vector<uint8_t> bytes;
    std::string why;
    if (ReadRegularFile(path, kMaxSaveBytes, bytes, why) != FileRead::Ok || bytes != SerializeSave()) {
        error = "could not write save file '" + path + "'";
        return false;
    }
    return true;
}
