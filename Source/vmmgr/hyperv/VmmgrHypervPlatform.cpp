// Binding the Host Compute platform libraries and the system event callback.
#include "vmmgr/hyperv/VmmgrHypervPlatform.h"

#include <filesystem>
#include <list>

#include "utl/Utl.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"
#include "xpl/proc/Xlib.h"

// Holds the process-wide table of platform entry points and turns the platform's exit events into
// a latch. Binding loads three libraries and resolves each listed name into a slot, which the HC
// macro later looks up through vmmgrHypervEntry. One mutex guards the table and its load flags. On
// the event side, vmmgrHypervOnSystemEvent counts down the latch it gets as context, waking the
// thread blocked in wait.
XLOG_MODULE(XLOG_MOD_VMMGR);

namespace
{

struct Binding {
    const char* name;
    int library; // 0 ComputeCore, 1 ComputeNetwork, 2 VmDeviceHost
};

// The lists are expanded in the same order as in the VmmgrHypervEntry enum, so one index serves
// the enum, this table and Platform::entries. A different order would make HC call the wrong
// function.
constexpr Binding kBindings[] = {
#define VMMGR_HYPERV_CORE(name) { #name, 0 },
#define VMMGR_HYPERV_NETWORK(name) { #name, 1 },
#define VMMGR_HYPERV_DEVICE(name) { #name, 2 },
    HOSTCOMPUTE_CORE_ENTRIES(VMMGR_HYPERV_CORE) HOSTCOMPUTE_NETWORK_ENTRIES(VMMGR_HYPERV_NETWORK)
        HOSTCOMPUTE_DEVICE_ENTRIES(VMMGR_HYPERV_DEVICE)
#undef VMMGR_HYPERV_CORE
#undef VMMGR_HYPERV_NETWORK
#undef VMMGR_HYPERV_DEVICE
};
// Compares only the number of entries; it would not notice a changed order.
static_assert(std::size(kBindings) == kVmmgrHypervEntryCount);

// clang-format off
constexpr const char* kLibraries[] = { kHostComputeCoreLibrary, kHostComputeNetworkLibrary, kHostComputeDeviceLibrary };

// The entry points the back end calls, checked before a machine is opened.
constexpr VmmgrHypervEntry kCalled[] = {
    kEntry_HcsCreateOperation, kEntry_HcsCloseOperation, kEntry_HcsWaitForOperationResult,
    kEntry_HcsCreateComputeSystem, kEntry_HcsCloseComputeSystem, kEntry_HcsStartComputeSystem,
    kEntry_HcsTerminateComputeSystem, kEntry_HcsGetComputeSystemProperties, kEntry_HcsSetComputeSystemCallback,
    kEntry_HcnCreateNetwork, kEntry_HcnOpenNetwork, kEntry_HcnQueryNetworkProperties, kEntry_HcnCloseNetwork,
    kEntry_HcnCreateEndpoint, kEntry_HcnQueryEndpointProperties, kEntry_HcnDeleteEndpoint, kEntry_HcnCloseEndpoint,
    kEntry_HdvInitializeDeviceHost, kEntry_HdvTeardownDeviceHost, kEntry_HdvCreateDeviceInstance,
    kEntry_HdvDeliverGuestInterrupt, kEntry_HdvCreateGuestMemoryAperture, kEntry_HdvDestroyGuestMemoryAperture,
};
// clang-format on

struct Platform {
    // Guards the members below.
    std::mutex mutex;
    bool bound = false;
    bool loaded[3] = {};
    void* entries[kVmmgrHypervEntryCount] = {};
};

Platform& platform()
{
    static Platform p;
    return p;
}

// Binds with the platform's mutex held.
void bindLibraries(Platform& p, const std::filesystem::path& directory)
{
    // Loaded libraries are never unloaded, so entry points stay valid for the process.
    static std::list<Xlib> libraries;
    // Pointers into the list stay valid because std::list does not move its elements when it
    // grows.
    Xlib* handles[3];
    for (int i = 0; i < 3; ++i) {
        Xlib& library = libraries.emplace_back();
        library.load((directory / kLibraries[i]).string());
        p.loaded[i] = library.isLoaded();
        handles[i] = &library;
    }
    for (size_t i = 0; i < std::size(kBindings); ++i)
        p.entries[i] = handles[kBindings[i].library]->resolve(kBindings[i].name);
    // Set even when a library failed to load, so vmmgrHypervBindPlatform does not try again;
    // vmmgrHypervPlatformLoaded reports the failure.
    p.bound = true;
}

} // namespace

void vmmgrHypervBindPlatform()
{
    Platform& p = platform();
    std::lock_guard lock(p.mutex);
    if (!p.bound)
        bindLibraries(p, xstrWideToUtf8(utlInstallDir()));
}

void vmmgrHypervBindPlatformFrom(const std::string& directory)
{
    Platform& p = platform();
    std::lock_guard lock(p.mutex);
    // Unlike vmmgrHypervBindPlatform, does not look at bound, so the slots are always resolved
    // anew.
    bindLibraries(p, directory);
}

void* vmmgrHypervEntry(VmmgrHypervEntry entry)
{
    Platform& p = platform();
    std::lock_guard lock(p.mutex);
    // The lock is taken on each lookup, and so on each use of HC; a value outside the enum's range
    // gives null.
    return entry >= 0 && entry < kVmmgrHypervEntryCount ? p.entries[entry] : nullptr;
}

bool vmmgrHypervPlatformLoaded()
{
    Platform& p = platform();
    std::lock_guard lock(p.mutex);
    return p.bound && p.loaded[0] && p.loaded[1] && p.loaded[2];
}

std::string vmmgrHypervMissingEntry()
{
    Platform& p = platform();
    std::lock_guard lock(p.mutex);
    for (VmmgrHypervEntry entry : kCalled)
        if (!p.entries[entry])
            return kBindings[entry].name;
    return "";
}

void VmmgrHypervExitLatch::countDown()
{
    // ending_ runs without the mutex held, since ended() locks it too and std::mutex is not
    // recursive. The flag is set only after ending_ returns, so waiters stay blocked until then.
    if (ending_ && !ended())
        ending_();
    {
        std::lock_guard lock(mutex_);
        ended_flag_ = true;
    }
    ended_.notify_all();
}

void VmmgrHypervExitLatch::wait()
{
    std::unique_lock lock(mutex_);
    // The flag is tested before sleeping, so a count down that came before the wait is not missed,
    // and a spurious wake-up goes back to sleep.
    ended_.wait(lock, [this] { return ended_flag_; });
}

bool VmmgrHypervExitLatch::ended()
{
    std::lock_guard lock(mutex_);
    return ended_flag_;
}

void vmmgrHypervOnSystemEvent(const HCS_EVENT* event, void* context)
{
    if (!event || !context)
        return;
    if (event->Type == kHcsEventSystemExited || event->Type == kHcsEventServiceDisconnect)
        static_cast<VmmgrHypervExitLatch*>(context)->countDown();
}
