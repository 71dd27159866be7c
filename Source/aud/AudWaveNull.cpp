// The null sound device: plays buffers into nothing and records a tone, each buffer taking its
// real playing time on a pacing thread per open device.
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include "aud/AudWave.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xthr.h"
#include "xpl/time/Xtime.h"

// Calls arriving through the waveOut and waveIn shaped interface put buffer headers on an open
// device's queue, and that device's own thread takes them off when their playing time is over,
// fills them for capture and hands them back through the callback. An open checks the options and
// the format, copies what it needs into the new device and starts the thread. Queue, capture
// start, reset and close then meet that thread under the device's mutex, while callbacks run
// without it. A buffer must be prepared before it is queued, and the queue must be emptied,
// normally by a reset, before a close succeeds.
XLOG_MODULE(XLOG_MOD_AUD);

namespace
{

// The fields above the mutex are set before the pacer starts and stay fixed, so they are read
// without locking. The mutex guards those below it, which callers and the pacer share, except the
// pacer thread object itself.
struct NullDevice final : AudWaveDevice {
    bool output = true;
    int id = 0;
    AudWaveFormat format;
    AudWaveCallback callback = nullptr;
    uintptr_t instance = 0;
    bool realTime = true;
    bool silentCapture = false;
    int64_t (*clock)() = nullptr;
    uint32_t queueFailure = 0;

