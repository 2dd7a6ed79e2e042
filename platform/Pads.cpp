// Game pads through SDL's GameController API, with hot-plug. The kit's pad
// mask follows the XInput layout the kit uses, so the default key
// configuration (shot 0x10, bomb 0x20, slow 0x400) lands on A, B and Back:
//
//   SDL game controller                       kit pad mask
//   D-pad down  / left stick down  (> 8000)   0x0001 PadDown
//   D-pad left  / left stick left  (< -8000)  0x0002 PadLeft
//   D-pad right / left stick right (> 8000)   0x0004 PadRight
//   D-pad up    / left stick up    (< -8000)  0x0008 PadUp
//   A                                         0x0010 PadButton1
//   B                                         0x0020 PadButton2
//   X                                         0x0040 PadButton3
//   Y                                         0x0080 PadButton4
//   left shoulder                             0x0100 PadButton5
//   right shoulder                            0x0200 PadButton6
//   Back                                      0x0400 PadButton7
//   Start                                     0x0800 PadButton8
//   left stick press                          0x1000 PadButton9
//   right stick press                         0x2000 PadButton10
//
// A joystick SDL has no controller mapping for is read raw: axes 0/1 and the
// first hat give the directions, buttons 0..9 give 0x0010..0x2000 in order.
// Pads 1..4 are the devices in the order they were plugged in; a pad that is
// pulled frees its number for the next one.
//
// The mask comes from the pads' events, not from polling once a frame: each
// button press is queued (platform/PressQueue.h) so that a tap between two
// frames, or two taps, reach the game as presses of their own.
#include "platform/Pads.h"

#include <SDL.h>

#include <iterator>

#include "platform/Lifecycle.h"
#include "platform/Platform.h"
#include "platform/TestHooks.h"
#include "platform/PressQueue.h"

namespace {

constexpr int kPadCount = 4;
constexpr int kRawButtons = 10;
constexpr int kMaskBits = 14;   // PadDown .. PadButton10

// A joystick without a controller mapping, as its events left it.
struct RawState {
    bool buttons[kRawButtons] = {};
    Uint8 hat = SDL_HAT_CENTERED;
    int x = 0, y = 0;
};

struct PadSlot {
    SDL_GameController* controller = nullptr;
    SDL_Joystick* joystick = nullptr;   // the controller's own, or a raw one
    SDL_JoystickID id = -1;
    PadSnapshot pad{};   // controller state, from its events
    RawState raw;        // raw joystick state, from its events
    int mask = 0;        // the kit mask of that state
};

PadSlot g_slots[kPadCount];
PressQueue g_presses(kPadCount * kMaskBits);
int g_injectedPads[kPadCount] = {};

int Directions(bool up, bool down, bool left, bool right, int x, int y) {
    int mask = 0;
    if (down || y > kStickDeadZone) mask |= PadDown;
    if (left || x < -kStickDeadZone) mask |= PadLeft;
    if (right || x > kStickDeadZone) mask |= PadRight;
    if (up || y < -kStickDeadZone) mask |= PadUp;
    return mask;
}

int RawMask(const RawState& r) {
    int mask = Directions(r.hat & SDL_HAT_UP, r.hat & SDL_HAT_DOWN, r.hat & SDL_HAT_LEFT, r.hat & SDL_HAT_RIGHT,
                          r.x, r.y);
    for (int i = 0; i < kRawButtons; ++i)
        if (r.buttons[i]) mask |= PadButton1 << i;
    return mask;
}

// Feeds the bits that changed into the press queue of pad slot i.
void SetMask(int i, int mask) {
    PadSlot& s = g_slots[i];
    for (int b = 0; b < kMaskBits; ++b) {
        const int bit = 1 << b;
        if ((mask & bit) && !(s.mask & bit)) g_presses.Down(i * kMaskBits + b);
        if (!(mask & bit) && (s.mask & bit)) g_presses.Up(i * kMaskBits + b);
    }
    s.mask = mask;
}

void Refresh(int i) {
    const PadSlot& s = g_slots[i];
    SetMask(i, s.controller ? PadMaskFromSnapshot(s.pad) : RawMask(s.raw));
}

PadSnapshot PollController(SDL_GameController* c) {
    PadSnapshot s{};
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
        if (bool* field = PadSnapshotField(s, b))
            *field = SDL_GameControllerGetButton(c, SDL_GameControllerButton(b)) != 0;
    s.leftX = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
    s.leftY = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY);
    return s;
}

RawState PollRaw(SDL_Joystick* j) {
    RawState r;
    const int axes = SDL_JoystickNumAxes(j);
    r.x = axes > 0 ? SDL_JoystickGetAxis(j, 0) : 0;
    r.y = axes > 1 ? SDL_JoystickGetAxis(j, 1) : 0;
    r.hat = SDL_JoystickNumHats(j) > 0 ? SDL_JoystickGetHat(j, 0) : SDL_HAT_CENTERED;
    const int buttons = SDL_JoystickNumButtons(j);
    for (int i = 0; i < kRawButtons && i < buttons; ++i) r.buttons[i] = SDL_JoystickGetButton(j, i) != 0;
    return r;
}

int SlotOf(SDL_JoystickID id) {
    for (int i = 0; i < kPadCount; ++i)
        if (g_slots[i].joystick && g_slots[i].id == id) return i;
    return -1;
}

