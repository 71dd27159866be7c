// Gamepad devices: opening the backend, the controller table, detection, the enumeration of
// joystick devices, and reading and converting their states.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "conf/Conf.h"
#include "imap/host/ImapGamepad.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xthr.h"

// Joystick devices are found on a detached thread, opened, matched to a button map and appended to
// a list that the poll reads by index. Starting opens the backend's two device families and then
// launches the enumeration, which may be put off until detection is enabled. The thread works on
// its own reference to the backend and takes the engine lock only around shared state. Stopping
// first waits for running enumerations, then drops the devices, the table and the backend.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

// Joystick axes are read in this range.
constexpr int32_t kAxisMin = -32767;
constexpr int32_t kAxisMax = 32767;
constexpr int kMinAxes = 2;
constexpr int kMinButtons = 8;
constexpr int kIndexBeyondList = 15;
constexpr uint8_t kButtonPressed = 0x80;
constexpr int kFiniWaitMs = 5000;

// One listed joystick device; its last good state stands in when a read fails.
struct Device {
    ImapGuid instance;
    std::unique_ptr<ImapDinputDevice> device;
    // Points into a row of g_table, so the table must not be refilled or cleared while devices are
    // listed.
    const ImapGamepadControllerMap* map = nullptr;
    ImapJoystickState last;
};

// Module state, guarded by the engine lock; g_installed is set by tests before imapLibInit reads it
// under that lock.
std::shared_ptr<ImapGamepadBackend> g_installed;
std::shared_ptr<ImapGamepadBackend> g_backend;
// Set only once the joystick family has opened; enumeration ends at once without it.
bool g_directInput = false;
std::vector<ImapGamepadController> g_table;
std::vector<Device> g_devices;

// Running enumeration threads, guarded by g_enumMutex.
std::mutex g_enumMutex;
std::condition_variable g_enumDone;
// Counted up before a thread is launched and down when it ends or fails to launch.
int g_enumRunning = 0;

uint32_t productVidPid(const ImapGuid& product)
{
    return product.data1;
}

bool listed(const ImapGuid& instance)
{
    ImapLockGuard lock(imapCtx().lock);
    for (const Device& device : g_devices) {
        if (device.instance == instance)
            return true;
    }
    return false;
}

// The first row whose name or ids match; a row without ids (none in the table) as a fallback.
const ImapGamepadControllerMap* chooseMap(const std::string& name, uint32_t vidPid)
{
    const ImapGamepadControllerMap* fallback = nullptr;
    for (const ImapGamepadController& row : g_table) {
        if (row.name == name || row.vidPid == vidPid)
            return &row.map;
        if (row.vidPid == 0)
            fallback = &row.map;
    }
    return fallback;
}

// Steps 4-8 of taking a device into the list: false when it is refused.
bool openDevice(ImapGamepadBackend& backend, const ImapDinputInstance& instance)
{
    std::unique_ptr<ImapDinputDevice> device = backend.createDevice(instance.instance);
    if (!device) {
        XLOGI("Couldn't create Dinput device");
        return true;
    }
    const std::string name = device->productName();
    int axes = 0, buttons = 0;
    uint32_t vidPid = 0;
    // The checks stop at the first failure, so the data format is set only on a device with at
    // least 2 axes and 8 buttons.
    if (device->capabilities(&axes, &buttons) != 0 || axes < kMinAxes || buttons < kMinButtons
        || device->setDataFormat() != 0 || device->vidPid(&vidPid) != 0)
        return false;
    if (device->setAxisRange(kAxisMin, kAxisMax) != 0) {
        XLOGE("Failed to set axis range");
        return false;
    }
    const ImapGamepadControllerMap* map = chooseMap(name, vidPid);
    if (!map)
        return false;
    XLOGI("GamePad ProductName: %s Type: DinputDevice PropertyData: %X", name.c_str(), vidPid);
    // The device calls above run without the engine lock; it is needed only to extend the list
    // that the poll reads.
    ImapLockGuard lock(imapCtx().lock);
    // The last state starts out neutral, with axes at 0, hats centred and no buttons, and that is
    // what a device reports if its very first read fails.
    g_devices.push_back({ instance.instance, std::move(device), map, {} });
    return true;
}

void enumerationEnded()
{
    std::lock_guard lock(g_enumMutex);
    --g_enumRunning;
    g_enumDone.notify_all();
}

} // namespace

void imapSetGamepadBackend(std::shared_ptr<ImapGamepadBackend> backend)
{
    g_installed = std::move(backend);
}

ImapGamepadBackend* imapGamepadBackend()
{
    return g_backend.get();
}

