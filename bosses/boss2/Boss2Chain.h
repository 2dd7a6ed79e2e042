// Petra's chain of phases: which phase follows which, on which difficulty,
// where it begins, and which successors take the options over.
#pragma once

#include "run/PhaseIds.h"

class Boss2;

// Creates the successor of phase `ended` (which has just ended) where `from`
// stands, handing over the options where the fight keeps them; nothing
// follows the exit. A full boss pool creates nothing.
void Boss2NextPhase(PhaseId ended, const Boss2& from);
