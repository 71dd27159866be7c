// What the audio device and its playback and capture engines share.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "aud/AudLayout.h"
#include "aud/AudWave.h"

// A queued command as the doorbell copied it: header and parameters.
struct AudCommand {
    uint32_t code;
    uint32_t reserved;
    uint32_t length; // bytes of params; at most kMaxCommandParams once queued
    uint8_t params[aud_layout::kMaxCommandParams + 4];
};
static_assert(sizeof(AudCommand) == aud_layout::kCommandBlockSize);

// The shared area (null until mapped).
uint8_t* audShared();
// A u32 of the shared area, read and written with the guest running.
void audSharedStore(uint32_t offset, uint32_t value);
void audSharedIncrement(uint32_t offset);

// Raises the device interrupt with a cause word; waits (limited) while an earlier one is
// unacknowledged. 0, 110 when the guest did not acknowledge in time, 22 without a shared area.
int audRaiseInterrupt(uint32_t cause);
// Joins the calling thread to the multimedia task, logging a failure with function.
void audJoinMmcssTask(const char* task, const char* function);

// The 64-byte block allocator of the command and buffer paths (AudSlab.cpp).
int audSlabInit();
void* audSlabAlloc(uint32_t size);
void audSlabFree(void* block);
uint32_t audSlabFreeCount();

uint8_t* audAllocShmemCaptureBuffer(uint32_t size);
uint8_t* audAllocShmemPlaybackBuffer(uint32_t size);

bool audQueueCommand(const AudCommand& record);
void audHandleCommand(const AudCommand& record);

// Command handlers; each returns an XERR code.
int audPlaybackInit();
int audPlaybackConfig(const aud_layout::PcmConfig& config);
int audPlaybackStart();
int audPlaybackStream(uint32_t size);
int audCaptureInit();
int audCaptureConfig(const aud_layout::PcmConfig& config);
int audCaptureStart();
int audCaptureStop();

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

// A thread's wake flag: the done callbacks set it, the engine's thread waits for it.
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
    void wait()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        cv_.wait(lock, [&] { return set_; });
        set_ = false;
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool set_ = false;
};

// What a direction's done callback touches: its buffer count, its period counter in the shared
// area and its thread's wake flag. The callback (audBufferDone) takes one as its instance.
struct AudEngineSignals {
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
bool audWaitForBuffers(
    AudPendingBuffers& pending, AudWave* wave, AudWaveHandle handle, bool output, const char* function);

// Forget the engines' state (tests): devices closed, counters and sizes cleared.
void audPlaybackReset();
void audCaptureReset();
// Whether a ring of bufferSize bytes in periods of periodSize bytes fits the shared area.
bool audPcmSizesValid(uint32_t bufferSize, uint32_t periodSize);
