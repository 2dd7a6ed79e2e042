// Replay recording and playback. Every played frame reseeds the game's
// generator from a recorded seed before any logic runs, so a recording of the
// input words and seeds replays the run exactly.
#include <algorithm>
#include <ctime>

#include "core/Scene.h"
#include "core/Assets.h"
#include "core/CRand.h"
#include "core/Input.h"
#include "core/ReplaySeeds.h"
#include "core/Save.h"
#include "game/PlaybackSource.h"
#include "game/scGame.h"
#include "platform/Platform.h"

void scGame::RecordFrame() {
    // Pause frames between two recorded frames are not recorded, so the
    // playback tests this frame's presses against the last recorded word.
    // Guards against a button held over a resume being "held" live and
    // "pressed" in the replay (or the reverse).
    if (!inputLog.empty()) Input.prevWord = (Input.prevWord & ~kRecordedButtons) | inputLog.back();
    inputLog.push_back(Input.word & kRecordedButtons);
    int seed = DrawReplaySeed();
    CSRand(static_cast<unsigned>(seed));
    SeedRandom(static_cast<uint32_t>(seed));
    seedLog.push_back(seed);
}

bool scGame::PlaybackFrame() {
    replayFrame += 1;
    const ReplaySlot* slot = PlaybackRecord();
    // A slot whose two logs differ in length plays as far as both reach.
    size_t frames = slot ? std::min(slot->inputs.size(), slot->seeds.size()) : 0;
    if (Held(BtnEsc) || static_cast<size_t>(replayFrame) >= frames) {
        Finished = true;
        NextScene = SceneTitle;
        PlaybackSlot = 0;
        return true;
    }
    // Two injections leave the previous frame's recorded word as the previous
    // word, so presses are seen as in the recording. The first frame keeps
    // the live word as the previous one.
    if (replayFrame > 0) InjectRecordedWord(slot->inputs[replayFrame - 1]);
    InjectRecordedWord(slot->inputs[replayFrame]);
    int seed = slot->seeds[replayFrame];
    CSRand(static_cast<unsigned>(seed));
    SeedRandom(static_cast<uint32_t>(seed));
    return false;
}

void scGame::SaveReplay(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= 5) return;
    ReplaySlot& slot = ReplaySlots[slotIndex];
    slot.score = score;
    slot.difficultyCode = Difficulty >= 0 && Difficulty <= 2 ? Difficulty + 1 : 0;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    slot.day = local.tm_mday;
    slot.month = local.tm_mon + 1;
    slot.year = local.tm_year + 1900;
    slot.cleared = mode == ModeSaveAfterClear ? 1 : 0;
    slot.stage2Start = stage2Start;
    slot.inputs = inputLog;
    slot.seeds = seedLog;
    WriteSave();
    PlaySe(SeReplaySave);
}
