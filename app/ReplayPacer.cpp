#include "app/ReplayPacer.h"

#include "app/FrameFeed.h"
#include "core/Scene.h"
#include "game/ReplayWatch.h"
#include "game/scGame.h"

bool ReplayPacer::BeginFrame(const Scene& scene) {
    // Only a run exists while PlaybackSlot is set: the title clears it first.
    // A run fed from a file (window tests) can be watched fast the same way.
    const bool playback = (PlaybackSlot != 0 && CurrentGame != nullptr) ||
                          (InstalledFrameFeed && InstalledFrameFeed->Feeding());
    if (!playback) {
        fast8_ = false;
        speed_ = WatchNormal;
    } else {
        speed_ = ChooseWatchSpeed(ReadWatchKeys(), fast8_);
    }
    WatchSpeedNow = speed_;
    if (speed_ <= 1) {
        sinceShown_ = 0;
        shown_ = true;
    } else {
        sinceShown_ += 1;
        shown_ = sinceShown_ >= speed_;
        if (shown_) sinceShown_ = 0;
    }
    return shown_;
}

int ReplayPacer::WaitsAfterFrame() const {
    if (speed_ == WatchHalf) return 2;
    return shown_ ? 1 : 0;
}
