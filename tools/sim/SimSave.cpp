#include "tools/sim/SimSave.h"

#include <vector>

#include "core/FileRead.h"
#include "core/FileWrite.h"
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

std::string LoadCommandSave(const std::string& path, bool missingIsNew, std::ostream& err) {
    const SaveLoadReport read = LoadSaveFile(path);
    switch (read.kind) {
        case SaveLoadReport::Missing:
            if (missingIsNew) return "";
            return "cannot read save file '" + path + "': there is no such file";
        case SaveLoadReport::Refused:
            // Writing a new file over one that could not be read would lose it.
            return std::string(missingIsNew ? "cannot use" : "cannot read") + " save file '" + path + "': it " +
                   read.problem;
        case SaveLoadReport::Damaged:
            err << "velmora-sim: save file '" << path << "' " << read.problem
                << (missingIsNew ? "; it is kept aside before it is written over\n" : "; playing what it holds\n");
            return "";
        case SaveLoadReport::Read:
            break;
    }
    return "";
}

bool LockSaveForChange(SaveLock& lock, const std::string& path, std::ostream& err, std::string& error) {
    // Read, change one slot, write: another writer between the read and the
    // write would lose its slot, so nobody else may write meanwhile.
    SaveLock::Result r = lock.Acquire(path, false);
    if (r == SaveLock::Busy) {
        err << "velmora-sim: '" << path << "' is in use by another Velmora; waiting for it\n";
        r = lock.AcquireWithin(path, SaveLockWaitSeconds);
    }
    if (r == SaveLock::Held) return true;
    if (r == SaveLock::Busy)
        error = "'" + path + "' is still in use by another Velmora (it holds '" + SaveLockPath(path) +
                "'); nothing was written to it";
    else
        error = "cannot lock '" + path + "' through '" + SaveLockPath(path) + "': " + lock.Problem() +
                "; nothing was written to it";
    return false;
}

SavesOff::SavesOff() : path_(SavePath), writesOff_(SaveWritesOff) {
    // A path under /dev/null can be neither opened nor created.
    SavePath = "/dev/null/velmora-sim.sav";
    SaveWritesOff = true;
}

SavesOff::~SavesOff() {
    SavePath = path_;
    SaveWritesOff = writesOff_;
}

bool CheckSaveTarget(const std::string& path, const std::vector<std::string>& keep, std::string& error) {
    std::vector<uint8_t> bytes;
    std::string why, real;
    if (ReadRegularFile(path, kMaxSaveBytes, bytes, why) == FileRead::Refused) {
        error = "cannot use save file '" + path + "': it " + why;
        return false;
    }
    if (!ResolveWriteTarget(path, real, why, keep)) {
        error = "could not write save file '" + path + "': " + why;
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

bool StoreRunInSlot(scGame& g, const std::string& path, int slot, std::ostream& err, std::string& error) {
    const uint32_t score = RunFinalScore(g);
    const int mode = RunCleared(g) ? ModeSaveAfterClear : ModeSaveAfterGameOver;
    SaveLock lock;
    if (!LockSaveForChange(lock, path, err, error)) return false;
    error = LoadCommandSave(path, true, err);
    if (!error.empty()) return false;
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
