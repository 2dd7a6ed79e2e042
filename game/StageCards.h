// The card at the start of each stage: the stage's name and the name of the
// track that plays under it. Drawing only.
#pragma once

class scGame;

void DrawStageCard(const scGame& game);

struct StageBill {
    const char* heading;   // "Stage 1"
    const char* name;      // the stage's name
    const char* track;     // the name of its music
};
// The bill of stage 1 or 2, nullptr for any other stage.
const StageBill* BillOfStage(int stage);
