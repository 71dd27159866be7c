// Guest capture: periods of the capture ring go, in place, to the selected input device, which
// fills them with recorded samples; each filled period counts in the shared area and wakes the
// capture thread, which queues the next period and raises the capture interrupt. Two periods
// are in flight while capturing.
//
// Where no device of the host opens or starts, capture records silence from the stand-in null
// device until the next configuration tries the host again, so the guest's periods go on.
//
// One lock serialises the capture commands, the capture thread's queueing and the microphone
// selection; the device's done callbacks never take it.
#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

#include "aud/Aud.h"
#include "aud/AudInternal.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xthr.h"

XLOG_MODULE(XLOG_MOD_AUD);

namespace
{

using namespace aud_layout;

enum CaptureState : int { kStopped = 0, kStopping = 1, kStarted = 2 };

// The format a capture device opens with before the guest configured one.
constexpr uint32_t kInitRate = 48000;
constexpr uint32_t kInitBits = 16;
constexpr uint32_t kInitChannels = 2;
constexpr int kPeriodsInFlight = 2;

} // namespace

// One device's capture engine: lock guards all but state and signals, which its thread and the
// done callbacks read.
struct AudCapture {
    explicit AudCapture(AudDevice& owner)
        : device(owner)
        , signals { owner, AUD_WIM_DATA, kCaptureCounterOffset, {}, {} }
    {
    }

    AudDevice& device;
    std::mutex lock;
    std::atomic<int> state { kStopped };
    AudWaveHandle handle = nullptr;
    AudWave* wave = nullptr; // where handle came from: audWave() or the stand-in
    bool standInLogged = false; // said once until a device of the host opens again
    uint32_t devices = 0; // input devices seen by the last init
    int selected = AUD_WAVE_MAPPER;
    uint32_t rate = kInitRate; // the format of the open device
    uint32_t bits = kInitBits;
    uint32_t channels = kInitChannels;
    uint32_t ringSize = 0;
    uint32_t period = 0;
    uint32_t bps = 0;
    uint32_t salign = 0;
    uint32_t writeOffset = 0;
    AudEngineSignals signals;
    std::thread thread;
};

