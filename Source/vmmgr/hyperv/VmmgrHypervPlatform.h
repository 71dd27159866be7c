// The Host Compute platform as the Hyper-V back end reaches it: the three libraries bound by
// name once per process, the entry points as process-wide pointers, the exit callback, and
// the platform's text and GUID conventions on this host.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

#include "vmmgr/hyperv/HostCompute.h"

// One slot per bound entry point, in binding order.
enum VmmgrHypervEntry : int {
#define VMMGR_HYPERV_ENTRY_ID(name) kEntry_##name,
    HOSTCOMPUTE_CORE_ENTRIES(VMMGR_HYPERV_ENTRY_ID) HOSTCOMPUTE_NETWORK_ENTRIES(VMMGR_HYPERV_ENTRY_ID)
        HOSTCOMPUTE_DEVICE_ENTRIES(VMMGR_HYPERV_ENTRY_ID)
#undef VMMGR_HYPERV_ENTRY_ID
            kVmmgrHypervEntryCount
};

// The bound address of an entry point, or null (library missing, symbol missing).
void* vmmgrHypervEntry(VmmgrHypervEntry entry);
// The typed pointer of a declared entry point: HC(HcsCreateOperation)(nullptr, nullptr).
#define HC(name) (reinterpret_cast<decltype(&::name)>(vmmgrHypervEntry(kEntry_##name)))

// Loads "ComputeCore.dll", "ComputeNetwork.dll" and "VmDeviceHost.dll" from the install
// directory and resolves every entry point, once per process; later calls do nothing. A
// library that does not load is logged ("error loading library") and leaves its entry points
// null; so does a missing symbol. Any thread.
void vmmgrHypervBindPlatform();
// The same from directory (absolute) instead, replacing earlier bindings: a test seam.
void vmmgrHypervBindPlatformFrom(const std::string& directory);
// True when all three libraries loaded.
bool vmmgrHypervPlatformLoaded();
// The first entry point the back end calls that is null; "" when every one is bound.
std::string vmmgrHypervMissingEntry();

// Counts down once when the compute system has ended; later events change nothing.
class VmmgrHypervExitLatch
{
public:
    // ending runs at the first count down, before the waiters wake.
    explicit VmmgrHypervExitLatch(std::function<void()> ending = nullptr)
        : ending_(std::move(ending))
    {
    }
    void countDown();
    // Blocks until counted down.
    void wait();
    bool ended();

private:
    std::function<void()> ending_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool ended_flag_ = false;
};

// The system callback: the exit (0x00000001) and service-disconnect (0x02000000) events count
// down the latch given as context; every other event is ignored. Runs on a platform thread.
void vmmgrHypervOnSystemEvent(const HCS_EVENT* event, void* context);

// Platform texts: UTF-16 from UTF-8, and UTF-8 from a returned text, which is freed.
std::u16string vmmgrHypervWide(const std::string& text);
std::string vmmgrHypervTakeText(PWSTR text);
// A GUID from its 36-character text form (either case, no braces): 0, or the platform's
// invalid-string result 1705.
int vmmgrHypervUuidFromString(const std::string& text, GUID* uuid);
