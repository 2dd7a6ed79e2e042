// Game pads: devices by hot-plug and the pad mask of the kit.
#pragma once

union SDL_Event;

// One reading of a game controller in SDL's standard layout.
struct PadSnapshot {
    bool dpadUp, dpadDown, dpadLeft, dpadRight;
    bool a, b, x, y;
    bool leftShoulder, rightShoulder, back, start, leftStick, rightStick;
    int leftX, leftY;   // -32768..32767, +y = down
};
constexpr int kStickDeadZone = 8000;
int PadMaskFromSnapshot(const PadSnapshot& s);
// The field of a snapshot that holds SDL game-controller button `button`, or
// nullptr for buttons the kit has no bit for.
bool* PadSnapshotField(PadSnapshot& s, int button);

void PadsOpen();
void PadsClose();
// Device, button, hat and axis events of the window backend.
void PadsHandleEvent(const SDL_Event& e);