namespace
{

bool onStandIn(AudCapture& c)
{
    return c.handle && c.wave == &audWaveStandIn();
}

// Opens and starts a device of wave in the current format: the handle, or null with *err set
// (logged).
AudWaveHandle openAndStart(AudCapture& c, AudWave& wave, int deviceId, uint32_t* err)
{
    AudWaveHandle handle = nullptr;
    *err = wave.inOpen(&handle, deviceId, audPcmFormat(c.rate, c.bits, c.channels), audBufferDone,
        reinterpret_cast<uintptr_t>(&c.signals));
    if (*err != 0) {
        XLOGE("waveInOpen failed. MMErr = %d\n", int(*err));
        return nullptr;
    }
    *err = wave.inStart(handle);
    if (*err != 0) {
        XLOGE("waveInStart failed. Err = %d", int(*err));
        wave.inClose(handle);
        return nullptr;
    }
    return handle;
}

// Makes a started device of wave the current one and closes the one it replaces (its periods
// come back through its callback). False when the new device could not be opened or
// started; the old one then stays.
bool replaceDevice(AudCapture& c, AudWave& wave, int deviceId, uint32_t* err)
{
    AudWaveHandle handle = openAndStart(c, wave, deviceId, err);
    if (!handle)
        return false;
    AudWaveHandle old = c.handle;
    AudWave* oldWave = c.wave;
    c.handle = handle;
    c.wave = &wave;
    if (&wave != &audWaveStandIn())
        c.standInLogged = false;
    if (old) {
        oldWave->inReset(old);
        const uint32_t closed = oldWave->inClose(old);
        if (closed != 0)
            XLOGE("waveInClose failed. Err = %d", int(closed));
    }
    return true;
}

bool switchDevice(AudCapture& c, int deviceId)
{
    uint32_t err = 0;
    return replaceDevice(c, audWave(), deviceId, &err);
}

// Where the host's device did not open or start (hostErr): the stand-in. False when even it
// fails.
bool switchToStandIn(AudCapture& c, uint32_t hostErr)
{
    uint32_t err = 0;
    if (!replaceDevice(c, audWaveStandIn(), AUD_WAVE_MAPPER, &err))
        return false;
    if (!c.standInLogged)
        XLOGW("Sound: no input device of the host works (err %d); capture records silence from the null "
              "device until the next configuration",
            int(hostErr));
    c.standInLogged = true;
    return true;
}

void closeWaveInDevice(AudCapture& c)
{
    if (c.state != kStopped) {
        XLOGW("%s: Got close in non-stopped state\n", __func__);
        c.state = kStopped;
        c.wave->inReset(c.handle);
    }
    const uint32_t err = c.wave->inClose(c.handle);
    if (err != 0)
        XLOGE("waveInClose failed. Err = %d", int(err));
    c.handle = nullptr;
    c.wave = nullptr;
}

// Ends the capture for good: the periods the device holds come back at once (their callbacks
// use the device) and the device closes, so it records into none of them any more.
void releaseDeviceLocked(AudCapture& c, const char* function)
{
    c.state = kStopping;
    if (c.handle) {
        c.wave->inReset(c.handle);
        audWaitForBuffers(c.device, c.signals.pending, c.wave, c.handle, false, function);
        c.state = kStopped;
        closeWaveInDevice(c);
    }
    c.writeOffset = 0;
    c.state = kStopped;
}

// Opens and starts the selected device in this format (the caller closed the last one), else
// the stand-in. 0, or the host's error when even the stand-in fails.
uint32_t openAndStartDevice(AudCapture& c, uint32_t rate, uint32_t bits, uint32_t channels)
{
    c.rate = rate;
    c.bits = bits;
    c.channels = channels;
    c.state = kStopped;
    uint32_t err = 0;
    if (replaceDevice(c, audWave(), c.selected, &err) || switchToStandIn(c, err))
        return 0;
    return err ? err : AUD_MMSYSERR_ERROR;
}

uint32_t queueCaptureBufferOnDevice(AudCapture& c);

uint32_t startLocked(AudCapture& c)
{
    if (c.state != kStopped)
        XLOGW("%s: got start in non-stopped state", "captureStart");
    c.state = kStarted;
    uint32_t err = 0;
    for (int i = 0; i < kPeriodsInFlight && err == 0; ++i)
        err = queueCaptureBufferOnDevice(c);
    if (err == 0)
        XLOGI("CaptureStarted");
    else
        XLOGE("captureStart failed");
    return err;
}

uint32_t queueCaptureBufferOnDevice(AudCapture& c)
{
    if (c.state != kStarted || c.ringSize == 0)
        return 0;
    uint8_t* ring = audAllocShmemCaptureBuffer(c.device, kRingSize);
    const uint32_t offset = c.writeOffset;
    c.writeOffset = uint32_t((uint64_t(c.writeOffset) + c.period) % c.ringSize);
    auto* header = static_cast<AudWaveHeader*>(audSlabAlloc(c.device.slab, sizeof(AudWaveHeader)));
    if (!header || !ring) {
        if (header)
            audSlabFree(c.device.slab, header);
        return AUD_MMSYSERR_NOMEM;
    }
    *header = AudWaveHeader {};
    header->data = ring + offset;
    header->bufferLength = std::min(c.period, c.ringSize - offset);
    header->user = c.period;
    uint32_t err = c.handle ? c.wave->inPrepareHeader(c.handle, header) : AUD_MMSYSERR_INVALHANDLE;
    if (err == 0)
        err = c.wave->inAddBuffer(c.handle, header);
    if (err == 0) {
        c.signals.pending.add();
        return 0;
    }
    XLOGE("waveInAddBuffer failed. Err = %d", int(err));
    audSlabFree(c.device.slab, header);
    if (!c.handle || onStandIn(c))
        return err;
    // Fall back to the system's default device, else to the stand-in, and start over there.
    const bool switched = c.selected != AUD_WAVE_MAPPER && switchDevice(c, AUD_WAVE_MAPPER);
    c.selected = AUD_WAVE_MAPPER;
    if (!switched && !switchToStandIn(c, err))
        return err;
    if (c.devices > 0)
        startLocked(c);
    return err;
}

void captureThreadEntry(AudCapture& c)
{
    audJoinMmcssTask("Capture", __func__);
    while (c.signals.wake.wait()) {
        if (c.state != kStarted)
            continue;
        {
            // Periods returned together (a device switch) wake the thread once: it refills
            // until two are in flight again.
            std::lock_guard<std::mutex> lock(c.lock);
            while (c.state == kStarted && c.signals.pending.count() < kPeriodsInFlight) {
                if (queueCaptureBufferOnDevice(c) != 0)
                    break;
            }
        }
        audRaiseInterrupt(c.device, kCauseCapture);
    }
}

} // namespace

