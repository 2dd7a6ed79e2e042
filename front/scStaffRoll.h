// The staff roll after a cleared run: the names rise over the morning sky,
// then the title. Fire skips to its end, X or Esc goes straight back; none
// of it is a run's, so nothing is recorded.
#pragma once

#include <cstdint>

#include "core/Scene.h"

class scStaffRoll : public Scene {
public:
    int32_t frames = 0;
    int32_t closing = -1;   // -1 rolling; else frames of the closing fade done

    void Update() override;
};

struct StaffLine {
    const char* text;
    int kind;   // 0 a role, 1 a name, 2 the closing words
};
extern const StaffLine StaffLines[];
extern const int StaffLineCount;

// Pixels between two lines, and the pace of the roll (pixels a frame x 10).
constexpr int kStaffLineStep = 34;
constexpr int kStaffRollPace = 7;
// Frames of the closing fade, however the roll ends.
constexpr int kStaffCloseFrames = 30;
// The screen y of line i after `frames` frames: the first line enters at the
// bottom and the roll stops with the closing words in the middle.
int StaffLineY(int i, int32_t frames);
// The frame at which the closing words come to rest.
int32_t StaffRollRestFrame();
// Frames the closing words stay before the roll closes by itself.
constexpr int32_t kStaffRestFrames = 240;
