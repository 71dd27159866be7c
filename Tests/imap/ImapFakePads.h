// Scripted game controllers: pads of the pad-state family by user index and joystick devices
// with raw states, installed as the engine's gamepad backend.
#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "imap/host/ImapGamepadBackend.h"

namespace imaptest
{

struct FakeJoystick {
    ImapGuid instance;
    uint32_t vidPid = 0;
    std::string name;
    int axes = 6;
    int buttons = 16;
    bool attached = true;
    int acquireError = 0;
    int readError = 0;
    ImapJoystickState state;
};

class FakePads : public ImapGamepadBackend
{
public:
    // Installs a fresh set (no pads) as the backend the next imapLibInit opens.
    static std::shared_ptr<FakePads> install();

    // ---- What the test scripts -----------------------------------------------------------
    int loadResult = 0;
    int directInputResult = 0;
    int enumResult = 0;
    // Pads of the pad-state family by user index; empty: not connected.
    std::array<std::optional<ImapGamepadState>, 4> pads;
    // Joysticks in enumeration order; a pad-state pad's ids are listed here too (xinput set).
    std::shared_ptr<FakeJoystick> addJoystick(
        const std::string& name, uint32_t vidPid, bool xinputIds = false, int axes = 6, int buttons = 16);
    void unplug(const std::shared_ptr<FakeJoystick>& joystick);
    // Sets a pad-state pad (connected) with a new packet number.
    void setPad(int user, uint16_t buttons, int16_t lx = 0, int16_t ly = 0, int16_t rx = 0, int16_t ry = 0,
        uint8_t lt = 0, uint8_t rt = 0);

    // ---- What the test reads -------------------------------------------------------------
    int polls() const;
    int devicesCreated() const;
    int devicesOpen() const;

    // ---- The backend ---------------------------------------------------------------------
    int loadXInput() override { return loadResult; }
    int xinputGetState(int userIndex, ImapGamepadState* state) override;
    int createDirectInput() override { return directInputResult; }
    int enumDevices(const std::function<bool(const ImapDinputInstance&)>& callback) override;
    bool isXInputDevice(uint32_t vidPid) override;
    std::unique_ptr<ImapDinputDevice> createDevice(const ImapGuid& instance) override;
    void beginPoll() override;

private:
    friend class FakeDevice;
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<FakeJoystick>> joysticks_;
    std::vector<uint32_t> xinputIds_;
    int polls_ = 0;
    int created_ = 0;
    int open_ = 0;
    uint32_t nextInstance_ = 1;
};

} // namespace imaptest
