// Sound handles on SDL_mixer, with bookkeeping that also runs without a device.
#pragma once

// Opens the mixer when openDevice is true and a device is there; otherwise
// sounds are only counted.
void SoundStartup(bool openDevice);
void SoundShutdown();
// Once a frame (from the event pump): starts a track that waited for the last
// one's fade to end.
void ServiceSound();
