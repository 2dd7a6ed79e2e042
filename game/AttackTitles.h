// What the fights are called on screen: each boss's name and title for its
// entry card, each attack's name for its banner, and how many attacks of a
// fight are still to come. Names only: nothing here reaches the game logic.
#pragma once

#include <cstdint>

struct BossBill {
    const char* name;       // as the card shows it
    const char* title;      // the line under the name
    const char* portrait;   // picture for the attack cut-in
    int32_t entry;          // the entry phase's id
    int32_t firstAttack, lastAttack;
    int32_t last;           // the fight's last id (its exit)
};

// The bill of the boss a phase id belongs to, or nullptr (no boss).
const BossBill* BillOfPhase(int32_t phaseId);
// The attack's name, "" for any other phase: with bossPhaseId, the title of
// the attack under way (the HUD's banner; the headless runner prints it).
const char* AttackTitle(int32_t phaseId);
// Attacks of the fight not yet over at phase `phaseId` on `difficulty`: the
// current attack counts, the attacks a difficulty skips do not.
int AttacksLeft(int32_t phaseId, int difficulty);
