// The audio device "wyraudio": registers, shared area, command queue and thread, interrupt.
//
// Contract with the guest driver (little-endian; aud/AudLayout.h holds the numbers):
//   BAR 0 registers, written by the guest:
//     0x00 any   doorbell: the command record at shared offset 0x400 is queued
//     0x08 any   interrupt acknowledge
//     0x20 u64   guest address of the shared area (aperture of 0x41000 bytes)
//   Shared area: cause word 0 (7 played, 13 captured), the command record at 0x400, the capture
//   and playback period counters at 0x800 and 0xC00, the capture and playback rings.
// The doorbell copies the record into a slab block and wakes the command thread, so the
// guest's write never waits for the command. At most one interrupt is outstanding.
//
// Locks: the interrupt mutex, the queue mutex and the wake mutex are never held together.
#include "aud/Aud.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include "aud/AudInternal.h"
#include "vmmgr/VmmgrDeviceModel.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/Xthr.h"

XLOG_MODULE(XLOG_MOD_AUD);

namespace
{

using namespace aud_layout;

constexpr auto kDefaultStopLimit = std::chrono::milliseconds(2000);

struct AudState {
    VmmgrMachine* machine = nullptr;
    int64_t deviceIndex = -1;
    void* shared = nullptr; // BAR 1's host address, or an aperture
    bool sharedIsAperture = false;

    VmmgrIrqHandshake irq;

    std::mutex queueMutex;
    std::deque<AudCommand*> queue;

    std::mutex wakeMutex;
    std::condition_variable wakeCv;
    bool wake = false;
    bool stop = false; // nothing sets it: the thread lives as long as the process
    std::once_flag threadStarted;

    std::atomic<void (*)(uint32_t)> observer { nullptr };
    std::chrono::milliseconds stopLimit = kDefaultStopLimit;
};

// Never destroyed: the module's threads wait on it until the process ends.
AudState& state()
{
    static AudState& s = *new AudState;
    return s;
}

uint32_t* sharedWord(uint32_t offset)
{
    return reinterpret_cast<uint32_t*>(audShared() + offset);
}

void commandThreadEntry()
{
    AudState& s = state();
    audJoinMmcssTask("Audio", "audCommandHandlerThreadEntry");
    while (!s.stop) {
        {
            std::unique_lock<std::mutex> lock(s.wakeMutex);
            s.wakeCv.wait(lock, [&] { return s.wake; });
            s.wake = false;
        }
        // Doorbells that rang before this wake-up are all served now.
        for (;;) {
            AudCommand* command = nullptr;
            {
                std::lock_guard<std::mutex> lock(s.queueMutex);
                if (s.queue.empty())
                    break;
                command = s.queue.front();
                s.queue.pop_front();
            }
            const uint32_t code = command->code;
            audHandleCommand(*command);
            audSlabFree(command);
            if (auto observer = s.observer.load())
                observer(code);
        }
    }
}

uint32_t paramWord(const AudCommand& record, size_t index)
{
    uint32_t v;
    std::memcpy(&v, record.params + 4 * index, 4);
    return v;
}

PcmConfig pcmConfigOf(const AudCommand& record)
{
    PcmConfig config;
    std::memcpy(&config, record.params, sizeof config);
    return config;
}

int mapShared(uint64_t address)
{
    AudState& s = state();
    void* area = s.machine
        ? s.machine->createGuestMemoryAperture(uint64_t(s.deviceIndex), address, kSharedSize)
        : nullptr;
    if (!area) {
        XLOGI("%s: no aperture for 0x%llx; keeping the shared area %p", __func__, (unsigned long long)address,
            s.shared);
        return 0;
    }
    s.shared = area;
    s.sharedIsAperture = true;
    return 0;
}

} // namespace

void audLibInit(VmmgrMachine& machine)
{
    AudState& s = state();
    if (audSlabInit() != 0) {
        XLOGE("Failed to init audio slab allocator\n");
        XPL_THROW(VmmgrMachineDeviceInitFailed());
    }
    std::call_once(s.threadStarted, [] { xthrStart("aud-command", commandThreadEntry).detach(); });
    audWaveWatchApplicationExit();

    VmmgrDevice device = vmmgrPciDevice(
        "wyraudio", "Tallowmers Audio Device", kVendorId, kDeviceId,
        [](void*, int64_t offset, void* value, uint32_t size) { return audPciRead(offset, value, size); },
        [](void*, int64_t offset, void* value, uint32_t size) { return audPciWrite(offset, value, size); },
        [](void*) { audTeardown(); }, nullptr);
    device.bars.push_back({ 0, true, kRegisterBarSize, nullptr, nullptr });
    device.bars.push_back({ 1, false, kSharedSize, &s.shared, nullptr });
    s.deviceIndex = vmmgrAppendDevice(machine, std::move(device));
    s.machine = &machine;
}

