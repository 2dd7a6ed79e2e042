#include "platform/PressQueue.h"

namespace {
// Only bounds the counter: no hand presses 255 times faster than frames pass.
constexpr uint8_t kMaxPending = 255;
}  // namespace

PressQueue::PressQueue(int size) : slots_(size > 0 ? size : 0) {}

void PressQueue::Down(int i) {
    if (i < 0 || i >= Size()) return;
    Slot& s = slots_[i];
    if (s.held < 255) ++s.held;
    if (s.pending < kMaxPending) ++s.pending;
}

void PressQueue::Up(int i) {
    if (i < 0 || i >= Size()) return;
    Slot& s = slots_[i];
    if (s.held > 0) --s.held;   // an up without its down (key held before start-up)
}

bool PressQueue::Read(int i) {
    if (i < 0 || i >= Size()) return false;
    Slot& s = slots_[i];
    if (s.shown && s.pending > 0) {
        s.shown = false;   // the released frame that makes the next press a press
    } else if (s.pending > 0) {
        --s.pending;
        s.shown = true;
    } else {
        s.shown = s.held > 0;
    }
    return s.shown;
}

void PressQueue::Clear() {
    for (Slot& s : slots_) s = Slot{};
}
