// The host's sound devices through Qt Multimedia. Every Qt audio object lives on one audio
// thread with its own event loop; calls from other threads run there and are waited for with
// a limit. Playback pushes the queued buffers into the device as it has room; capture fills
// the queued buffers as samples arrive. Done messages are sent from the audio thread.
// Built as the library "ZQ-AudQt.dll", which the sound devices load when they are first used,
// so Qt Multimedia and the sound server's libraries are not mapped at start.
#include <QAudioDeviceInfo>
#include <QAudioInput>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

#include "aud/AudWave.h"
#include "xpl/Xlog.h"

// Implements the AudWave interface with handles, prepared buffer headers and a callback that tells
// when a buffer is done. Opening makes a QtDevice, whose queue takes headers from the caller while
// feed() or drain() empties it on the audio thread; the two sides share it under the device's
// mutex. Calls that touch Qt audio objects pass through run(), while queuing a buffer needs only
// that mutex. A caller opens, prepares and queues headers, starts capture where it records, then
// resets before closing, because close refuses a device with buffers still queued.
XLOG_MODULE(XLOG_MOD_AUD);

namespace
{

constexpr auto kCallLimit = std::chrono::seconds(2);
// Period of the playback timer. At 48000 Hz, 16 bit stereo, 5 ms is 960 bytes, so each tick has
// about that much to replace; the device must hold more than one period or playback has gaps.
constexpr int kFeedMs = 5;
constexpr size_t kNameMax = 31;

// One open device, playback or capture; the handle given to the caller points to it. Only out and
// feeder are set for playback, only in for capture. The mutex guards queue, offset and the changes
// to io once the handle is out.
struct QtDevice final : AudWaveDevice {
    bool output = true;
    AudWaveCallback callback = nullptr;
    uintptr_t instance = 0;
    // Audio thread only.
    QAudioOutput* out = nullptr;
    QAudioInput* in = nullptr;
    // Null while no data may move: for capture that is before inStart and after inReset. Playback
    // has it from open on. It belongs to the QAudioOutput or QAudioInput that returned it and is
    // not deleted here.
    QIODevice* io = nullptr;
    QTimer* feeder = nullptr;
    // Buffers queued and bytes of the first one already done.
    std::mutex mutex;
    std::deque<AudWaveHeader*> queue;
    uint32_t offset = 0;
};

QAudioFormat toQt(const AudWaveFormat& f)
{
    QAudioFormat q;
    q.setSampleRate(int(f.samplesPerSec));
    q.setChannelCount(f.channels);
    q.setSampleSize(f.bitsPerSample);
    q.setCodec(QStringLiteral("audio/pcm"));
    q.setByteOrder(QAudioFormat::LittleEndian);
    // PCM samples of 8 bits are unsigned with silence at 128; wider ones are signed with silence
    // at 0. The wrong type would turn silence into a constant offset.
    q.setSampleType(f.bitsPerSample == 8 ? QAudioFormat::UnSignedInt : QAudioFormat::SignedInt);
    return q;
}

// Asking the sound system for its devices takes seconds on some hosts: the answer is kept
// for a moment (audio thread only).
struct DeviceList {
    QList<QAudioDeviceInfo> devices;
    QAudioDeviceInfo fallback; // the system's default device
    std::chrono::steady_clock::time_point asked;
    bool known = false;
};
constexpr auto kDeviceListAge = std::chrono::seconds(10);

// Device ids are indexes into this list, so an id keeps its meaning only until the next refresh.
// The reference points at static storage without a lock, so it may be used only inside a call on
// the audio thread.
const DeviceList& devicesOf(QAudio::Mode mode)
{
    static DeviceList lists[2];
    DeviceList& list = lists[mode == QAudio::AudioOutput ? 0 : 1];
    // The time is taken before the query, so the query counts towards the age: one that takes 3 s
    // leaves an answer good for 7 more. An empty answer is kept just as long.
    const auto now = std::chrono::steady_clock::now();
    if (list.known && now - list.asked < kDeviceListAge)
        return list;
    list.devices.clear();
    for (const QAudioDeviceInfo& d : QAudioDeviceInfo::availableDevices(mode)) {
        if (!d.isNull())
            list.devices.push_back(d);
    }
    list.fallback = mode == QAudio::AudioOutput ? QAudioDeviceInfo::defaultOutputDevice()
                                                : QAudioDeviceInfo::defaultInputDevice();
    list.asked = now;
    list.known = true;
    return list;
}

void sendDone(QtDevice& d, AudWaveHeader* h)
{
    // The flags change before the callback, since the callback may queue the same header again and
    // that sets them anew. Callers must not hold the device's mutex here: queuing from the
    // callback locks it, and std::mutex is not recursive.
    h->flags = (h->flags | AUD_WHDR_DONE) & ~AUD_WHDR_INQUEUE;
    d.callback(&d, d.output ? AUD_WOM_DONE : AUD_WIM_DATA, d.instance, reinterpret_cast<uintptr_t>(h), 0);
}

// Playback: moves queued bytes into the device while it has room.
void feed(QtDevice& d)
{
    // Finished headers are collected under the lock and reported after it is released, in the
    // order they were queued.
    std::vector<AudWaveHeader*> done;
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        while (d.io && !d.queue.empty()) {
            const qint64 room = d.out->bytesFree();
            if (room <= 0)
                break;
            AudWaveHeader* h = d.queue.front();
            const qint64 left = qint64(h->bufferLength) - d.offset;
            const qint64 written
                = d.io->write(reinterpret_cast<const char*>(h->data) + d.offset, std::min(room, left));
            if (written <= 0)
                break;
            // A write may take part of a buffer. With 4096 bytes queued and room for 1500, offset
            // becomes 1500 and the remaining 2596 wait for a later pass or tick.
            d.offset += uint32_t(written);
            if (d.offset >= h->bufferLength) {
                d.queue.pop_front();
                d.offset = 0;
                done.push_back(h);
            }
        }
    }
    for (AudWaveHeader* h : done)
        sendDone(d, h);
}

