// The null sound device: buffers take their playing time on its clock, capture records the
// tone, resets hand buffers back, and the failures tests ask for.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "aud/AudInternal.h"
#include "aud/AudWave.h"
#include "common/HangBound.h"

using namespace std::chrono_literals;

namespace
{

// Set by the tests in microseconds and moved by hand only. It is atomic because the device's
// pacing thread loads it while a test stores to it.
std::atomic<int64_t> g_now { 0 };
// Reads of the test clock: the device reads it on every pass of its pacing thread.
std::mutex g_readsMutex;
std::condition_variable g_readsCv;
// Only ever grows, and is guarded by g_readsMutex; a waiter compares it with a base it took itself
// and never resets it.
uint64_t g_reads = 0;

// The read is counted before the time is loaded, so a counted read may still be on its way to
// using its value. That is why the barrier below asks for two reads: the second shows that the
// pass behind the first is over.
int64_t testClock()
{
    {
        std::lock_guard<std::mutex> lock(g_readsMutex);
        ++g_reads;
    }
    g_readsCv.notify_all();
    return g_now.load();
}

// A barrier through the clock: once the device read it twice more, it has looked at the standing
// clock after everything before, and a buffer it wrongly finished has been handed back.
bool deviceReadTheClockTwice()
{
    std::unique_lock<std::mutex> lock(g_readsMutex);
    // Taken under the lock that the wait then releases, so no read slips by uncounted. With 10
    // reads so far the wait ends at 12; if the device stops reading, it returns false after the
    // hang bound.
    const uint64_t base = g_reads;
    return g_readsCv.wait_for(lock, zqtest::hangBound(), [&] { return g_reads >= base + 2; });
}

// Collects done messages.
struct Done {
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<std::pair<uint32_t, AudWaveHeader*>> messages;

    // The instance value given at open is the address of a Done, which therefore has to outlive
    // the open handle. Messages are not filtered by kind, so each one the device sends counts
    // towards count() and waitFor().
    static void callback(AudWaveHandle, uint32_t message, uintptr_t instance, uintptr_t header, uintptr_t)
    {
        auto* self = reinterpret_cast<Done*>(instance);
        {
            std::lock_guard<std::mutex> lock(self->mutex);
            self->messages.emplace_back(message, reinterpret_cast<AudWaveHeader*>(header));
        }
        self->cv.notify_all();
    }
    size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return messages.size();
    }
    // The number waited for is a total since the object was made, as messages are never removed:
    // after waiting for 1, the next buffer is waited for with 2.
    bool waitFor(size_t n, std::chrono::milliseconds limit)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return cv.wait_for(lock, limit, [&] { return messages.size() >= n; });
    }
};

// The header points into the caller's vector, which must stay alive and keep its size until the
// device has handed the buffer back.
AudWaveHeader prepared(AudWave& wave, AudWaveHandle h, std::vector<uint8_t>& bytes, bool output)
{
    AudWaveHeader header;
    header.data = bytes.data();
    header.bufferLength = uint32_t(bytes.size());
    EXPECT_EQ(output ? wave.outPrepareHeader(h, &header) : wave.inPrepareHeader(h, &header), 0u);
    return header;
}

TEST(AudWaveNull, BuffersTakeTheirPlayingTimeOnTheDevicesClock)
{
    g_now = 1'000'000;
    AudNullOptions options;
    options.clock = testClock;
    auto wave = audWaveNewNull(options);
    Done done;
    AudWaveHandle h = nullptr;
    ASSERT_EQ(
        wave->outOpen(&h, AUD_WAVE_MAPPER, audPcmFormat(48000, 16, 2), Done::callback, uintptr_t(&done)), 0u);
    std::vector<uint8_t> a(4096), b(4096); // 1024 frames each: 21333 us
    AudWaveHeader first = prepared(*wave, h, a, true);
    AudWaveHeader second = prepared(*wave, h, b, true);
    ASSERT_EQ(wave->outWrite(h, &first), 0u);
    ASSERT_EQ(wave->outWrite(h, &second), 0u);
    // With the clock standing still, a count of 0 means little until the device has had a chance
    // to act; the barrier gives it that chance.
    ASSERT_TRUE(deviceReadTheClockTwice());
    EXPECT_EQ(done.count(), 0u);
    // 4096 bytes at 4 bytes a frame are 1024 frames, and 1024 * 1000000 / 48000 is 21333.3. The
    // clock moves by the whole microseconds only, so the device has to finish the buffer at the
    // rounded-down time.
    g_now += 21333;
    ASSERT_TRUE(done.waitFor(1, zqtest::hangBound()));
    // The wait above would also pass if both buffers had come back together. Another two reads at
    // the unchanged time let a second buffer that ended too early show up in the count.
    ASSERT_TRUE(deviceReadTheClockTwice());
    EXPECT_EQ(done.count(), 1u); // the second starts where the first ended
    g_now += 21333;
    ASSERT_TRUE(done.waitFor(2, zqtest::hangBound()));
    // Both buffers are back and none is queued, so the messages are read directly. Comparing
    // header addresses checks the order as well as the kind of message.
    EXPECT_EQ(done.messages[0], std::make_pair(uint32_t(AUD_WOM_DONE), &first));
    EXPECT_EQ(done.messages[1], std::make_pair(uint32_t(AUD_WOM_DONE), &second));
    EXPECT_TRUE(first.flags & AUD_WHDR_DONE);
    EXPECT_EQ(wave->outClose(h), 0u);
}

