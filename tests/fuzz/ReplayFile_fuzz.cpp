// libFuzzer target: a replay file of arbitrary bytes. The reader must neither
// crash nor take more frames than the file holds; whatever it accepts must
// write back to the very same bytes (an older version: to the same record),
// and a refused file leaves the record it was given untouched.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/ReplayFile.h"

namespace {
void Fail(const char* what) {
    std::fprintf(stderr, "ReplayFile fuzz: %s\n", what);
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReplayFile out;
    out.start = StartPracticeBoss3;
    out.record.inputs = {7};
    out.record.seeds = {9};
    std::string error;
    if (!DecodeReplayFile(data, size, out, error)) {
        if (error.empty()) Fail("refused without a message");
        if (out.start != StartPracticeBoss3 || out.record.inputs != std::vector<int32_t>{7} ||
            out.record.seeds != std::vector<int32_t>{9})
            Fail("a refused file changed the record");
        return 0;
    }
    if (out.record.inputs.size() != out.record.seeds.size()) Fail("logs of different lengths");
    if (out.record.inputs.size() * 8 > size) Fail("more frames than the file holds");
    const std::vector<uint8_t> back = EncodeReplayFile(out);
    // An older version is written back in the current one, with the same
    // record in it.
    if (data[4] == kReplayFileVersion) {
        if (back.size() != size || !std::equal(back.begin(), back.end(), data)) Fail("accepted bytes do not write back");
        return 0;
    }
    ReplayFile again;
    if (!DecodeReplayFile(back.data(), back.size(), again, error)) Fail("an older file does not write back readable");
    if (again.record.inputs != out.record.inputs || again.record.seeds != out.record.seeds ||
        again.record.score != out.record.score || again.start != out.start || again.hasFinalHash != out.hasFinalHash)
        Fail("an older file writes back another record");
    return 0;
}
