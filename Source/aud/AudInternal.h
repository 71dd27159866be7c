// What the audio device and its playback and capture engines share.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "aud/Aud.h"
#include "aud/AudLayout.h"
#include "aud/AudWave.h"
#include "vmmgr/VmmgrDeviceModel.h"

// A queued command as the doorbell copied it: header and parameters.
struct AudCommand {
    uint32_t code;
    uint32_t reserved;
    uint32_t length; // bytes of params; at most kMaxCommandParams once queued
    uint8_t params[aud_layout::kMaxCommandParams + 4];
};
static_assert(sizeof(AudCommand) == aud_layout::kCommandBlockSize);

// The 64-byte block allocator of the command and buffer paths (AudSlab.cpp): one allocation
// cut into 128 blocks, handed out first in, first out. Any thread; its own lock guards it.
struct AudSlab {
    static constexpr uint32_t kBlockSize = aud_layout::kCommandBlockSize;
    static constexpr uint32_t kBlockCount = 128;

    AudSlab() = default;
    AudSlab(const AudSlab&) = delete;
    AudSlab& operator=(const AudSlab&) = delete;
    ~AudSlab();

    std::mutex mutex;
    uint8_t* memory = nullptr;
    // The free list as a ring of block numbers.
    uint32_t ring[kBlockCount] = {};
    uint32_t head = 0;
    uint32_t count = 0;
    bool inUse[kBlockCount] = {};
};
// Allocates the blocks (once; later calls keep them): 0, or -1 when the memory was refused.
int audSlabInit(AudSlab& slab);
void* audSlabAlloc(AudSlab& slab, uint32_t size);
void audSlabFree(AudSlab& slab, void* block);
uint32_t audSlabFreeCount(AudSlab& slab);

// A thread's wake flag: others set it (the done callbacks, the doorbell), the thread waits for
// it, and its owner's deletion stops it.
class AudWakeFlag
{
public:
    void set()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            set_ = true;
        }
        cv_.notify_one();
    }
    // True when woken; false once stopped (the thread ends).
    bool wait()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        cv_.wait(lock, [&] { return set_ || stopped_; });
        set_ = false;
        return !stopped_;
    }
    void stop()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopped_ = true;
        }
        cv_.notify_one();
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool set_ = false;
    bool stopped_ = false;
};

// A direction's engine (AudPlayback.cpp, AudCapture.cpp): its state, its lock and its thread,
// which the engine starts when it is made. Deleting it stops and joins the thread and closes
// the sound device it opened.
struct AudPlayback;
struct AudCapture;
AudPlayback* audNewPlayback(AudDevice& device);
AudCapture* audNewCapture(AudDevice& device);
void audDeletePlayback(AudPlayback* engine);
void audDeleteCapture(AudCapture* engine);
// The machine ends: the direction stops, the sound device gives its periods back (a reset,
// then at most the stop limit) and is closed, so it holds nothing of the shared area. The
// engine's thread keeps running; a later configuration opens a device again.
void audPlaybackTeardown(AudDevice& device);
void audCaptureTeardown(AudDevice& device);

// The device's state (Aud.cpp). The register callbacks, the command thread and the engines
// reach each other through it; nothing of it is shared with another device.
struct AudDevice {
    AudDevice() = default;
    AudDevice(const AudDevice&) = delete;
    AudDevice& operator=(const AudDevice&) = delete;
    // Stops and joins the command thread, then deletes the engines.
    ~AudDevice();

    // Set by audLibInit (core-service thread, before the machine starts); used only while the
    // shared area is there, so not after the teardown, whose machine may then go.
    VmmgrMachine* machine = nullptr;
    int64_t deviceIndex = -1;
    // The shared area: BAR 1's host address (stored by the back end before the machine
    // starts), or an aperture. sharedMutex guards it against the teardown, which takes it
    // away: every short access of the area (the doorbell's copy, the counters, the cause word
    // with its interrupt) runs under it, so none is left running once the teardown took it. A
    // leaf lock but for the doorbell's queueing under it.
    std::mutex sharedMutex;
    void* shared = nullptr;
    bool sharedIsAperture = false;

    VmmgrIrqHandshake irq;

    // Declared before what uses it: the engines and the queue give their blocks back to it.
    AudSlab slab;

