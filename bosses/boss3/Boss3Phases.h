// The numbers of every phase of the last fight, one row per phase.
#pragma once

#include "bosses/PhaseTable.h"

extern const PhaseRow kBoss3Phases[17];

// The row of a boss-3 phase and its numbers on the current difficulty.
const PhaseRow& Boss3Row(PhaseId id);
PhaseSpec Boss3Spec(PhaseId id);