    std::mutex mutex;
    std::condition_variable cv;
    struct Queued {
        AudWaveHeader* header;
        int64_t at; // when it was queued: a buffer plays from then at the earliest
    };
    std::deque<Queued> queue;
    bool started = false; // capture records only once started
    bool stopping = false;
    uint32_t volume = 0xFFFFFFFF;
    uint64_t frames = 0; // frames played or recorded so far: the tone's phase
    int64_t nextDue = 0; // when the buffer being paced is done
    std::thread pacer;
};

// The longest sleep between two looks at the clock. It is an int64_t because std::min in waitUntil
// needs both arguments of one type.
constexpr int64_t kClockSliceUs = 10000;
constexpr double kToneHz = 1000.0;
constexpr double kPi = 3.14159265358979323846;

int64_t now(const NullDevice& d)
{
    return d.clock ? d.clock() : xtimeSteadyUs();
}

// Besides matching what the tone code can write, this keeps the later divisions sound: a passing
// format has a nonzero rate and block size. 16-bit stereo at 48000 Hz passes only with blockAlign
// 2 * 2 = 4 and avgBytesPerSec 4 * 48000 = 192000.
bool formatSupported(const AudWaveFormat& f)
{
    const bool bits
        = f.bitsPerSample == 8 || f.bitsPerSample == 16 || f.bitsPerSample == 24 || f.bitsPerSample == 32;
    return f.formatTag == AUD_WAVE_FORMAT_PCM && bits && f.channels >= 1 && f.channels <= 8
        && f.samplesPerSec >= 1000 && f.samplesPerSec <= 384000
        && f.blockAlign == f.channels * (f.bitsPerSample / 8)
        && f.avgBytesPerSec == f.blockAlign * f.samplesPerSec;
}

// Writes the low bytes of the value, least significant first. The unsigned copy keeps the two's
// complement pattern of negative samples: -2 in two bytes becomes FE FF.
void putSample(uint8_t* at, int32_t value, uint32_t bytes)
{
    const uint32_t v = uint32_t(value);
    for (uint32_t i = 0; i < bytes; ++i)
        at[i] = uint8_t(v >> (8 * i));
}

// Runs on the pacer with the device's mutex held. The phase starts at the device's frame count,
// which the caller advances only afterwards, so the sine continues smoothly from one buffer into
// the next.
void fillTone(NullDevice& d, AudWaveHeader& h)
{
    const uint32_t bytes = d.format.bitsPerSample / 8u;
    const uint32_t frameSize = d.format.blockAlign;
    const uint32_t frames = h.bufferLength / frameSize;
    const int32_t silence = d.format.bitsPerSample == 8 ? 128 : 0; // 8-bit samples are unsigned
    for (uint32_t f = 0; f < frames; ++f) {
        const int32_t sample = d.silentCapture
            ? silence
            : audNullToneSample(d.frames + f, d.format.samplesPerSec, d.format.bitsPerSample);
        for (uint32_t c = 0; c < d.format.channels; ++c)
            putSample(h.data + uint64_t(f) * frameSize + c * bytes, sample, bytes);
    }
    // A length that is not a whole number of frames leaves a tail, which is zeroed: 10 bytes of
    // 4-byte frames hold 2 frames and 2 zero bytes. The whole length is then reported as recorded.
    std::memset(h.data + uint64_t(frames) * frameSize, 0, h.bufferLength - frames * frameSize);
    h.bytesRecorded = h.bufferLength;
}

// Both callers have taken the header off the queue and released the mutex before coming here. The
// flags change before the callback because the owner may free or reuse the header inside it, so
// the header must not be touched afterwards.
void complete(NullDevice& d, AudWaveHeader* h)
{
    h->flags = (h->flags | AUD_WHDR_DONE) & ~AUD_WHDR_INQUEUE;
    d.callback(&d, d.output ? AUD_WOM_DONE : AUD_WIM_DATA, d.instance, reinterpret_cast<uintptr_t>(h), 0);
}

// Sleeps until the device's clock reaches due, in slices so a test clock and a stop are seen.
bool waitUntil(NullDevice& d, std::unique_lock<std::mutex>& lock, int64_t due)
{
    // Only a stop or the clock ends this loop. A reset wakes it but does not end it, so the caller
    // must look at the queue again. The wait releases the mutex, letting other threads queue and
    // reset meanwhile.
    for (;;) {
        if (d.stopping)
            return false;
        const int64_t left = due - now(d);
        if (left <= 0)
            return true;
        d.cv.wait_for(lock, std::chrono::microseconds(std::min(left, kClockSliceUs)));
    }
}

void pace(NullDevice& d)
{
    std::unique_lock<std::mutex> lock(d.mutex);
    for (;;) {
        // Output runs as soon as something is queued, while capture buffers stay queued until
        // inStart.
        d.cv.wait(lock, [&] { return d.stopping || (!d.queue.empty() && (d.output || d.started)); });
        if (d.stopping)
            return;
        // The buffer stays at the front of the queue while it is paced, so a reset can still
        // return it and a close still sees it as playing. The length is read now because the
        // header may belong to its owner again after the wait.
        AudWaveHeader* h = d.queue.front().header;
        const uint32_t frames = h->bufferLength / std::max<uint32_t>(1, d.format.blockAlign);
        if (d.realTime) {
            // Back to back: a buffer queued in time starts where the last one ended.
            const int64_t start = std::max(d.nextDue, d.queue.front().at);
            // 480 frames at 48000 Hz take 10000 us. Buffers queued at 1000 and 3000 are due at
            // 11000 and 21000; one queued only at 30000 starts then and is due at 40000. Counting
            // from the previous due time, not from the wake-up, keeps late wake-ups from adding
            // up.
            d.nextDue = start + int64_t(frames) * 1000000 / d.format.samplesPerSec;
            // Leaving without a callback loses no buffer: close sets stopping only when the queue
            // is empty, so a reset has already returned the one being paced.
            if (!waitUntil(d, lock, d.nextDue))
                return;
        }
        // Only the pointer is compared here, as a header returned by a reset may no longer be
        // valid to read.
        if (d.queue.empty() || d.queue.front().header != h)
            continue; // returned by a reset meanwhile
        d.queue.pop_front();
        if (!d.output)
            fillTone(d, *h);
        d.frames += frames;
        // The callback runs unlocked so that other threads can queue or reset while it works.
        lock.unlock();
        complete(d, h);
        lock.lock();
    }
}

// The class's own mutex guards only the options. Open devices carry their own state and lock,
// which is why prepare, queue, reset and close are static.
class AudNullWave final : public AudWave
{
public:
    explicit AudNullWave(const AudNullOptions& options)
        : options_(options)
    {
    }

