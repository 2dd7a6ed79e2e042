// What the screen tells of the last boss attack that ended: which attack, and
// the bonus it paid. Only the result banner and practice's capture history
// read it: no game logic does and it is in no state hash, so a run plays the
// same with or without it.
#pragma once

#include <cstdint>

struct AttackNote {
    int32_t phase = 0;     // the attack's PhaseId, 0 = none yet this run
    int64_t bonus = 0;     // the points the attack paid (below 0: a penalty)
    bool failed = false;   // a clean bonus forfeited by a bomb or a miss
};

// The last attack's result; a new run starts with none.
extern AttackNote LastAttackNote;
