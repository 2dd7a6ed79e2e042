// Petra's phase table: the numbers every boss 2 phase starts with and the
// bonus each attack pays.
#pragma once

#include <span>

#include "bosses/PhaseTable.h"

// The row of one of boss 2's phases (ids kBoss2Start .. kBoss2END).
const PhaseRow& Boss2Phase(PhaseId id);
// Every row, in the order of the fight.
std::span<const PhaseRow> Boss2Phases();
