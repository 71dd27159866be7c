// The scripted sound system of the audio engine tests.
#include "FakeWave.h"
#include "common/HangBound.h"

#include "xpl/XstrFmt.h"

// Returns a copy made under the lock, so a test can walk through it while other threads go on
// recording calls.
std::vector<std::string> FakeWave::calls()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

void FakeWave::clearCalls()
{
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
}

// rfind with position 0 matches at the start of the call only. The match is on plain text, so
// "outOpen #1" also counts a call beginning "outOpen #10".
int FakeWave::count(const std::string& prefix)
{
    std::lock_guard<std::mutex> lock(mutex_);
    int n = 0;
    for (const std::string& c : calls_)
        n += c.rfind(prefix, 0) == 0;
    return n;
}

void FakeWave::record(const std::string& call)
{
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back(call);
}

// Must run without mutex_ held: the callback may call back into this object, and the mutex is not
// recursive. A capture buffer is reported as full although no sound is written into it.
void FakeWave::finish(Device& d, AudWaveHeader* header)
{
    header->flags |= AUD_WHDR_DONE;
    if (!d.output)
        header->bytesRecorded = header->bufferLength;
    d.callback(
        &d, d.output ? AUD_WOM_DONE : AUD_WIM_DATA, d.instance, reinterpret_cast<uintptr_t>(header), 0);
}

// The buffers are taken off the queues under the lock, and their callbacks run after it is
// released. A buffer queued from within a callback therefore stays for the next call. The device
// pointers stay valid meanwhile because devices_ never drops an entry.
void FakeWave::complete(int number)
{
    std::vector<std::pair<Device*, AudWaveHeader*>> done;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& d : devices_) {
            if (number != 0 && d->number != number)
                continue;
            for (AudWaveHeader* h : d->queue)
                done.emplace_back(d.get(), h);
            d->queue.clear();
        }
    }
    for (auto& [d, h] : done)
        finish(*d, h);
}

size_t FakeWave::queued(int number)
{
    std::lock_guard<std::mutex> lock(mutex_);
    size_t n = 0;
    for (auto& d : devices_) {
        if (number == 0 || d->number == number)
            n += d->queue.size();
    }
    return n;
}

void FakeWave::holdNextDeviceCount()
{
    std::lock_guard<std::mutex> lock(mutex_);
    holdNext_ = true;
}

void FakeWave::waitUntilHeld()
{
    std::unique_lock<std::mutex> lock(mutex_);
    // Gives up silently after the hang bound, so a test that was never held up goes on instead of
    // hanging.
    cv_.wait_for(lock, zqtest::hangBound(), [&] { return held_; });
}

void FakeWave::release()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        holdNext_ = false;
    }
    cv_.notify_all();
}

uint32_t FakeWave::outGetNumDevs()
{
    std::unique_lock<std::mutex> lock(mutex_);
    // The flag stays set until release(), and waiting gives up the mutex, so other calls proceed
    // while this one is held. held_ is what waitUntilHeld() looks for.
    if (holdNext_) {
        held_ = true;
        cv_.notify_all();
        cv_.wait_for(lock, zqtest::hangBound(), [&] { return !holdNext_; });
        held_ = false;
    }
    return outDevices;
}

uint32_t FakeWave::open(
    bool output, AudWaveHandle* h, int id, const AudWaveFormat& f, AudWaveCallback cb, uintptr_t i)
{
    auto d = std::make_unique<Device>();
    std::lock_guard<std::mutex> lock(mutex_);
    // Looked up by the id as passed in. A failed open is recorded but takes no number, so the next
    // successful one continues the count without a gap.
    if (auto failure = openFailures.find(id); failure != openFailures.end()) {
        calls_.push_back(xstrFmt("{} id {} failed", output ? "outOpen" : "inOpen", id));
        return failure->second;
    }
    d->number = int(devices_.size()) + 1;
    d->output = output;
    d->id = id;
    d->format = f;
    d->callback = cb;
    d->instance = i;
    calls_.push_back(xstrFmt("{} #{} id {} {}/{}/{}", output ? "outOpen" : "inOpen", d->number, id,
        f.samplesPerSec, f.bitsPerSample, f.channels));
    *h = d.get();
    // Closed devices stay in the list too, which keeps numbers unique and old handles pointing at
    // a live object.
    devices_.push_back(std::move(d));
    return 0;
}

uint32_t FakeWave::queue(const char* what, AudWaveHandle h, AudWaveHeader* header)
{
    auto* d = dynamic_cast<Device*>(h);
    if (!d || !d->open)
        return AUD_MMSYSERR_INVALHANDLE;
    std::lock_guard<std::mutex> lock(mutex_);
    // With the base at 0x1000, data at 0x1400 is recorded as 1024; without a base the offset is
    // recorded as 0.
    const long offset = base_ ? long(header->data - base_) : 0;
    // Recorded before the scripted failure is looked up, so refused buffers appear among the calls
    // as well.
    calls_.push_back(xstrFmt("{} #{} {} {}", what, d->number, offset, header->bufferLength));
    if (auto failure = queueFailures.find(d->id); failure != queueFailures.end())
        return failure->second;
    d->queue.push_back(header);
    return 0;
}

uint32_t FakeWave::reset(const char* what, AudWaveHandle h)
{
    auto* d = dynamic_cast<Device*>(h);
    if (!d)
        return AUD_MMSYSERR_INVALHANDLE;
    // record() and complete() each lock mutex_ themselves, so it must not be held here.
    record(xstrFmt("{} #{}", what, d->number));
    complete(d->number);
    return 0;
}

uint32_t FakeWave::close(const char* what, AudWaveHandle h)
{
    auto* d = dynamic_cast<Device*>(h);
    if (!d)
        return AUD_MMSYSERR_INVALHANDLE;
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back(xstrFmt("{} #{}", what, d->number));
    // A device with buffers still queued stays open; they have to be returned through reset or
    // complete() first.
    if (!d->queue.empty())
        return AUD_WAVERR_STILLPLAYING;
    d->open = false;
    return 0;
}

uint32_t FakeWave::inStart(AudWaveHandle h)
{
    auto* d = dynamic_cast<Device*>(h);
    if (!d)
        return AUD_MMSYSERR_INVALHANDLE;
    record(xstrFmt("inStart #{}", d->number));
    return 0;
}
