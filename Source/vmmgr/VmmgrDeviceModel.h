// What in-process device modules share: their PCI record, and the interrupt handshake of a
// device that keeps at most one interrupt outstanding.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "vmmgr/Vmmgr.h"

// A PCI device with its vendor and device id in configuration space and its register
// callbacks, which get context; the module adds its BARs.
VmmgrDevice vmmgrPciDevice(const std::string& name, const std::string& description, uint16_t vendorId,
    uint16_t deviceId, VmmgrPciReadFn read, VmmgrPciWriteFn write, VmmgrTeardownFn teardown, void* context);
// The same for callbacks that take the device's state object: they get device as context.
template <typename Device, int32_t (*read)(Device&, int64_t, void*, uint32_t),
    int32_t (*write)(Device&, int64_t, void*, uint32_t), void (*teardown)(Device&)>
VmmgrDevice vmmgrPciDevice(const std::string& name, const std::string& description, uint16_t vendorId,
    uint16_t deviceId, Device& device)
{
    return vmmgrPciDevice(
        name, description, vendorId, deviceId,
        [](void* context, int64_t offset, void* value, uint32_t size) {
            return read(*static_cast<Device*>(context), offset, value, size);
        },
        [](void* context, int64_t offset, void* value, uint32_t size) {
            return write(*static_cast<Device*>(context), offset, value, size);
        },
        [](void* context) { teardown(*static_cast<Device*>(context)); }, &device);
}
// Appends the device to the machine's list; its index there.
int64_t vmmgrAppendDevice(VmmgrMachine& machine, VmmgrDevice device);

// One interrupt outstanding at a time: a raiser waits until the guest acknowledged the last
// one, at most the wait limit. Once a wait has run out, later raises fail at once until the
// guest acknowledges, so a stalled guest costs one limit, not one per event. Any thread.
class VmmgrIrqHandshake
{
public:
    // Waits for the acknowledge, then publish (under the handshake's lock: it writes what the
    // guest reads with the interrupt, or answers non-zero to give up), then raises the line.
    // 0; 110 (XERR_TIMEDOUT) when the guest did not acknowledge in time, logged once with
    // what; 22 without a machine; else publish's answer.
    int raise(VmmgrMachine* machine, int64_t deviceIndex, const std::string& what,
        const std::function<int()>& publish);
    // The guest's acknowledge: lowers the line and lets one waiting raiser go.
    void acknowledge(VmmgrMachine* machine, int64_t deviceIndex);
    void setWaitLimit(std::chrono::milliseconds limit);
    // Back to the state of process start (tests).
    void reset();

private:
    static constexpr std::chrono::milliseconds kDefaultWaitLimit { 1000 };
    std::mutex mutex_;
    std::condition_variable cv_;
    bool pending_ = false;
    bool overdue_ = false;
    std::chrono::milliseconds waitLimit_ = kDefaultWaitLimit;
};