void Open(int deviceIndex) {
    if (SlotOf(SDL_JoystickGetDeviceInstanceID(deviceIndex)) >= 0) return;
    for (int i = 0; i < kPadCount; ++i) {
        PadSlot& s = g_slots[i];
        if (s.joystick) continue;
        if (SDL_IsGameController(deviceIndex)) {
            s.controller = SDL_GameControllerOpen(deviceIndex);
            s.joystick = s.controller ? SDL_GameControllerGetJoystick(s.controller) : nullptr;
        } else {
            s.joystick = SDL_JoystickOpen(deviceIndex);
        }
        if (!s.joystick) return;
        s.id = SDL_JoystickInstanceID(s.joystick);
        // Buttons already down when the pad arrives count as pressed now.
        if (s.controller)
            s.pad = PollController(s.controller);
        else
            s.raw = PollRaw(s.joystick);
        Refresh(i);
        return;
    }
}

void Close(int i) {
    PadSlot& s = g_slots[i];
    if (s.controller)
        SDL_GameControllerClose(s.controller);
    else if (s.joystick)
        SDL_JoystickClose(s.joystick);
    SetMask(i, 0);   // a pulled pad holds nothing; its queued presses still arrive
    s = PadSlot{};
}

// The slot of a controller (wantController) or raw joystick event, or -1.
int EventSlot(SDL_JoystickID id, bool wantController) {
    const int i = SlotOf(id);
    return i >= 0 && (g_slots[i].controller != nullptr) == wantController ? i : -1;
}

}  // namespace

bool* PadSnapshotField(PadSnapshot& s, int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return &s.dpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return &s.dpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return &s.dpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return &s.dpadRight;
    case SDL_CONTROLLER_BUTTON_A: return &s.a;
    case SDL_CONTROLLER_BUTTON_B: return &s.b;
    case SDL_CONTROLLER_BUTTON_X: return &s.x;
    case SDL_CONTROLLER_BUTTON_Y: return &s.y;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return &s.leftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return &s.rightShoulder;
    case SDL_CONTROLLER_BUTTON_BACK: return &s.back;
    case SDL_CONTROLLER_BUTTON_START: return &s.start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return &s.leftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return &s.rightStick;
    default: return nullptr;
    }
}

int PadMaskFromSnapshot(const PadSnapshot& s) {
    int mask = Directions(s.dpadUp, s.dpadDown, s.dpadLeft, s.dpadRight, s.leftX, s.leftY);
    const bool buttons[] = {s.a, s.b, s.x, s.y, s.leftShoulder, s.rightShoulder,
                            s.back, s.start, s.leftStick, s.rightStick};
    for (int i = 0; i < int(std::size(buttons)); ++i)
        if (buttons[i]) mask |= PadButton1 << i;
    return mask;
}

void PadsOpen() {
    g_presses.Clear();
    for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
}

void PadsClose() {
    for (int i = 0; i < kPadCount; ++i) Close(i);
    g_presses.Clear();
}

void PadsHandleEvent(const SDL_Event& e) {
    int i = -1;
    switch (e.type) {
    case SDL_JOYDEVICEADDED:
    case SDL_CONTROLLERDEVICEADDED:
        Open(e.type == SDL_JOYDEVICEADDED ? e.jdevice.which : e.cdevice.which);
        return;
    case SDL_JOYDEVICEREMOVED:
    case SDL_CONTROLLERDEVICEREMOVED:
        i = SlotOf(e.type == SDL_JOYDEVICEREMOVED ? e.jdevice.which : e.cdevice.which);
        if (i >= 0) Close(i);
        return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if ((i = EventSlot(e.cbutton.which, true)) < 0) return;
        if (bool* field = PadSnapshotField(g_slots[i].pad, e.cbutton.button))
            *field = e.cbutton.state == SDL_PRESSED;
        break;
    case SDL_CONTROLLERAXISMOTION:
        if ((i = EventSlot(e.caxis.which, true)) < 0) return;
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) g_slots[i].pad.leftX = e.caxis.value;
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) g_slots[i].pad.leftY = e.caxis.value;
        break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        if ((i = EventSlot(e.jbutton.which, false)) < 0) return;
        if (e.jbutton.button < kRawButtons) g_slots[i].raw.buttons[e.jbutton.button] = e.jbutton.state == SDL_PRESSED;
        break;
    case SDL_JOYHATMOTION:
        if ((i = EventSlot(e.jhat.which, false)) < 0 || e.jhat.hat != 0) return;
        g_slots[i].raw.hat = e.jhat.value;
        break;
    case SDL_JOYAXISMOTION:
        if ((i = EventSlot(e.jaxis.which, false)) < 0) return;
        if (e.jaxis.axis == 0) g_slots[i].raw.x = e.jaxis.value;
        if (e.jaxis.axis == 1) g_slots[i].raw.y = e.jaxis.value;
        break;
    default:
        return;
    }
    Refresh(i);
}

int GetPadState(int pad) {
    if (pad < 1 || pad > kPadCount) return 0;
    if (!WindowBackendRunning()) return g_injectedPads[pad - 1];
    int mask = 0;
    for (int b = 0; b < kMaskBits; ++b)
        if (g_presses.Read((pad - 1) * kMaskBits + b)) mask |= 1 << b;
    return mask;
}

void InjectPadState(int pad, int mask) {
    if (pad >= 1 && pad <= kPadCount) g_injectedPads[pad - 1] = mask;
}

const char* PadBitName(int bit) {
    // The bits in mask order, with the buttons of SDL's standard layout.
    static const char* const kNames[14] = {"D-pad down", "D-pad left", "D-pad right", "D-pad up", "A",  "B",
                                           "X", "Y", "LB", "RB", "Back", "Start", "Left stick", "Right stick"};
    for (int i = 0; i < 14; ++i)
        if (bit == (1 << i)) return kNames[i];
    return "";
}