    void configure(const AudNullOptions& options)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        options_ = options;
    }

    uint32_t outGetNumDevs() override { return names(true).size(); }
    uint32_t inGetNumDevs() override { return names(false).size(); }
    uint32_t outGetDevCaps(int id, std::string* name) override
    {
        return caps(id, names(true), "Null Output", name);
    }
    uint32_t inGetDevCaps(int id, std::string* name) override
    {
        return caps(id, names(false), "Null Input", name);
    }
    AudDeviceList outDeviceList() override { return list(true); }
    AudDeviceList inDeviceList() override { return list(false); }

    uint32_t outOpen(AudWaveHandle* handle, int id, const AudWaveFormat& format, AudWaveCallback callback,
        uintptr_t instance) override
    {
        return open(true, handle, id, format, callback, instance);
    }
    uint32_t inOpen(AudWaveHandle* handle, int id, const AudWaveFormat& format, AudWaveCallback callback,
        uintptr_t instance) override
    {
        return open(false, handle, id, format, callback, instance);
    }

    uint32_t outPrepareHeader(AudWaveHandle h, AudWaveHeader* header) override
    {
        return prepare(h, header, true);
    }
    uint32_t inPrepareHeader(AudWaveHandle h, AudWaveHeader* header) override
    {
        return prepare(h, header, false);
    }
    uint32_t outWrite(AudWaveHandle h, AudWaveHeader* header) override { return queue(h, header, true); }
    uint32_t inAddBuffer(AudWaveHandle h, AudWaveHeader* header) override { return queue(h, header, false); }
    uint32_t outReset(AudWaveHandle h) override { return reset(h, true); }
    uint32_t inReset(AudWaveHandle h) override { return reset(h, false); }
    uint32_t outClose(AudWaveHandle h) override { return close(h, true); }
    uint32_t inClose(AudWaveHandle h) override { return close(h, false); }

    uint32_t inStart(AudWaveHandle handle) override
    {
        NullDevice* h = device(handle);
        if (!h || h->output)
            return AUD_MMSYSERR_INVALHANDLE;
        {
            std::lock_guard<std::mutex> lock(h->mutex);
            h->started = true;
            // Buffers queued before the start would otherwise be timed from when they were queued.
            // With one queued at 0 and a start at 500000, a 10000 us buffer is due at 510000.
            h->nextDue = now(*h); // recording begins now
        }
        h->cv.notify_all();
        return AUD_MMSYSERR_NOERROR;
    }

    uint32_t outSetVolume(AudWaveHandle handle, uint32_t volume) override
    {
        NullDevice* h = device(handle);
        if (!h || !h->output)
            return AUD_MMSYSERR_INVALHANDLE;
        std::lock_guard<std::mutex> lock(h->mutex);
        // The volume is only stored for outGetVolume to report; nothing is scaled by it.
        h->volume = volume;
        return AUD_MMSYSERR_NOERROR;
    }
    uint32_t outGetVolume(AudWaveHandle handle, uint32_t* volume) override
    {
        NullDevice* h = device(handle);
        if (!h || !h->output || !volume)
            return AUD_MMSYSERR_INVALHANDLE;
        std::lock_guard<std::mutex> lock(h->mutex);
        *volume = h->volume;
        return AUD_MMSYSERR_NOERROR;
    }

private:
    // Gives null for a null handle or a device of another implementation, which callers turn into
    // an invalid handle result. The handle must not have been closed, since close deletes the
    // device.
    static NullDevice* device(AudWaveHandle handle) { return dynamic_cast<NullDevice*>(handle); }