TEST(AudWaveNull, CaptureRecordsTheToneOnceStartedAndResetReturnsWhatIsQueued)
{
    AudNullOptions options;
    options.realTime = false;
    auto wave = audWaveNewNull(options);
    Done done;
    AudWaveHandle h = nullptr;
    ASSERT_EQ(wave->inOpen(&h, 0, audPcmFormat(48000, 16, 1), Done::callback, uintptr_t(&done)), 0u);
    // 200 bytes are 100 frames of 16-bit mono. The second buffer is filled with 0xEE so that the
    // end of the test can tell whether the device wrote into it.
    std::vector<uint8_t> a(200), b(200, 0xEE);
    AudWaveHeader first = prepared(*wave, h, a, false);
    ASSERT_EQ(wave->inAddBuffer(h, &first), 0u);
    // A deliberate pause: the device waits for the start and tells nothing; a buffer wrongly
    // recorded before it comes back within the pause.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(done.count(), 0u); // not started
    ASSERT_EQ(wave->inStart(h), 0u);
    ASSERT_TRUE(done.waitFor(1, zqtest::hangBound()));
    EXPECT_EQ(first.bytesRecorded, 200u);
    // Samples are stored low byte first, and the cast brings back the sign: bytes 00 E0 give
    // 0xE000, which is -8192 as int16_t. The tone has to begin at frame 0 with the first recorded
    // sample.
    for (int frame = 0; frame < 100; ++frame)
        EXPECT_EQ(int16_t(a[2 * frame] | a[2 * frame + 1] << 8), audNullToneSample(frame, 48000, 16))
            << frame;
    // Nothing is queued at this point, so this reset must send no message; otherwise messages[1]
    // below would not be the second buffer.
    ASSERT_EQ(wave->inReset(h), 0u);
    AudWaveHeader second = prepared(*wave, h, b, false);
    ASSERT_EQ(wave->inAddBuffer(h, &second), 0u); // queued; reset stopped the device
    ASSERT_EQ(wave->inReset(h), 0u);
    ASSERT_TRUE(done.waitFor(2, zqtest::hangBound()));
    // An unfilled buffer comes back with the same message as a recorded one; only bytesRecorded,
    // here 0, tells them apart.
    EXPECT_EQ(done.messages[1], std::make_pair(uint32_t(AUD_WIM_DATA), &second));
    EXPECT_EQ(second.bytesRecorded, 0u);
    EXPECT_EQ(b[0], 0xEE);
    EXPECT_EQ(wave->inClose(h), 0u);
}

TEST(AudWaveNull, ToneSamplesAreAQuarterScaleSine)
{
    // A 1 kHz tone at 48000 frames a second repeats every 48 frames, so frame 12 is the positive
    // peak and frame 36 the negative one. A quarter of the 16-bit scale is 32768 / 4 = 8192.
    EXPECT_EQ(audNullToneSample(0, 48000, 16), 0);
    EXPECT_EQ(audNullToneSample(12, 48000, 16), 8192); // a quarter period of 1 kHz
    EXPECT_EQ(audNullToneSample(36, 48000, 16), -8192);
    EXPECT_EQ(audNullToneSample(48, 48000, 16), 0);
    // 8-bit samples are unsigned and centred on 128, so the quarter-scale peak is 128 / 4 = 32
    // above that.
    EXPECT_EQ(audNullToneSample(12, 48000, 8), 128 + 32);
    // One second is 1000 whole periods, so the value is the same as at frame 12.
    EXPECT_EQ(audNullToneSample(48000 + 12, 48000, 16), 8192);
}

