// The order of the last fight: which phase follows which. N skips the
// survival phase and the vanishing before it.
#pragma once

#include "run/PhaseIds.h"

// The phase that follows `current` on the current difficulty (kNoPhase after
// the exit).
PhaseId Boss3SuccessorOf(PhaseId current);

class Boss3;

// Creates the successor of `ended` where `from` stands; nothing follows the
// exit. A full boss pool creates nothing.
void Boss3NextPhase(PhaseId ended, const Boss3& from);
