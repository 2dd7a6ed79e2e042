// Writing a whole file so that nothing else is lost: the bytes go into a
// temporary file created fresh beside the target and are renamed over it,
// so a failed write leaves the old file whole. Only a regular file (or a
// free name) is ever replaced; a link there is written through to the real
// file it names, and a link to nothing is refused.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct FileWriteOptions {
    // Files the caller reads: never written over, whatever name reaches them.
    std::vector<std::string> keep;
    // Called with the real target once the bytes are safely on disk and just
    // before they replace it; false (with `why`) stops the write.
    std::function<bool(const std::string& real, std::string& why)> beforeReplace;
    // Tests: the write fails after this many bytes (-1: never).
    long failAfter = -1;
};

// The file a write to `path` would replace (`path`, or the real file a link
// there names) in `real`; false with `why`, a whole clause ("it is a
// directory", "there is no folder 'x'"), when nothing may be written there.
bool ResolveWriteTarget(const std::string& path, std::string& real, std::string& why,
                        const std::vector<std::string>& keep = {});

// Writes `bytes` as the whole file at `path`. False with `why` (a clause as
// above) when it could not; the old file, if any, is then unchanged.
bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& why,
                    const FileWriteOptions& options = {});

// The temporary names WriteWholeFile uses beside `real`: "<real>.tmp.<pid>",
// then ".1", ".2" ... when taken.
std::string TempNameStem(const std::string& real);
