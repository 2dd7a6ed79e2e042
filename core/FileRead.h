// Reading a whole file the caller bounds: only regular files, never more than
// the caller's limit, and never blocking on a FIFO or a device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class FileRead {
    Ok,        // `bytes` holds the whole file
    Missing,   // no such file (`why`: "does not exist")
    Refused,   // `why` says what is wrong: "is a directory", "is a link loop", "is a link to a missing
               // file", "cannot be opened (Permission denied)", "is larger than N bytes", ...
};

FileRead ReadRegularFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes, std::string& why);
