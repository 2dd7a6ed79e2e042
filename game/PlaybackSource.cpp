#include "game/PlaybackSource.h"

#include <algorithm>

#include "core/Scene.h"
#include "game/Practice.h"
#include "game/scGame.h"

ReplayFile PlaybackFile;

const ReplaySlot* PlaybackRecord() {
    if (PlaybackSlot >= 1 && PlaybackSlot <= 5) return &ReplaySlots[PlaybackSlot - 1];
    if (PlaybackSlot == kFilePlaybackSlot) return &PlaybackFile.record;
    return nullptr;
}

int BeginFilePlayback(const ReplayFile& file) {
    PlaybackFile = file;
    Difficulty = file.record.difficultyCode - 1;
    PlaybackSlot = kFilePlaybackSlot;
    if (!file.IsPractice()) return file.start == StartStage2 ? SceneGameStage2 : SceneGame;
    PracticeChoice = PracticeFightOfStart(file.start);
    PracticeAttackChoice = PracticeAttackOfStart(file.start);
    return ScenePractice;
}

int PlaybackFrameCount() {
    const ReplaySlot* r = PlaybackRecord();
    return r ? static_cast<int>(std::min(r->inputs.size(), r->seeds.size())) : 0;
}
