// The PCI record and interrupt handshake of in-process devices.
#include "vmmgr/VmmgrDeviceModel.h"

#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Fills in the PCI record of an in-process device, appends it to the machine, and paces its
// interrupts. The handshake passes raisers through one mutex: raise waits for pending_ to clear,
// publishes, then sets the line; acknowledge lowers the line and wakes a raiser.
XLOG_MODULE(XLOG_MOD_VMMGR);

VmmgrDevice vmmgrPciDevice(const std::string& name, const std::string& description, uint16_t vendorId,
    uint16_t deviceId, VmmgrPciReadFn read, VmmgrPciWriteFn write, VmmgrTeardownFn teardown, void* context)
{
    VmmgrDevice device;
    device.type = VMMGR_DEVICE_PCI;
    device.name = name;
    device.description = description;
    // PCI ids are little-endian: vendor 0x1234 is stored as 0x34, then 0x12.
    device.pciConfig[0] = uint8_t(vendorId);
    device.pciConfig[1] = uint8_t(vendorId >> 8);
    device.pciConfig[2] = uint8_t(deviceId);
    device.pciConfig[3] = uint8_t(deviceId >> 8);
    device.pciReadFn = read;
    device.pciWriteFn = write;
    device.teardownFn = teardown;
    device.context = context;
    return device;
}

int64_t vmmgrAppendDevice(VmmgrMachine& machine, VmmgrDevice device)
{
    machine.devices.push_back(std::move(device));
    // The index is size minus one, so the first device gets 0; raise needs this index for setIrq.
    return int64_t(machine.devices.size()) - 1;
}

int VmmgrIrqHandshake::raise(
    VmmgrMachine* machine, int64_t deviceIndex, const std::string& what, const std::function<int()>& publish)
{
    std::unique_lock<std::mutex> lock(mutex_);
    // A limit of 0 still tests the predicate once, so a raise after a late acknowledge succeeds.
    const auto limit = overdue_ ? std::chrono::milliseconds(0) : waitLimit_;
    if (!cv_.wait_for(lock, limit, [&] { return !pending_; })) {
        if (!overdue_)
            XLOGE("%s: the guest did not acknowledge the previous interrupt within %lld ms; interrupt for %s "
                  "not raised",
                __func__, (long long)waitLimit_.count(), what.c_str());
        overdue_ = true;
        return XERR_TIMEDOUT;
    }
    // Tested after the wait, so a null machine with an interrupt still pending can answer 110
    // instead of 22.
    if (!machine)
        return XERR_INVAL;
    // Giving up here leaves pending_ false, so the next raise has nothing to wait for.
    if (int err = publish())
        return err;
    machine->setIrq(uint64_t(deviceIndex), 1);
    pending_ = true;
    return 0;
}

void VmmgrIrqHandshake::acknowledge(VmmgrMachine* machine, int64_t deviceIndex)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Lowered under the mutex and before pending_ clears, so this cannot pull down the line of
        // a newer interrupt.
        if (machine)
            machine->setIrq(uint64_t(deviceIndex), 0);
        pending_ = false;
        overdue_ = false;
    }
    cv_.notify_one();
}

void VmmgrIrqHandshake::setWaitLimit(std::chrono::milliseconds limit)
{
    std::lock_guard<std::mutex> lock(mutex_);
    waitLimit_ = limit;
}

void VmmgrIrqHandshake::reset()
{
    std::lock_guard<std::mutex> lock(mutex_);
    pending_ = false;
    overdue_ = false;
    waitLimit_ = kDefaultWaitLimit;
}
