// The game-controller backend the gamepad module reads through, shaped like the two device
// families it serves: pads read as a ready-made gamepad state by user index (the XInput
// family), and enumerated joystick devices read as a raw joystick state with axes, POV hats and
// button bytes, which a controller table maps onto the gamepad layout (the DirectInput family).
//
// The host's backend reads real controllers through SDL2; tests install scripted fake pads.
// A backend may be called from the timer thread (the poll, engine lock held) and from the
// enumeration thread (without the engine lock) at the same time: it guards itself.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "imap/ImapContext.h"

// A device or product identity in the 16-byte GUID shape. A product id carries the controller's
// VID in the low 16 bits and its PID in the high 16 bits of data1.
struct ImapGuid {
    uint32_t data1 = 0;
    uint16_t data2 = 0;
    uint16_t data3 = 0;
    uint8_t data4[8] = {};
    bool operator==(const ImapGuid& other) const = default;
};

// The 272-byte extended joystick state: six axes, two sliders, four POV hats (hundredths of a
// degree clockwise from up; 0xFFFFFFFF centred), 128 button bytes (top bit: pressed), and the
// velocity, acceleration and force values the engine does not read.
struct ImapJoystickState {
    int32_t lX = 0;
    int32_t lY = 0;
    int32_t lZ = 0;
    int32_t lRx = 0;
    int32_t lRy = 0;
    int32_t lRz = 0;
    int32_t sliders[2] = {};
    uint32_t pov[4] = { 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF };
    uint8_t buttons[128] = {};
    int32_t motion[24] = {};
};
static_assert(sizeof(ImapJoystickState) == 272);

// Results of the backend (0 is success).
constexpr int kImapPadNotConnected = 1167;
constexpr int kImapPadNoLibrary = 126;
constexpr int kImapPadNoFunction = 127;
constexpr int32_t kImapPadInputLost = int32_t(0x8007001E);

// One attached joystick device as enumeration reports it.
struct ImapDinputInstance {
    ImapGuid instance;
    ImapGuid product;
};

// An opened joystick device. Destroying it releases it.
class ImapDinputDevice
{
public:
    virtual ~ImapDinputDevice() = default;
    virtual std::string productName() = 0;
    virtual int capabilities(int* axes, int* buttons) = 0;
    // Selects the extended joystick state as the data format.
    virtual int setDataFormat() = 0;
    virtual int vidPid(uint32_t* value) = 0;
    virtual int setAxisRange(int32_t min, int32_t max) = 0;
    virtual int acquire() = 0;
    virtual int poll() = 0;
    virtual int getState(ImapJoystickState* state) = 0;
};

class ImapGamepadBackend
{
public:
    virtual ~ImapGamepadBackend() = default;
    // Opens the pad-state family: 0, kImapPadNoLibrary or kImapPadNoFunction.
    virtual int loadXInput() = 0;
    // The state of pad userIndex (0-3): 0, or kImapPadNotConnected.
    virtual int xinputGetState(int userIndex, ImapGamepadState* state) = 0;
    // Opens the joystick family: 0 or an error.
    virtual int createDirectInput() = 0;
    // Calls back for every attached game controller until the callback returns false: 0 or an error.
    virtual int enumDevices(const std::function<bool(const ImapDinputInstance&)>& callback) = 0;
    // The controller with these ids is read as a pad state (the first family).
    virtual bool isXInputDevice(uint32_t vidPid) = 0;
    // Opens an enumerated device; null when it cannot.
    virtual std::unique_ptr<ImapDinputDevice> createDevice(const ImapGuid& instance) = 0;
    // Called once before the pads are read in a poll: the host's events are taken in here.
    virtual void beginPoll() { }
    // Closes what the backend opened (the engine stops).
    virtual void close() { }
};

// A host without game controllers: for programs that must not depend on what is plugged in
// (benchmarks, fuzzing).
class ImapNoGamepads : public ImapGamepadBackend
{
public:
    int loadXInput() override { return 0; }
    int xinputGetState(int, ImapGamepadState*) override { return kImapPadNotConnected; }
    int createDirectInput() override { return 0; }
    int enumDevices(const std::function<bool(const ImapDinputInstance&)>&) override { return 0; }
    bool isXInputDevice(uint32_t) override { return false; }
    std::unique_ptr<ImapDinputDevice> createDevice(const ImapGuid&) override { return nullptr; }
};

// Installs the backend the next imapLibInit opens; null restores the host's (SDL2).
void imapSetGamepadBackend(std::shared_ptr<ImapGamepadBackend> backend);
// The host's backend on SDL2's game-controller and joystick API. Its loadXInput only starts
// loading SDL on a thread of its own and answers 0; pads connect once SDL is up.
std::shared_ptr<ImapGamepadBackend> imapSdlGamepadBackend();
// Waits for the host backend's start; whether it opened (false on a host without SDL2 or
// without game-controller support).
bool imapSdlGamepadBackendWaitOpen();