int32_t audPciRead(int64_t offset, void* value, uint32_t size)
{
    XLOGW("%s: Unexpected read. Offset %lld, pVal %p, size %u", __func__, (long long)offset, value, size);
    return XERR_INVAL;
}

int32_t audPciWrite(int64_t offset, void* value, uint32_t size)
{
    switch (offset) {
    case kRegDoorbell:
        if (audShared())
            audQueueCommand(*reinterpret_cast<const AudCommand*>(audShared() + kCommandOffset));
        return 0;
    case kRegInterruptAck:
        state().irq.acknowledge(state().machine, state().deviceIndex);
        return 0;
    case kRegSharedAddress: {
        if (!value || size != 8) {
            XLOGE("%s: shared-area address written with %u bytes; ignored", __func__, size);
            return 0;
        }
        uint64_t address;
        std::memcpy(&address, value, 8);
        return mapShared(address);
    }
    default:
        XLOGE("%s: Cannot write IOMEM. Unknown offset %ld", __func__, long(offset));
        return 0;
    }
}

void audTeardown()
{
    AudState& s = state();
    if (s.machine && s.shared && s.sharedIsAperture)
        s.machine->destroyGuestMemoryAperture(uint64_t(s.deviceIndex), s.shared);
    s.shared = nullptr;
    s.sharedIsAperture = false;
}

uint8_t* audShared()
{
    return static_cast<uint8_t*>(state().shared);
}

void audSharedStore(uint32_t offset, uint32_t value)
{
    if (audShared())
        __atomic_store_n(sharedWord(offset), value, __ATOMIC_RELEASE);
}

void audSharedIncrement(uint32_t offset)
{
    if (audShared())
        __atomic_fetch_add(sharedWord(offset), 1, __ATOMIC_ACQ_REL);
}

bool audQueueCommand(const AudCommand& record)
{
    AudState& s = state();
    // The guest may change the record meanwhile: its length is read once.
    const uint32_t length = __atomic_load_n(&record.length, __ATOMIC_ACQUIRE);
    const uint64_t size = 16 + uint64_t(length);
    void* block = audSlabAlloc(
        size > kCommandBlockSize ? uint32_t(std::min<uint64_t>(size, INT32_MAX)) : uint32_t(size));
    if (block) {
        std::memcpy(block, &record, size_t(size));
        auto* command = static_cast<AudCommand*>(block);
        command->length = length;
        std::lock_guard<std::mutex> lock(s.queueMutex);
        s.queue.push_back(command);
    }
    {
        std::lock_guard<std::mutex> lock(s.wakeMutex);
        s.wake = true;
    }
    s.wakeCv.notify_one();
    return block != nullptr;
}

void audHandleCommand(const AudCommand& record)
{
    const uint32_t code = record.code;
    const uint32_t length = record.length;
    const bool badLength
        = ((code == kCmdPlaybackConfig || code == kCmdCaptureConfig) && length != sizeof(PcmConfig))
        || (code == kCmdPlaybackStream && length != kStreamParamsSize);
    if (badLength) {
        XLOGE("bad command params. cmd = %d len = %d", int(code), int(length));
        return;
    }
    int err = 0;
    switch (code) {
    case kCmdPlaybackInit:
        err = audPlaybackInit();
        break;
    case kCmdPlaybackNop:
        break;
    case kCmdPlaybackConfig:
        err = audPlaybackConfig(pcmConfigOf(record));
        break;
    case kCmdPlaybackStart:
        err = audPlaybackStart();
        break;
    case kCmdPlaybackStop:
        err = audPlaybackStop();
        break;
    case kCmdPlaybackStream:
        err = audPlaybackStream(paramWord(record, 0));
        break;
    case kCmdCaptureInit:
        err = audCaptureInit();
        break;
    case kCmdCaptureNop:
        break;
    case kCmdCaptureConfig:
        err = audCaptureConfig(pcmConfigOf(record));
        break;
    case kCmdCaptureStart:
        err = audCaptureStart();
        break;
    case kCmdCaptureStop:
        err = audCaptureStop();
        break;
    default:
        XLOGW("Unknown command %d", int(code));
        return;
    }
    if (err != 0)
        XLOGD("%s: command %u: err %d", __func__, code, err);
}