// Each row's numbers follow the field order of ImapGamepadControllerMap, from a to pov. In the
// second row byte 1 is A, byte 2 is B and byte 0 is X, and the id 0x09CC054C holds VID 0x054C and
// PID 0x09CC.
void ImapGamepadInitControllerTable()
{
    // clang-format off
    g_table = {
        { "[BETOP CONTROLLER]", 0x550511C0, { 2, 1, 3, 0, 4, 5, 9, 8, 10, 11, 6, 7, 0 } },
        { "Wireless Controller", 0x09CC054C, { 1, 2, 0, 3, 4, 5, 9, 8, 10, 11, 6, 7, 0 } },
        { "BETOP 2175 BFM", 0x550020BC, { 0, 1, 3, 4, 6, 7, 11, 10, 13, 14, 8, 9, 0 } },
        { "Flydigi 2.4G Android", 0x241004B4, { 0, 1, 2, 3, 6, 7, 11, 10, 12, 13, 8, 9, 0 } },
    };
    // clang-format on
}

const std::vector<ImapGamepadController>& imapGamepadControllerTable()
{
    return g_table;
}

int ImapGamepadInit()
{
    ImapContext& ctx = imapCtx();
    ctx.gamepadDetection = confGetBool("wyr.enable_gamepad_detection");
    ctx.gamepadEnumPending = false;
    // An installed backend takes precedence over the host's own.
    g_backend = g_installed ? g_installed : imapSdlGamepadBackend();
    const int err = g_backend->loadXInput();
    if (err == kImapPadNoLibrary) {
        XLOGE("Unable to load xinput library\n");
        return -1;
    }
    if (err != 0) {
        XLOGE("Unable to load function XInputGetState\n");
        return -1;
    }
    ImapGamepadInitControllerTable();
    if (!g_table.empty()) {
        if (g_backend->createDirectInput() != 0) {
            XLOGE("Failed to create DirectInput8 interface");
            return -1;
        }
        g_directInput = true;
    }
    ImapGamepadStartEnumThread();
    ctx.padStates = {};
    ctx.padConnected = {};
    imapGamepadResetPoll();
    // Reached only when every opening step above succeeded; the poll returns immediately while
    // this is false.
    ctx.gamepadInitialized = true;
    ctx.gamepadMouse = false;
    return 0;
}

void imapGamepadFini()
{
    // The wait comes before the engine lock is taken, because an enumeration thread needs that
    // lock to finish its work. After the timeout the shutdown goes on regardless.
    if (!imapGamepadWaitEnumeration(kFiniWaitMs))
        XLOGW("Gamepad enumeration still running after %d ms", kFiniWaitMs);
    ImapLockGuard lock(imapCtx().lock);
    // Devices go first: they hold pointers into the table and were opened through the backend
    // closed below.
    g_devices.clear();
    g_table.clear();
    g_directInput = false;
    imapGamepadResetPoll();
    if (g_backend)
        g_backend->close();
    g_backend.reset();
}

void ImapGamepadStartEnumThread()
{
    ImapContext& ctx = imapCtx();
    if (!ctx.gamepadDetection) {
        // The request is remembered, and ImapGamepadEnableDetection carries it out when detection
        // is switched on.
        ctx.gamepadEnumPending = true;
        return;
    }
    ctx.gamepadEnumPending = false;
    {
        std::lock_guard lock(g_enumMutex);
        // Counting before the launch lets a wait that begins right after this function see the new
        // thread.
        ++g_enumRunning;
    }
    try {
        xthrStart("imap-padenum", [] {
            ImapGamepadEnumThread();
            enumerationEnded();
        }).detach();
    } catch (...) {
        // Without this the count would never return to 0, and stopping would sit out its whole
        // timeout.
        enumerationEnded();
        throw;
    }
}

void ImapGamepadEnableDetection(bool on)
{
    ImapContext& ctx = imapCtx();
    ctx.gamepadDetection = on;
    // Starting clears the pending flag, so switching detection off and on again does not enumerate
    // a second time.
    if (on && ctx.gamepadEnumPending)
        ImapGamepadStartEnumThread();
}

void ImapGamepadEnumThread()
{
    XLOGI("Enumerating Dinput device(s)...");
    std::shared_ptr<ImapGamepadBackend> backend;
    {
        ImapLockGuard lock(imapCtx().lock);
        if (!g_directInput || !imapCtx().gamepadDetection)
            return;
        // The copy keeps the backend object alive for this thread even if g_backend is reset
        // meanwhile.
        backend = g_backend;
    }
    if (backend->enumDevices(ImapGamepadEnumDeviceCallBack) != 0)
        XLOGE("Failed to enumerate dinput8 devices");
}

bool ImapGamepadEnumDeviceCallBack(const ImapDinputInstance& instance)
{
    XLOGI("Received GamepadEnumDeviceCallback");
    std::shared_ptr<ImapGamepadBackend> backend;
    {
        ImapLockGuard lock(imapCtx().lock);
        backend = g_backend;
    }
    // Listed already, or read as a pad state: not a joystick of this list.
    const bool taken = !backend || listed(instance.instance)
        || backend->isXInputDevice(productVidPid(instance.product)) || !openDevice(*backend, instance);
    // The conditions run left to right: a missing backend is never dereferenced, and openDevice is
    // tried only for a device that is neither listed nor read as a pad state.
    if (taken)
        XLOGI("Some error in enumDeviceCallback");
    return true;
}