    // Returns a copy, so a caller can go on using it without the lock while configure replaces the
    // options.
    AudNullOptions options()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return options_;
    }

    // The devices' full names: the ones given, else "Null Output 0" ...
    std::vector<std::string> names(bool output)
    {
        const AudNullOptions o = options();
        std::vector<std::string> given = output ? o.outNames : o.inNames;
        if (!given.empty())
            return given;
        const uint32_t count = output ? o.outDevices : o.inDevices;
        for (uint32_t id = 0; id < count; ++id)
            given.push_back(std::string(output ? "Null Output " : "Null Input ") + std::to_string(id));
        return given;
    }

    AudDeviceList list(bool output)
    {
        AudDeviceList list;
        list.names = names(output);
        const AudNullOptions o = options();
        const uint32_t fallback = output ? o.outDefault : o.inDefault;
        // A default id beyond the list leaves the default name empty.
        if (fallback < list.names.size())
            list.defaultName = list.names[fallback];
        return list;
    }

    // Product names are cut to 31 characters like the host system's.
    static uint32_t caps(int id, const std::vector<std::string>& names, const char* kind, std::string* name)
    {
        // The default device is answered even when no device is listed, so callers check the count
        // first, as AudWave's own list building does.
        if (id != AUD_WAVE_MAPPER && (id < 0 || uint32_t(id) >= names.size()))
            return AUD_MMSYSERR_BADDEVICEID;
        if (name)
            *name
                = id == AUD_WAVE_MAPPER ? std::string(kind) + " (default)" : names[size_t(id)].substr(0, 31);
        return AUD_MMSYSERR_NOERROR;
    }

    uint32_t open(bool output, AudWaveHandle* handle, int id, const AudWaveFormat& format,
        AudWaveCallback callback, uintptr_t instance)
    {
        const AudNullOptions o = options();
        const uint32_t count = uint32_t(names(output).size());
        if (!handle || !callback)
            return AUD_MMSYSERR_INVALPARAM;
        if (count == 0)
            return AUD_MMSYSERR_NODRIVER;
        if (id != AUD_WAVE_MAPPER && (id < 0 || uint32_t(id) >= count))
            return AUD_MMSYSERR_BADDEVICEID;
        // Looked up by the id as passed in: a failure set for device 0 does not apply to opening
        // AUD_WAVE_MAPPER, which needs its own entry under -1. The queue failures below work the
        // same way.
        if (auto failure = o.openFailures.find(id); failure != o.openFailures.end())
            return failure->second;
        if (!formatSupported(format))
            return AUD_WAVERR_BADFORMAT;
        auto* d = new NullDevice;
        d->output = output;
        d->id = id;
        d->format = format;
        d->callback = callback;
        d->instance = instance;
        d->realTime = o.realTime;
        d->silentCapture = o.silentCapture;
        d->clock = o.clock;
        if (auto failure = o.queueFailures.find(id); failure != o.queueFailures.end())
            d->queueFailure = failure->second;
        // Started last, because the thread reads the fields set above without locking.
        d->pacer = xthrStart("aud-nullpacer", pace, std::ref(*d));
        *handle = d;
        XLOGD("null %s device %d open: %u Hz, %u bits, %u channels", output ? "output" : "input", id,
            format.samplesPerSec, format.bitsPerSample, format.channels);
        return AUD_MMSYSERR_NOERROR;
    }

    static uint32_t prepare(AudWaveHandle handle, AudWaveHeader* header, bool output)
    {
        NullDevice* h = device(handle);
        if (!h || h->output != output)
            return AUD_MMSYSERR_INVALHANDLE;
        if (!header || !header->data)
            return AUD_MMSYSERR_INVALPARAM;
        // Nothing here clears this flag again, so a header can be queued repeatedly after one
        // prepare.
        header->flags |= AUD_WHDR_PREPARED;
        return AUD_MMSYSERR_NOERROR;
    }

    static uint32_t queue(AudWaveHandle handle, AudWaveHeader* header, bool output)
    {
        NullDevice* h = device(handle);
        if (!h || h->output != output)
            return AUD_MMSYSERR_INVALHANDLE;
        if (!header || !(header->flags & AUD_WHDR_PREPARED))
            return AUD_WAVERR_UNPREPARED;
        // Refused before the header is changed or queued, so no done message follows and the
        // caller still owns the buffer.
        if (h->queueFailure != 0)
            return h->queueFailure;
        {
            std::lock_guard<std::mutex> lock(h->mutex);
            header->flags = (header->flags & ~AUD_WHDR_DONE) | AUD_WHDR_INQUEUE;
            header->bytesRecorded = 0;
            h->queue.push_back({ header, now(*h) });
        }
        h->cv.notify_all();
        return AUD_MMSYSERR_NOERROR;
    }

    static uint32_t reset(AudWaveHandle handle, bool output)
    {
        NullDevice* h = device(handle);
        if (!h || h->output != output)
            return AUD_MMSYSERR_INVALHANDLE;
        std::deque<NullDevice::Queued> returned;
        {
            std::lock_guard<std::mutex> lock(h->mutex);
            // Swapping the queue out under the lock settles who returns each buffer: those still
            // queued come back here, on the calling thread, and one the pacer has already popped
            // comes back from the pacer, possibly after this returns.
            returned.swap(h->queue);
            // Capture needs a new inStart after a reset, and clearing the due time lets the next
            // buffer be timed from when it is queued.
            h->started = false;
            h->nextDue = 0;
        }
        h->cv.notify_all();
        for (const NullDevice::Queued& q : returned)
            complete(*h, q.header);
        return AUD_MMSYSERR_NOERROR;
    }

    static uint32_t close(AudWaveHandle handle, bool output)
    {
        NullDevice* h = device(handle);
        if (!h || h->output != output)
            return AUD_MMSYSERR_INVALHANDLE;
        {
            std::lock_guard<std::mutex> lock(h->mutex);
            if (!h->queue.empty())
                return AUD_WAVERR_STILLPLAYING;
            h->stopping = true;
        }
        h->cv.notify_all();
        // The join waits for a callback still running on the pacer, so that none of its callbacks
        // can use the device after the delete. Closing from within such a callback would make the
        // thread join itself.
        h->pacer.join();
        delete h;
        return AUD_MMSYSERR_NOERROR;
    }

    std::mutex mutex_;
    AudNullOptions options_;
};

} // namespace

