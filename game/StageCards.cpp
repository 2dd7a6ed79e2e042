#include "game/StageCards.h"

#include <algorithm>

#include "core/Faces.h"
#include "core/FieldFit.h"
#include "game/BossStaging.h"
#include "game/scGame.h"
#include "platform/Platform.h"

namespace {
const StageBill kStages[2] = {
    {"Stage 1", "The Town Stopped at Midnight", "Music: Lanterns on Clockwork Street"},
    {"Stage 2", "Fog Over the Sleeping Hours", "Music: Where the Hours Go to Sleep"},
};

constexpr int kFrom = 20;      // stage frames before the card shows
constexpr int kFrames = 230;   // how long it stays
}  // namespace

const StageBill* BillOfStage(int stage) { return stage == 1 || stage == 2 ? &kStages[stage - 1] : nullptr; }

void DrawStageCard(const scGame& g) {
    const StageBill* bill = BillOfStage(g.stage);
    // In play or its dialogue only: the end screens restart stageFrame as
    // their own timer.
    // Nor under the pause menu, whose items it would cross.
    if (!bill || g.bossPhaseId != 0 || g.mode > 0 || g.pauseCount != 0) return;
    const double k = StagingFade(g.stageFrame - kFrom, 30, kFrames);
    if (k <= 0) return;
    // Upper middle of the field, clear of the dialogue window at the bottom.
    DrawPlate(40, 120, 420, 206, k);
    SetBlendMode(BlendAlpha, static_cast<int>(255 * k));
    const unsigned gold = 0xF2D27A, pale = 0xE8E2F4, ink = 0x1A1030;
    auto centred = [](const char*, int width) { return 230 - width / 2; };
    DrawHeadingText(centred(bill->heading, HeadingTextWidth(bill->heading, 15)), 126, bill->heading, pale, 15, ink);
    DrawHeadingText(centred(bill->name, HeadingTextWidth(bill->name, 28)), 144, bill->name, gold, 28, ink);
    DrawReadingText(centred(bill->track, ReadingTextWidth(bill->track, 14)), 182, bill->track, pale, 14);
    SetBlendMode(BlendNone, 255);
}
