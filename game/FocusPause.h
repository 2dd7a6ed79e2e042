// The window losing the focus during a live run opens the pause menu, as a
// press of the pause button would. Pause frames are not recorded, so the
// run's replay is the same with or without it.
#pragma once

class scGame;

// True when it opened the pause menu: a live run in play or in a
// conversation, not already paused, not a playback, not an end-of-run screen.
bool PauseOnFocusLoss(scGame& game);
