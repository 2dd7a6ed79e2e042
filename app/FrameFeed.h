// A source of input words for live frames, asked every frame before the
// update. The game itself has none: only the window tests' build of it
// (velmora-fed, tools/fed/) installs one, so a run the shipped game stores is
// always played from the keyboard.
#pragma once

class Scene;

class FrameFeed {
public:
    virtual ~FrameFeed() = default;
    // Called after the input is read; true when the frame's word came from
    // the feed.
    virtual bool Feed(const Scene& scene) = 0;
    // True while a fed run still has words to come (it may be watched fast).
    virtual bool Feeding() const = 0;
};

// The installed feed, or nullptr.
extern FrameFeed* InstalledFrameFeed;
