// The host's game controllers through SDL2. Controllers SDL knows the layout of (it has a
// mapping for them) are the pad-state family: each takes the lowest free user index 0-3 and is
// read as a gamepad state. Every other joystick is offered to enumeration as a raw joystick
// device, which the controller table may map. A joystick that appears starts an enumeration,
// as a device arrival does.
#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "imap/host/ImapGamepad.h"
#include "imap/host/ImapSdlApi.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xthr.h"

XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

// SDL's entry points, set once the backend opened (before open_ is set).
// Written under the backend's lock by the imap-padinit thread; read only once the backend
// is open, which that lock tells.
const ImapSdlApi* g_sdl = nullptr;

// The engine reads joystick axes in -32767..32767 and hats in hundredths of a degree.
constexpr uint32_t kPovCentred = 0xFFFFFFFF;

uint32_t povOf(Uint8 hat)
{
    switch (hat) {
    case SDL_HAT_UP:
        return 0;
    case SDL_HAT_RIGHTUP:
        return 4500;
    case SDL_HAT_RIGHT:
        return 9000;
    case SDL_HAT_RIGHTDOWN:
        return 13500;
    case SDL_HAT_DOWN:
        return 18000;
    case SDL_HAT_LEFTDOWN:
        return 22500;
    case SDL_HAT_LEFT:
        return 27000;
    case SDL_HAT_LEFTUP:
        return 31500;
    default:
        return kPovCentred;
    }
}

ImapGuid instanceGuid(SDL_JoystickID id)
{
    ImapGuid guid;
    guid.data1 = uint32_t(id);
    // Marks the identity as an instance, not a product.
    guid.data2 = 0x5344;
    return guid;
}

uint32_t vidPidOf(Uint16 vendor, Uint16 product)
{
    return uint32_t(vendor) | (uint32_t(product) << 16);
}

int16_t upward(Sint16 v)
{
    return int16_t(std::clamp(-int32_t(v), -32768, 32767));
}

class SdlDevice : public ImapDinputDevice
{
public:
    SdlDevice(std::recursive_mutex& mutex, SDL_Joystick* joystick)
        : mutex_(mutex)
        , joystick_(joystick)
    {
    }
    ~SdlDevice() override
    {
        std::lock_guard lock(mutex_);
        g_sdl->SDL_JoystickClose(joystick_);
    }

    std::string productName() override
    {
        std::lock_guard lock(mutex_);
        const char* name = g_sdl->SDL_JoystickName(joystick_);
        return name ? name : "";
    }
    int capabilities(int* axes, int* buttons) override
    {
        std::lock_guard lock(mutex_);
        *axes = g_sdl->SDL_JoystickNumAxes(joystick_);
        *buttons = g_sdl->SDL_JoystickNumButtons(joystick_);
        return *axes < 0 || *buttons < 0 ? -1 : 0;
    }
    int setDataFormat() override { return 0; }
    int vidPid(uint32_t* value) override
    {
        std::lock_guard lock(mutex_);
        *value = vidPidOf(g_sdl->SDL_JoystickGetVendor(joystick_), g_sdl->SDL_JoystickGetProduct(joystick_));
        return 0;
    }
    int setAxisRange(int32_t min, int32_t max) override
    {
        min_ = min;
        max_ = max;
        return 0;
    }
    int acquire() override
    {
        std::lock_guard lock(mutex_);
        return g_sdl->SDL_JoystickGetAttached(joystick_) ? 0 : kImapPadInputLost;
    }
    int poll() override { return 0; }
    int getState(ImapJoystickState* state) override;

private:
    std::recursive_mutex& mutex_;
    SDL_Joystick* joystick_;
    int32_t min_ = -32767;
    int32_t max_ = 32767;
};

