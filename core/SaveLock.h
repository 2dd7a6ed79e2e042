// The advisory lock beside a save file ("global.sav.lock"): a process holds it
// while it may write the save, so two games in one folder never write over
// each other's scores and replays. The kernel drops it when the holder ends,
// however it ends, so it is never left stale.
#pragma once

#include <string>

class SaveLock {
public:
    enum Result {
        Held,          // this object holds it now
        Busy,          // another holder has it (and `wait` was false)
        Unavailable,   // no lock file can be made there (read-only folder, a directory or link at its name)
    };

    SaveLock() = default;
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock() { Release(); }

    // Locks "<savePath>.lock", waiting for another holder when `wait` is set.
    // Once held, temporary files that a killed write left beside the save
    // are removed: no other writer can be using them.
    Result Acquire(const std::string& savePath, bool wait);
    // Waits at most `seconds` for another holder, then gives up (Busy).
    Result AcquireWithin(const std::string& savePath, double seconds);
    void Release();
    // Why the last Acquire was Unavailable ("it is a directory", ...).
    const std::string& Problem() const { return problem_; }
    bool IsHeld() const { return fd_ >= 0; }

private:
    Result Open(const std::string& savePath, int& fd);
    Result Take(const std::string& savePath, int fd, bool wait);

    int fd_ = -1;
    std::string problem_;
};

// How long the runner's commands that change a save file wait for another
// holder of its lock before they give up (seconds; tests shorten it).
extern double SaveLockWaitSeconds;

// The name of the lock file of a save file.
std::string SaveLockPath(const std::string& savePath);

// The names WriteSave writes through: "<save>.tmp.<pid>" (".<n>" added when
// taken). The older fixed name "<save>.tmp" counts too.
bool IsSaveTempName(const std::string& saveFileName, const std::string& name);
// Removes every such file beside the save; call only while holding the lock.
void RemoveStaleSaveTemps(const std::string& savePath);
