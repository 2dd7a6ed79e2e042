/*
 * Picks the replay being played: slots 1..5 name stored replay slots, and kFilePlaybackSlot names
 * the file copied into PlaybackFile. Starting a file playback sets the difficulty, and the
 * practice choices for a practice file, then returns the scene to run. The frame count and the
 * description both use the shorter of the input and seed lists.
 */
#include "game/PlaybackSource.h"

#include <algorithm>
#include <cstdio>

#include "core/Scene.h"
#include "game/EndScreens.h"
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
    // Difficulty codes run one above Difficulty, so code 1 becomes 0 (N).
    Difficulty = file.record.difficultyCode - 1;
    PlaybackSlot = kFilePlaybackSlot;
    if (!file.IsPractice()) return file.start == StartStage2 ? SceneGameStage2 : SceneGame;
    PracticeChoice = PracticeFightOfStart(file.start);
    PracticeAttackChoice = PracticeAttackOfStart(file.start);
    return ScenePractice;
}

int PlaybackFrameCount() {
    const ReplaySlot* r = PlaybackRecord();
    // Counts only frames that have both an input and a seed; returns 0 when no record is selected.
    return r ? static_cast<int>(std::min(r->inputs.size(), r->seeds.size())) : 0;
}

std::string DescribeReplayFile(const ReplayFile& file) {
    const ReplaySlot& r = file.record;
    static const char* const kDifficulty[4] = {"?", "N", "H", "EX"};
    // An unknown difficulty code shows as "?".
    const int d = r.difficultyCode >= 1 && r.difficultyCode <= 3 ? r.difficultyCode : 0;
    char score[24];
    FormatPoints(r.score, score, sizeof score);
    const size_t frames = std::min(r.inputs.size(), r.seeds.size());
    const size_t seconds = frames / 60;
    char length[32];
    // 7500 frames make 125 seconds, shown as "2:05".
    std::snprintf(length, sizeof length, "%zu:%02zu", seconds / 60, seconds % 60);
    std::string what;
    if (file.IsPractice()) {
        what = PracticeBossName(PracticeFightOfStart(file.start));
        const int attack = PracticeAttackOfStart(file.start);
        // The attack number is appended only when it is above 0.
        if (attack > 0) what += ' ' + std::to_string(attack);
    } else {
        what = r.cleared ? "clear" : file.start == StartStage2 ? "from stage 2" : "stage 1";
    }
    return std::string(kDifficulty[d]) + "  " + std::string(score) + "  " + length + "  " + what;
}
