// The runner's input scripts: one step per line, "<frames> <buttons>", where
// buttons are logical button names joined by '+' ("Right+Shot") or "-" for
// nothing held. '#' starts a comment; blank lines are ignored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct InputStep {
    int64_t frames;   // 1 .. kMaxStepFrames
    int buttons;      // logical button word
};

// Longer steps are refused: no run needs them, and it keeps frame sums far
// from overflowing whatever a script holds.
constexpr int64_t kMaxStepFrames = 1000000000;

// Parses a whole script. On a bad line returns false with `error` naming the
// line ("line 3: unknown button 'Fire'"); `steps` then holds the lines before.
bool ParseInputScript(std::string_view text, std::vector<InputStep>& steps, std::string& error);

// The logical bit of a button name without its "Btn" prefix, or 0.
int ButtonByName(std::string_view name);

// Walks a script frame by frame; after its end nothing is held.
class InputCursor {
public:
    explicit InputCursor(const std::vector<InputStep>& steps) : steps_(steps) {}
    int Next();   // the buttons of the next frame

private:
    const std::vector<InputStep>& steps_;
    size_t index_ = 0;
    int64_t used_ = 0;
};
