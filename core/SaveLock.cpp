/*
 * Takes an advisory flock on "<save>.lock" and holds it for as long as the lock file's descriptor
 * stays open. Open creates the file without following links and without blocking, then checks that
 * it is a regular file. Take locks the descriptor, keeps it in fd_ and removes leftover temp
 * files. Acquire runs the two in that order, AcquireWithin repeats non-blocking tries, and Release
 * closes the descriptor.
 */
#include "core/SaveLock.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <sys/stat.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

std::string SaveLockPath(const std::string& savePath) { return savePath + ".lock"; }

double SaveLockWaitSeconds = 10;

SaveLock::Result SaveLock::Open(const std::string& savePath, int& fd) {
    // Any lock this object already holds is dropped before the new try, so a failed retry leaves
    // the object holding nothing.
    Release();
    problem_.clear();
    // Never through a link planted at the lock's name; non-blocking, so a
    // FIFO there cannot hang the start.
    const std::string path = SaveLockPath(savePath);
    fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A link or a directory there would otherwise turn the lock off unseen.
        if (errno == ELOOP) problem_ = "it is a link";
        else if (errno == EISDIR) problem_ = "it is a directory";
        else problem_ = std::string("it cannot be made (") + std::strerror(errno) + ")";
        return Unavailable;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        problem_ = "it is not a regular file";
        return Unavailable;
    }
    // Here Held means only that the file is open; the descriptor passes to Take, which closes it
    // if locking fails.
    return Held;
}

SaveLock::Result SaveLock::Take(const std::string& savePath, int fd, bool wait) {
    int rc;
    while ((rc = ::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB))) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
        // EWOULDBLOCK comes only with LOCK_NB; Busy leaves problem_ empty because Open cleared it.
        const bool busy = errno == EWOULDBLOCK;
        if (!busy) problem_ = std::string("it cannot be locked (") + std::strerror(errno) + ")";
        ::close(fd);
        return busy ? Busy : Unavailable;
    }
    fd_ = fd;
    RemoveStaleSaveTemps(savePath);
    return Held;
}

SaveLock::Result SaveLock::Acquire(const std::string& savePath, bool wait) {
    int fd = -1;
    // Every failure of Open reaches the caller as Unavailable.
    if (Open(savePath, fd) != Held) return Unavailable;
    return Take(savePath, fd, wait);
}

SaveLock::Result SaveLock::AcquireWithin(const std::string& savePath, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        const Result r = Acquire(savePath, false);
        // The deadline is checked after each try, so zero or negative seconds still gives one try;
        // Unavailable returns at once.
        if (r != Busy || std::chrono::steady_clock::now() >= deadline) return r;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void SaveLock::Release() {
    if (fd_ < 0) return;
    ::close(fd_);   // closing drops the lock
    fd_ = -1;
}

bool IsSaveTempName(const std::string& saveFileName, const std::string& name) {
    const std::string prefix = saveFileName + ".tmp";
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string rest = name.substr(prefix.size());
    if (rest.empty()) return true;
    // With base "global.sav": ".tmp" and ".tmp.123.2" match, while ".tmp." and ".tmpx" do not.
    if (rest.size() < 2 || rest[0] != '.') return false;
    for (size_t i = 1; i < rest.size(); ++i)
        if ((rest[i] < '0' || rest[i] > '9') && rest[i] != '.') return false;
    return true;
}

void RemoveStaleSaveTemps(const std::string& savePath) {
    const fs::path save(savePath);
    const fs::path dir = save.has_parent_path() ? save.parent_path() : fs::path(".");
    const std::string base = save.filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!IsSaveTempName(base, name)) continue;
        // Regular files only: the writer never makes a link, so a link here was
        // planted by someone else and is left as it is.
        if (it->symlink_status(ec).type() == fs::file_type::regular) ::unlink(it->path().c_str());
        // Cleared so that a failed status check skips only this entry instead of ending the loop.
        ec.clear();
    }
}
