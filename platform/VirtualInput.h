// Tests: key and pad events sent through SDL's own event queue on the window
// backend, so that they travel the way a player's presses do.
#pragma once

// A key event for DirectInput code `dik`, handled at the next event pump;
// `repeat` marks the auto-repeat of a held key.
void SendKeyEvent(int dik, bool down, bool repeat = false);

// A virtual game controller (SDL's virtual joystick). Attach returns 0 on
// success; the pad is plugged in by the time it returns.
int AttachVirtualPad();
void DetachVirtualPad();
// Puts the virtual pad's buttons (d-pad and face buttons) in the state of a
// kit mask and handles the events that follow.
void SetVirtualPad(int kitMask);
