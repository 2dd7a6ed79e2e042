/*
 * Names the boss fights for display from two tables. kBills gives each fight's id range with its
 * entry, first attack, last attack and exit. kTitles pairs attack phase ids with their names.
 * BillOfPhase finds the fight whose entry-to-last range holds an id. AttacksLeft walks that
 * fight's attack ids to count those still ahead.
 */
#include "game/AttackTitles.h"

#include "run/PhaseIds.h"

namespace {
const BossBill kBills[] = {
    {"Tabby", "The Runaway of the Frozen Clocks", "graphic\\boss\\boss1\\cat_1.png", kBoss1Start, kBoss1First,
     kBoss1Forth, kBoss1ENDDropped},
    {"Petra", "Keeper of Lost Hours", "graphic\\boss\\boss2\\boss2_1.png", kBoss2Start, kBoss2First, kBoss2Sixth,
     kBoss2END},
    {"Petra", "Spirit of the Clock Tower", "graphic\\boss\\boss3\\boss3_1.png", kBoss3Start, kBoss3First,
     kBoss3Eighth, kBoss3End},
};

struct TitledAttack {
    PhaseId id;
    const char* title;
};

const TitledAttack kTitles[] = {
    {kBoss1First, "Pounce: Pendulum Paws"},
    {kBoss1Second, "Yarn Sign: Tangled Minute Hands"},
    {kBoss1Third, "Hiss: Whiskers at Midnight"},
    {kBoss1Forth, "Nine Lives: The Stray Comet"},
    {kBoss2First, "Hour Sign: Gathered Minutes"},
    {kBoss2Second, "Gear Sign: Escapement Waltz"},
    {kBoss2Third, "Orbit: Tolling of the Lost Bells"},
    {kBoss2Forth, "Hour Sign: Second-Hand Rain"},
    {kBoss2Fifth, "Clock Sign: Mainspring Square"},
    {kBoss2Sixth, "Lost Hours: Fortress of Midnight"},
    {kBoss3First, "Tower Sign: Bell of the Drowned Hour"},
    {kBoss3Second, "Chime: Twelve Strokes of Silver"},
    {kBoss3Third, "Orbit: A Thousand Frozen Midnights"},
    {kBoss3Forth, "Gear Sign: Counterweight Cascade"},
    {kBoss3Fifth, "Tower Sign: Rust and Starlight"},
    {kBoss3Sixth, "Fog Sign: The Hours That Sleep"},
    {kBoss3Seventh, "Survival: Until the Next Chime"},
    {kBoss3Eighth, "Last Chime: Ring In the Dawn"},
};

// N leaves out Tabby's fourth attack and Petra's survival (the fights' chains).
bool Skipped(int32_t id, int difficulty) {
    // Only difficulty 0 skips anything; on any other value every listed attack counts.
    return difficulty == 0 && (id == kBoss1Forth || id == kBoss3Seventh);
}
}  // namespace

const BossBill* BillOfPhase(int32_t phaseId) {
    for (const BossBill& b : kBills)
        if (phaseId >= b.entry && phaseId <= b.last) return &b;
    return nullptr;
}

const char* AttackTitle(int32_t phaseId) {
    for (const TitledAttack& t : kTitles)
        if (t.id == phaseId) return t.title;
    // Returns an empty string for entry, exit or other non-attack ids, and for attack ids that are
    // absent from kTitles.
    return "";
}

int AttacksLeft(int32_t phaseId, int difficulty) {
    const BossBill* bill = BillOfPhase(phaseId);
    if (!bill) return 0;
    int left = 0;
    // Attack ids are taken every second id from firstAttack to lastAttack. Those below phaseId are
    // already over, so at firstAttack every kept attack counts. A phaseId past lastAttack gives 0.
    for (int32_t id = bill->firstAttack; id <= bill->lastAttack; id += 2)
        if (id >= phaseId && !Skipped(id, difficulty)) left += 1;
    return left;
}
