// Scripted game controllers for the gamepad tests.
#include "ImapFakePads.h"

namespace imaptest
{

// Plays the controller libraries, so that gamepad code can be driven by scripted input. A test
// installs a FakePads and adds joysticks or sets pads; the code that polls then lists the
// joysticks, opens one by its instance and reads it through the FakeDevice it gets. Device and
// test share one FakeJoystick, so a state set by the test shows at the next read. The lists, pads
// and counters are used under the mutex of FakePads.
class FakeDevice : public ImapDinputDevice
{
public:
    // createDevice holds the mutex and has already raised open_ when this runs, so nothing is
    // counted here.
    FakeDevice(FakePads& pads, std::shared_ptr<FakeJoystick> joystick)
        : pads_(pads)
        , joystick_(std::move(joystick))
    {
    }
    ~FakeDevice() override
    {
        std::lock_guard lock(pads_.mutex_);
        --pads_.open_;
    }
    std::string productName() override { return joystick_->name; }
    int capabilities(int* axes, int* buttons) override
    {
        *axes = joystick_->axes;
        *buttons = joystick_->buttons;
        return 0;
    }
    int setDataFormat() override { return 0; }
    int vidPid(uint32_t* value) override
    {
        *value = joystick_->vidPid;
        return 0;
    }
    int setAxisRange(int32_t, int32_t) override { return 0; }
    int acquire() override
    {
        std::lock_guard lock(pads_.mutex_);
        // Being unplugged wins over an acquireError set by the test. getState does not look at
        // attached, so a lost device shows up here or through readError.
        if (!joystick_->attached)
            return kImapPadInputLost;
        return joystick_->acquireError;
    }
    int poll() override { return 0; }
    int getState(ImapJoystickState* state) override
    {
        std::lock_guard lock(pads_.mutex_);
        if (joystick_->readError)
            return joystick_->readError;
        *state = joystick_->state;
        return 0;
    }

private:
    FakePads& pads_;
    // Shared, so an open device still has its joystick after unplug has dropped it from the list.
    std::shared_ptr<FakeJoystick> joystick_;
};

std::shared_ptr<FakePads> FakePads::install()
{
    auto pads = std::make_shared<FakePads>();
    imapSetGamepadBackend(pads);
    return pads;
}

std::shared_ptr<FakeJoystick> FakePads::addJoystick(
    const std::string& name, uint32_t vidPid, bool xinputIds, int axes, int buttons)
{
    std::lock_guard lock(mutex_);
    auto joystick = std::make_shared<FakeJoystick>();
    // A number of its own keeps two joysticks with the same name and vidPid apart in createDevice.
    joystick->instance.data1 = nextInstance_++;
    joystick->vidPid = vidPid;
    joystick->name = name;
    joystick->axes = axes;
    joystick->buttons = buttons;
    joysticks_.push_back(joystick);
    if (xinputIds)
        xinputIds_.push_back(vidPid);
    return joystick;
}

void FakePads::unplug(const std::shared_ptr<FakeJoystick>& joystick)
{
    std::lock_guard lock(mutex_);
    joystick->attached = false;
    std::erase(joysticks_, joystick);
}

void FakePads::setPad(
    int user, uint16_t buttons, int16_t lx, int16_t ly, int16_t rx, int16_t ry, uint8_t lt, uint8_t rt)
{
    std::lock_guard lock(mutex_);
    // The packet number rises on each call even when the values stay the same: 1, 2, 3 for three
    // calls on an empty slot.
    const uint32_t packet = pads[size_t(user)] ? pads[size_t(user)]->packetNumber + 1 : 1;
    pads[size_t(user)] = ImapGamepadState { packet, buttons, lt, rt, lx, ly, rx, ry };
}

int FakePads::polls() const
{
    std::lock_guard lock(mutex_);
    return polls_;
}

int FakePads::devicesCreated() const
{
    std::lock_guard lock(mutex_);
    return created_;
}

int FakePads::devicesOpen() const
{
    std::lock_guard lock(mutex_);
    return open_;
}

int FakePads::xinputGetState(int userIndex, ImapGamepadState* state)
{
    std::lock_guard lock(mutex_);
    if (!pads[size_t(userIndex)])
        return kImapPadNotConnected;
    *state = *pads[size_t(userIndex)];
    return 0;
}

int FakePads::enumDevices(const std::function<bool(const ImapDinputInstance&)>& callback)
{
    // The list is copied under the lock and the callbacks run after its release, so a callback may
    // call isXInputDevice or createDevice, which take the same mutex.
    std::vector<ImapDinputInstance> attached;
    {
        std::lock_guard lock(mutex_);
        if (enumResult)
            return enumResult;
        for (const auto& joystick : joysticks_)
            attached.push_back({ joystick->instance, ImapGuid { joystick->vidPid } });
    }
    for (const ImapDinputInstance& instance : attached) {
        if (!callback(instance))
            break;
    }
    return 0;
}

bool FakePads::isXInputDevice(uint32_t vidPid)
{
    std::lock_guard lock(mutex_);
    return std::find(xinputIds_.begin(), xinputIds_.end(), vidPid) != xinputIds_.end();
}

std::unique_ptr<ImapDinputDevice> FakePads::createDevice(const ImapGuid& instance)
{
    std::lock_guard lock(mutex_);
    for (const auto& joystick : joysticks_) {
        if (joystick->instance == instance) {
            // created_ only counts up while open_ falls again in the destructor, so a test can
            // tell a reopened device from one left open.
            ++created_;
            ++open_;
            return std::make_unique<FakeDevice>(*this, joystick);
        }
    }
    return nullptr;
}

void FakePads::beginPoll()
{
    std::lock_guard lock(mutex_);
    ++polls_;
}

} // namespace imaptest
