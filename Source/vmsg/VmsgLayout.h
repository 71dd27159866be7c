// What the messaging device "wyrvmsg" shows the guest: its register map and shared-area
// layout. The host device and the guest simulator's driver both speak exactly this.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vmsg_layout
{

// BAR 0: eight 8-byte-apart registers.
constexpr int64_t kRegSharedSize = 0; // read: size of the shared area
constexpr int64_t kRegSharedAddress = 8; // write: guest-physical address of the shared area
constexpr int64_t kRegChannelCount = 16; // write: publish the channel count
constexpr int64_t kRegConnect = 24; // write: connect to a service id
constexpr int64_t kRegDisconnect = 32; // write: disconnect a cid
constexpr int64_t kRegInterruptAck = 40; // write: acknowledge the interrupt
constexpr int64_t kRegProcessRequest = 48; // write: process the request of a cid
constexpr int64_t kRegReleaseHostBuffer = 56; // write: release the host buffer of a cid

// Shared-area header words (4 bytes each).
constexpr size_t kWordChannelCount = 0;
constexpr size_t kWordConnectCid = 1; // words 1-6: cid, request, response, sizes, header offset
constexpr size_t kWordInterruptValue = 7;
constexpr uint32_t kInterruptNone = 0xFFFFFFFF;

// Channel headers follow the first page, 12 bytes each: status, request and response length.
constexpr uint32_t kPage = 0x1000;
constexpr uint32_t kChannelHeadersOffset = 0x1000;
constexpr uint32_t kChannelHeaderSize = 12;
constexpr size_t kHeaderStatus = 0;
constexpr size_t kHeaderRequestLength = 1;
constexpr size_t kHeaderResponseLength = 2;

// The largest shared area the device lays out.
constexpr uint64_t kMaxSharedSize = 0x2000000;

constexpr uint64_t roundUpPage(uint64_t n)
{
    return (n + kPage - 1) & ~uint64_t(kPage - 1);
}

} // namespace vmsg_layout
