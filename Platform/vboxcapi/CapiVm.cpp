// The stand-in's running VM: power-up through the device service library and the guest
// simulator, the machine states and their events, power-down and injected ends.
#include <dlfcn.h>

#include <chrono>
#include <filesystem>

#include "Capi.h"
#include "Platform/vdes/VdesHost.h"
#include "xpl/proc/Xthr.h"

namespace fs = std::filesystem;

namespace
{

constexpr const char* kDeviceServiceKey = "ZQ/DeviceService/Path";

// The device service library named in the machine file: an absolute "X.dll" is libX.so in
// the same directory; a relative path is refused.
std::string libraryPath(const std::string& named)
{
    // The extension test is case-sensitive; an absolute path with another extension is returned
    // unchanged. An empty result makes loadDeviceService fail without calling dlopen.
    fs::path path(named);
    if (!path.is_absolute())
        return "";
    if (path.extension() == ".dll")
        return (path.parent_path() / ("lib" + path.stem().string() + ".so")).string();
    return named;
}

struct DeviceService {
    VdesPowerUpFn powerUp = nullptr;
    VdesPowerDownFn powerDown = nullptr;
};

// Loads the library once per process (it stays loaded, as the player's side of it does).
bool loadDeviceService(const std::string& named, DeviceService* service, std::string* error)
{
    std::string path = libraryPath(named);
    // RTLD_NOW resolves undefined functions here, so a library with a missing dependency fails to
    // load instead of failing later in a guest call.
    void* handle = path.empty() ? nullptr : dlopen(path.c_str(), RTLD_NOW);
    if (!handle) {
        *error = "VERR_PDM_DEVICE_NOT_FOUND: cannot load the device service '" + named + "'";
        return false;
    }
    service->powerUp = reinterpret_cast<VdesPowerUpFn>(dlsym(handle, VDES_POWER_UP_NAME));
    service->powerDown = reinterpret_cast<VdesPowerDownFn>(dlsym(handle, VDES_POWER_DOWN_NAME));
    if (!service->powerUp || !service->powerDown) {
        *error = "VERR_SYMBOL_NOT_FOUND: the device service '" + named + "' has no power entry points";
        return false;
    }
    return true;
}

// Reads an injected delay in milliseconds: "1500" gives 1500 ms, an empty value 0 (due at once),
// and no fault nullopt. Other text must be numeric, since std::stoll throws.
std::optional<std::chrono::milliseconds> faultDelay(const char* step)
{
    auto value = capiFault(step);
    if (!value)
        return std::nullopt;
    return std::chrono::milliseconds(value->empty() ? 0 : std::stoll(*value));
}

// The device service calls this through VdesHostOps. It takes the VM's lock, so that lock must not
// be held across calls into the service. It just sets a flag; the monitor thread does the
// teardown.
void onGuestPoweredOff(void* context)
{
    auto* vm = static_cast<CapiVm*>(context);
    std::lock_guard lock(vm->lock);
    vm->guestOff = true;
    vm->wake.notify_all();
}

// Guards the map below. The weak pointers let a VM die with its last user; an expired entry is
// replaced on the next lookup.
std::mutex vmsLock;
std::map<std::string, std::weak_ptr<CapiVm>> vms;

} // namespace

// Sessions naming the same machine share one live VM. Its data is replaced on each call, under the
// VM's own lock, taken after vmsLock.
std::shared_ptr<CapiVm> capiVmFor(const std::shared_ptr<CapiMachineData>& data)
{
    std::lock_guard lock(vmsLock);
    std::shared_ptr<CapiVm> vm = vms[data->name].lock();
    if (!vm) {
        vm = std::make_shared<CapiVm>();
        vm->name = data->name;
        vm->events = new VboxEventSource();
        vms[data->name] = vm;
    }
    std::lock_guard vmLock(vm->lock);
    vm->data = data;
    return vm;
}

// Callers hold the VM's lock, so events are queued in the order the states change.
void CapiVm::setState(int32_t newState)
{
    state = newState;
    events->fire(VBOX_EVENT_TYPE_STATE_CHANGED, newState);
}

int32_t CapiVm::powerUp(std::string* errorText)
{
    std::unique_lock guard(lock);
    if (state == VBOX_STATE_RUNNING || state == VBOX_STATE_STARTING || state == VBOX_STATE_STUCK)
        return VBOX_E_INVALID_OBJECT_STATE;
    bool hm = data->extraData["VBoxInternal/HM/HMForced"] == "1" || data->hwVirt;
    capiRecord({ "powerUp", name, "hm=" + std::string(hm ? "1" : "0"),
        "cpus=" + std::to_string(data->cpuCount), "ram=" + std::to_string(data->memoryMb) });
    // Injected failures return before Starting is set, so listeners see no state change.
    if (auto text = capiFault("powerUpHm"); text && hm) {
        *errorText = text->empty() ? "VERR_VMX_MSR_ALL_VMX_DISABLED: VT-x is disabled in the BIOS" : *text;
        return VBOX_E_IPRT_ERROR;
    }
    if (auto text = capiFault("powerUpProgress")) {
        *errorText = text->empty() ? "VERR_INTERNAL_ERROR: injected power-up failure" : *text;
        return VBOX_E_IPRT_ERROR;
    }
    setState(VBOX_STATE_STARTING);
    DeviceService service;
    if (!loadDeviceService(data->extraData[kDeviceServiceKey], &service, errorText)) {
        setState(VBOX_STATE_POWERED_OFF);
        return VBOX_E_IPRT_ERROR;
    }
    // The service keeps the host pointer for its power-off handler, and host points into
    // sharedFolder's text, so both are members that outlive this call.
    sharedFolder = data->sharedFolders["SharedFolder"];
    host = VdesHostOps { this, onGuestPoweredOff, sharedFolder.empty() ? nullptr : sharedFolder.c_str() };
    devicePowerDown = service.powerDown;
    // Cleared before the lock is dropped: the guest may power off, or powerDown may be called,
    // while the service is starting, and a later reset would lose that.
    guestOff = false;
    powerDownRequested = false;
    guard.unlock();
    int err = service.powerUp(&host);
    guard.lock();
    if (err != 0) {
        // A failed start can leave a simulator in place, so the service is powered down too; with
        // none there, that call does nothing.
        guard.unlock();
        service.powerDown();
        guard.lock();
        *errorText = "VERR_PDM_DEVICE_INIT_FAILED: the device service failed to start the devices ("
            + std::to_string(err) + ")";
        setState(VBOX_STATE_POWERED_OFF);
        return VBOX_E_IPRT_ERROR;
    }
    setState(VBOX_STATE_RUNNING);
    // The previous run's monitor stays joinable after it returns and must be joined before its
    // handle is reused. The lock is dropped so that thread can finish.
    if (monitor.joinable()) {
        guard.unlock();
        monitor.join();
        guard.lock();
    }
    monitor = xthrStart("sim-vboxmonitor", [this] { runMonitor(); });
    return 0;
}

