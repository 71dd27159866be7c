// Stand-in of the device service library "ZQ-Vdes-Service.dll": takes the player's device list,
// connects it to the guest simulator when the hypervisor powers the machine on, and routes
// the guest's register and port accesses and the devices' interrupts.
//
// Accesses run on the simulated machine's virtual-processor threads, never on the player's.
// Port-I/O accesses to one device are delivered one at a time (the device's lock), so a
// device such as the UART may keep unlocked state. Memory BARs are mapped by the simulator
// into its guest RAM, which stores their host addresses and calls their mapped callbacks.
#include <cstring>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <vector>

#include "GuestSim.h"
#include "Platform/vdes/VdesHost.h"
#include "vmmgr/vbox/VmmgrVboxPdm.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_VMMGR);

namespace
{

// The library's record of one device; its address is the device's backendHandle.
struct VdesDevice {
    uint64_t index = 0;
    std::mutex portLock;
};

constexpr uint32_t kPciConfigSize = 256;

bool validAccessSize(uint32_t size)
{
    return size == 1 || size == 2 || size == 4 || size == 8;
}

class VdesBus : public GuestSimBus
{
public:
    VdesBus(std::vector<VmmgrDevice>& devices, VdesDevice* records)
        : devices_(devices)
        , records_(records)
    {
    }

    int32_t mmioRead(uint64_t index, int64_t offset, void* value, uint32_t size) override
    {
        VmmgrDevice* device = registerDevice(index, offset, size);
        return device && device->pciReadFn ? device->pciReadFn(device->context, offset, value, size)
                                           : XERR_INVAL;
    }

    int32_t mmioWrite(uint64_t index, int64_t offset, const void* value, uint32_t size) override
    {
        VmmgrDevice* device = registerDevice(index, offset, size);
        if (!device || !device->pciWriteFn)
            return XERR_INVAL;
        uint64_t bytes = 0;
        std::memcpy(&bytes, value, size);
        return device->pciWriteFn(device->context, offset, &bytes, size);
    }

    int32_t portRead(uint16_t port, uint32_t* value, uint32_t size) override
    {
        size_t index = portDevice(port, size);
        if (index == kNone || !devices_[index].ioPortReadFn)
            return XERR_INVAL;
        std::lock_guard lock(records_[index].portLock);
        return devices_[index].ioPortReadFn(port, value, size);
    }

    int32_t portWrite(uint16_t port, uint32_t value, uint32_t size) override
    {
        size_t index = portDevice(port, size);
        if (index == kNone || !devices_[index].ioPortWriteFn)
            return XERR_INVAL;
        std::lock_guard lock(records_[index].portLock);
        return devices_[index].ioPortWriteFn(port, value, size);
    }

    int32_t pciConfigRead(uint64_t index, uint32_t offset, void* value, uint32_t size) override
    {
        if (index >= devices_.size() || devices_[index].type != VMMGR_DEVICE_PCI || !validAccessSize(size)
            || offset > kPciConfigSize || size > kPciConfigSize - offset)
            return XERR_INVAL;
        std::memcpy(value, devices_[index].pciConfig + offset, size);
        return 0;
    }

private:
    static constexpr size_t kNone = ~size_t(0);

    // The PCI device whose register BAR holds [offset, offset + size), or null.
    VmmgrDevice* registerDevice(uint64_t index, int64_t offset, uint32_t size)
    {
        if (index >= devices_.size() || offset < 0 || !validAccessSize(size))
            return nullptr;
        VmmgrDevice& device = devices_[index];
        if (device.type != VMMGR_DEVICE_PCI)
            return nullptr;
        for (const VmmgrDeviceBar& bar : device.bars)
            if (bar.isRegisterBar && static_cast<uint64_t>(offset) < bar.size
                && size <= bar.size - static_cast<uint64_t>(offset))
                return &device;
        return nullptr;
    }