TEST(AudWaveNull, OpensFailAsAskedAndRefuseWhatNoDeviceCouldPlay)
{
    AudNullOptions options;
    options.outDevices = 2;
    options.openFailures[1] = AUD_MMSYSERR_ALLOCATED;
    options.queueFailures[0] = AUD_MMSYSERR_NOMEM;
    auto wave = audWaveNewNull(options);
    Done done;
    const struct {
        const char* name;
        int id;
        AudWaveFormat format;
        uint32_t result;
        // clang-format off
    } cases[] = {
        {"default device", AUD_WAVE_MAPPER, audPcmFormat(44100, 16, 2), AUD_MMSYSERR_NOERROR},
        {"device told to fail", 1, audPcmFormat(44100, 16, 2), AUD_MMSYSERR_ALLOCATED},
        {"device past the count", 2, audPcmFormat(44100, 16, 2), AUD_MMSYSERR_BADDEVICEID},
        {"12 bits", 0, audPcmFormat(44100, 12, 2), AUD_WAVERR_BADFORMAT},
        {"no channels", 0, audPcmFormat(44100, 16, 0), AUD_WAVERR_BADFORMAT},
        {"rate 0", 0, audPcmFormat(0, 16, 2), AUD_WAVERR_BADFORMAT},
        {"8-bit mono", 0, audPcmFormat(8000, 8, 1), AUD_MMSYSERR_NOERROR},
    };
    // clang-format on
    for (const auto& c : cases) {
        AudWaveHandle h = nullptr;
        EXPECT_EQ(wave->outOpen(&h, c.id, c.format, Done::callback, uintptr_t(&done)), c.result) << c.name;
        if (h) {
            std::vector<uint8_t> bytes(64);
            AudWaveHeader header = prepared(*wave, h, bytes, true);
            // The queue failure is set for device 0. Of the rows that open, only the 8-bit mono
            // one asks for id 0; the default device is asked for as AUD_WAVE_MAPPER and its write
            // is expected to succeed.
            EXPECT_EQ(wave->outWrite(h, &header), c.id == 0 ? uint32_t(AUD_MMSYSERR_NOMEM) : 0u) << c.name;
            // Hands back a buffer still queued before the close, and before header and bytes go
            // out of scope.
            wave->outReset(h);
            EXPECT_EQ(wave->outClose(h), 0u) << c.name;
        }
    }
    options.outDevices = 0;
    audWaveNullConfigure(*wave, options);
    AudWaveHandle h = nullptr;
    EXPECT_EQ(wave->outGetNumDevs(), 0u);
    // With no devices at all the default device gives AUD_MMSYSERR_NODRIVER, not the bad-id result
    // of an index past the count. The instance may be 0 only because this open fails and no
    // callback follows.
    EXPECT_EQ(wave->outOpen(&h, AUD_WAVE_MAPPER, audPcmFormat(44100, 16, 2), Done::callback, 0),
        AUD_MMSYSERR_NODRIVER);
}

// What the lists shown to the user hold: full names, while the product names are cut like the
// host system's.
TEST(AudWaveNull, NamedDevicesAreListedWholeAndAskedForByTheirCutProductNames)
{
    const std::string longName = "Headphones (Realtek High Definition Audio)";
    AudNullOptions options;
    options.outNames = { "HDMI", longName };
    options.outDefault = 1;
    options.inDevices = 2;
    // Past the two input devices, so the input list below has an empty default name.
    options.inDefault = 7;
    auto wave = audWaveNewNull(options);
    EXPECT_EQ(wave->outGetNumDevs(), 2u);
    std::string product;
    EXPECT_EQ(wave->outGetDevCaps(1, &product), 0u);
    // The full name has 42 characters; the first 31 are "Headphones (Realtek High Defini".
    EXPECT_EQ(product, longName.substr(0, 31));
    EXPECT_EQ(wave->outGetDevCaps(2, &product), AUD_MMSYSERR_BADDEVICEID);
    EXPECT_EQ(wave->outDeviceList(), (AudDeviceList { { "HDMI", longName }, longName }));
    EXPECT_EQ(wave->inDeviceList(), (AudDeviceList { { "Null Input 0", "Null Input 1" }, "" }));
    Done done;
    AudWaveHandle h = nullptr;
    EXPECT_EQ(wave->outOpen(&h, 1, audPcmFormat(44100, 16, 2), Done::callback, uintptr_t(&done)), 0u);
    EXPECT_EQ(wave->outClose(h), 0u);
}

} // namespace
