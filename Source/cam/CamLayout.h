// What the camera device "wyrcamera" shows the guest: registers, status and frame areas.
// The host device and the guest simulator's driver both speak exactly this.
#pragma once

#include <cstdint>

namespace cam_layout
{

constexpr uint16_t kVendorId = 0x1002;
constexpr uint16_t kDeviceId = 0xB574;

// BAR 0. Reads are 4 bytes wide; only control and status read back.
constexpr uint64_t kRegisterBarSize = 64;
constexpr int64_t kRegControl = 0x00; // bit 0 interrupt enable, bit 1 streaming
constexpr int64_t kRegStatus = 0x08; // bit 0 a frame was completed; the guest writes 0
constexpr int64_t kRegWidth = 0x10; // capture width in pixels
constexpr int64_t kRegHeight = 0x18; // capture height in pixels
constexpr int64_t kRegEnqueue = 0x20; // slot 0..3
constexpr int64_t kRegStatusAddress = 0x28; // u64 guest address of the status area
constexpr int64_t kRegFrameAddress = 0x30; // u64 guest address of the frame area

constexpr uint32_t kControlInterruptEnable = 0x1;
constexpr uint32_t kControlStreaming = 0x2;
constexpr uint32_t kStatusFrameDone = 0x1;

// BAR 1: u32 per slot at 4 * slot, 1 once a frame was written into it. BAR 2: four slots of
// 640 x 480 YUYV pixels, rows top to bottom, 2 * width bytes each.
constexpr uint32_t kStatusAreaSize = 0x1000;
constexpr uint32_t kSlotCount = 4;
constexpr uint32_t kMaxWidth = 640;
constexpr uint32_t kMaxHeight = 480;
constexpr uint32_t kSlotSize = kMaxWidth * kMaxHeight * 2;
constexpr uint32_t kFrameAreaSize = kSlotSize * kSlotCount;
static_assert(kFrameAreaSize == 0x258000);

constexpr int kFramesPerSecond = 30;

} // namespace cam_layout