    // The command queue: the doorbell pushes, the command thread pops.
    std::mutex queueMutex;
    std::deque<AudCommand*> queue;
    // The command thread's wake-up: the doorbell sets it; its stop ends the thread.
    AudWakeFlag commandWake;

    std::atomic<void (*)(uint32_t)> observer { nullptr };
    std::atomic<std::chrono::milliseconds> stopLimit { std::chrono::milliseconds(2000) };

    std::unique_ptr<AudPlayback, void (*)(AudPlayback*)> playback { nullptr, audDeletePlayback };
    std::unique_ptr<AudCapture, void (*)(AudCapture*)> capture { nullptr, audDeleteCapture };
    std::thread commandThread;
};

// The shared area (null until mapped and after the teardown). The engines hand its rings to
// the sound device under their lock; the teardown takes each engine's lock before it lets
// the area go, so a ring handed over is back before the area goes.
uint8_t* audShared(AudDevice& device);
// A u32 of the shared area, read and written with the guest running.
void audSharedStore(AudDevice& device, uint32_t offset, uint32_t value);
void audSharedIncrement(AudDevice& device, uint32_t offset);

// Raises the device interrupt with a cause word; waits (limited) while an earlier one is
// unacknowledged. 0, 110 when the guest did not acknowledge in time, 22 without a shared area.
int audRaiseInterrupt(AudDevice& device, uint32_t cause);
// Joins the calling thread to the multimedia task, logging a failure with function.
void audJoinMmcssTask(const char* task, const char* function);

uint8_t* audAllocShmemCaptureBuffer(AudDevice& device, uint32_t size);
uint8_t* audAllocShmemPlaybackBuffer(AudDevice& device, uint32_t size);

bool audQueueCommand(AudDevice& device, const AudCommand& record);
void audHandleCommand(AudDevice& device, const AudCommand& record);

// Command handlers; each returns an XERR code.
int audPlaybackInit(AudDevice& device);
int audPlaybackConfig(AudDevice& device, const aud_layout::PcmConfig& config);
int audPlaybackStart(AudDevice& device);
int audPlaybackStream(AudDevice& device, uint32_t size);
int audCaptureInit(AudDevice& device);
int audCaptureConfig(AudDevice& device, const aud_layout::PcmConfig& config);
int audCaptureStart(AudDevice& device);
int audCaptureStop(AudDevice& device);

// The WAVEFORMATEX of a PCM format.
AudWaveFormat audPcmFormat(uint32_t rate, uint32_t bits, uint32_t channels);

// Buffers handed to a sound device and not yet returned. The done callbacks count down from
// any thread; a stop waits for zero with a limit.
class AudPendingBuffers
{
public:
    void add()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++count_;
    }
    void done()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (count_ > 0)
                --count_;
        }
        cv_.notify_all();
    }
    int count()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return count_;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        count_ = 0;
    }
    // True when every buffer came back within the limit.
    bool waitForNone(std::chrono::milliseconds limit)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return cv_.wait_for(lock, limit, [&] { return count_ == 0; });
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    int count_ = 0;
};

// What a direction's done callback touches: its buffer count, its period counter in the device's
// shared area, its thread's wake flag and the device's slab. The callback (audBufferDone) takes
// one as its instance.
struct AudEngineSignals {
    AudDevice& device;
    uint32_t doneMessage; // AUD_WOM_DONE or AUD_WIM_DATA
    uint32_t counterOffset; // the period counter in the shared area
    AudPendingBuffers pending;
    AudWakeFlag wake;
};
// A period came back from the device: one fewer pending, one more counted, the engine's thread
// woken, the buffer header back to the slab. Never takes the engine's lock.
void audBufferDone(AudWaveHandle handle, uint32_t message, uintptr_t instance, uintptr_t header, uintptr_t);

// Waits for the device to return its buffers; after the stop limit it resets the device (handle
// of wave) so they come back. False when even that did not bring them back.
bool audWaitForBuffers(AudDevice& device, AudPendingBuffers& pending, AudWave* wave, AudWaveHandle handle,
    bool output, const char* function);

// Whether a ring of bufferSize bytes in periods of periodSize bytes fits the shared area.
bool audPcmSizesValid(uint32_t bufferSize, uint32_t periodSize);
