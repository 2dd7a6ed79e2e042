// The order of boss 1's fight.
#pragma once

#include "run/PhaseIds.h"

// Creates the phase that follows `finished` at (x, y): entry, three attacks
// with their transitions, on H and EX a fourth, then the exit, after which
// nothing follows. A full boss pool creates nothing.
void Boss1Successor(PhaseId finished, double x, double y);
