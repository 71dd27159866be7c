// What the audio device "wyraudio" shows the guest: registers, shared area, commands, causes.
// The host device and the guest simulator's driver both speak exactly this.
#pragma once

#include <cstdint>

namespace aud_layout
{

constexpr uint16_t kVendorId = 0xB574;
constexpr uint16_t kDeviceId = 0x100D;

// BAR 0, written by the guest only.
constexpr uint64_t kRegisterBarSize = 64;
constexpr int64_t kRegDoorbell = 0x00; // queue the command record at kCommandOffset
constexpr int64_t kRegInterruptAck = 0x08; // lower the line, release a waiting raiser
constexpr int64_t kRegSharedAddress = 0x20; // u64 guest address of the shared area

// BAR 1, the shared area (little-endian).
constexpr uint32_t kSharedSize = 0x41000;
constexpr uint32_t kCauseOffset = 0x0000; // u32 interrupt cause, host
constexpr uint32_t kCommandOffset = 0x0400; // command record, guest
constexpr uint32_t kCaptureCounterOffset = 0x0800; // u32 capture periods filled, host
constexpr uint32_t kPlaybackCounterOffset = 0x0C00; // u32 playback periods played, host
constexpr uint32_t kCaptureRingOffset = 0x1000; // capture ring, host writes samples
constexpr uint32_t kPlaybackRingOffset = 0x21000; // playback ring, guest writes samples
constexpr uint32_t kRingSize = 0x20000;
static_assert(kPlaybackRingOffset + kRingSize == kSharedSize);

constexpr uint32_t kCausePlayback = 7;
constexpr uint32_t kCauseCapture = 13;

// A command record: u32 code, u32 reserved, u32 length of the parameters, the parameters.
// The doorbell copies 16 + length bytes into a 64-byte block.
constexpr uint32_t kCommandHeaderSize = 12;
constexpr uint32_t kCommandBlockSize = 64;
constexpr uint32_t kMaxCommandParams = kCommandBlockSize - 16;

enum Command : uint32_t {
    kCmdPlaybackInit = 1,
    kCmdPlaybackNop = 2,
    kCmdPlaybackConfig = 3,
    kCmdPlaybackStart = 4,
    kCmdPlaybackStop = 5,
    kCmdPlaybackStream = 6,
    kCmdCaptureInit = 8,
    kCmdCaptureNop = 9,
    kCmdCaptureConfig = 10,
    kCmdCaptureStart = 11,
    kCmdCaptureStop = 12,
};

// Parameters of commands 3 and 10: seven u32.
struct PcmConfig {
    uint32_t rate;
    uint32_t bits;
    uint32_t channels;
    uint32_t bufferSize; // ring bytes in use
    uint32_t periodSize; // bytes per period
    uint32_t bps;
    uint32_t salign;
};
static_assert(sizeof(PcmConfig) == 28);
constexpr uint32_t kStreamParamsSize = 8; // command 6: u32 period bytes, u32 unused

} // namespace aud_layout
