// Guest playback: the periods the guest writes into the playback ring go, in place, to the
// selected output device; each period the device returns counts in the shared area and wakes
// the playback thread, which raises the playback interrupt.
//
// Where no device of the host opens or takes the periods (a sound server that is listed but not
// running), playback goes to the stand-in null device until the next configuration tries the
// host again: its clock keeps the guest's periods and interrupts going.
//
// One lock serialises the playback commands, the player's stop and the speaker selection; the
// device's done callbacks never take it.
#include <algorithm>
#include <cstring>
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

enum PlaybackState : int { kStopped = 0, kStopping = 1, kStarted = 2 };

} // namespace

// One device's playback engine: lock guards all but state and signals, which its thread and the
// done callbacks read.
struct AudPlayback {
    explicit AudPlayback(AudDevice& owner)
        : device(owner)
        , signals { owner, AUD_WOM_DONE, kPlaybackCounterOffset, {}, {} }
    {
    }

    AudDevice& device;
    std::mutex lock;
    std::atomic<int> state { kStopped };
    AudWaveHandle handle = nullptr;
    AudWave* wave = nullptr; // where handle came from: audWave() or the stand-in
    bool standInLogged = false; // said once until a device of the host opens again
    uint32_t devices = 0; // output devices seen by the last init
    int selected = AUD_WAVE_MAPPER;
    uint32_t rate = 0;
    uint32_t bits = 0;
    uint32_t channels = 0;
    uint32_t ringSize = 0;
    uint32_t period = 0;
    uint32_t maxPeriods = 0;
    uint32_t bps = 0;
    uint32_t salign = 0;
    uint32_t writeOffset = 0;
    uint32_t readOffset = 0;
    uint32_t dirty = 0; // periods written by the guest, not yet handed to the device
    AudEngineSignals signals;
    std::thread thread;
};

