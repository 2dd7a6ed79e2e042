// The story scene: a picture with the story text rising over it, skippable
// once the story has been seen; then the title.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Scene.h"

class scScenario : public Scene {
public:
    int32_t storyFrames = 0;
    int32_t fade = 0;   // >= 0 running; < 0 closing, the frames left up to -1

    scScenario();
    void Update() override;

    // Draws the story with its first line at y0. -1 once the line after the
    // last one is above the top of the screen, else 0.
    static int DrawStoryText(int y0);

private:
    void StartClosingFade();
};

// The story, UTF-8; "/n" ends a line.
extern const char StoryText[];

// Story lines hold 36 columns: a full-width character takes 2, ASCII 1.
constexpr int StoryLineColumns = 36;
int StoryCharColumns(unsigned char leadByte);
// The lines of a story text: every finished line, then the characters left
// after the last one (possibly none). A line ends at a "/n" marker, when it
// is full, or before a character that no longer fits.
std::vector<std::string> WrapStoryText(std::string_view text);
