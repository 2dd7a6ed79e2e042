// The lead-in of an attack practice: the fight before the attack, played
// headless in a fraction of a second and handed over on the attack's first
// frame. The lead-in is the same every time (fixed seeds, a fixed way of
// playing), so a practice replay holds only the frames after it and its
// playback plays the same lead-in first.
#pragma once

#include <cstdint>

class scGame;

// Plays `game` until bossPhaseId is `targetPhase` (at most `maxFrames`
// frames): the ship cannot be hit, never bombs, fires and follows the boss,
// and taps through the dialogue. Every frame runs whole, drawing included,
// with the drawing output and the sound effects off. Afterwards the score
// and graze restart from 0, the ship has the lives and bombs it had, the
// logs are empty, and the input, the replay
// seed generator, the playback and the invincibility are as before. Returns
// the frames played when the attack was reached, else -1.
int PlayPracticeLeadIn(scGame& game, int32_t targetPhase, uint32_t leadInSeed, int maxFrames = 120000);
