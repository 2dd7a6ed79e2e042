// The keyboard as the kit reports it: 256 bytes indexed by DirectInput scan
// code, built from the window's key events so that every press reaches the
// game. Headless runs see only what was injected.
#include <cstring>

#include "platform/Lifecycle.h"
#include "platform/Platform.h"
#include "platform/PressQueue.h"
#include "platform/ScanCodes.h"
#include "platform/TestHooks.h"

#include "platform/KeyLatch.h"

namespace {
unsigned char g_injectedKeys[256] = {};
PressQueue g_keys(256);
}

// Code 0 (keys without a DirectInput code) is never read: keep nothing for it.
void LatchKeyDown(int sdlScancode) {
    if (const int dik = DikFromSdlScancode(sdlScancode); dik > 0) g_keys.Down(dik);
}

void LatchKeyUp(int sdlScancode) {
    if (const int dik = DikFromSdlScancode(sdlScancode); dik > 0) g_keys.Up(dik);
}

void ClearKeyLatch() { g_keys.Clear(); }

int GetKeyboardState(unsigned char* keys) {
    if (!keys) return -1;
    if (!WindowBackendRunning()) {
        std::memcpy(keys, g_injectedKeys, sizeof g_injectedKeys);
        return 0;
    }
    keys[0] = 0;   // code 0 names no key
    for (int k = 1; k < 256; ++k) keys[k] = g_keys.Read(k) ? 1 : 0;
    return 0;
}

void InjectKeyboardState(const unsigned char* keys) {
    if (keys)
        std::memcpy(g_injectedKeys, keys, sizeof g_injectedKeys);
    else
        std::memset(g_injectedKeys, 0, sizeof g_injectedKeys);
}
