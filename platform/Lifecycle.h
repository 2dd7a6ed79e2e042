// Platform start-up state shared by the platform files (no SDL types here, so
// tests may include it too).
#pragma once

#include "platform/Platform.h"
#include "platform/TestHooks.h"

// True between a successful InitPlatform and ShutdownPlatform.
bool PlatformRunning();
// The backend of the running platform (GetBackend() when not running).
Backend RunningBackend();
// True while the Window backend runs: only then are there SDL events, a
// keyboard and pads to read.
bool WindowBackendRunning();
// Drains pending window events: quit requests, resizes, pad hot-plug. WaitMs
// calls it between its sleep slices; PumpMessages calls it once.
void PollPlatformEvents();
