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
// Locks: the interrupt mutex, the queue mutex and the wake flag's mutex are never held
// together. The shared-area mutex is taken under an engine's lock or the interrupt mutex; under
// it the doorbell takes the slab's, the queue's and the wake flag's mutex, one at a time.
//
// Teardown (the machine ends, from the back end's thread): the area is taken away first, then
// the queued commands are dropped and both directions stop and close their sound devices, and
// only then an aperture is released; the back end frees the memory after teardown returns.
#include "aud/Aud.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "aud/AudInternal.h"
#include "vmmgr/VmmgrDeviceModel.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xthr.h"

XLOG_MODULE(XLOG_MOD_AUD);

namespace
{

using namespace aud_layout;

// A u32 of the shared area; the caller holds sharedMutex and saw the area there.
uint32_t* sharedWord(AudDevice& s, uint32_t offset)
{
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s.shared) + offset);
}

void commandThreadEntry(AudDevice& s)
{
    audJoinMmcssTask("Audio", "audCommandHandlerThreadEntry");
    while (s.commandWake.wait()) {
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
            audHandleCommand(s, *command);
            audSlabFree(s.slab, command);
            if (auto observer = s.observer.load())
                observer(code);
        }
    }
}

void dropQueuedCommands(AudDevice& s)
{
    std::deque<AudCommand*> unrun;
    {
        std::lock_guard<std::mutex> lock(s.queueMutex);
        unrun.swap(s.queue);
    }
    for (AudCommand* command : unrun)
        audSlabFree(s.slab, command);
}

void stopCommandThread(AudDevice& s)
{
    s.commandWake.stop();
    if (s.commandThread.joinable())
        s.commandThread.join();
    dropQueuedCommands(s);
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

int mapShared(AudDevice& s, uint64_t address)
{
    void* area = s.machine
        ? s.machine->createGuestMemoryAperture(uint64_t(s.deviceIndex), address, kSharedSize)
        : nullptr;
    if (!area) {
        XLOGI("%s: no aperture for 0x%llx; keeping the shared area %p", __func__, (unsigned long long)address,
            s.shared);
        return 0;
    }
    std::lock_guard<std::mutex> lock(s.sharedMutex);
    s.shared = area;
    s.sharedIsAperture = true;
    return 0;
}

} // namespace

AudDevice::~AudDevice()
{
    // The command thread runs the engines' handlers: it ends first.
    stopCommandThread(*this);
    capture.reset();
    playback.reset();
}

AudDevicePtr audNewDevice()
{
    AudDevicePtr device(new AudDevice, [](AudDevice* d) { delete d; });
    AudDevice& s = *device;
    s.playback.reset(audNewPlayback(s));
    s.capture.reset(audNewCapture(s));
    s.commandThread = xthrStart("aud-command", commandThreadEntry, std::ref(s));
    return device;
}

void audLibInit(AudDevice& s, VmmgrMachine& machine)
{
    if (audSlabInit(s.slab) != 0) {
        XLOGE("Failed to init audio slab allocator\n");
        XPL_THROW(VmmgrMachineDeviceInitFailed());
    }
    audWaveWatchApplicationExit();

    VmmgrDevice device = vmmgrPciDevice<AudDevice, audPciRead, audPciWrite, audTeardown>(
        "wyraudio", "Tallowmers Audio Device", kVendorId, kDeviceId, s);
    device.bars.push_back({ 0, true, kRegisterBarSize, nullptr, nullptr });
    device.bars.push_back({ 1, false, kSharedSize, &s.shared, nullptr });
    s.deviceIndex = vmmgrAppendDevice(machine, std::move(device));
    s.machine = &machine;
}

int32_t audPciRead(AudDevice&, int64_t offset, void* value, uint32_t size)
{
    XLOGW("%s: Unexpected read. Offset %lld, pVal %p, size %u", __func__, (long long)offset, value, size);
    return XERR_INVAL;
}

int32_t audPciWrite(AudDevice& s, int64_t offset, void* value, uint32_t size)
{
    switch (offset) {
    case kRegDoorbell: {
        std::lock_guard<std::mutex> lock(s.sharedMutex);
        if (s.shared)
            audQueueCommand(
                s, *reinterpret_cast<const AudCommand*>(static_cast<uint8_t*>(s.shared) + kCommandOffset));
        return 0;
    }
    case kRegInterruptAck:
        s.irq.acknowledge(s.machine, s.deviceIndex);
        return 0;
    case kRegSharedAddress: {
        if (!value || size != 8) {
            XLOGE("%s: shared-area address written with %u bytes; ignored", __func__, size);
            return 0;
        }
        uint64_t address;
        std::memcpy(&address, value, 8);
        return mapShared(s, address);
    }
    default:
        XLOGE("%s: Cannot write IOMEM. Unknown offset %ld", __func__, long(offset));
        return 0;
    }
}

void audTeardown(AudDevice& s)
{
    void* area = nullptr;
    bool aperture = false;
    {
        std::lock_guard<std::mutex> lock(s.sharedMutex);
        area = s.shared;
        aperture = s.sharedIsAperture;
        s.shared = nullptr;
        s.sharedIsAperture = false;
    }
    // Commands the ended guest rang for have nothing left to act on.
    dropQueuedCommands(s);
    // The sound devices may still hold periods of the rings: they give them back before the
    // area goes.
    audPlaybackTeardown(s);
    audCaptureTeardown(s);
    if (s.machine && area && aperture)
        s.machine->destroyGuestMemoryAperture(uint64_t(s.deviceIndex), area);
    if (area)
        XLOGI("%s: sound stopped, shared area released", __func__);
}

