// A boss fight staged as an event over the field: the boss's card on entry,
// each attack's banner with a cut-in of the boss, its result when it ends,
// pips for the attacks left beside the bar and a marker on the field's lower
// edge under the boss. Drawing only: it reads the live phase and the last
// attack's note and changes nothing.
#pragma once

#include <cstdint>

class scGame;

void DrawBossStaging(const scGame& game);

// How far along a staged element is at age t (frames) for an element shown
// from 0 to `hold` with fades of `fade` frames at both ends: 0 before and
// after, 1 in the middle.
double StagingFade(int t, int fade, int hold);
// "Bonus 123,450", "Bonus -2,400" (a penalty) or "Bonus failed".
void FormatAttackResult(int64_t bonus, bool failed, char out[32]);
