// Pacing of a replay watched faster or slower. Fast-forward presents one
// frame in 4 (or 8) and sleeps only after it; half speed sleeps two periods
// after each frame. Every frame still runs Update whole.
#pragma once

class Scene;

class ReplayPacer {
public:
    // Before a frame of `scene`: chooses the frame's speed from the watching
    // keys (normal outside a playback). True when the frame is to be shown.
    bool BeginFrame(const Scene& scene);
    // Frame periods to sleep after the frame: 0 while fast-forwarding between
    // shown frames, 1 normally, 2 at half speed.
    int WaitsAfterFrame() const;

private:
    int speed_ = 1;
    int sinceShown_ = 0;
    bool fast8_ = false;
    bool shown_ = true;
};