int audCaptureInit(AudDevice& device)
{
    AudCapture& c = *device.capture;
    std::lock_guard<std::mutex> lock(c.lock);
    c.devices = audWave().inGetNumDevs();
    if (c.devices == 0) {
        XLOGW("No capture device present on the system\n");
        return XERR_NODEV;
    }
    audSharedStore(device, kCaptureCounterOffset, 0);
    if (c.handle)
        closeWaveInDevice(c); // a second init starts over instead of leaking the device
    if (openAndStartDevice(c, kInitRate, kInitBits, kInitChannels) != 0)
        XLOGI("Failed to open capture device in init.");
    return 0;
}

int audCaptureConfig(AudDevice& device, const PcmConfig& config)
{
    AudCapture& c = *device.capture;
    std::lock_guard<std::mutex> lock(c.lock);
    if (c.devices == 0)
        return XERR_NODEV;
    XLOGI("%s: rate = %d bits = %d channels = %d pcm_buffer_size = %d pcm_period_size = %d pcm_bps = %d "
          "pcm_salign = %d\n",
        "captureConfig", int(config.rate), int(config.bits), int(config.channels), int(config.bufferSize),
        int(config.periodSize), int(config.bps), int(config.salign));
    audSharedStore(device, kCaptureCounterOffset, 0);
    if (config.periodSize == 0 || config.bufferSize / config.periodSize == 0) {
        XLOGE("Failed to allocate/prepare audio capture buffers");
        return XERR_NOMEM;
    }
    if (!audPcmSizesValid(config.bufferSize, config.periodSize)) {
        XLOGE("%s: ring of %u bytes in periods of %u refused: 0 < period <= ring <= %u, ring a multiple of "
              "the period",
            "captureConfig", config.bufferSize, config.periodSize, kRingSize);
        return XERR_INVAL;
    }
    c.period = config.periodSize;
    c.bps = config.bps;
    c.salign = config.salign;
    c.ringSize = config.bufferSize;
    c.writeOffset = 0;
    if (c.handle) {
        const bool sameFormat
            = config.rate == c.rate && config.bits == c.bits && config.channels == c.channels;
        if (sameFormat && !onStandIn(c))
            return 0;
        if (!sameFormat)
            XLOGI("Capture config changed - reopen device with new config\n");
        closeWaveInDevice(c); // the stand-in gives way: the host's devices are tried again
    }
    return audMmErrToXerr(openAndStartDevice(c, config.rate, config.bits, config.channels));
}

int audCaptureStart(AudDevice& device)
{
    AudCapture& c = *device.capture;
    std::lock_guard<std::mutex> lock(c.lock);
    if (c.devices == 0)
        return XERR_NODEV;
    if (c.ringSize == 0) {
        XLOGE("%s: start before the ring was configured; ignored", "captureStart");
        return XERR_INVAL;
    }
    return audMmErrToXerr(startLocked(c));
}

int audCaptureStop(AudDevice& device)
{
    AudCapture& c = *device.capture;
    std::lock_guard<std::mutex> lock(c.lock);
    if (c.devices == 0)
        return XERR_NODEV;
    c.state = kStopping;
    audWaitForBuffers(device, c.signals.pending, c.wave, c.handle, false, "captureStop");
    c.writeOffset = 0;
    c.state = kStopped;
    XLOGI("CaptureStopped");
    return 0;
}

void audCaptureSetDeviceId(AudDevice& device, int deviceId)
{
    AudCapture& c = *device.capture;
    std::lock_guard<std::mutex> lock(c.lock);
    // On the stand-in the choice waits for the next configuration, like one made before a
    // device opened.
    if (c.handle && !onStandIn(c) && deviceId != c.selected)
        switchDevice(c, deviceId);
    c.selected = deviceId;
}

int audCaptureGetDeviceId(AudDevice& device)
{
    AudCapture& c = *device.capture;
    std::lock_guard<std::mutex> lock(c.lock);
    return c.selected;
}

AudCapture* audNewCapture(AudDevice& device)
{
    auto* c = new AudCapture(device);
    c->thread = xthrStart("aud-capture", captureThreadEntry, std::ref(*c));
    return c;
}

void audCaptureTeardown(AudDevice& device)
{
    AudCapture& c = *device.capture;
    std::lock_guard<std::mutex> lock(c.lock);
    releaseDeviceLocked(c, __func__);
}

void audDeleteCapture(AudCapture* c)
{
    if (!c)
        return;
    c->signals.wake.stop();
    c->thread.join();
    {
        std::lock_guard<std::mutex> lock(c->lock);
        releaseDeviceLocked(*c, __func__);
    }
    delete c;
}
