// Gamepads: up to four pads read every timer tick (every 3 s while none is connected), their
// buttons, D-pad, stick directions and triggers turned into gamepad keys, their sticks into
// analog values for the stick-driven controls (or the guest in native gamepad mode), and the
// pointer mode in which the left stick moves the host mouse pointer.
//
// Pads of the pad-state family take the slot of their user index; enumerated joysticks that
// the controller table knows take the next slots no such pad serves, in list order. The poll
// and all processing run on the timer thread with the engine lock held; enumeration runs on a
// detached thread that holds the engine lock only while it reads or extends the device list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "imap/ImapContext.h"
#include "imap/host/ImapGamepadBackend.h"

constexpr int kImapPads = 4;
// Slot of the states macro playback injects.
constexpr int kImapInjectedPad = 3;
// Sticks shorter than these are at rest.
constexpr double kImapLeftStickDeadZone = 7849;
constexpr double kImapRightStickDeadZone = 8689;
// A trigger is a pressed key from this value on.
constexpr int kImapTriggerThreshold = 30;
// While no pad is connected, pads are looked for this often.
constexpr int64_t kImapIdlePadReadUs = 3'000'000;

// Gamepad button bits.
enum ImapPadButton : uint16_t {
    IMAP_PAD_DPAD_UP = 0x1,
    IMAP_PAD_DPAD_DOWN = 0x2,
    IMAP_PAD_DPAD_LEFT = 0x4,
    IMAP_PAD_DPAD_RIGHT = 0x8,
    IMAP_PAD_START = 0x10,
    IMAP_PAD_BACK = 0x20,
    IMAP_PAD_LEFT_THUMB = 0x40,
    IMAP_PAD_RIGHT_THUMB = 0x80,
    IMAP_PAD_LEFT_SHOULDER = 0x100,
    IMAP_PAD_RIGHT_SHOULDER = 0x200,
    IMAP_PAD_A = 0x1000,
    IMAP_PAD_B = 0x2000,
    IMAP_PAD_X = 0x4000,
    IMAP_PAD_Y = 0x8000,
};

// Stick direction bits.
enum ImapStickDirection : int {
    IMAP_STICK_UP = 1,
    IMAP_STICK_DOWN = 2,
    IMAP_STICK_LEFT = 4,
    IMAP_STICK_RIGHT = 8,
};

// Button bytes (of the joystick state's 128) for each gamepad button, and the POV hat that is
// the D-pad.
struct ImapGamepadControllerMap {
    int a, b, x, y;
    int leftShoulder, rightShoulder;
    int start, back;
    int leftThumb, rightThumb;
    int leftTrigger, rightTrigger;
    int pov;
};

struct ImapGamepadController {
    std::string name;
    uint32_t vidPid; // VID in the low 16 bits, PID in the high 16 bits
    ImapGamepadControllerMap map;
};

// ---- Start, detection, enumeration (ImapGamepadDevices.cpp) ----------------------------------

// 0, or -1 when a device family cannot be opened (logged; pads are then never read).
int ImapGamepadInit();
// Stops enumeration (bounded wait), releases the devices and closes the backend.
void imapGamepadFini();
void ImapGamepadInitControllerTable();
const std::vector<ImapGamepadController>& imapGamepadControllerTable();
void ImapGamepadStartEnumThread();
void ImapGamepadEnableDetection(bool on);
void ImapGamepadEnumThread();
// Always true (go on with the next device).
bool ImapGamepadEnumDeviceCallBack(const ImapDinputInstance& instance);
bool ImapGamepadIsXInputDevice(uint32_t vidPid);
// Waits up to timeoutMs for running enumerations to end; true when none runs.
bool imapGamepadWaitEnumeration(int timeoutMs);
// The number of listed joystick devices.
size_t imapGamepadDeviceCount();
// 0 with the state; 15 beyond the list; an acquire error (the device is then removed).
int ImapGamepadGetDeviceState(size_t index, ImapJoystickState* state);
void ImapGamepadDinputToXinput(const ImapJoystickState& state, size_t index, ImapGamepadState* out);
// The conversion with a given map (the table's rows).
void imapGamepadConvert(
    const ImapJoystickState& state, const ImapGamepadControllerMap& map, ImapGamepadState* out);
// The backend opened by ImapGamepadInit (null before).
ImapGamepadBackend* imapGamepadBackend();

// ---- The poll and the processing of states (ImapGamepad.cpp) --------------------------------

// Called by every timer tick with the engine lock held.
void ImapGamepadPollState();
// A new state of the pad slot: next is the stored state (the pointer-mode switch clears its
// sticks). Called with the engine lock held.
void ImapGamepadProcessNewState(
    const ImapGamepadState& previous, ImapGamepadState& next, int pad, bool injected);
int ImapGamepadStickToDirection(int x, int y, bool leftStick);
void ImapGamepadStickKeys(int oldBits, int newBits, bool leftStick, int pad);
void ImapGamepadReleaseStickKeys(int pad);
// The code of the gamepad key name for the pad (".pad" added for pads 1-3).
int ImapGamepadGetKeyCode(const char* name, int pad);
void ImapGamepadForwardKey(int code, bool pressed, int pad);
// Moves the host pointer by the left stick (normalised, y up).
void ImapGamepadHandleMouseMove(double x, double y);
// The bitmask of the pad slots connected at the last poll.
int imapGamepadConnectedMask();
void imapGamepadResetPoll();
