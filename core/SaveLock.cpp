#include "core/SaveLock.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

std::string SaveLockPath(const std::string& savePath) { return savePath + ".lock"; }

SaveLock::Result SaveLock::Acquire(const std::string& savePath, bool wait) {
    Release();
    // Never through a link planted at the lock's name.
    const int fd = ::open(SaveLockPath(savePath).c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return Unavailable;
    int rc;
    while ((rc = ::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB))) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? Busy : Unavailable;
    }
    fd_ = fd;
    RemoveStaleSaveTemps(savePath);
    return Held;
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
        // Files and links only (unlink removes a link, never its target).
        const fs::file_type type = it->symlink_status(ec).type();
        if (type == fs::file_type::regular || type == fs::file_type::symlink) ::unlink(it->path().c_str());
        ec.clear();
    }
}
