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
#include "platform/Pads.h"

#include <SDL.h>

#include <iterator>

#include "platform/Lifecycle.h"
#include "platform/Platform.h"
#include "platform/TestHooks.h"

namespace {

constexpr int kPadCount = 4;
constexpr int kRawButtons = 10;

struct PadSlot {
    SDL_GameController* controller = nullptr;
    SDL_Joystick* joystick = nullptr;   // the controller's own, or a raw one
    SDL_JoystickID id = -1;
};

PadSlot g_slots[kPadCount];
int g_injectedPads[kPadCount] = {};

int Directions(bool up, bool down, bool left, bool right, int x, int y) {
    int mask = 0;
    if (down || y > kStickDeadZone) mask |= PadDown;
    if (left || x < -kStickDeadZone) mask |= PadLeft;
    if (right || x > kStickDeadZone) mask |= PadRight;
    if (up || y < -kStickDeadZone) mask |= PadUp;
    return mask;
}

bool IsOpen(SDL_JoystickID id) {
    for (const PadSlot& s : g_slots)
        if (s.joystick && s.id == id) return true;
    return false;
}

void Open(int deviceIndex) {
    if (IsOpen(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
    for (PadSlot& s : g_slots) {
        if (s.joystick) continue;
        if (SDL_IsGameController(deviceIndex)) {
            s.controller = SDL_GameControllerOpen(deviceIndex);
            s.joystick = s.controller ? SDL_GameControllerGetJoystick(s.controller) : nullptr;
        } else {
            s.joystick = SDL_JoystickOpen(deviceIndex);
        }
        if (s.joystick) s.id = SDL_JoystickInstanceID(s.joystick);
        return;
    }
}

void Close(PadSlot& s) {
    if (s.controller)
        SDL_GameControllerClose(s.controller);
    else if (s.joystick)
        SDL_JoystickClose(s.joystick);
    s = PadSlot{};
}

int ControllerMask(SDL_GameController* c) {
    auto held = [c](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(c, b) != 0; };
    PadSnapshot s{};
    s.dpadUp = held(SDL_CONTROLLER_BUTTON_DPAD_UP);
    s.dpadDown = held(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    s.dpadLeft = held(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    s.dpadRight = held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    s.a = held(SDL_CONTROLLER_BUTTON_A);
    s.b = held(SDL_CONTROLLER_BUTTON_B);
    s.x = held(SDL_CONTROLLER_BUTTON_X);
    s.y = held(SDL_CONTROLLER_BUTTON_Y);
    s.leftShoulder = held(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    s.rightShoulder = held(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    s.back = held(SDL_CONTROLLER_BUTTON_BACK);
    s.start = held(SDL_CONTROLLER_BUTTON_START);
    s.leftStick = held(SDL_CONTROLLER_BUTTON_LEFTSTICK);
    s.rightStick = held(SDL_CONTROLLER_BUTTON_RIGHTSTICK);
    s.leftX = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
    s.leftY = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY);
    return PadMaskFromSnapshot(s);
}

int RawJoystickMask(SDL_Joystick* j) {
    const int axes = SDL_JoystickNumAxes(j);
    const int x = axes > 0 ? SDL_JoystickGetAxis(j, 0) : 0;
    const int y = axes > 1 ? SDL_JoystickGetAxis(j, 1) : 0;
    const Uint8 hat = SDL_JoystickNumHats(j) > 0 ? SDL_JoystickGetHat(j, 0) : SDL_HAT_CENTERED;
    int mask = Directions(hat & SDL_HAT_UP, hat & SDL_HAT_DOWN, hat & SDL_HAT_LEFT, hat & SDL_HAT_RIGHT, x, y);
    const int buttons = SDL_JoystickNumButtons(j);
    for (int i = 0; i < kRawButtons && i < buttons; ++i)
        if (SDL_JoystickGetButton(j, i)) mask |= PadButton1 << i;
    return mask;
}

}  // namespace

int PadMaskFromSnapshot(const PadSnapshot& s) {
    int mask = Directions(s.dpadUp, s.dpadDown, s.dpadLeft, s.dpadRight, s.leftX, s.leftY);
    const bool buttons[] = {s.a, s.b, s.x, s.y, s.leftShoulder, s.rightShoulder,
                            s.back, s.start, s.leftStick, s.rightStick};
    for (int i = 0; i < int(std::size(buttons)); ++i)
        if (buttons[i]) mask |= PadButton1 << i;
    return mask;
}

void PadsOpen() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
}

void PadsClose() {
    for (PadSlot& s : g_slots) Close(s);
}

void PadsHandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_JOYDEVICEADDED:
    case SDL_CONTROLLERDEVICEADDED:
        Open(e.type == SDL_JOYDEVICEADDED ? e.jdevice.which : e.cdevice.which);
        break;
    case SDL_JOYDEVICEREMOVED:
    case SDL_CONTROLLERDEVICEREMOVED: {
        const SDL_JoystickID id = e.type == SDL_JOYDEVICEREMOVED ? e.jdevice.which : e.cdevice.which;
        for (PadSlot& s : g_slots)
            if (s.joystick && s.id == id) Close(s);
        break;
    }
    default:
        break;
    }
}

int GetPadState(int pad) {
    if (pad < 1 || pad > kPadCount) return 0;
    if (!WindowBackendRunning()) return g_injectedPads[pad - 1];
    const PadSlot& s = g_slots[pad - 1];
    if (s.controller) return ControllerMask(s.controller);
    if (s.joystick) return RawJoystickMask(s.joystick);
    return 0;
}

void InjectPadState(int pad, int mask) {
    if (pad >= 1 && pad <= kPadCount) g_injectedPads[pad - 1] = mask;
}
