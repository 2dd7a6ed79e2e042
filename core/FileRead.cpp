/*
 * Reads a whole file into memory under a byte limit and accepts only a regular file.
 * ReadRegularFile opens without blocking, checks the opened descriptor with fstat so that the
 * checks and the read concern the same file, then reads until end of file or one byte past the
 * limit. Every failure comes back as Refused or Missing, with a short clause in why.
 */
#include "core/FileRead.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The clause followed by the errno text in brackets.
std::string Reason(const char* what, int err) { return std::string(what) + " (" + std::strerror(err) + ")"; }
}  // namespace

FileRead ReadRegularFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes, std::string& why) {
    // Cleared first, so bytes is empty on every path that does not end Ok.
    bytes.clear();
    // Non-blocking open: a FIFO would otherwise wait for a writer for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int err = errno;
        struct stat ls {};
        // A dangling link also fails with ENOENT. lstat tells it apart, and it counts as Refused
        // rather than Missing.
        if (err == ENOENT && ::lstat(path.c_str(), &ls) == 0 && S_ISLNK(ls.st_mode)) {
            why = "is a link to a missing file";
        } else if (err == ENOENT || err == ENOTDIR) {   // ENOTDIR: a path under a regular file
            why = "does not exist";
            return FileRead::Missing;
        } else if (err == ELOOP) {
            why = "is a link loop";
        } else {
            why = Reason("cannot be opened", err);
        }
        return FileRead::Refused;
    }
    struct stat st {};
    FileRead result = FileRead::Refused;
    if (::fstat(fd, &st) != 0) {
        why = Reason("cannot be examined", errno);
    } else if (S_ISDIR(st.st_mode)) {
        why = "is a directory";
    } else if (!S_ISREG(st.st_mode)) {
        // /dev/zero, a FIFO, a socket: no end, or no size to check.
        why = "is not a regular file";
    } else if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        why = "is larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        // The file may grow while it is read: stop one byte past the limit.
        bytes.resize(static_cast<size_t>(st.st_size) + 1);
        size_t got = 0;
        result = FileRead::Ok;
        while (true) {
            if (got == bytes.size()) {
                if (got > maxBytes) break;
                bytes.resize(std::min(maxBytes + 1, got * 2 + 4096));
            }
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                why = Reason("cannot be read", errno);
                result = FileRead::Refused;
                break;
            }
            if (n == 0) break;
            got += static_cast<size_t>(n);
        }
        bytes.resize(got);
        if (result == FileRead::Ok && got > maxBytes) {
            why = "is larger than " + std::to_string(maxBytes) + " bytes";
            result = FileRead::Refused;
        }
        // Ok is the only result that hands bytes back.
        if (result != FileRead::Ok) bytes.clear();
    }
    ::close(fd);
    return result;
}
