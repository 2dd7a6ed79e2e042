// Sound handles on SDL_mixer, with bookkeeping that also runs without a device.
#pragma once

// Opens the mixer when openDevice is true and a device is there; otherwise
// sounds are only counted.
void SoundStartup(bool openDevice);
void SoundShutdown();