// Queues the request and returns; the monitor does the work and completes the progress. The added
// reference keeps the progress alive until finishPowerDown releases it.
int32_t CapiVm::powerDown(VboxProgress* progress)
{
    std::lock_guard guard(lock);
    if (state != VBOX_STATE_RUNNING && state != VBOX_STATE_STUCK && state != VBOX_STATE_STARTING)
        return VBOX_E_INVALID_OBJECT_STATE;
    capiRecord({ "powerDown", name });
    powerDownRequested = true;
    powerDownWaiters.push_back(capiAddRef(progress));
    wake.notify_all();
    return 0;
}

// Entered and left with the lock held, as runMonitor's guard expects. It is dropped around the
// service call, because stopping the guest may wait for a thread that is inside onGuestPoweredOff.
void CapiVm::finishPowerDown(int32_t endState)
{
    VdesPowerDownFn powerDownFn = devicePowerDown;
    lock.unlock();
    if (powerDownFn)
        powerDownFn();
    lock.lock();
    // The end state is set before the waiters complete, so a client woken by its progress finds
    // the VM already ended.
    setState(endState);
    for (VboxProgress* waiter : powerDownWaiters) {
        waiter->complete(0);
        capiRelease(waiter);
    }
    powerDownWaiters.clear();
}

// Watches the running VM: the guest's own power-off, a power-down request and the injected
// "abort" and "stuck" ends (their values are milliseconds after Running).
void CapiVm::runMonitor()
{
    auto started = std::chrono::steady_clock::now();
    auto abortAfter = faultDelay("abort");
    auto stuckAfter = faultDelay("stuck");
    std::unique_lock guard(lock);
    for (;;) {
        if (guestOff || powerDownRequested) {
            // A VM powering off, on request or by the guest's own shutdown, says so before its
            // devices go.
            setState(VBOX_STATE_STOPPING);
            finishPowerDown(VBOX_STATE_POWERED_OFF);
            return;
        }
        auto elapsed = std::chrono::steady_clock::now() - started;
        // Checked after the power-off flags, so a pending request wins over a due abort. An abort
        // skips Stopping but still shuts the devices down.
        if (abortAfter && elapsed >= *abortAfter) {
            capiRecord({ "aborted", name });
            finishPowerDown(VBOX_STATE_ABORTED);
            return;
        }
        if (stuckAfter && elapsed >= *stuckAfter) {
            if (state == VBOX_STATE_RUNNING) {
                capiRecord({ "stuck", name });
                setState(VBOX_STATE_STUCK);
            }
            stuckAfter.reset(); // once: only this thread leaves Running while it watches
        }
        // Asleep until notified, or until an injected end is due: an idle VM never wakes it.
        std::optional<std::chrono::milliseconds> due = abortAfter;
        // With stuck at 500 and abort at 2000, the thread sleeps to 500, reports Stuck, then
        // sleeps to 2000. Without the reset above, the past deadline would make the loop spin.
        if (stuckAfter && (!due || *stuckAfter < *due))
            due = stuckAfter;
        if (due)
            wake.wait_until(guard, started + *due);
        else
            wake.wait(guard);
    }
}

CapiVm::~CapiVm()
{
    {
        // The lock is released before the join because the monitor needs it to power down. That
        // teardown still fires events, so the event source is released last.
        std::lock_guard guard(lock);
        powerDownRequested = true;
        wake.notify_all();
    }
    if (monitor.joinable())
        monitor.join();
    capiRelease(events);
}

// Each listener gets its own event object, whose reference its queue owns.
void VboxEventSource::fire(int32_t type, int32_t state)
{
    std::lock_guard guard(lock);
    for (VboxEventListener* listener : listeners) {
        auto* event = new VboxStateChangedEvent();
        event->type = type;
        event->state = state;
        std::lock_guard queueLock(listener->lock);
        listener->queue.push_back(event);
        listener->arrived.notify_all();
    }
}

VboxEventSource::~VboxEventSource()
{
    for (VboxEventListener* listener : listeners)
        capiRelease(listener);
}

VboxEventListener::~VboxEventListener()
{
    // Releases the events nobody fetched.
    for (VboxEvent* event : queue)
        capiRelease(event);
}
