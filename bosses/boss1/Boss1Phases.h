// Boss 1's phase table: every phase's starting numbers and bonus.
#pragma once

#include <span>

#include "bosses/PhaseTable.h"

// The row of one of boss 1's phases (ids kBoss1Start .. kBoss1END).
const PhaseRow& Boss1Phase(PhaseId id);
// Every row, in the order of the fight.
std::span<const PhaseRow> Boss1Phases();
