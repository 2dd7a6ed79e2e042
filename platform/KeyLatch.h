// Key events of the window, queued per key (platform/PressQueue.h) until the
// game's next reads of the keyboard: a press is never lost between two reads.
#pragma once

void LatchKeyDown(int sdlScancode);   // not for auto-repeats
void LatchKeyUp(int sdlScancode);
void ClearKeyLatch();
