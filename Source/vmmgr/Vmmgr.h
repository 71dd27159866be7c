// The VM manager's model: in-process device records, the machine and hypervisor interfaces.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vmmgr/VmmgrException.h"

enum VmmgrDeviceType : uint32_t {
    VMMGR_DEVICE_PCI = 0,
    VMMGR_DEVICE_PORT_IO = 1,
};

// Device callbacks. They run on the hypervisor's device-callback threads; each returns 0 when
// it handled the access, 22 (XERR_INVAL) for an access the device does not serve. The PCI,
// teardown and mapped callbacks get the device record's context: the device's own state.
using VmmgrIoPortReadFn = int32_t (*)(uint16_t port, uint32_t* value, uint32_t size);
using VmmgrIoPortWriteFn = int32_t (*)(uint16_t port, uint32_t value, uint32_t size);
// offset is inside the device's register BAR; value points at size bytes (little-endian).
using VmmgrPciReadFn = int32_t (*)(void* context, int64_t offset, void* value, uint32_t size);
using VmmgrPciWriteFn = int32_t (*)(void* context, int64_t offset, void* value, uint32_t size);
// The machine ends: called once for each device that may hold guest memory (a mapped memory
// BAR or an aperture), after the guest stopped and before that memory is freed. The device
// stops every use of the memory (its own threads' and the host's it handed it to) before it
// returns; the back end frees the memory after. Hyper-V: the device host tears every device
// instance down as the machine releases it. VirtualBox-derived: the device service library as
// it powers the machine down (VmmgrVboxPdm.h).
using VmmgrTeardownFn = void (*)(void* context);
using VmmgrBarMappedFn = void (*)(void* context, uint32_t barIndex, void** hostAddress);

struct VmmgrDeviceBar {
    uint32_t index = 0; // BAR number 0-5
    bool isRegisterBar = false; // true: accesses trap to pciReadFn/pciWriteFn
    uint64_t size = 0;
    void** hostAddress = nullptr; // memory BARs: where the back end stores the mapped address
    VmmgrBarMappedFn onMappedFn = nullptr;
};

struct VmmgrDevice {
    uint32_t type = VMMGR_DEVICE_PCI;
    std::string name;
    std::string description;
    uint32_t ioPortBase = 0;
    uint32_t ioPortCount = 0;
    VmmgrIoPortReadFn ioPortReadFn = nullptr;
    VmmgrIoPortWriteFn ioPortWriteFn = nullptr;
    uint8_t pciConfig[256] = {}; // vendor ID (u16 LE) at 0, device ID at 2
    std::vector<VmmgrDeviceBar> bars;
    VmmgrPciReadFn pciReadFn = nullptr;
    VmmgrPciWriteFn pciWriteFn = nullptr;
    VmmgrTeardownFn teardownFn = nullptr;
    void* context = nullptr; // handed to the callbacks above and to the BARs' onMappedFn
    void* backendHandle = nullptr; // owned by the back end
};

// One opened virtual machine. Device modules append their records to `devices` before start;
// a device's index is its position there. setIrq and the aperture operations may be called
// from any thread.
class VmmgrMachine
{
public:
    // Destroys the device records; the devices were torn down when the machine ended, or
    // are by the back end's destruction (a Hyper-V device host released), never twice.
    virtual ~VmmgrMachine() = default;
    // Powers the VM on and returns when it runs; throws VmmgrMachineStartFailed or a subclass.
    virtual void start() = 0;
    // Asks the hypervisor to power the VM off; throws VmmgrMachineStopFailed.
    virtual void stop() = 0;
    // Blocks until the VM has ended; throws VmmgrMachineWaitFailed.
    virtual void waitForFinish() = 0;
    // Level 1 raises the device's interrupt, 0 lowers it. Returns 0 or the back end's error.
    virtual int setIrq(uint64_t deviceIndex, int32_t level) = 0;
    // A host pointer onto size bytes of guest memory at guestAddress, or null when the back
    // end cannot make one.
    virtual void* createGuestMemoryAperture(uint64_t deviceIndex, uint64_t guestAddress, uint32_t size) = 0;
    virtual void destroyGuestMemoryAperture(uint64_t deviceIndex, void* hostAddress) = 0;

    // What the devices are told when the machine is about to end; set by the owner before
    // start. The back end calls it on every way the machine ends (a stop, a guest that powers
    // itself off, a machine the hypervisor gives up on) before it waits for the devices'
    // threads, so that a device callback waiting on the owner (a render pipe's open) returns
    // and the end can finish; as soon as the hypervisor tells it, which for a Hyper-V guest's
    // own power-off is only once the guest's processors have left the device callbacks. It may
    // be called more than once, from any thread, and must return at once.
    void setStoppingHook(std::function<void()> hook) { stoppingHook_ = std::move(hook); }

    std::vector<VmmgrDevice> devices;

protected:
    // Tells the devices the machine is stopping (the hook above, when one is set).
    void machineStopping() const
    {
        if (stoppingHook_)
            stoppingHook_();
    }

private:
    std::function<void()> stoppingHook_;
};

// A hypervisor that can open an instance's machine.
class VmmgrHypervisor
{
public:
    virtual ~VmmgrHypervisor() = default;
    // "hyperv" or "vbox", the words the Android image catalogue lists.
    virtual std::string name() = 0;
    // Throws a VmmgrException subclass when the instance cannot be opened.
    virtual std::unique_ptr<VmmgrMachine> openMachine(std::string instance) = 0;

    // The hypervisor of this host: Hyper-V when the vendor text is exactly "Microsoft Hv",
    // else the VirtualBox-derived one. Never fails; the back end's factory may throw
    // VmmgrHypervisorInitFailed when that back end is not available in this build.
    static std::unique_ptr<VmmgrHypervisor> select();
};

// Initialises every back end once per process (core-service thread, before select); lets
// VmmgrHypervisorInitFailed of the VirtualBox-derived back end pass to the caller.
void vmmgrLibInit();
// One element: this host's hypervisor vendor text, empty without a hypervisor.
std::vector<std::string> vmmgrGetHypervisorVendors();
// The back end name select() picks for a vendor text: "hyperv" or "vbox".
std::string vmmgrBackendNameForVendor(const std::string& vendor);

// Instance management across every hypervisor the instance's Android image lists ("vbox"
// first, then "hyperv"). A back end's exception propagates; an instance whose image is not in
// the catalogue is logged and left alone.
void vmmgrCreateInstance(const std::string& sourceInstance, const std::string& newInstance);
void vmmgrCreateInstanceFromOrigDisk(const std::string& sourceInstance, const std::string& newInstance);
void vmmgrCreateInstanceForNewImage(const std::string& instance);
void vmmgrDeleteInstance(const std::string& instance);
void vmmgrCancelCloning();
int32_t vmmgrGetCloningProgress();
