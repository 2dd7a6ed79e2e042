// Key presses seen in the event queue. A tap shorter than a frame (press and
// release between two reads of the keyboard) would otherwise never reach the
// game; the latch reports such a key as held for one read.
#pragma once

void LatchKeyDown(int sdlScancode);
void ClearKeyLatch();
