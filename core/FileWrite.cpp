/*
 * Replaces a file's contents as a whole. ResolveWriteTarget decides which real file a path would
 * replace, or refuses with a clause. WriteWholeFile then writes the bytes under a freshly created
 * temporary name in the same folder, syncs them, carries over the old permissions and renames the
 * temporary over the target. The temporary sits beside the target so that the rename stays within
 * one folder, and on any failure it is unlinked, so the target holds either the old file or the
 * new one.
 */
#include "core/FileWrite.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::string Err(int err) { return std::strerror(err); }

// A bare name such as "replay.vrp" has an empty parent, which becomes "." so that stat and open
// act on the working folder.
std::string FolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

// 'name', built by appending (GCC 12 warns falsely about "'" + temporary).
std::string Quoted(const std::string& name) {
    std::string q(1, '\'');
    q.append(name).push_back('\'');
    return q;
}

bool Refuse(std::string& why, std::string text) {
    why = std::move(text);
    return false;
}

// A free name: its folder must be there to hold the new file.
bool FreeNameWritable(const std::string& path, std::string& why) {
    const std::string folder = FolderOf(path);
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) {
        if (errno == ENOENT) return Refuse(why, "there is no folder " + Quoted(folder));
        if (errno == ENOTDIR) return Refuse(why, Quoted(folder) + " is not a folder");
        return Refuse(why, "its folder " + Quoted(folder) + " cannot be reached (" + Err(errno) + ")");
    }
    if (!S_ISDIR(st.st_mode)) return Refuse(why, Quoted(folder) + " is not a folder");
    return true;
}
}  // namespace

std::string TempNameStem(const std::string& real) { return real + ".tmp." + std::to_string(::getpid()); }

// The checks run in order: the name itself with lstat, then what a link leads to, then the kind of
// file, then the keep list. On success, real is the absolute path realpath gives when a link was
// followed, and the path as given otherwise.
bool ResolveWriteTarget(const std::string& path, std::string& real, std::string& why,
                        const std::vector<std::string>& keep) {
    if (path.empty()) return Refuse(why, "there is no file name");
    struct stat ls {};
    if (::lstat(path.c_str(), &ls) != 0) {
        const int err = errno;
        if (err == ENOENT) {
            // Nothing is at the name yet, so it can be written as long as its folder exists.
            if (!FreeNameWritable(path, why)) return false;
            real = path;
            return true;
        }
        if (err == ENOTDIR) return Refuse(why, Quoted(FolderOf(path)) + " is not a folder");
        if (err == ELOOP) return Refuse(why, "its folder is behind a link loop");
        return Refuse(why, "it cannot be reached (" + Err(err) + ")");
    }
    std::string target = path;
    if (S_ISLNK(ls.st_mode)) {
        // Written through to the real file, so a linked save stays linked;
        // a link to nothing is refused: it may point anywhere.
        char* resolved = ::realpath(path.c_str(), nullptr);
        if (!resolved) {
            if (errno == ENOENT) return Refuse(why, "it is a link to a missing file");
            if (errno == ELOOP) return Refuse(why, "it is a link loop");
            return Refuse(why, "it is a link that cannot be followed (" + Err(errno) + ")");
        }
        target = resolved;
        std::free(resolved);
    }
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0) return Refuse(why, "it cannot be reached (" + Err(errno) + ")");
    if (S_ISDIR(st.st_mode)) return Refuse(why, "it is a directory");
    // A device or FIFO takes the bytes without keeping them (or never ends).
    if (!S_ISREG(st.st_mode)) return Refuse(why, "it is not a regular file");
    // Files in keep are compared by device and inode, so a second name, a hard link or a link to
    // the same file is caught too. A keep entry that cannot be statted is passed over.
    for (const std::string& k : keep) {
        struct stat ks {};
        if (::stat(k.c_str(), &ks) == 0 && ks.st_dev == st.st_dev && ks.st_ino == st.st_ino)
            return Refuse(why, k == path ? "it is the file being read" : "it is the file being read (" + Quoted(k) + ")");
    }
    real = target;
    return true;
}

bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& why,
                    const FileWriteOptions& o) {
    std::string real;
    if (!ResolveWriteTarget(path, real, why, o.keep)) return false;
    struct stat old {};
    // Records whether a file is there now. Its mode is restored on the new file after the write.
    const bool replacing = ::stat(real.c_str(), &old) == 0;

    // A name of our own, created here: never a file or link planted at it.
    const std::string stem = TempNameStem(real);
    std::string tmp;
    int fd = -1;
    // O_EXCL with O_NOFOLLOW makes open fail on any existing name, file or link alike. EEXIST
    // moves on to "<stem>.1", "<stem>.2" and so on, and any other error ends the search at once.
    // If all 1000 names are taken, fd stays negative with errno EEXIST.
    for (int k = 0; k < 1000; ++k) {
        tmp = k == 0 ? stem : stem + "." + std::to_string(k);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) break;
    }
    if (fd < 0) {
        const int err = errno;
        return Refuse(why, "no file can be made in its folder " + Quoted(FolderOf(real)) + " (" + Err(err) + ")");
    }

    bool ok = true;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        size_t chunk = bytes.size() - done;
        // For tests, chunks are cut so that the write reaches exactly failAfter bytes, and the
        // next turn reports ENOSPC. With failAfter 10 and 25 bytes, one write of 10 is followed by
        // failure; with failAfter 30, nothing fails.
        if (o.failAfter >= 0) {
            if (done >= static_cast<size_t>(o.failAfter)) {
                why = "it could not be written (" + Err(ENOSPC) + ")";
                ok = false;
                break;
            }
            chunk = std::min(chunk, static_cast<size_t>(o.failAfter) - done);
        }
        const ssize_t n = ::write(fd, bytes.data() + done, chunk);
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes would repeat for ever, so it counts as EIO.
        if (n <= 0) {
            why = "it could not be written (" + Err(n < 0 ? errno : EIO) + ")";
            ok = false;
        } else {
            done += static_cast<size_t>(n);
        }
    }
    if (ok && replacing) ::fchmod(fd, old.st_mode & 07777);   // the replaced file's permissions stay
    // Synced before close and rename, so the bytes are on disk before the old file is gone.
    if (ok && ::fsync(fd) != 0) {
        why = "it could not be written (" + Err(errno) + ")";
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        why = "it could not be written (" + Err(errno) + ")";
        ok = false;
    }
    // beforeReplace runs only after the bytes are written, synced and closed. If it returns false,
    // the old file stays and the temporary is removed.
    if (ok && o.beforeReplace && !o.beforeReplace(real, why)) ok = false;
    // Within one folder, rename replaces the target in one step, so a reader sees the old file or
    // the new one, never part of either.
    if (ok && std::rename(tmp.c_str(), real.c_str()) != 0) {
        why = "it could not be replaced (" + Err(errno) + ")";
        ok = false;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself reaches the disk with its folder.
    const int dirFd = ::open(FolderOf(real).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failing to open or sync the folder does not fail the write, since the file is already in
    // place.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}
