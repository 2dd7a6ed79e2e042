// Frames of a run played where nobody sees or hears them (a practice's
// lead-in, a jump in a replay): every frame runs its whole Update, drawing
// included, so the game reaches the very state it would on screen; only the
// drawing output and the sound effects are off while this object lives.
#pragma once

class scGame;

class HeadlessFrames {
public:
    HeadlessFrames();
    ~HeadlessFrames();
    HeadlessFrames(const HeadlessFrames&) = delete;
    HeadlessFrames& operator=(const HeadlessFrames&) = delete;

    // One frame of the run as the scene runner plays it, minus the input read.
    void Step(scGame& game);

private:
    int seVolume_;
};