int SdlDevice::getState(ImapJoystickState* state)
{
    std::lock_guard lock(mutex_);
    *state = {};
    const int axes = std::min(g_sdl->SDL_JoystickNumAxes(joystick_), 6);
    // A four-axis pad carries its right stick on the Z and RZ axes.
    static const int kSixAxes[6] = { 0, 1, 2, 3, 4, 5 };
    static const int kFourAxes[6] = { 0, 1, 2, 5, -1, -1 };
    const int* order = axes == 4 ? kFourAxes : kSixAxes;
    int32_t* fields[6] = { &state->lX, &state->lY, &state->lZ, &state->lRx, &state->lRy, &state->lRz };
    for (int a = 0; a < axes; ++a) {
        if (order[a] >= 0)
            *fields[order[a]] = std::clamp(int32_t(g_sdl->SDL_JoystickGetAxis(joystick_, a)), min_, max_);
    }
    const int hats = std::min(g_sdl->SDL_JoystickNumHats(joystick_), 4);
    for (int h = 0; h < hats; ++h)
        state->pov[h] = povOf(g_sdl->SDL_JoystickGetHat(joystick_, h));
    const int buttons = std::min(g_sdl->SDL_JoystickNumButtons(joystick_), 128);
    for (int b = 0; b < buttons; ++b)
        state->buttons[b] = g_sdl->SDL_JoystickGetButton(joystick_, b) ? 0x80 : 0;
    return 0;
}

class SdlBackend : public ImapGamepadBackend
{
public:
    ~SdlBackend() override
    {
        // The process ends: a start still under way is not waited for.
        if (opening_.joinable())
            opening_.detach();
    }
    int loadXInput() override;
    int xinputGetState(int userIndex, ImapGamepadState* state) override;
    int createDirectInput() override { return 0; }
    int enumDevices(const std::function<bool(const ImapDinputInstance&)>& callback) override;
    bool isXInputDevice(uint32_t vidPid) override;
    std::unique_ptr<ImapDinputDevice> createDevice(const ImapGuid& instance) override;
    void beginPoll() override;
    void close() override;
    // Waits for the start loadXInput began; whether the backend is open.
    bool waitOpen();

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        SDL_JoystickID id = -1;
        ImapGamepadState last;
    };
    // Loads and starts SDL's game controllers, then opens the backend (the start thread).
    void open();
    // Opens controllers that appeared, closes those that went; true when a joystick appeared.
    bool refresh();

    std::recursive_mutex mutex_;
    std::thread opening_;
    bool open_ = false;
    bool starting_ = false; // loadXInput began a start that has not ended
    bool arrived_ = false; // joysticks were attached when the backend opened
    std::array<Pad, kImapPads> pads_ {};
    std::set<SDL_JoystickID> seen_;
};

int SdlBackend::loadXInput()
{
    std::lock_guard lock(mutex_);
    if (open_ || opening_.joinable())
        return 0;
    // SDL and what it starts (a D-Bus session, device scans) load on a thread of their own, so
    // neither the GUI thread nor the first frame waits for them; until then no pad is connected.
    starting_ = true;
    opening_ = xthrStart("imap-padinit", [this] {
        open();
        std::lock_guard lock(mutex_);
        starting_ = false;
    });
    return 0;
}

bool SdlBackend::waitOpen()
{
    if (opening_.joinable())
        opening_.join();
    std::lock_guard lock(mutex_);
    return open_;
}

void SdlBackend::open()
{
    const ImapSdlApi* sdl = imapSdlApi();
    if (!sdl) {
        XLOGW("SDL game controllers unavailable: no usable SDL2 library");
        return;
    }
    // The player owns its signals, and there is no SDL window whose focus would gate input.
    sdl->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl->SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (sdl->SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        XLOGW("SDL game controllers unavailable: %s", sdl->SDL_GetError());
        return;
    }
    // States are read directly; nothing drains SDL's event queue.
    sdl->SDL_JoystickEventState(SDL_IGNORE);
    sdl->SDL_GameControllerEventState(SDL_IGNORE);
    std::lock_guard lock(mutex_);
    g_sdl = sdl;
    open_ = true;
    SDL_version version {};
    sdl->SDL_GetVersion(&version);
    XLOGI("SDL %d.%d.%d game controllers: %d joystick(s) attached", version.major, version.minor,
        version.patch, sdl->SDL_NumJoysticks());
    arrived_ = refresh();
}