// Capture: fills the queued buffers with what the device recorded; without one it is dropped.
// (The device's reader does not report what it holds: it is read until it has nothing.)
void drain(QtDevice& d)
{
    std::vector<AudWaveHeader*> done;
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        char scratch[4096];
        while (d.io) {
            // With no buffer queued the samples are read into scratch and thrown away, so a buffer
            // queued later starts with fresh sound and not with a backlog.
            if (d.queue.empty()) {
                if (d.io->read(scratch, sizeof scratch) <= 0)
                    break;
                continue;
            }
            AudWaveHeader* h = d.queue.front();
            const qint64 got
                = d.io->read(reinterpret_cast<char*>(h->data) + d.offset, h->bufferLength - d.offset);
            if (got <= 0)
                break;
            d.offset += uint32_t(got);
            // A buffer is reported only when full; a partly filled one stays first in the queue
            // and offset tells where the next readyRead goes on.
            if (d.offset >= h->bufferLength) {
                h->bytesRecorded = h->bufferLength;
                d.queue.pop_front();
                d.offset = 0;
                done.push_back(h);
            }
        }
    }
    for (AudWaveHeader* h : done)
        sendDone(d, h);
}

// Hands back every queued buffer, the partly done first one with what it holds.
void returnAll(QtDevice& d)
{
    std::deque<AudWaveHeader*> returned;
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        // Swapping empties the queue in one step, so buffers the callbacks queue again land in the
        // new queue and are not returned a second time. The messages go out on the thread that
        // called reset.
        returned.swap(d.queue);
        // Only the first buffer can be partly filled: with 1200 of 3200 bytes recorded it reports
        // 1200. Those behind it keep the 0 that queue() gave them.
        if (!returned.empty() && !d.output)
            returned.front()->bytesRecorded = d.offset;
        d.offset = 0;
    }
    for (AudWaveHeader* h : returned)
        sendDone(d, h);
}