    size_t portDevice(uint16_t port, uint32_t size)
    {
        if (size != 1 && size != 2 && size != 4)
            return kNone;
        for (size_t i = 0; i < devices_.size(); ++i) {
            const VmmgrDevice& d = devices_[i];
            if (d.type == VMMGR_DEVICE_PORT_IO && port >= d.ioPortBase
                && port < uint64_t(d.ioPortBase) + d.ioPortCount)
                return i;
        }
        return kNone;
    }

    std::vector<VmmgrDevice>& devices_;
    VdesDevice* records_;
};

// The library's state: the player's device list and, while the machine runs, the guest.
struct VdesState {
    std::mutex powerLock; // power-up and power-down
    std::vector<VmmgrDevice>* devices = nullptr;
    std::unique_ptr<VdesDevice[]> records;
    std::unique_ptr<VdesBus> bus;
    std::shared_mutex simLock; // shared: interrupts; exclusive: replacing the simulator
    std::unique_ptr<GuestSim> sim;
};

VdesState& vdes()
{
    static VdesState state;
    return state;
}

int32_t vdesInterrupt(void* backendHandle, int32_t level)
{
    if (!backendHandle)
        return XERR_INVAL;
    VdesState& s = vdes();
    std::shared_lock lock(s.simLock);
    if (!s.sim)
        return XERR_NODEV;
    return s.sim->setIrq(static_cast<VdesDevice*>(backendHandle)->index, level);
}

} // namespace

extern "C" __attribute__((visibility("default"))) int vmmgrVboxPdmInit(
    XlogLogger* logger, std::vector<VmmgrDevice>* devices, VmmgrVboxInterruptCallback* interruptCallbackOut)
{
    if (!devices || !interruptCallbackOut)
        return XERR_INVAL;
    if (logger)
        xlogLibInit(logger, "");
    VdesState& s = vdes();
    std::lock_guard lock(s.powerLock);
    if (s.sim) {
        XLOGE("vmmgrVboxPdmInit: the machine is running");
        return XERR_BUSY;
    }
    s.devices = devices;
    s.records = std::make_unique<VdesDevice[]>(devices->size());
    for (size_t i = 0; i < devices->size(); ++i) {
        s.records[i].index = i;
        (*devices)[i].backendHandle = &s.records[i];
        XLOGI("Device service: device %zu \"%s\" (%s)", i, (*devices)[i].name.c_str(),
            (*devices)[i].type == VMMGR_DEVICE_PCI ? "PCI" : "port I/O");
    }
    s.bus = std::make_unique<VdesBus>(*devices, s.records.get());
    *interruptCallbackOut = vdesInterrupt;
    return 0;
}

extern "C" __attribute__((visibility("default"))) int vdesPowerUp(const VdesHostOps* host)
{
    VdesState& s = vdes();
    std::lock_guard lock(s.powerLock);
    if (!s.devices || !host)
        return XERR_NODEV;
    if (s.sim)
        return XERR_BUSY;
    GuestSimOptions options = GuestSimOptions::fromEnvironment();
    if (host->sharedFolder)
        options.sharedFolder = host->sharedFolder;
    auto sim = std::make_unique<GuestSim>(options);
    sim->setPowerOffHandler([host] { host->guestPoweredOff(host->context); });
    int err = sim->attach(*s.devices, *s.bus);
    if (err == 0) {
        std::unique_lock simLock(s.simLock);
        s.sim = std::move(sim);
    } else {
        XLOGE("Device service: attaching the guest failed: err = %d [%s]", err, xerrToString(err).c_str());
        return err;
    }
    // Interrupts may arrive from here on: the simulator is reachable before it runs.
    err = s.sim->powerOn();
    if (err != 0)
        XLOGE("Device service: powering the guest on failed: err = %d [%s]", err, xerrToString(err).c_str());
    return err;
}

extern "C" __attribute__((visibility("default"))) void vdesPowerDown()
{
    VdesState& s = vdes();
    std::lock_guard lock(s.powerLock);
    if (!s.sim)
        return;
    // The guest's threads may be inside device callbacks that raise interrupts: stop them
    // before taking the simulator away.
    s.sim->powerOff();
    std::unique_ptr<GuestSim> sim;
    {
        std::unique_lock simLock(s.simLock);
        sim = std::move(s.sim);
    }
}