void SdlBackend::close()
{
    if (opening_.joinable())
        opening_.join();
    std::lock_guard lock(mutex_);
    arrived_ = false;
    if (!open_)
        return;
    for (Pad& pad : pads_) {
        if (pad.controller)
            g_sdl->SDL_GameControllerClose(pad.controller);
        pad = {};
    }
    seen_.clear();
    g_sdl->SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    open_ = false;
}

bool SdlBackend::refresh()
{
    for (size_t u = 0; u < pads_.size(); ++u) {
        Pad& pad = pads_[u];
        if (pad.controller && !g_sdl->SDL_GameControllerGetAttached(pad.controller)) {
            XLOGI("Game controller of pad %zu disconnected", u);
            g_sdl->SDL_GameControllerClose(pad.controller);
            pad = {};
        }
    }
    bool appeared = false;
    std::set<SDL_JoystickID> present;
    for (int i = 0; i < g_sdl->SDL_NumJoysticks(); ++i) {
        const SDL_JoystickID id = g_sdl->SDL_JoystickGetDeviceInstanceID(i);
        present.insert(id);
        if (seen_.count(id))
            continue;
        appeared = true;
        const char* name = g_sdl->SDL_JoystickNameForIndex(i);
        XLOGI("Joystick %s (%04x:%04x) attached%s", name ? name : "", g_sdl->SDL_JoystickGetDeviceVendor(i),
            g_sdl->SDL_JoystickGetDeviceProduct(i),
            g_sdl->SDL_IsGameController(i) ? ", a known game controller" : "");
        if (!g_sdl->SDL_IsGameController(i))
            continue;
        auto free = std::find_if(pads_.begin(), pads_.end(), [](const Pad& p) { return !p.controller; });
        if (free == pads_.end())
            continue;
        free->controller = g_sdl->SDL_GameControllerOpen(i);
        free->id = id;
        if (free->controller)
            XLOGI("Game controller %s connected as pad %d", name ? name : "", int(free - pads_.begin()));
        else
            *free = {};
    }
    seen_ = present;
    return appeared;
}

void SdlBackend::beginPoll()
{
    bool appeared = false;
    {
        std::lock_guard lock(mutex_);
        if (!open_)
            return;
        g_sdl->SDL_GameControllerUpdate();
        appeared = refresh() || std::exchange(arrived_, false);
    }
    // What a device arrival does on a host that reports them.
    if (appeared)
        ImapGamepadStartEnumThread();
}

int SdlBackend::xinputGetState(int userIndex, ImapGamepadState* state)
{
    std::lock_guard lock(mutex_);
    if (userIndex < 0 || userIndex >= kImapPads || !pads_[size_t(userIndex)].controller)
        return kImapPadNotConnected;
    Pad& pad = pads_[size_t(userIndex)];
    SDL_GameController* gc = pad.controller;
    if (!g_sdl->SDL_GameControllerGetAttached(gc))
        return kImapPadNotConnected;
    static const std::pair<SDL_GameControllerButton, uint16_t> kButtons[] = {
        { SDL_CONTROLLER_BUTTON_DPAD_UP, IMAP_PAD_DPAD_UP },
        { SDL_CONTROLLER_BUTTON_DPAD_DOWN, IMAP_PAD_DPAD_DOWN },
        { SDL_CONTROLLER_BUTTON_DPAD_LEFT, IMAP_PAD_DPAD_LEFT },
        { SDL_CONTROLLER_BUTTON_DPAD_RIGHT, IMAP_PAD_DPAD_RIGHT },
        { SDL_CONTROLLER_BUTTON_START, IMAP_PAD_START },
        { SDL_CONTROLLER_BUTTON_BACK, IMAP_PAD_BACK },
        { SDL_CONTROLLER_BUTTON_LEFTSTICK, IMAP_PAD_LEFT_THUMB },
        { SDL_CONTROLLER_BUTTON_RIGHTSTICK, IMAP_PAD_RIGHT_THUMB },
        { SDL_CONTROLLER_BUTTON_LEFTSHOULDER, IMAP_PAD_LEFT_SHOULDER },
        { SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, IMAP_PAD_RIGHT_SHOULDER },
        { SDL_CONTROLLER_BUTTON_A, IMAP_PAD_A },
        { SDL_CONTROLLER_BUTTON_B, IMAP_PAD_B },
        { SDL_CONTROLLER_BUTTON_X, IMAP_PAD_X },
        { SDL_CONTROLLER_BUTTON_Y, IMAP_PAD_Y },
    };
    ImapGamepadState now = pad.last;
    now.buttons = 0;
    for (const auto& [button, bit] : kButtons) {
        if (g_sdl->SDL_GameControllerGetButton(gc, button))
            now.buttons |= bit;
    }
    const auto trigger = [gc](SDL_GameControllerAxis axis) {
        return uint8_t(std::clamp(int(g_sdl->SDL_GameControllerGetAxis(gc, axis)), 0, 32767) * 255 / 32767);
    };
    now.leftTrigger = trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    now.rightTrigger = trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    now.leftX = g_sdl->SDL_GameControllerGetAxis(gc, SDL_CONTROLLER_AXIS_LEFTX);
    now.leftY = upward(g_sdl->SDL_GameControllerGetAxis(gc, SDL_CONTROLLER_AXIS_LEFTY));
    now.rightX = g_sdl->SDL_GameControllerGetAxis(gc, SDL_CONTROLLER_AXIS_RIGHTX);
    now.rightY = upward(g_sdl->SDL_GameControllerGetAxis(gc, SDL_CONTROLLER_AXIS_RIGHTY));
    if (std::memcmp(&now.buttons, &pad.last.buttons, sizeof now - sizeof now.packetNumber) != 0)
        ++now.packetNumber;
    pad.last = now;
    *state = now;
    return 0;
}

