// The numbers of every phase of the last fight, one row per phase.
#pragma once

#include <span>

#include "bosses/PhaseTable.h"

// The row of one of boss 3's phases (ids kBoss3Start .. kBoss3End).
const PhaseRow& Boss3Phase(PhaseId id);
// Every row, in the order of the fight.
std::span<const PhaseRow> Boss3Phases();
