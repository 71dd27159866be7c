// What the render pipe device "wyrpgaipc" shows the guest: registers, control area, slots and
// commands. The host device and the guest simulator's driver both speak exactly this.
#pragma once

#include <cstdint>

namespace hst_layout
{

constexpr uint16_t kVendorId = 0x1AF4;
constexpr uint16_t kDeviceId = 0x10F0;

// BAR 0, written by the guest only.
constexpr uint64_t kRegisterBarSize = 64;
constexpr int64_t kRegCommand = 0x00; // u32 cid: run the command of its entry
constexpr int64_t kRegInterruptAck = 0x08; // u32 cid (logged only)
constexpr int64_t kRegControlAddress = 0x10; // u64 guest address of the control area
constexpr int64_t kRegSmallSlotAddress = 0x18; // u64 guest address of the slot of the cid in word 0
constexpr int64_t kRegBigSlotAddress = 0x20; // same for a big slot

// Pipes: cids 0-126 have small slots, 127-134 big ones.
constexpr uint32_t kPipeCount = 135;
constexpr uint32_t kSmallPipeCount = 127;
constexpr uint32_t kBigPipeCount = kPipeCount - kSmallPipeCount;
constexpr uint32_t kSmallSlotSize = 0x40000;
constexpr uint32_t kBigSlotSize = 0x400000;

// Control area: one 16-byte entry per cid (u32 cmd, u32 len, i32 result, u32 unused), then
// the cid of the pipe whose interrupt was raised last. Word 0 doubles as the request word of
// the slot registers: the guest writes the cid, the host answers kSlotMapped.
constexpr uint32_t kControlSize = 0x1000;
constexpr uint32_t kEntrySize = 16;
constexpr uint32_t kEntryCmd = 0;
constexpr uint32_t kEntryLen = 4;
constexpr uint32_t kEntryResult = 8;
constexpr uint32_t kInterruptCidOffset = 0x870;
constexpr uint32_t kSlotMapped = 0xFFFFFFFF;
static_assert(kPipeCount * kEntrySize <= kInterruptCidOffset);

// Guest commands.
constexpr uint32_t kCmdOpen = 1;
constexpr uint32_t kCmdClose = 2;
constexpr uint32_t kCmdServiced = 3;
constexpr uint32_t kCmdServicedAlt = 4; // handled exactly like 3
constexpr int32_t kResultDone = 0;
constexpr int32_t kResultFailed = -1;

// Memory BARs on a bus that maps them: the control area and the small slots in BAR 1 (small
// slot k at 0x40000 * (k + 1)), the big slots in BAR 2 (big slot j at 0x400000 * j). BAR 1 is
// presented with the power-of-two size that covers the last small slot.
constexpr uint64_t kControlBarSize = 0x2000000;
constexpr uint64_t kBigBarSize = 0x2000000;
static_assert(uint64_t(kSmallSlotSize) * (kSmallPipeCount + 1) <= kControlBarSize);
static_assert(uint64_t(kBigSlotSize) * kBigPipeCount <= kBigBarSize);

constexpr bool isBigCid(uint32_t cid)
{
    return cid >= kSmallPipeCount;
}
constexpr uint32_t slotSize(uint32_t cid)
{
    return isBigCid(cid) ? kBigSlotSize : kSmallSlotSize;
}

// Size of the 256-byte connection-name block the guest sends first on every pipe.
constexpr uint32_t kConnectionNameSize = 256;

} // namespace hst_layout