uint8_t* audShared(AudDevice& s)
{
    std::lock_guard<std::mutex> lock(s.sharedMutex);
    return static_cast<uint8_t*>(s.shared);
}

void audSharedStore(AudDevice& s, uint32_t offset, uint32_t value)
{
    std::lock_guard<std::mutex> lock(s.sharedMutex);
    if (s.shared)
        __atomic_store_n(sharedWord(s, offset), value, __ATOMIC_RELEASE);
}

void audSharedIncrement(AudDevice& s, uint32_t offset)
{
    std::lock_guard<std::mutex> lock(s.sharedMutex);
    if (s.shared)
        __atomic_fetch_add(sharedWord(s, offset), 1, __ATOMIC_ACQ_REL);
}

bool audQueueCommand(AudDevice& s, const AudCommand& record)
{
    // The guest may change the record meanwhile: its length is read once.
    const uint32_t length = __atomic_load_n(&record.length, __ATOMIC_ACQUIRE);
    const uint64_t size = 16 + uint64_t(length);
    void* block = audSlabAlloc(
        s.slab, size > kCommandBlockSize ? uint32_t(std::min<uint64_t>(size, INT32_MAX)) : uint32_t(size));
    if (block) {
        std::memcpy(block, &record, size_t(size));
        auto* command = static_cast<AudCommand*>(block);
        command->length = length;
        std::lock_guard<std::mutex> lock(s.queueMutex);
        s.queue.push_back(command);
    }
    s.commandWake.set();
    return block != nullptr;
}

void audHandleCommand(AudDevice& s, const AudCommand& record)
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
        err = audPlaybackInit(s);
        break;
    case kCmdPlaybackNop:
        break;
    case kCmdPlaybackConfig:
        err = audPlaybackConfig(s, pcmConfigOf(record));
        break;
    case kCmdPlaybackStart:
        err = audPlaybackStart(s);
        break;
    case kCmdPlaybackStop:
        err = audPlaybackStop(s);
        break;
    case kCmdPlaybackStream:
        err = audPlaybackStream(s, paramWord(record, 0));
        break;
    case kCmdCaptureInit:
        err = audCaptureInit(s);
        break;
    case kCmdCaptureNop:
        break;
    case kCmdCaptureConfig:
        err = audCaptureConfig(s, pcmConfigOf(record));
        break;
    case kCmdCaptureStart:
        err = audCaptureStart(s);
        break;
    case kCmdCaptureStop:
        err = audCaptureStop(s);
        break;
    default:
        XLOGW("Unknown command %d", int(code));
        return;
    }
    if (err != 0)
        XLOGD("%s: command %u: err %d", __func__, code, err);
}

int audRaiseInterrupt(AudDevice& s, uint32_t cause)
{
    // Held from the cause word through the line's raise: once the teardown took the area, no
    // raise of this device reaches the machine.
    std::unique_lock<std::mutex> area(s.sharedMutex, std::defer_lock);
    return s.irq.raise(s.machine, s.deviceIndex, xstrFmt("cause {}", cause), [&s, &area, cause] {
        area.lock();
        if (!s.shared)
            return int(XERR_INVAL);
        __atomic_store_n(sharedWord(s, kCauseOffset), cause, __ATOMIC_RELEASE);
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

uint8_t* audAllocShmemCaptureBuffer(AudDevice& s, uint32_t size)
{
    uint8_t* area = audShared(s);
    if (size > kRingSize || !area) {
        XLOGE("%s: Failed to alloc capture buffer of size %d\n", __func__, int(size));
        return nullptr;
    }
    return area + kCaptureRingOffset;
}

uint8_t* audAllocShmemPlaybackBuffer(AudDevice& s, uint32_t size)
{
    uint8_t* area = audShared(s);
    if (size > kRingSize || !area) {
        XLOGE("%s: Failed to alloc playback buffer of size %d\n", __func__, int(size));
        return nullptr;
    }
    return area + kPlaybackRingOffset;
}

void audBufferDone(AudWaveHandle, uint32_t message, uintptr_t instance, uintptr_t header, uintptr_t)
{
    auto* signals = reinterpret_cast<AudEngineSignals*>(instance);
    if (message != signals->doneMessage)
        return;
    signals->pending.done();
    audSharedIncrement(signals->device, signals->counterOffset);
    signals->wake.set();
    audSlabFree(signals->device.slab, reinterpret_cast<void*>(header));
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

bool audWaitForBuffers(AudDevice& device, AudPendingBuffers& pending, AudWave* wave, AudWaveHandle handle,
    bool output, const char* function)
{
    const std::chrono::milliseconds limit = device.stopLimit;
    if (pending.waitForNone(limit))
        return true;
    XLOGW("%s: %d buffers not back after %lld ms; resetting the device", function, pending.count(),
        (long long)limit.count());
    if (wave && handle)
        output ? wave->outReset(handle) : wave->inReset(handle);
    if (pending.waitForNone(limit))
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

void audSetGuestWaitLimit(AudDevice& device, std::chrono::milliseconds limit)
{
    device.irq.setWaitLimit(limit);
}

void audSetStopLimit(AudDevice& device, std::chrono::milliseconds limit)
{
    device.stopLimit = limit;
}

void audSetCommandObserver(AudDevice& device, void (*observer)(uint32_t code))
{
    device.observer = observer;
}
