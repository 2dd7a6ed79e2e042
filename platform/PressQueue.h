// Presses of a set of keys or pad buttons, fed by the window's events and read
// once a frame. The game samples input once a frame, so a held/not-held flag
// would merge every press between two reads into one (a quick double tap on a
// menu moved the cursor one row). Here each press is queued and delivered on a
// frame of its own, with a released frame before the next one, so a reader
// that looks for "set now, clear before" sees every press.
#pragma once

#include <cstdint>
#include <vector>

class PressQueue {
public:
    explicit PressQueue(int size);

    // A key-down event (auto-repeats are not presses and must not come here).
    void Down(int i);
    // A key-up event.
    void Up(int i);
    // The state of key i this frame. Call once per key per frame: each call
    // moves the key's queue on.
    bool Read(int i);
    // Forgets every press and every held key (start-up, shut-down).
    void Clear();
    int Size() const { return int(slots_.size()); }

private:
    struct Slot {
        uint8_t held = 0;      // sources holding it now (two keys may share one code)
        uint8_t pending = 0;   // presses not delivered yet
        bool shown = false;    // what the last Read returned
    };
    std::vector<Slot> slots_;
};