int32_t audNullToneSample(uint64_t frame, uint32_t rate, uint32_t bits)
{
    // Taking the remainder keeps the sine's argument small and precise in long captures. The wrap
    // is seamless because a second holds a whole number of cycles, 1000.
    const uint64_t period = rate; // the phase repeats every second at 1 kHz
    // At 48000 Hz a cycle is 48 frames, so frame 12 is the peak: x is 0.25, giving 8192 in 16 bits
    // and 128 + 32 = 160 in 8 bits. The rate must not be zero.
    const double x = std::sin(2.0 * kPi * kToneHz * double(frame % period) / double(rate)) * 0.25;
    switch (bits) {
    case 8:
        return 128 + int32_t(std::lround(x * 127.0));
    case 16:
        return int32_t(std::lround(x * 32767.0));
    case 24:
        return int32_t(std::lround(x * 8388607.0));
    default:
        return int32_t(std::lround(x * 2147483647.0));
    }
}

std::unique_ptr<AudWave> audWaveNewNull(const AudNullOptions& options)
{
    return std::make_unique<AudNullWave>(options);
}

void audWaveNullConfigure(AudWave& nullDevice, const AudNullOptions& options)
{
    // Sound devices of another implementation are left as they are.
    if (auto* device = dynamic_cast<AudNullWave*>(&nullDevice))
        device->configure(options);
}