namespace
{

void playbackThreadEntry(AudPlayback& p)
{
    audJoinMmcssTask("Playback", __func__);
    while (p.signals.wake.wait()) {
        // Several periods returned before this wake-up make one interrupt; the counter says how many.
        if (p.state == kStarted)
            audRaiseInterrupt(p.device, kCausePlayback);
    }
}

void setVolumeMax(AudWave& wave, AudWaveHandle handle)
{
    uint32_t err = wave.outSetVolume(handle, 0xFFFFFFFF);
    if (err == 0)
        return;
    XLOGI("waveOutSetVolume failed. Err = %d", int(err));
    uint32_t volume = 0;
    err = wave.outGetVolume(handle, &volume);
    if (err != 0)
        XLOGI("waveOutGetVolume failed. Err = %d", int(err));
    else
        XLOGE("Current WaveOut device volume = 0x%x", volume);
}

bool onStandIn(AudPlayback& p)
{
    return p.handle && p.wave == &audWaveStandIn();
}

// Opens a device of wave as the current one (the caller closes a previous one).
uint32_t openOn(AudPlayback& p, AudWave& wave, int deviceId)
{
    const AudWaveFormat format = audPcmFormat(p.rate, p.bits, p.channels);
    AudWaveHandle handle = nullptr;
    const uint32_t err
        = wave.outOpen(&handle, deviceId, format, audBufferDone, reinterpret_cast<uintptr_t>(&p.signals));
    if (err != 0)
        return err;
    p.handle = handle;
    p.wave = &wave;
    setVolumeMax(wave, handle);
    return 0;
}

uint32_t openWaveOutDevice(AudPlayback& p, int deviceId)
{
    XLOGD("Opening waveOut device");
    const uint32_t err = openOn(p, audWave(), deviceId);
    if (err != 0) {
        XLOGE("waveOutOpen failed. Err = %d\n", int(err));
        return err;
    }
    XLOGD("waveOut Opened");
    p.standInLogged = false;
    return 0;
}

// Where the host's device did not open (hostErr): the stand-in, or hostErr when even it fails.
uint32_t openStandIn(AudPlayback& p, uint32_t hostErr)
{
    const uint32_t err = openOn(p, audWaveStandIn(), AUD_WAVE_MAPPER);
    if (err != 0) {
        XLOGE("waveOutOpen of the null device failed. Err = %d", int(err));
        return hostErr;
    }
    if (!p.standInLogged)
        XLOGW("Sound: no output device of the host works (err %d); playback goes to the null device until "
              "the next configuration",
            int(hostErr));
    p.standInLogged = true;
    return 0;
}

uint32_t openWaveOutDeviceOrStandIn(AudPlayback& p, int deviceId)
{
    const uint32_t err = openWaveOutDevice(p, deviceId);
    return err == 0 ? 0 : openStandIn(p, err);
}

void closeWaveOutDevice(AudPlayback& p)
{
    if (p.state != kStopped) {
        XLOGW("%s: Got close in non-stopped state\n", __func__);
        p.state = kStopped;
        p.wave->outReset(p.handle);
    }
    const uint32_t err = p.wave->outClose(p.handle);
    if (err != 0)
        XLOGE("waveOutClose failed. Err = %d", int(err));
    p.handle = nullptr;
    p.wave = nullptr;
}

// Makes the device open() opens the current one and closes the one it replaces; the periods
// that one still held come back through its callback. False, the old one kept, when it did not
// open.
template <typename Open> bool replaceDevice(AudPlayback& p, Open open)
{
    AudWaveHandle old = p.handle;
    AudWave* oldWave = p.wave;
    p.handle = nullptr;
    if (open() != 0) {
        p.handle = old;
        p.wave = oldWave;
        return false;
    }
    oldWave->outReset(old);
    const uint32_t err = oldWave->outClose(old);
    if (err != 0)
        XLOGE("waveOutClose failed. Err = %d", int(err));
    return true;
}

bool switchDevice(AudPlayback& p, int deviceId)
{
    return replaceDevice(p, [&p, deviceId] { return openWaveOutDevice(p, deviceId); });
}

// After a failed write (err): count the devices again and fall back to the system default, or
// to the stand-in where that does not open either.
void recoverFromWriteFailure(AudPlayback& p, uint32_t err)
{
    p.devices = audWave().outGetNumDevs();
    if (p.devices == 0)
        XLOGW("No playback device present on the system\n");
    else
        audSharedStore(p.device, kPlaybackCounterOffset, 0);
    const bool switched = p.handle && p.selected != AUD_WAVE_MAPPER && switchDevice(p, AUD_WAVE_MAPPER);
    if (p.handle && !switched && !onStandIn(p))
        replaceDevice(p, [&p, err] { return openStandIn(p, err); });
    p.selected = AUD_WAVE_MAPPER;
}

// Hands one prepared period to the current device.
uint32_t writeToDevice(AudPlayback& p, AudWaveHeader* header)
{
    if (!p.handle)
        return AUD_MMSYSERR_INVALHANDLE;
    const uint32_t result = p.wave->outPrepareHeader(p.handle, header);
    return result == 0 ? p.wave->outWrite(p.handle, header) : result;
}

// Hands every period the guest wrote to the device, in ring order.
uint32_t writeDirtyBuffersToDevice(AudPlayback& p)
{
    uint32_t result = 0;
    uint8_t* ring = audAllocShmemPlaybackBuffer(p.device, p.ringSize);
    while (p.state != kStopped && p.dirty > 0) {
        const uint32_t offset = p.readOffset;
        p.readOffset = uint32_t((uint64_t(p.readOffset) + p.period) % p.ringSize);
        --p.dirty;
        if (p.state == kStopping)
            return result; // consumed without being played
        auto* header = static_cast<AudWaveHeader*>(audSlabAlloc(p.device.slab, sizeof(AudWaveHeader)));
        if (!header)
            return AUD_MMSYSERR_NOMEM;
        if (!ring) {
            audSlabFree(p.device.slab, header);
            return AUD_MMSYSERR_NOMEM;
        }
        *header = AudWaveHeader {};
        header->data = ring + offset;
        header->bufferLength = std::min(p.period, p.ringSize - offset); // never past the ring
        header->user = p.period;
        result = writeToDevice(p, header);
        if (result == 0) {
            p.signals.pending.add();
            continue;
        }
        XLOGE("waveOutWrite failed. Err = %d", int(result));
        audSlabFree(p.device.slab, header);
        recoverFromWriteFailure(p, result);
        return result;
    }
    return result;
}

// Ends the playback for good: the periods the device holds come back at once (their callbacks
// use the device) and the device closes, so none of them stays with it.
void releaseDeviceLocked(AudPlayback& p, const char* function)
{
    p.state = kStopping;
    if (p.handle) {
        p.wave->outReset(p.handle);
        audWaitForBuffers(p.device, p.signals.pending, p.wave, p.handle, true, function);
        p.state = kStopped;
        closeWaveOutDevice(p);
    }
    p.writeOffset = 0;
    p.readOffset = 0;
    p.dirty = 0;
    p.state = kStopped;
}

int stopLocked(AudPlayback& p)
{
    if (p.devices == 0)
        return XERR_NODEV;
    p.state = kStopping;
    audWaitForBuffers(p.device, p.signals.pending, p.wave, p.handle, true, "audPlaybackStop");
    if (p.dirty != 0)
        XLOGW("DataBufQ should have been empty by this time\n");
    p.writeOffset = 0;
    p.readOffset = 0;
    p.dirty = 0;
    p.state = kStopped;
    XLOGI("PlaybackStopped");
    return 0;
}

} // namespace

int audPlaybackInit(AudDevice& device)
{
    AudPlayback& p = *device.playback;
    std::lock_guard<std::mutex> lock(p.lock);
    p.devices = audWave().outGetNumDevs();
    if (p.devices == 0) {
        XLOGW("No playback device present on the system\n");
        return XERR_NODEV;
    }
    audSharedStore(device, kPlaybackCounterOffset, 0);
    return 0;
}

