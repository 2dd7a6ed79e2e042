// The logo scene: the maker's logo over a background while every picture is
// registered and the sheets are loaded; then the story scene.
#pragma once

#include <cstdint>

#include "core/Scene.h"

class scLoad : public Scene {
public:
    uint32_t logoFrames = 0;
    // Once the story has been seen a press skips the logo: the pictures are
    // loaded on the next frame and the scene ends right after.
    bool skipping = false;
    bool soundsLoaded = false;

    scLoad();
    void Update() override;

    // What loads the pictures at frame 120 (LoadImages; tests time it).
    static void (*LoadPictures)();
    // What loads the sound effects and music once the first frame is shown,
    // before the second is drawn
    // (the logo needs none: the window shows at once, the sounds are ready
    // long before the story's music).
    static void (*LoadSounds)();
    // The counter after a load that took `elapsedMs`: the load time is taken
    // out of the logo's remaining time, at most 80 frames of it.
    static uint32_t FramesAfterLoading(int elapsedMs);

private:
    void SetSceneFade(uint32_t c);
};