class AudQtWave final : public AudWave
{
public:
    AudQtWave()
    {
        thread_.setObjectName(QStringLiteral("AudQtWave"));
        // Qt names the thread on the thread itself, just before started: once it runs nobody
        // sees it under its creator's name.
        QSemaphore running;
        // The connection must be direct: the thread object lives in the creating thread, which is
        // about to block in acquire(), so a queued slot would never run. It is disconnected
        // afterwards because it refers to a local semaphore.
        const QMetaObject::Connection started = QObject::connect(
            &thread_, &QThread::started, &thread_, [&running] { running.release(); }, Qt::DirectConnection);
        thread_.start();
        running.acquire();
        QObject::disconnect(started);
        // Has no parent, as moveToThread requires, and is moved before any call is queued to it.
        // Its thread decides where the functions given to run() execute.
        context_ = new QObject;
        context_->moveToThread(&thread_);
        // Qt Multimedia goes away with the application: the audio thread ends before it does,
        // and later calls are given up instead of reaching it.
        if (QCoreApplication* app = QCoreApplication::instance())
            quitting_ = QObject::connect(app, &QCoreApplication::aboutToQuit, [this] { stopThread(); });
    }
    ~AudQtWave() override
    {
        // Disconnected first, as the slot uses this object. The context is deleted on its own
        // thread while the event loop still runs, and the thread must have ended before the
        // QThread member is destroyed.
        QObject::disconnect(quitting_);
        run([this] { delete context_; });
        stopThread();
    }

    uint32_t outGetNumDevs() override { return count(QAudio::AudioOutput); }
    uint32_t inGetNumDevs() override { return count(QAudio::AudioInput); }
    uint32_t outGetDevCaps(int id, std::string* name) override { return caps(QAudio::AudioOutput, id, name); }
    uint32_t inGetDevCaps(int id, std::string* name) override { return caps(QAudio::AudioInput, id, name); }
    AudDeviceList outDeviceList() override { return list(QAudio::AudioOutput); }
    AudDeviceList inDeviceList() override { return list(QAudio::AudioInput); }

