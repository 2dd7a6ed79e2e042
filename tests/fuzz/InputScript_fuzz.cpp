// libFuzzer target: the headless runner's input-script reader on arbitrary
// bytes. Parsing must not crash, every accepted step must be in range, and
// walking the parsed script must give exactly its frames.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sim/InputScript.h"

namespace {
void Fail(const char* what) {
    std::fprintf(stderr, "InputScript fuzz: %s\n", what);
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<InputStep> steps;
    std::string error;
    bool ok = ParseInputScript(text, steps, error);
    if (!ok && error.empty()) Fail("refused without a message");
    if (ok && !error.empty()) Fail("accepted with a message");
    if (error.size() > 200) Fail("an unbounded error message");
    int64_t total = 0;
    for (const InputStep& s : steps) {
        if (s.frames < 1 || s.frames > kMaxStepFrames) Fail("step length out of range");
        if (s.buttons < 0 || s.buttons >= 0x4000) Fail("buttons outside the 14-bit word");
        total += s.frames;
    }
    if (!ok) return 0;
    // Walk a bounded stretch and compare with the steps.
    InputCursor cursor(steps);
    size_t index = 0;
    int64_t used = 0;
    for (int frame = 0; frame < 2000; ++frame) {
        while (index < steps.size() && used == steps[index].frames) {
            ++index;
            used = 0;
        }
        int expected = index < steps.size() ? steps[index].buttons : 0;
        if (cursor.Next() != expected) Fail("the cursor disagrees with the steps");
        if (index < steps.size()) ++used;
    }
    (void)total;
    return 0;
}