bool ImapGamepadIsXInputDevice(uint32_t vidPid)
{
    return g_backend && g_backend->isXInputDevice(vidPid);
}

bool imapGamepadWaitEnumeration(int timeoutMs)
{
    std::unique_lock lock(g_enumMutex);
    // Returns true at once when nothing runs; on timeout the result is the state of the count at
    // that moment.
    return g_enumDone.wait_for(lock, std::chrono::milliseconds(timeoutMs), [] { return g_enumRunning == 0; });
}

size_t imapGamepadDeviceCount()
{
    return g_devices.size();
}

int ImapGamepadGetDeviceState(size_t index, ImapJoystickState* state)
{
    if (index >= g_devices.size())
        return kIndexBeyondList;
    Device& device = g_devices[index];
    if (const int err = device.device->acquire(); err != 0) {
        // Later devices move down one place: if the first of three fails, the second becomes index
        // 0. readPad keeps its index after an error, so it finds that device for the next slot in
        // the same poll. The reference taken above is invalid from here on.
        g_devices.erase(g_devices.begin() + std::ptrdiff_t(index));
        XLOGE("Failed to acquire game controller (0x%x)\n", unsigned(err));
        return err;
    }
    device.device->poll();
    // A failed read still reports success with the last good state, so a brief failure neither
    // disconnects the pad nor releases held buttons.
    if (const int err = device.device->getState(state); err != 0) {
        XLOGE("Failed to get controller state (0x%x)\n", unsigned(err));
        *state = device.last;
        return 0;
    }
    device.last = *state;
    return 0;
}

void imapGamepadConvert(
    const ImapJoystickState& state, const ImapGamepadControllerMap& map, ImapGamepadState* out)
{
    // Everything but the packet number is rewritten; the caller manages that one.
    out->buttons = 0;
    out->leftTrigger = out->rightTrigger = 0;
    // The POV hat in hundredths of a degree clockwise from up; negative when centred.
    const int32_t pov = int32_t(state.pov[map.pov & 3]);
    if (pov >= 0) {
        // The ranges overlap so that diagonals set two bits: 4500 gives up and right, 9000 only
        // right, 31500 up and left.
        if (pov <= 8999 || pov >= 27001)
            out->buttons |= IMAP_PAD_DPAD_UP;
        if (pov >= 1 && pov <= 17999)
            out->buttons |= IMAP_PAD_DPAD_RIGHT;
        if (pov >= 9001 && pov <= 26999)
            out->buttons |= IMAP_PAD_DPAD_DOWN;
        if (pov >= 18001)
            out->buttons |= IMAP_PAD_DPAD_LEFT;
    }
    // The mask keeps a map index inside the 128 button bytes.
    const auto pressed = [&](int index) { return (state.buttons[index & 127] & kButtonPressed) != 0; };
    const std::pair<int, uint16_t> buttons[] = {
        { map.a, IMAP_PAD_A },
        { map.b, IMAP_PAD_B },
        { map.x, IMAP_PAD_X },
        { map.y, IMAP_PAD_Y },
        { map.leftShoulder, IMAP_PAD_LEFT_SHOULDER },
        { map.rightShoulder, IMAP_PAD_RIGHT_SHOULDER },
        { map.start, IMAP_PAD_START },
        { map.back, IMAP_PAD_BACK },
        { map.leftThumb, IMAP_PAD_LEFT_THUMB },
        { map.rightThumb, IMAP_PAD_RIGHT_THUMB },
    };
    for (const auto& [index, bit] : buttons) {
        if (pressed(index))
            out->buttons |= bit;
    }
    // These triggers are plain buttons, so a press becomes the fixed value 128, well over the key
    // threshold of 30 and about half of the analog range.
    if (pressed(map.leftTrigger))
        out->leftTrigger = 128;
    if (pressed(map.rightTrigger))
        out->rightTrigger = 128;
    // The joystick's y axes point down; a device may report beyond the range it was given.
    const auto axis = [](int64_t v) { return int16_t(std::clamp<int64_t>(v, -32768, 32767)); };
    out->leftX = axis(state.lX);
    // Widening to 64 bits before negating avoids overflow for the lowest 32-bit value. An input of
    // -32768 becomes 32768 and is clamped to 32767.
    out->leftY = axis(-int64_t(state.lY));
    out->rightX = axis(state.lZ);
    out->rightY = axis(-int64_t(state.lRz));
}

void ImapGamepadDinputToXinput(const ImapJoystickState& state, size_t index, ImapGamepadState* out)
{
    // With no such device the output is left untouched, so the caller must pass in a valid state.
    if (index < g_devices.size() && g_devices[index].map)
        imapGamepadConvert(state, *g_devices[index].map, out);
}