    uint32_t outOpen(AudWaveHandle* handle, int id, const AudWaveFormat& format, AudWaveCallback callback,
        uintptr_t instance) override
    {
        return open(QAudio::AudioOutput, handle, id, format, callback, instance);
    }
    uint32_t inOpen(AudWaveHandle* handle, int id, const AudWaveFormat& format, AudWaveCallback callback,
        uintptr_t instance) override
    {
        return open(QAudio::AudioInput, handle, id, format, callback, instance);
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

    uint32_t inStart(AudWaveHandle handle) override
    {
        QtDevice* d = device(handle, false);
        if (!d)
            return AUD_MMSYSERR_INVALHANDLE;
        uint32_t result = AUD_MMSYSERR_NOERROR;
        const bool ran = run([&] {
            // Starting twice does nothing. The check needs no lock because, once the device is
            // open, io is changed only on the audio thread.
            if (d->io)
                return;
            QIODevice* io = d->in->start();
            if (!io || d->in->error() != QAudio::NoError) {
                result = AUD_MMSYSERR_NODRIVER;
                return;
            }
            // The context object makes drain() run on the audio thread, so it cannot come between
            // this connection and the assignment of io below.
            QObject::connect(io, &QIODevice::readyRead, context_, [d] { drain(*d); });
            std::lock_guard<std::mutex> lock(d->mutex);
            d->io = io;
        });
        return ran ? result : AUD_MMSYSERR_ERROR;
    }

    uint32_t outReset(AudWaveHandle handle) override
    {
        QtDevice* d = device(handle, true);
        if (!d)
            return AUD_MMSYSERR_INVALHANDLE;
        // The queue is emptied before the device is reset, so feed() has no old buffers to push
        // into the restarted device. The feeder timer keeps running throughout.
        returnAll(*d);
        const bool ran = run([&] {
            d->out->reset();
            QIODevice* io = d->out->start();
            std::lock_guard<std::mutex> lock(d->mutex);
            d->io = io;
        });
        return ran ? AUD_MMSYSERR_NOERROR : AUD_MMSYSERR_ERROR;
    }

    uint32_t inReset(AudWaveHandle handle) override
    {
        QtDevice* d = device(handle, false);
        if (!d)
            return AUD_MMSYSERR_INVALHANDLE;
        const bool ran = run([&] {
            {
                // Cleared before stop(), so a drain() from here on finds no device instead of a
                // reader that has been stopped. A null io also lets inStart start the capture
                // again.
                std::lock_guard<std::mutex> lock(d->mutex);
                d->io = nullptr;
            }
            d->in->stop();
        });
        returnAll(*d);
        return ran ? AUD_MMSYSERR_NOERROR : AUD_MMSYSERR_ERROR;
    }

    uint32_t outClose(AudWaveHandle h) override { return close(h, true); }
    uint32_t inClose(AudWaveHandle h) override { return close(h, false); }

    // The low 16 bits hold one channel, the high 16 the other, each from 0 to 0xFFFF. For
    // 0x80004000 the louder is 0x8000, or 32768 / 65535, a level of about 0.5.
    uint32_t outSetVolume(AudWaveHandle handle, uint32_t volume) override
    {
        QtDevice* d = device(handle, true);
        if (!d)
            return AUD_MMSYSERR_INVALHANDLE;
        // One volume for both channels: the louder of the two.
        const qreal level = qreal(std::max(volume & 0xFFFF, volume >> 16)) / 0xFFFF;
        return run([&] { d->out->setVolume(level); }) ? AUD_MMSYSERR_NOERROR : AUD_MMSYSERR_ERROR;
    }

    uint32_t outGetVolume(AudWaveHandle handle, uint32_t* volume) override
    {
        QtDevice* d = device(handle, true);
        if (!d || !volume)
            return AUD_MMSYSERR_INVALHANDLE;
        qreal level = 0;
        if (!run([&] { level = d->out->volume(); }))
            return AUD_MMSYSERR_ERROR;
        // Reports the one level for both channels: 0.5 gives 32767.5, rounded to 32768, so the
        // result is 0x80008000.
        const uint32_t channel = uint32_t(std::lround(std::clamp(level, 0.0, 1.0) * 0xFFFF));
        *volume = channel | (channel << 16);
        return AUD_MMSYSERR_NOERROR;
    }

private:
    // May run twice, at application exit and in the destructor; on a thread that has ended, both
    // steps return at once. Afterwards run() sees that the thread is not running and returns
    // false.
    void stopThread()
    {
        thread_.quit();
        if (!thread_.wait(int(std::chrono::milliseconds(kCallLimit).count())))
            XLOGE("the audio thread did not end within %lld s", (long long)kCallLimit.count());
    }

    static QtDevice* device(AudWaveHandle handle, bool output)
    {
        // A null handle, or one opened for the other direction, gives null, so callers can use out
        // or in without checking which of them is set.
        auto* d = dynamic_cast<QtDevice*>(handle);
        return d && d->output == output ? d : nullptr;
    }

    // Runs f on the audio thread and waits for it. A call the thread has not begun within the
    // call limit is given up (it will not run later, so f may use the caller's frame); one it
    // has begun is waited for.
    template <typename F> bool run(F f)
    {
        // Callbacks sent by feed() and drain() already run here and may call back into this class;
        // queuing the call and waiting would make the thread wait for itself.
        if (QThread::currentThread() == &thread_) {
            f();
            return true;
        }
        if (!thread_.isRunning())
            return false;
        struct Call {
            std::mutex mutex;
            std::condition_variable cv;
            // Goes from Queued to Running to Done, or from Queued to Abandoned. Both sides change
            // it under the mutex, so either the call begins or the caller gives up, never both.
            enum { Queued, Running, Done, Abandoned } stage = Queued;
        };
        // Shared, because an abandoned call is still in the event queue after the caller has
        // returned. It then reads only this state and leaves before touching f, whose reference is
        // no longer valid.
        auto call = std::make_shared<Call>();
        QMetaObject::invokeMethod(
            context_,
            [call, &f] {
                {
                    std::lock_guard<std::mutex> lock(call->mutex);
                    if (call->stage == Call::Abandoned)
                        return;
                    call->stage = Call::Running;
                }
                f();
                {
                    std::lock_guard<std::mutex> lock(call->mutex);
                    call->stage = Call::Done;
                }
                call->cv.notify_all();
            },
            Qt::QueuedConnection);
        std::unique_lock<std::mutex> lock(call->mutex);
        // Only Done is notified, but the condition is tested once more at the limit. If f takes 3
        // s, this wait ends after 2 s, finds Running and passes on to the wait without limit.
        if (!call->cv.wait_for(lock, kCallLimit, [&] { return call->stage != Call::Queued; })) {
            call->stage = Call::Abandoned;
            XLOGE("the audio thread did not take a call within %lld s", (long long)kCallLimit.count());
            return false;
        }
        call->cv.wait(lock, [&] { return call->stage == Call::Done; });
        return true;
    }

    uint32_t count(QAudio::Mode mode)
    {
        int n = 0;
        run([&] { n = devicesOf(mode).devices.size(); });
        return uint32_t(n);
    }

    AudDeviceList list(QAudio::Mode mode)
    {
        AudDeviceList result;
        run([&] {
            const DeviceList& devices = devicesOf(mode);
            for (const QAudioDeviceInfo& d : devices.devices)
                result.names.push_back(d.deviceName().toStdString());
            if (!devices.fallback.isNull())
                result.defaultName = devices.fallback.deviceName().toStdString();
        });
        return result;
    }

    uint32_t caps(QAudio::Mode mode, int id, std::string* name)
    {
        uint32_t result = AUD_MMSYSERR_NOERROR;
        run([&] {
            QAudioDeviceInfo info;
            if (!find(mode, id, &info)) {
                result = AUD_MMSYSERR_BADDEVICEID;
                return;
            }
            // Cut to 31 UTF-16 units before the conversion to UTF-8, so the string can be longer
            // than 31 bytes. list() gives the names uncut.
            if (name)
                *name = info.deviceName().left(int(kNameMax)).toStdString();
        });
        return result;
    }

    static bool find(QAudio::Mode mode, int id, QAudioDeviceInfo* info)
    {
        const DeviceList& list = devicesOf(mode);
        // Tested before the range check, as this id stands for the default device and is not an
        // index.
        if (id == AUD_WAVE_MAPPER) {
            *info = list.fallback;
            return !info->isNull();
        }
        const QList<QAudioDeviceInfo>& all = list.devices;
        if (id < 0 || id >= all.size())
            return false;
        *info = all[id];
        return true;
    }

    uint32_t open(QAudio::Mode mode, AudWaveHandle* handle, int id, const AudWaveFormat& format,
        AudWaveCallback callback, uintptr_t instance)
    {
        if (!handle || !callback)
            return AUD_MMSYSERR_INVALPARAM;
        // Owned here until everything has succeeded, so a failed open frees it and leaves *handle
        // untouched. If run() gives up, the function never executes and raw is not used.
        auto d = std::make_unique<QtDevice>();
        d->output = mode == QAudio::AudioOutput;
        d->callback = callback;
        d->instance = instance;
        uint32_t result = AUD_MMSYSERR_NOERROR;
        QtDevice* raw = d.get();
        const bool ran = run([&] {
            QAudioDeviceInfo info;
            if (!find(mode, id, &info)) {
                result = devicesOf(mode).devices.isEmpty() ? AUD_MMSYSERR_NODRIVER : AUD_MMSYSERR_BADDEVICEID;
                return;
            }
            const QAudioFormat qt = toQt(format);
            if (format.formatTag != AUD_WAVE_FORMAT_PCM || !info.isFormatSupported(qt)) {
                result = AUD_WAVERR_BADFORMAT;
                return;
            }
            if (raw->output) {
                raw->out = new QAudioOutput(info, qt, context_);
                raw->io = raw->out->start();
                if (!raw->io || raw->out->error() != QAudio::NoError) {
                    delete raw->out;
                    raw->out = nullptr;
                    result = AUD_MMSYSERR_NODRIVER;
                    return;
                }
                raw->feeder = new QTimer(context_);
                QObject::connect(raw->feeder, &QTimer::timeout, context_, [raw] { feed(*raw); });
                raw->feeder->start(kFeedMs);
            } else {
                // Only created here: recording begins with inStart, so the caller can queue
                // buffers first.
                raw->in = new QAudioInput(info, qt, context_);
            }
            XLOGD("sound device \"%s\" open for %s", info.deviceName().toUtf8().constData(),
                raw->output ? "playback" : "capture");
        });
        if (!ran)
            return AUD_MMSYSERR_ERROR;
        if (result == AUD_MMSYSERR_NOERROR)
            *handle = d.release();
        return result;
    }

    static uint32_t prepare(AudWaveHandle handle, AudWaveHeader* header, bool output)
    {
        if (!device(handle, output))
            return AUD_MMSYSERR_INVALHANDLE;
        if (!header || !header->data)
            return AUD_MMSYSERR_INVALPARAM;
        // queue() refuses headers without this flag. Neither queuing nor completion clears it, so
        // a header prepared once can be queued again and again.
        header->flags |= AUD_WHDR_PREPARED;
        return AUD_MMSYSERR_NOERROR;
    }

    uint32_t queue(AudWaveHandle handle, AudWaveHeader* header, bool output)
    {
        QtDevice* d = device(handle, output);
        if (!d)
            return AUD_MMSYSERR_INVALHANDLE;
        if (!header || !(header->flags & AUD_WHDR_PREPARED))
            return AUD_WAVERR_UNPREPARED;
        std::lock_guard<std::mutex> lock(d->mutex);
        header->flags = (header->flags & ~AUD_WHDR_DONE) | AUD_WHDR_INQUEUE;
        header->bytesRecorded = 0;
        // Only the pointer is kept, so the header and its data must stay valid until the done
        // message. The data moves later, for playback at the next feeder tick.
        d->queue.push_back(header);
        return AUD_MMSYSERR_NOERROR;
    }

    uint32_t close(AudWaveHandle handle, bool output)
    {
        QtDevice* d = device(handle, output);
        if (!d)
            return AUD_MMSYSERR_INVALHANDLE;
        {
            // The lock ends before run() below: the audio thread may be waiting for it in feed()
            // or drain(), and would then never get to the call.
            std::lock_guard<std::mutex> lock(d->mutex);
            if (!d->queue.empty())
                return AUD_WAVERR_STILLPLAYING;
        }
        const bool ran = run([d] {
            // The timer goes first, so no feed() can follow for a device being taken apart. The
            // QtDevice goes last, on the thread that runs feed() and drain(), so neither can be in
            // the middle of using it.
            delete d->feeder;
            if (d->out)
                d->out->stop();
            if (d->in)
                d->in->stop();
            delete d->out;
            delete d->in;
            delete d;
        });
        return ran ? AUD_MMSYSERR_NOERROR : AUD_MMSYSERR_ERROR;
    }

    QThread thread_;
    QObject* context_ = nullptr;
    QMetaObject::Connection quitting_;
};

} // namespace

__attribute__((visibility("default"))) std::unique_ptr<AudWave> audWaveNewQt()
{
    return std::make_unique<AudQtWave>();
}

// C linkage keeps the name plain, so the loader can find it by its text. The caller owns the
// returned object. The logger must not be null, and is copied before construction so that the new
// object already logs through it.
extern "C" __attribute__((visibility("default"))) AudWave* audQtWaveCreate(const XlogLogger* logger)
{
    *xlogGetLogger() = *logger; // this library's records go to the player's log
    return new AudQtWave();
}
