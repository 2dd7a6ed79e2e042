// Petra's chain of phases: which phase follows which, on which difficulty,
// where it begins, and which successors take the options over.
#pragma once

#include "run/PhaseIds.h"

class Boss2;

// Creates the successor of phase `ended` (which has just ended) from the
// boss pool; nothing follows the exit.
void NextBoss2Phase(PhaseId ended, const Boss2& from);
