// The direct bus: guest accesses dispatched straight to the device callbacks of a device list.
#include <cstring>

#include "GuestSim.h"
#include "xpl/Xerr.h"

// Passes guest accesses on to the entries of devices_ on the calling thread and hands back the
// callback's own result. Memory accesses pick a device by its index, port accesses search for it
// through portDevice(), and configuration reads copy stored bytes without any callback. An access
// with no matching device or callback gets XERR_INVAL.
int32_t GuestSimDirectBus::mmioRead(uint64_t deviceIndex, int64_t offset, void* value, uint32_t size)
{
    if (deviceIndex >= devices_.size() || !devices_[deviceIndex].pciReadFn)
        return XERR_INVAL;
    return devices_[deviceIndex].pciReadFn(devices_[deviceIndex].context, offset, value, size);
}

int32_t GuestSimDirectBus::mmioWrite(uint64_t deviceIndex, int64_t offset, const void* value, uint32_t size)
{
    if (deviceIndex >= devices_.size() || !devices_[deviceIndex].pciWriteFn)
        return XERR_INVAL;
    // The callback takes a mutable pointer; hand it a copy of the written bytes.
    uint8_t bytes[16] = {};
    // Refused before the copy, so a write of more than 16 bytes never reaches the device.
    if (size > sizeof bytes)
        return XERR_INVAL;
    std::memcpy(bytes, value, size);
    return devices_[deviceIndex].pciWriteFn(devices_[deviceIndex].context, offset, bytes, size);
}

// The first matching range wins. With base 0x3F8 and count 8, port 0x3FD matches (5 < 8) and 0x400
// does not (8).
VmmgrDevice* GuestSimDirectBus::portDevice(uint16_t port)
{
    for (VmmgrDevice& d : devices_) {
        if (d.type == VMMGR_DEVICE_PORT_IO && port >= d.ioPortBase && port - d.ioPortBase < d.ioPortCount)
            return &d;
    }
    return nullptr;
}

int32_t GuestSimDirectBus::portRead(uint16_t port, uint32_t* value, uint32_t size)
{
    VmmgrDevice* d = portDevice(port);
    if (!d || !d->ioPortReadFn)
        return XERR_INVAL;
    return d->ioPortReadFn(port, value, size);
}

int32_t GuestSimDirectBus::portWrite(uint16_t port, uint32_t value, uint32_t size)
{
    VmmgrDevice* d = portDevice(port);
    if (!d || !d->ioPortWriteFn)
        return XERR_INVAL;
    return d->ioPortWriteFn(port, value, size);
}

int32_t GuestSimDirectBus::pciConfigRead(uint64_t deviceIndex, uint32_t offset, void* value, uint32_t size)
{
    if (deviceIndex >= devices_.size() || devices_[deviceIndex].type != VMMGR_DEVICE_PCI)
        return XERR_INVAL;
    const auto& config = devices_[deviceIndex].pciConfig;
    // The offset is tested first, so the subtraction cannot wrap below zero.
    if (offset > sizeof config || size > sizeof config - offset)
        return XERR_INVAL;
    std::memcpy(value, config + offset, size);
    return 0;
}
