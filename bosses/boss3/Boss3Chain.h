// The order of the last fight: which phase follows which. N skips the
// survival phase and the vanishing before it.
#pragma once

#include "run/PhaseIds.h"

// The phase that follows `current` on the current difficulty (kNoPhase after
// the exit).
PhaseId Boss3SuccessorOf(PhaseId current);

// Creates that successor at (x, y); false when there is none or the boss pool
// is full.
bool CreateBoss3Successor(PhaseId current, double x, double y);
