#include "game/PlaybackSource.h"

#include <algorithm>

#include "game/scGame.h"

ReplayFile PlaybackFile;

const ReplaySlot* PlaybackRecord() {
    if (PlaybackSlot >= 1 && PlaybackSlot <= 5) return &ReplaySlots[PlaybackSlot - 1];
    if (PlaybackSlot == kFilePlaybackSlot) return &PlaybackFile.record;
    return nullptr;
}

int PlaybackFrameCount() {
    const ReplaySlot* r = PlaybackRecord();
    return r ? static_cast<int>(std::min(r->inputs.size(), r->seeds.size())) : 0;
}
