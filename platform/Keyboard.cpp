// The keyboard as the kit reports it: 256 bytes indexed by DirectInput scan
// code. Headless runs see only what was injected.
#include <SDL.h>

#include <cstring>

#include "platform/Lifecycle.h"
#include "platform/Platform.h"
#include "platform/ScanCodes.h"
#include "platform/TestHooks.h"

#include "platform/KeyLatch.h"

namespace {
// The keyboard that headless runs read, as InjectKeyboardState last set it.
unsigned char g_injectedKeys[256] = {};
// Keys pressed since the last window read; OR'd into that read so a tap released before it still
// shows as held once.
unsigned char g_latched[256] = {};
}

// Scan codes outside 1..255 after mapping are ignored.
void LatchKeyDown(int sdlScancode) {
    const int dik = DikFromSdlScancode(sdlScancode);
    if (dik > 0 && dik < 256) g_latched[dik] = 1;
}

void ClearKeyLatch() { std::memset(g_latched, 0, sizeof g_latched); }

// keys must hold 256 bytes; a null buffer returns -1.
int GetKeyboardState(unsigned char* keys) {
    if (!keys) return -1;
    if (!WindowBackendRunning()) {
        std::memcpy(keys, g_injectedKeys, sizeof g_injectedKeys);
        return 0;
    }
    // Zeroed first because only mapped table entries set bytes below.
    std::memset(keys, 0, 256);
    int count = 0;
    const Uint8* held = SDL_GetKeyboardState(&count);
    const ScanCodeEntry* table = ScanCodeTable();
    for (int i = 0; i < ScanCodeTableSize(); ++i)
        if (table[i].sdlScancode < count && held[table[i].sdlScancode]) keys[table[i].dik] = 1;
    for (int k = 0; k < 256; ++k) keys[k] |= g_latched[k];
    // Cleared per read, so a latched press appears in exactly one read.
    ClearKeyLatch();
    return 0;
}

void InjectKeyboardState(const unsigned char* keys) {
    // Null releases every injected key.
    if (keys)
        std::memcpy(g_injectedKeys, keys, sizeof g_injectedKeys);
    else
        std::memset(g_injectedKeys, 0, sizeof g_injectedKeys);
}
