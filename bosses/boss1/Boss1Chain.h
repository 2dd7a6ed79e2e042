// The order of boss 1's fight.
#pragma once

#include "run/PhaseIds.h"

class Boss1;

// Creates the phase that follows `ended` where `from` stands: entry, three
// attacks with their transitions, on H and EX a fourth, then the exit, after
// which nothing follows. A full boss pool creates nothing.
void Boss1NextPhase(PhaseId ended, const Boss1& from);