int audPlaybackConfig(AudDevice& device, const PcmConfig& c)
{
    AudPlayback& p = *device.playback;
    std::lock_guard<std::mutex> lock(p.lock);
    if (p.devices == 0)
        return XERR_NODEV;
    XLOGI("%s: rate = %d bits = %d channels = %d pcm_buffer_size = %d pcm_period_size = %d pcm_bps = %d "
          "pcm_salign = %d\n",
        "playbackConfig", int(c.rate), int(c.bits), int(c.channels), int(c.bufferSize), int(c.periodSize),
        int(c.bps), int(c.salign));
    if (!audPcmSizesValid(c.bufferSize, c.periodSize)) {
        XLOGE("%s: ring of %u bytes in periods of %u refused: 0 < period <= ring <= %u, ring a multiple of "
              "the period",
            "playbackConfig", c.bufferSize, c.periodSize, kRingSize);
        return XERR_INVAL;
    }
    audSharedStore(device, kPlaybackCounterOffset, 0);
    if (c.bufferSize != p.ringSize || c.periodSize != p.period) {
        // Offsets of another ring would point past this one.
        p.writeOffset = 0;
        p.readOffset = 0;
        p.dirty = 0;
    }
    p.bps = c.bps;
    p.salign = c.salign;
    p.ringSize = c.bufferSize;
    p.period = c.periodSize;
    p.maxPeriods = c.bufferSize / c.periodSize;
    if (p.handle) {
        const bool sameFormat = c.rate == p.rate && c.bits == p.bits && c.channels == p.channels;
        if (sameFormat && !onStandIn(p))
            return 0;
        if (!sameFormat)
            XLOGI("Playback config changed - reopen device with new config\n");
        closeWaveOutDevice(p); // the stand-in gives way: the host's devices are tried again
    }
    p.rate = c.rate;
    p.bits = c.bits;
    p.channels = c.channels;
    return audMmErrToXerr(openWaveOutDeviceOrStandIn(p, p.selected));
}

int audPlaybackStart(AudDevice& device)
{
    AudPlayback& p = *device.playback;
    std::lock_guard<std::mutex> lock(p.lock);
    if (p.devices == 0)
        return XERR_NODEV;
    if (p.state != kStopped)
        XLOGW("%s: got start in non-stopped state", "playbackStart");
    p.state = kStarted;
    const uint32_t err = p.ringSize ? writeDirtyBuffersToDevice(p) : 0;
    XLOGI("PlaybackStarted");
    return audMmErrToXerr(err);
}

int audPlaybackStream(AudDevice& device, uint32_t size)
{
    AudPlayback& p = *device.playback;
    std::lock_guard<std::mutex> lock(p.lock);
    if (p.devices == 0)
        return XERR_NODEV;
    if (p.ringSize == 0) {
        XLOGE("%s: a period before the ring was configured; ignored", "playbackStream");
        return XERR_INVAL;
    }
    if (size != p.period)
        XLOGI("%s: buffer size %d does not match pcm_period_size %d", "playbackStream", int(size),
            int(p.period));
    while (p.dirty >= p.maxPeriods) {
        XLOGI("Dropping playback data: offset %d, size %d\n", int(p.readOffset), int(size));
        p.readOffset = uint32_t((uint64_t(p.readOffset) + size) % p.ringSize);
        --p.dirty;
    }
    p.writeOffset = uint32_t((uint64_t(p.writeOffset) + size) % p.ringSize);
    ++p.dirty;
    return audMmErrToXerr(writeDirtyBuffersToDevice(p));
}

int audPlaybackStop(AudDevice& device)
{
    AudPlayback& p = *device.playback;
    std::lock_guard<std::mutex> lock(p.lock);
    return stopLocked(p);
}

void audPlaybackSetDeviceId(AudDevice& device, int deviceId)
{
    AudPlayback& p = *device.playback;
    std::lock_guard<std::mutex> lock(p.lock);
    // On the stand-in the choice waits for the next configuration, like one made before a
    // device opened.
    if (p.handle && !onStandIn(p) && deviceId != p.selected)
        switchDevice(p, deviceId);
    p.selected = deviceId;
}

int audPlaybackGetDeviceId(AudDevice& device)
{
    AudPlayback& p = *device.playback;
    std::lock_guard<std::mutex> lock(p.lock);
    return p.selected;
}

AudPlayback* audNewPlayback(AudDevice& device)
{
    auto* p = new AudPlayback(device);
    p->thread = xthrStart("aud-playback", playbackThreadEntry, std::ref(*p));
    return p;
}

void audPlaybackTeardown(AudDevice& device)
{
    AudPlayback& p = *device.playback;
    std::lock_guard<std::mutex> lock(p.lock);
    releaseDeviceLocked(p, __func__);
}

void audDeletePlayback(AudPlayback* p)
{
    if (!p)
        return;
    p->signals.wake.stop();
    p->thread.join();
    {
        std::lock_guard<std::mutex> lock(p->lock);
        releaseDeviceLocked(*p, __func__);
    }
    delete p;
}