int audRaiseInterrupt(uint32_t cause)
{
    AudState& s = state();
    return s.irq.raise(s.machine, s.deviceIndex, xstrFmt("cause {}", cause), [cause] {
        if (!audShared())
            return int(XERR_INVAL);
        audSharedStore(kCauseOffset, cause);
        return 0;
    });
}

void audJoinMmcssTask(const char* task, const char* function)
{
    int error = 0;
    AudMmTask handle = audAvSetMmThreadCharacteristics(task, &error);
    if (!handle) {
        XLOGW("AvSetMmThreadCharacteristics failed for %s. Err = %d\n", function, error);
        return;
    }
    if (!audAvSetMmThreadPriority(handle, AUD_AVRT_PRIORITY_NORMAL, &error))
        XLOGW("Failed to set high priority for %s. Err = %d\n", function, error);
}

uint8_t* audAllocShmemCaptureBuffer(uint32_t size)
{
    if (size > kRingSize || !audShared()) {
        XLOGE("%s: Failed to alloc capture buffer of size %d\n", __func__, int(size));
        return nullptr;
    }
    return audShared() + kCaptureRingOffset;
}

uint8_t* audAllocShmemPlaybackBuffer(uint32_t size)
{
    if (size > kRingSize || !audShared()) {
        XLOGE("%s: Failed to alloc playback buffer of size %d\n", __func__, int(size));
        return nullptr;
    }
    return audShared() + kPlaybackRingOffset;
}

void audBufferDone(AudWaveHandle, uint32_t message, uintptr_t instance, uintptr_t header, uintptr_t)
{
    auto* signals = reinterpret_cast<AudEngineSignals*>(instance);
    if (message != signals->doneMessage)
        return;
    signals->pending.done();
    audSharedIncrement(signals->counterOffset);
    signals->wake.set();
    audSlabFree(reinterpret_cast<void*>(header));
}

AudWaveFormat audPcmFormat(uint32_t rate, uint32_t bits, uint32_t channels)
{
    AudWaveFormat f;
    f.formatTag = AUD_WAVE_FORMAT_PCM;
    f.channels = uint16_t(channels);
    f.samplesPerSec = rate;
    f.avgBytesPerSec = (bits >> 3) * channels * rate;
    f.blockAlign = uint16_t(channels * (bits >> 3));
    f.bitsPerSample = uint16_t(bits);
    f.extraSize = 0;
    return f;
}

bool audWaitForBuffers(
    AudPendingBuffers& pending, AudWave* wave, AudWaveHandle handle, bool output, const char* function)
{
    if (pending.waitForNone(state().stopLimit))
        return true;
    XLOGW("%s: %d buffers not back after %lld ms; resetting the device", function, pending.count(),
        (long long)state().stopLimit.count());
    if (wave && handle)
        output ? wave->outReset(handle) : wave->inReset(handle);
    if (pending.waitForNone(state().stopLimit))
        return true;
    XLOGE("%s: %d buffers never came back", function, pending.count());
    pending.clear();
    return false;
}

bool audPcmSizesValid(uint32_t bufferSize, uint32_t periodSize)
{
    return periodSize > 0 && periodSize <= bufferSize && bufferSize <= kRingSize
        && bufferSize % periodSize == 0;
}

int audMmErrToXerr(uint32_t result)
{
    switch (result) {
    case AUD_MMSYSERR_NOERROR:
        return XERR_SUCCESS;
    case AUD_MMSYSERR_BADDEVICEID:
        return XERR_NXIO;
    case AUD_MMSYSERR_ALLOCATED:
        return XERR_BUSY;
    case AUD_MMSYSERR_NODRIVER:
        return XERR_NODEV;
    case AUD_MMSYSERR_NOMEM:
        return XERR_NOMEM;
    case AUD_WAVERR_BADFORMAT:
    case AUD_WAVERR_SYNC:
        return XERR_INVAL;
    default:
        return XERR_NOENT;
    }
}

void audSetGuestWaitLimit(std::chrono::milliseconds limit)
{
    state().irq.setWaitLimit(limit);
}

void audSetStopLimit(std::chrono::milliseconds limit)
{
    state().stopLimit = limit;
}

void audSetCommandObserver(void (*observer)(uint32_t code))
{
    state().observer = observer;
}

void audResetState()
{
    AudState& s = state();
    audPlaybackReset();
    audCaptureReset();
    s.irq.reset();
    s.machine = nullptr;
    s.deviceIndex = -1;
    s.shared = nullptr;
    s.sharedIsAperture = false;
    s.stopLimit = kDefaultStopLimit;
    s.observer = nullptr;
}
