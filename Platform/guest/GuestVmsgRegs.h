// The messaging device "wyrvmsg" as the guest's driver knows it: its registers and the words
// of the shared area, written down from the driver's side so that a host that moves an offset
// disagrees with the guest instead of moving both ends at once.
#pragma once

#include <cstdint>

namespace guest_vmsg
{

// PCI identity the driver binds to.
constexpr uint16_t kVendorId = 0xB574;
constexpr uint16_t kDeviceId = 0x1000;

// BAR 0 registers, 8 bytes apart.
constexpr int64_t kRegSharedSize = 0x00; // read 8: size of the shared area
constexpr int64_t kRegSharedAddress = 0x08; // write 8: guest-physical address of the area
constexpr int64_t kRegChannelCount = 0x10; // write 4: publish the channel count
constexpr int64_t kRegConnect = 0x18; // write 4: service id
constexpr int64_t kRegDisconnect = 0x20; // write 4: cid
constexpr int64_t kRegInterruptAck = 0x28; // write 4: acknowledge
constexpr int64_t kRegProcessRequest = 0x30; // write 4: cid
constexpr int64_t kRegReleaseHostBuffer = 0x38; // write 4: cid

// Byte offsets of the shared area's first page.
constexpr uint32_t kOffChannelCount = 0x00;
constexpr uint32_t kOffConnectCid = 0x04;
constexpr uint32_t kOffConnectRequestOffset = 0x08;
constexpr uint32_t kOffConnectResponseOffset = 0x0C;
constexpr uint32_t kOffConnectRequestSize = 0x10;
constexpr uint32_t kOffConnectResponseSize = 0x14;
constexpr uint32_t kOffConnectHeaderOffset = 0x18;
constexpr uint32_t kOffInterruptValue = 0x1C;
constexpr uint32_t kInterruptNone = 0xFFFFFFFF;

// Channel headers start on the second page, 12 bytes per cid.
constexpr uint32_t kChannelHeaders = 0x1000;
constexpr uint32_t kChannelHeaderBytes = 12;
constexpr uint32_t kHdrStatus = 0;
constexpr uint32_t kHdrRequestLength = 4;
constexpr uint32_t kHdrResponseLength = 8;

constexpr uint32_t kPageBytes = 0x1000;
// The driver refuses a device that offers more than this.
constexpr uint64_t kLargestSharedArea = 32ull << 20;

constexpr uint64_t pageAlign(uint64_t n)
{
    return (n + kPageBytes - 1) / kPageBytes * kPageBytes;
}

} // namespace guest_vmsg
