// Petra's phase table: the numbers every boss 2 phase starts with and the
// bonus each attack pays.
#pragma once

#include "bosses/PhaseTable.h"

extern const PhaseRow kBoss2Phases[17];

// The row of phase `id`; the third and sixth attacks have one row per
// difficulty (N, H, EX in that order).
const PhaseRow& Boss2Phase(PhaseId id, int difficulty);
