// Test input through SDL's event queue: key events pushed as the window
// system's would be, and SDL's virtual joystick typed as a game controller,
// so the real hot-plug and button events carry its presses.
#include "platform/VirtualInput.h"

#include <SDL.h>

#include "platform/Lifecycle.h"
#include "platform/Pads.h"
#include "platform/ScanCodes.h"

namespace {
SDL_Joystick* g_virtual = nullptr;
int g_index = -1;

// The controller button that gives a kit bit (a d-pad direction or a face button).
int ButtonOfKitBit(int bit) {
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
        PadSnapshot s{};
        bool* field = PadSnapshotField(s, b);
        if (!field) continue;
        *field = true;
        if (PadMaskFromSnapshot(s) == bit) return b;
    }
    return -1;
}
}  // namespace

void SendKeyEvent(int dik, bool down, bool repeat) {
    for (int i = 0; i < ScanCodeTableSize(); ++i) {
        if (ScanCodeTable()[i].dik != dik) continue;
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.scancode = SDL_Scancode(ScanCodeTable()[i].sdlScancode);
        SDL_PushEvent(&e);
        return;
    }
}

int AttachVirtualPad() {
    if (g_virtual) return 0;
    // SDL drops pad events while no window of ours has the keyboard focus,
    // and a window of the dummy video driver never gets it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Velmora test pad";
    g_index = SDL_JoystickAttachVirtualEx(&desc);
    if (g_index < 0) return -1;
    g_virtual = SDL_JoystickOpen(g_index);
    if (!g_virtual) {
        SDL_JoystickDetachVirtual(g_index);
        return -1;
    }
    PollPlatformEvents();
    return 0;
}

void DetachVirtualPad() {
    if (!g_virtual) return;
    SDL_JoystickClose(g_virtual);
    SDL_JoystickDetachVirtual(g_index);
    g_virtual = nullptr;
    PollPlatformEvents();
}

void SetVirtualPad(int kitMask) {
    if (!g_virtual) return;
    for (int b = 0; b < 14; ++b) {
        const int button = ButtonOfKitBit(1 << b);
        if (button >= 0) SDL_JoystickSetVirtualButton(g_virtual, button, (kitMask >> b) & 1);
    }
    PollPlatformEvents();
}