int SdlBackend::enumDevices(const std::function<bool(const ImapDinputInstance&)>& callback)
{
    std::vector<ImapDinputInstance> attached;
    {
        std::lock_guard lock(mutex_);
        if (!open_)
            return starting_ ? 0 : -1; // still starting: its joysticks count as arriving once up
        for (int i = 0; i < g_sdl->SDL_NumJoysticks(); ++i) {
            ImapDinputInstance instance;
            instance.instance = instanceGuid(g_sdl->SDL_JoystickGetDeviceInstanceID(i));
            instance.product.data1
                = vidPidOf(g_sdl->SDL_JoystickGetDeviceVendor(i), g_sdl->SDL_JoystickGetDeviceProduct(i));
            attached.push_back(instance);
        }
    }
    for (const ImapDinputInstance& instance : attached) {
        if (!callback(instance))
            break;
    }
    return 0;
}

bool SdlBackend::isXInputDevice(uint32_t vidPid)
{
    std::lock_guard lock(mutex_);
    if (!open_)
        return false;
    for (int i = 0; i < g_sdl->SDL_NumJoysticks(); ++i) {
        if (g_sdl->SDL_IsGameController(i)
            && vidPidOf(g_sdl->SDL_JoystickGetDeviceVendor(i), g_sdl->SDL_JoystickGetDeviceProduct(i))
                == vidPid)
            return true;
    }
    return false;
}

std::unique_ptr<ImapDinputDevice> SdlBackend::createDevice(const ImapGuid& instance)
{
    std::lock_guard lock(mutex_);
    if (!open_)
        return nullptr;
    for (int i = 0; i < g_sdl->SDL_NumJoysticks(); ++i) {
        if (!(instanceGuid(g_sdl->SDL_JoystickGetDeviceInstanceID(i)) == instance))
            continue;
        SDL_Joystick* joystick = g_sdl->SDL_JoystickOpen(i);
        if (!joystick)
            return nullptr;
        return std::make_unique<SdlDevice>(mutex_, joystick);
    }
    return nullptr;
}

} // namespace

namespace
{
// One for the process: SDL's subsystems are process-wide.
const std::shared_ptr<SdlBackend>& sdlBackend()
{
    static const std::shared_ptr<SdlBackend> backend = std::make_shared<SdlBackend>();
    return backend;
}
} // namespace

std::shared_ptr<ImapGamepadBackend> imapSdlGamepadBackend()
{
    return sdlBackend();
}

bool imapSdlGamepadBackendWaitOpen()
{
    return sdlBackend()->waitOpen();
}
