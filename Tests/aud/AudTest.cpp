// The audio device and its engines against the simulated guest driver: command records, the
// slab, the interrupt handshake, playback and capture over a scripted sound system, and a tone
// through the null device.
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "FakeWave.h"
#include "HandledCommands.h"
#include "MachineEnd.h"
#include "SimMachine.h"
#include "aud/Aud.h"
#include "aud/AudInternal.h"
#include "common/HangBound.h"
#include "common/IdleMachine.h"
#include "common/LogCapture.h"
#include "drivers/GuestAud.h"
#include "xpl/Xerr.h"

using namespace std::chrono_literals;
using namespace aud_layout;
using zqtest::LogCapture;

namespace
{

struct BusMode {
    const char* name;
    bool mapBars;
    bool apertures;
};
constexpr BusMode kMappedBars { "mapped BARs", true, false };
constexpr BusMode kApertures { "apertures", false, true };

// Records at levels E, W and I (debug lines of other threads do not count).
size_t significant(const LogCapture& log)
{
    size_t n = 0;
    for (const auto& r : log.records())
        n += r.level <= XLOG_LEVEL_I;
    return n;
}

PcmConfig config(uint32_t rate, uint32_t bits, uint32_t channels, uint32_t buffer, uint32_t period)
{
    return PcmConfig { rate, bits, channels, buffer, period, 4, 4 };
}

class AudTest : public ::testing::Test
{
protected:
    void start(AudWave& wave, BusMode mode = kMappedBars)
    {
        device_ = audNewDevice();
        audWaveSet(&wave);
        {
            audtest::forgetHandledCommands();
        }
        audSetCommandObserver(*device_, audtest::noteHandledCommand);
        GuestSimOptions options = manualGuest();
        options.mapMemoryBars = mode.mapBars;
        machine_ = std::make_unique<SimMachine>(options, mode.apertures);
        apertures_ = mode.apertures;
        auto driver = std::make_unique<GuestAudDriver>();
        driver_ = driver.get();
        machine_->sim.addPlugin(std::move(driver));
        audLibInit(*device_, *machine_);
        machine_->start();
        ASSERT_EQ(driver_->probe(), 0);
        fake_.setRingBase(driver_->shared());
    }

    // The machine ends as its back end ends one: on a bus of apertures every device is torn
    // down before the guest's memory goes (the simulator tears down only what it mapped).
    // Stopping the sound is not enough: a period the sound device returns still counts itself
    // in the shared area after the stop has seen it back.
    void endMachine()
    {
        if (apertures_)
            audtest::endTearingDownEveryDevice(*machine_);
        machine_.reset();
    }

    void TearDown() override
    {
        if (!machine_)
            return;
        audSetStopLimit(*device_, 100ms);
        fake_.release();
        fake_.complete();
        standIn_.complete();
        // The sound stops while the memory its periods point into exists; the device, whose
        // callbacks the machine calls until it goes, goes after the machine.
        audPlaybackStop(*device_);
        audCaptureStop(*device_);
        endMachine();
        device_.reset();
        audWaveSet(nullptr);
        audWaveSetStandIn(nullptr);
    }

    FakeWave fake_;
    FakeWave standIn_; // what a direction falls back to, once a test sets it
    AudDevicePtr device_ = audNewDevice();
    std::unique_ptr<SimMachine> machine_;
    bool apertures_ = false;
    GuestAudDriver* driver_ = nullptr;
};

TEST_F(AudTest, CommandRecordsAreCheckedBeforeTheyRun)
{
    start(fake_);
    LogCapture log;
    const struct {
        const char* name;
        uint32_t code;
        uint32_t length;
        bool runs;
        const char* logged; // empty: nothing at all
        // clang-format off
    } cases[] = {
        {"48 bytes of parameters", kCmdPlaybackNop, 48, true, ""},
        {"49 bytes of parameters", kCmdPlaybackNop, 49, false, "cannot allocate 65 bytes"},
        {"a length that wraps", kCmdPlaybackNop, 0xFFFFFFF0, false, "cannot allocate"},
        {"config of 24 bytes", kCmdPlaybackConfig, 24, true, "bad command params. cmd = 3 len = 24"},
        {"capture config of 32 bytes", kCmdCaptureConfig, 32, true, "bad command params. cmd = 10 len = 32"},
        {"stream of 4 bytes", kCmdPlaybackStream, 4, true, "bad command params. cmd = 6 len = 4"},
        {"capture nop", kCmdCaptureNop, 0, true, ""},
        {"7 is no command", 7, 0, true, "Unknown command 7"},
        {"13 is no command", 13, 0, true, "Unknown command 13"},
    };
    // clang-format on
    const uint8_t params[kCommandBlockSize] = {};
    for (const auto& c : cases) {
        log.clear();
        const size_t before = audtest::handledCommands().size(); // everything sent earlier has run
        ASSERT_EQ(driver_->rawCommand(c.code, c.length, params, sizeof params), 0) << c.name;
        // Commands run in order: once this one has run, the one before has run or was dropped.
        ASSERT_EQ(driver_->command(kCmdCaptureNop, nullptr, 0), 0);
        const size_t expected = before + (c.runs ? 2 : 1);
        ASSERT_TRUE(audtest::waitForHandledCommands(expected)) << c.name;
        EXPECT_EQ(audtest::handledCommands().size(), expected) << c.name;
        EXPECT_EQ(audtest::handledCommands().back(), uint32_t(kCmdCaptureNop)) << c.name;
        if (*c.logged)
            EXPECT_TRUE(log.contains(c.logged)) << c.name << "\n" << log.text();
        else
            EXPECT_EQ(significant(log), 0u) << c.name << "\n" << log.text();
    }
    EXPECT_EQ(fake_.calls(), std::vector<std::string> {});
}

TEST_F(AudTest, QueuedCommandsRunInOrderAndAFullSlabDropsTheNextSilently)
{
    start(fake_);
    fake_.holdNextDeviceCount();
    ASSERT_EQ(driver_->command(kCmdPlaybackInit, nullptr, 0), 0); // the thread stops in it
    fake_.waitUntilHeld();
    LogCapture log;
    std::vector<uint32_t> expected = { kCmdPlaybackInit };
    for (int i = 0; i < 127; ++i) {
        const uint32_t code = i % 2 ? kCmdCaptureNop : kCmdPlaybackNop;
        ASSERT_EQ(driver_->command(code, nullptr, 0), 0);
        expected.push_back(code);
    }
    EXPECT_EQ(audSlabFreeCount(device_->slab), 0u);
    ASSERT_EQ(driver_->command(kCmdPlaybackStop, nullptr, 0), 0); // no block left: dropped
    EXPECT_EQ(significant(log), 0u) << log.text();
    fake_.release();
    ASSERT_TRUE(audtest::waitForHandledCommands(expected.size()));
    // Commands run in order: once a marker sent now has run, a dropped command kept by mistake
    // would have run before it.
    ASSERT_EQ(driver_->command(kCmdCaptureNop, nullptr, 0), 0);
    expected.push_back(kCmdCaptureNop);
    ASSERT_TRUE(audtest::waitForHandledCommands(expected.size()));
    EXPECT_EQ(audtest::handledCommands(), expected);
    EXPECT_EQ(audSlabFreeCount(device_->slab), 128u);
}

TEST_F(AudTest, OneInterruptAtATimeAndTheCauseWordFollowsIt)
{
    start(fake_);
    machine_->sim.acknowledgeInterrupts = false;
    const uint64_t line = driver_->interrupts(kCausePlayback);
    ASSERT_EQ(audRaiseInterrupt(*device_, kCausePlayback), 0);
    ASSERT_TRUE(driver_->waitForInterrupt(kCausePlayback, line, zqtest::hangBoundMs()));
    auto second
        = std::async(std::launch::async, [this] { return audRaiseInterrupt(*device_, kCauseCapture); });
    EXPECT_EQ(second.wait_for(50ms), std::future_status::timeout);
    EXPECT_EQ(driver_->counter(kCauseOffset), kCausePlayback);
    const uint64_t index = machine_->sim.findDevice("wyraudio")->index;
    EXPECT_EQ(machine_->sim.irqLevel(index), 1);
    uint64_t any = 0;
    ASSERT_EQ(machine_->sim.bus().mmioWrite(index, kRegInterruptAck, &any, 4), 0);
    EXPECT_EQ(second.get(), 0);
    EXPECT_EQ(driver_->counter(kCauseOffset), kCauseCapture);
    EXPECT_EQ(machine_->sim.irqLevel(index), 1);

    // A guest that never acknowledges costs one wait limit, then raises fail at once.
    audSetGuestWaitLimit(*device_, 50ms);
    LogCapture log;
    EXPECT_EQ(audRaiseInterrupt(*device_, kCausePlayback), XERR_TIMEDOUT);
    EXPECT_EQ(audRaiseInterrupt(*device_, kCausePlayback), XERR_TIMEDOUT);
    EXPECT_EQ(log.count("did not acknowledge the previous interrupt"), 1);
    ASSERT_EQ(machine_->sim.bus().mmioWrite(index, kRegInterruptAck, &any, 4), 0);
    EXPECT_EQ(audRaiseInterrupt(*device_, kCausePlayback), 0);
    ASSERT_EQ(machine_->sim.bus().mmioWrite(index, kRegInterruptAck, &any, 4), 0);
}

TEST_F(AudTest, RegistersAnswerAsTheDeviceDefines)
{
    start(fake_);
    LogCapture log;
    const uint64_t index = machine_->sim.findDevice("wyraudio")->index;
    uint64_t value = 0;
    EXPECT_EQ(machine_->sim.bus().mmioRead(index, kRegDoorbell, &value, 4), XERR_INVAL);
    EXPECT_TRUE(log.contains("Unexpected read. Offset 0"));
    EXPECT_EQ(machine_->sim.bus().mmioWrite(index, 0x10, &value, 4), 0);
    EXPECT_TRUE(log.contains("Cannot write IOMEM. Unknown offset 16"));
}

TEST_F(AudTest, WithoutDevicesEveryCommandOfThatDirectionAnswersNoDevice)
{
    fake_.outDevices = 0;
    fake_.inDevices = 0;
    start(fake_);
    LogCapture log;
    const PcmConfig c = GuestAudDriver::defaultConfig();
    EXPECT_EQ(audPlaybackInit(*device_), XERR_NODEV);
    EXPECT_EQ(audPlaybackConfig(*device_, c), XERR_NODEV);
    EXPECT_EQ(audPlaybackStart(*device_), XERR_NODEV);
    EXPECT_EQ(audPlaybackStop(*device_), XERR_NODEV);
    EXPECT_EQ(audPlaybackStream(*device_, c.periodSize), XERR_NODEV);
    EXPECT_EQ(log.count("No playback device present on the system"), 1);
    EXPECT_EQ(audCaptureInit(*device_), XERR_NODEV);
    EXPECT_EQ(audCaptureConfig(*device_, c), XERR_NODEV);
    EXPECT_EQ(audCaptureStart(*device_), XERR_NODEV);
    EXPECT_EQ(audCaptureStop(*device_), XERR_NODEV);
    EXPECT_EQ(log.count("No capture device present on the system"), 1);
    EXPECT_EQ(fake_.count("outOpen") + fake_.count("inOpen"), 0);
}

TEST_F(AudTest, RingSizesOutsideTheRingAreRefused)
{
    start(fake_);
    ASSERT_EQ(audPlaybackInit(*device_), 0);
    ASSERT_EQ(audCaptureInit(*device_), 0);
    fake_.clearCalls();
    LogCapture log;
    const struct {
        const char* name;
        uint32_t buffer;
        uint32_t period;
        int playback;
        int capture;
        // clang-format off
    } cases[] = {
        {"period of 0", 0x4000, 0, XERR_INVAL, XERR_NOMEM},
        {"period above the ring", 0x1000, 0x2000, XERR_INVAL, XERR_NOMEM},
        {"ring above 0x20000", 0x20000 + 0x1000, 0x1000, XERR_INVAL, XERR_INVAL},
        {"ring not a multiple of the period", 0x3000, 0x2000, XERR_INVAL, XERR_INVAL},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(audPlaybackConfig(*device_, config(48000, 16, 2, c.buffer, c.period)), c.playback)
            << c.name;
        EXPECT_EQ(audCaptureConfig(*device_, config(48000, 16, 2, c.buffer, c.period)), c.capture) << c.name;
    }
    EXPECT_EQ(log.count("Failed to allocate/prepare audio capture buffers"), 2);
    EXPECT_EQ(fake_.calls(), std::vector<std::string> {});
    // Nothing was stored: streaming and capturing still refuse an unconfigured ring.
    EXPECT_EQ(audPlaybackStream(*device_, 0x1000), XERR_INVAL);
    EXPECT_EQ(audCaptureStart(*device_), XERR_INVAL);
    EXPECT_EQ(audPlaybackConfig(*device_, config(48000, 16, 2, 0x20000, 0x1000)), 0);
}

TEST_F(AudTest, SameFormatKeepsTheDeviceAndAnotherReopensIt)
{
    start(fake_);
    ASSERT_EQ(audPlaybackInit(*device_), 0);
    ASSERT_EQ(audPlaybackConfig(*device_, config(48000, 16, 2, 0x4000, 0x1000)), 0);
    audSharedStore(*device_, kPlaybackCounterOffset, 5);
    ASSERT_EQ(audPlaybackConfig(*device_, config(48000, 16, 2, 0x8000, 0x2000)), 0);
    EXPECT_EQ(driver_->counter(kPlaybackCounterOffset), 0u);
    LogCapture log;
    ASSERT_EQ(audPlaybackConfig(*device_, config(44100, 16, 1, 0x8000, 0x2000)), 0);
    EXPECT_TRUE(log.contains("Playback config changed - reopen device with new config"));
    EXPECT_EQ(fake_.calls(),
        (std::vector<std::string> {
            "outOpen #1 id -1 48000/16/2", "outClose #1", "outOpen #2 id -1 44100/16/1" }));
}

TEST_F(AudTest, AFullRingDropsItsOldestPeriodAndStartPlaysTheRestInRingOrder)
{
    start(fake_);
    ASSERT_EQ(audPlaybackInit(*device_), 0);
    ASSERT_EQ(audPlaybackConfig(*device_, config(48000, 16, 2, 0x4000, 0x1000)), 0);
    LogCapture log;
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(audPlaybackStream(*device_, 0x1000), 0);
    EXPECT_EQ(log.count("Dropping playback data"), 1);
    EXPECT_TRUE(log.contains("Dropping playback data: offset 0, size 4096"));
    EXPECT_EQ(fake_.count("outWrite"), 0);
    ASSERT_EQ(audPlaybackStart(*device_), 0);
    const int ring = int(kPlaybackRingOffset);
    EXPECT_EQ(fake_.calls(),
        (std::vector<std::string> { "outOpen #1 id -1 48000/16/2",
            xstrFmt("outWrite #1 {} 4096", ring + 0x1000), xstrFmt("outWrite #1 {} 4096", ring + 0x2000),
            xstrFmt("outWrite #1 {} 4096", ring + 0x3000), xstrFmt("outWrite #1 {} 4096", ring + 0x0000) }));
}

TEST_F(AudTest, StopWaitsForTheDeviceToReturnItsPeriods)
{
    start(fake_);
    ASSERT_EQ(audPlaybackInit(*device_), 0);
    ASSERT_EQ(audPlaybackConfig(*device_, config(48000, 16, 2, 0x4000, 0x1000)), 0);
    ASSERT_EQ(audPlaybackStart(*device_), 0);
    ASSERT_EQ(audPlaybackStream(*device_, 0x1000), 0);
    ASSERT_EQ(audPlaybackStream(*device_, 0x1000), 0);
    auto stop = std::async(std::launch::async, [this] { return audPlaybackStop(*device_); });
    EXPECT_EQ(stop.wait_for(50ms), std::future_status::timeout);
    fake_.complete();
    EXPECT_EQ(stop.get(), 0);
    EXPECT_EQ(driver_->counter(kPlaybackCounterOffset), 2u);
    // The offsets start over: the next period is the ring's first.
    fake_.clearCalls();
    ASSERT_EQ(audPlaybackStart(*device_), 0);
    ASSERT_EQ(audPlaybackStream(*device_, 0x1000), 0);
    EXPECT_EQ(
        fake_.calls(), std::vector<std::string> { xstrFmt("outWrite #1 {} 4096", int(kPlaybackRingOffset)) });

    // A device that keeps its periods is reset after the stop limit.
    audSetStopLimit(*device_, 50ms);
    LogCapture log;
    EXPECT_EQ(audPlaybackStop(*device_), 0);
    EXPECT_TRUE(log.contains("1 buffers not back after 50 ms; resetting the device")) << log.text();
    EXPECT_EQ(fake_.count("outReset #1"), 1);
}

TEST_F(AudTest, SpeakerChoiceIsKeptUntilADeviceOpensAndThenReplacesIt)
{
    start(fake_);
    ASSERT_EQ(audPlaybackInit(*device_), 0);
    audPlaybackSetDeviceId(*device_, 1);
    EXPECT_EQ(fake_.calls(), std::vector<std::string> {});
    ASSERT_EQ(audPlaybackConfig(*device_, config(48000, 16, 2, 0x4000, 0x1000)), 0);
    ASSERT_EQ(audPlaybackStart(*device_), 0);
    ASSERT_EQ(audPlaybackStream(*device_, 0x1000), 0);
    audPlaybackSetDeviceId(*device_, 0);
    audPlaybackSetDeviceId(*device_, 0);
    EXPECT_EQ(fake_.calls(),
        (std::vector<std::string> { "outOpen #1 id 1 48000/16/2",
            xstrFmt("outWrite #1 {} 4096", int(kPlaybackRingOffset)), "outOpen #2 id 0 48000/16/2",
            "outReset #1", "outClose #1" }));
    // The period the old device held came back and counts as played.
    EXPECT_EQ(driver_->counter(kPlaybackCounterOffset), 1u);
}

TEST_F(AudTest, AWriteFailureFallsBackToTheDefaultDevice)
{
    start(fake_);
    ASSERT_EQ(audPlaybackInit(*device_), 0);
    audPlaybackSetDeviceId(*device_, 1);
    ASSERT_EQ(audPlaybackConfig(*device_, config(48000, 16, 2, 0x4000, 0x1000)), 0);
    ASSERT_EQ(audPlaybackStart(*device_), 0);
    fake_.queueFailures[1] = AUD_MMSYSERR_ERROR;
    LogCapture log;
    EXPECT_EQ(audPlaybackStream(*device_, 0x1000), XERR_NOENT);
    EXPECT_TRUE(log.contains("waveOutWrite failed. Err = 1"));
    ASSERT_EQ(audPlaybackStream(*device_, 0x1000), 0);
    const int ring = int(kPlaybackRingOffset);
    EXPECT_EQ(fake_.calls(),
        (std::vector<std::string> { "outOpen #1 id 1 48000/16/2", xstrFmt("outWrite #1 {} 4096", ring),
            "outOpen #2 id -1 48000/16/2", "outReset #1", "outClose #1",
            xstrFmt("outWrite #2 {} 4096", ring + 0x1000) }));
    // Selecting the default again changes nothing: it already is the selected device.
    audPlaybackSetDeviceId(*device_, -1);
    EXPECT_EQ(fake_.count("outOpen"), 2);
}

TEST_F(AudTest, CaptureKeepsTwoPeriodsInFlightAndAMicrophoneSwitchKeepsTheFormat)
{
    start(fake_);
    ASSERT_EQ(audCaptureInit(*device_), 0);
    ASSERT_EQ(audCaptureConfig(*device_, config(44100, 16, 1, 0x4000, 0x1000)), 0);
    ASSERT_EQ(audCaptureStart(*device_), 0);
    const int ring = int(kCaptureRingOffset);
    EXPECT_EQ(fake_.calls(),
        (std::vector<std::string> { "inOpen #1 id -1 48000/16/2", "inStart #1", "inClose #1",
            "inOpen #2 id -1 44100/16/1", "inStart #2", xstrFmt("inAddBuffer #2 {} 4096", ring),
            xstrFmt("inAddBuffer #2 {} 4096", ring + 0x1000) }));
    fake_.clearCalls();
    const uint64_t before = driver_->interrupts(kCauseCapture);
    audCaptureSetDeviceId(*device_, 1);
    // The returned periods count as filled; the capture thread queues the next ones on the
    // new device and raises the capture interrupt.
    ASSERT_TRUE(driver_->waitForInterrupt(kCauseCapture, before, zqtest::hangBoundMs()));
    // The fake device tells nothing when a buffer is queued: looked at again.
    for (auto until = std::chrono::steady_clock::now() + zqtest::hangBound();
         fake_.queued(3) < 2 && std::chrono::steady_clock::now() < until;)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(driver_->counter(kCaptureCounterOffset), 2u);
    const std::vector<std::string> calls = fake_.calls();
    ASSERT_GE(calls.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 4),
        (std::vector<std::string> { "inOpen #3 id 1 44100/16/1", "inStart #3", "inReset #2", "inClose #2" }));
    EXPECT_EQ(fake_.queued(3), 2u);
    EXPECT_EQ(fake_.queued(2), 0u);
}

TEST_F(AudTest, ToneStreamsThroughTheNullDeviceOnBothBuses)
{
    auto null = audWaveNewNull();
    for (BusMode mode : { kMappedBars, kApertures }) {
        SCOPED_TRACE(mode.name);
        start(*null, mode);
        const PcmConfig c = GuestAudDriver::defaultConfig();
        GuestAudDriver::Result played;
        ASSERT_EQ(driver_->play(c, 12, &played), 0);
        EXPECT_EQ(played.periods, 12u);
        EXPECT_EQ(played.counter, 12u);
        EXPECT_GE(played.interrupts, 1u);

        std::vector<uint8_t> bytes;
        GuestAudDriver::Result recorded;
        ASSERT_EQ(driver_->record(GuestAudDriver::recordConfig(), 6, &bytes, &recorded), 0);
        EXPECT_GE(recorded.interrupts, 1u);
        ASSERT_EQ(bytes.size(), 6u * c.periodSize);
        size_t wrong = 0;
        for (size_t frame = 0; frame < bytes.size() / 4; ++frame) {
            const int16_t expected = int16_t(audNullToneSample(frame, 48000, 16));
            const int16_t left = int16_t(bytes[4 * frame] | bytes[4 * frame + 1] << 8);
            const int16_t right = int16_t(bytes[4 * frame + 2] | bytes[4 * frame + 3] << 8);
            wrong += left != expected || right != expected;
        }
        EXPECT_EQ(wrong, 0u);
        EXPECT_EQ(machine_->sim.violations(), std::vector<std::string> {});
        TearDown();
    }
}

// However the bus hands over the shared area, the machine's end takes it from the device
// before the guest's memory goes, while the sound devices that played from it are still open:
// a period they return late finds no area to count in.
TEST_F(AudTest, AMachineEndTakesTheSharedAreaFromTheDeviceOnBothBuses)
{
    auto null = audWaveNewNull();
    for (BusMode mode : { kMappedBars, kApertures }) {
        SCOPED_TRACE(mode.name);
        start(*null, mode);
        GuestAudDriver::Result played;
        ASSERT_EQ(driver_->play(GuestAudDriver::defaultConfig(), 2, &played), 0);
        ASSERT_NE(audShared(*device_), nullptr);
        endMachine();
        EXPECT_EQ(audShared(*device_), nullptr);
        device_.reset();
        audWaveSet(nullptr);
    }
}

// A listed device that does not open (a sound server that is not running): each direction goes
// to the stand-in, says so once, and tries the host again at its next configuration, where
// the speaker chosen meanwhile opens.
TEST_F(AudTest, ADeviceThatDoesNotOpenGivesWayToTheStandInUntilTheNextConfiguration)
{
    FakeWave& standIn = standIn_;
    audWaveSetStandIn(&standIn);
    fake_.openFailures[AUD_WAVE_MAPPER] = AUD_MMSYSERR_BADDEVICEID;
    start(fake_);
    standIn.setRingBase(driver_->shared());
    LogCapture log;
    const PcmConfig c = config(48000, 16, 2, 0x4000, 0x1000);
    ASSERT_EQ(audPlaybackInit(*device_), 0);
    ASSERT_EQ(audPlaybackConfig(*device_, c), 0);
    ASSERT_EQ(audCaptureInit(*device_), 0);
    ASSERT_EQ(audCaptureConfig(*device_, c), 0);
    ASSERT_EQ(audPlaybackStart(*device_), 0);
    ASSERT_EQ(audPlaybackStream(*device_, 0x1000), 0);
    ASSERT_EQ(audCaptureStart(*device_), 0);
    EXPECT_TRUE(log.contains("waveOutOpen failed. Err = 2"));
    EXPECT_EQ(
        log.count("Sound: no output device of the host works (err 2); playback goes to the null device"), 1);
    EXPECT_EQ(log.count("Sound: no input device of the host works (err 2); capture records silence"), 1);
    const int out = int(kPlaybackRingOffset), in = int(kCaptureRingOffset);
    EXPECT_EQ(standIn.calls(),
        (std::vector<std::string> { "outOpen #1 id -1 48000/16/2", "inOpen #2 id -1 48000/16/2", "inStart #2",
            "inClose #2", "inOpen #3 id -1 48000/16/2", "inStart #3", xstrFmt("outWrite #1 {} 4096", out),
            xstrFmt("inAddBuffer #3 {} 4096", in), xstrFmt("inAddBuffer #3 {} 4096", in + 0x1000) }));
    EXPECT_EQ(fake_.count("outWrite") + fake_.count("inAddBuffer"), 0);
    // The stand-in's clock counts the periods and raises the interrupts.
    const uint64_t before = driver_->interrupts(kCausePlayback);
    standIn.complete();
    ASSERT_TRUE(driver_->waitForInterrupt(kCausePlayback, before, zqtest::hangBoundMs()));
    EXPECT_EQ(driver_->counter(kPlaybackCounterOffset), 1u);
    EXPECT_EQ(driver_->counter(kCaptureCounterOffset), 2u);

    // The user's speaker waits for the next configuration, which opens it on the host.
    audPlaybackSetDeviceId(*device_, 1);
    EXPECT_EQ(fake_.count("outOpen #"), 0);
    audSetStopLimit(*device_, 50ms); // the periods queued since come back with the reset
    ASSERT_EQ(audPlaybackStop(*device_), 0);
    ASSERT_EQ(audCaptureStop(*device_), 0);
    standIn.complete();
    fake_.openFailures.clear();
    fake_.clearCalls();
    standIn.clearCalls();
    ASSERT_EQ(audPlaybackConfig(*device_, c), 0);
    ASSERT_EQ(audCaptureConfig(*device_, c), 0);
    EXPECT_EQ(fake_.calls(),
        (std::vector<std::string> {
            "outOpen #1 id 1 48000/16/2", "inOpen #2 id -1 48000/16/2", "inStart #2" }));
    EXPECT_EQ(standIn.count("outClose"), 1);
    EXPECT_EQ(standIn.count("inClose"), 1);
    EXPECT_EQ(log.count("Sound: no output device"), 1);
}

// Writes that fail where no other device opens: the stand-in takes the next periods.
TEST_F(AudTest, AWriteFailureWithoutAnotherDeviceGoesToTheStandIn)
{
    FakeWave& standIn = standIn_;
    audWaveSetStandIn(&standIn);
    start(fake_);
    standIn.setRingBase(driver_->shared());
    ASSERT_EQ(audPlaybackInit(*device_), 0);
    ASSERT_EQ(audPlaybackConfig(*device_, config(48000, 16, 2, 0x4000, 0x1000)), 0);
    ASSERT_EQ(audPlaybackStart(*device_), 0);
    fake_.queueFailures[AUD_WAVE_MAPPER] = AUD_MMSYSERR_INVALHANDLE;
    LogCapture log;
    EXPECT_NE(audPlaybackStream(*device_, 0x1000), 0);
    ASSERT_EQ(audPlaybackStream(*device_, 0x1000), 0);
    EXPECT_TRUE(log.contains("waveOutWrite failed. Err = 5"));
    EXPECT_TRUE(log.contains("Sound: no output device of the host works (err 5)"));
    EXPECT_EQ(fake_.calls(),
        (std::vector<std::string> { "outOpen #1 id -1 48000/16/2",
            xstrFmt("outWrite #1 {} 4096", int(kPlaybackRingOffset)), "outReset #1", "outClose #1" }));
    EXPECT_EQ(standIn.calls(),
        (std::vector<std::string> { "outOpen #1 id -1 48000/16/2",
            xstrFmt("outWrite #1 {} 4096", int(kPlaybackRingOffset) + 0x1000) }));
}

// The guest's side, through the process's own stand-in on both buses: a host whose devices do
// not open plays the guest's tone and records silence, every period counted and interrupted.
TEST_F(AudTest, WithoutAWorkingHostDeviceTheGuestPlaysAndRecordsSilenceOnBothBuses)
{
    AudNullOptions broken;
    broken.openFailures[AUD_WAVE_MAPPER] = AUD_MMSYSERR_BADDEVICEID;
    auto host = audWaveNewNull(broken);
    for (BusMode mode : { kMappedBars, kApertures }) {
        SCOPED_TRACE(mode.name);
        start(*host, mode);
        const PcmConfig c = GuestAudDriver::defaultConfig();
        GuestAudDriver::Result played;
        ASSERT_EQ(driver_->play(c, 10, &played), 0);
        EXPECT_EQ(played.periods, 10u);
        EXPECT_EQ(played.counter, 10u);
        EXPECT_GE(played.interrupts, 1u);

        std::vector<uint8_t> bytes;
        GuestAudDriver::Result recorded;
        ASSERT_EQ(driver_->record(GuestAudDriver::recordConfig(), 6, &bytes, &recorded), 0);
        EXPECT_GE(recorded.interrupts, 1u);
        ASSERT_EQ(bytes.size(), 6u * GuestAudDriver::recordConfig().periodSize);
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 0), std::ptrdiff_t(bytes.size()));
        EXPECT_EQ(machine_->sim.violations(), std::vector<std::string> {});
        TearDown();
    }
}

// Two devices at once, each with its own machine and guest: one plays while the other records,
// and neither's periods, interrupts or choices reach the other.
TEST_F(AudTest, TwoDevicesKeepTheirOwnStateWhileBothRun)
{
    auto null = audWaveNewNull();
    start(*null);
    AudDevicePtr other = audNewDevice();
    auto otherMachine = std::make_unique<SimMachine>(manualGuest());
    auto otherDriver = std::make_unique<GuestAudDriver>();
    GuestAudDriver& recorder = *otherDriver;
    otherMachine->sim.addPlugin(std::move(otherDriver));
    audLibInit(*other, *otherMachine);
    otherMachine->start();
    ASSERT_EQ(recorder.probe(), 0);

    audPlaybackSetDeviceId(*other, 0);
    EXPECT_EQ(audPlaybackGetDeviceId(*device_), AUD_WAVE_MAPPER);
    GuestAudDriver::Result played;
    auto playing = std::async(
        std::launch::async, [&] { return driver_->play(GuestAudDriver::defaultConfig(), 8, &played); });
    std::vector<uint8_t> bytes;
    GuestAudDriver::Result recorded;
    ASSERT_EQ(recorder.record(GuestAudDriver::recordConfig(), 6, &bytes, &recorded), 0);
    ASSERT_EQ(playing.get(), 0);
    EXPECT_EQ(played.counter, 8u);
    EXPECT_EQ(driver_->counter(kCaptureCounterOffset), 0u);
    EXPECT_EQ(recorder.counter(kPlaybackCounterOffset), 0u);
    EXPECT_GE(recorded.interrupts, 1u);
    EXPECT_EQ(driver_->interrupts(kCauseCapture), 0u);
    EXPECT_EQ(recorder.interrupts(kCausePlayback), 0u);
    EXPECT_EQ(audPlaybackGetDeviceId(*other), 0);
    EXPECT_EQ(machine_->sim.violations(), std::vector<std::string> {});
    EXPECT_EQ(otherMachine->sim.violations(), std::vector<std::string> {});

    audCaptureStop(*other);
    otherMachine.reset();
    other.reset();
    TearDown(); // while the null device its engines opened exists
}

// A machine of its own whose shared area is a plain buffer and which never tears the device
// down: the device can go first, as its owner may let it.
class BareMachine : public IdleMachine
{
public:
    std::vector<uint8_t> shared = std::vector<uint8_t>(kSharedSize);
};

// A device destroyed while both directions hold periods on the sound device gets them back
// (by a reset), closes both sound devices and ends its threads; the sound device's later
// completions reach nothing of it.
TEST(AudDeviceLifetime, DestroyingADeviceInUseClosesItsSoundDevicesAndEndsItsThreads)
{
    FakeWave fake;
    audWaveSet(&fake);
    BareMachine machine;
    AudDevicePtr device = audNewDevice();
    audLibInit(*device, machine);
    *machine.devices.back().bars[1].hostAddress = machine.shared.data();
    audSetStopLimit(*device, 50ms);
    const PcmConfig c = config(48000, 16, 2, 0x4000, 0x1000);
    ASSERT_EQ(audPlaybackInit(*device), 0);
    ASSERT_EQ(audPlaybackConfig(*device, c), 0);
    ASSERT_EQ(audPlaybackStart(*device), 0);
    ASSERT_EQ(audPlaybackStream(*device, 0x1000), 0);
    ASSERT_EQ(audCaptureInit(*device), 0);
    ASSERT_EQ(audCaptureConfig(*device, c), 0);
    ASSERT_EQ(audCaptureStart(*device), 0);
    ASSERT_EQ(fake.queued(), 3u);
    fake.clearCalls();

    auto destroyed = std::async(std::launch::async, [&] { device.reset(); });
    ASSERT_EQ(destroyed.wait_for(zqtest::hangBound()), std::future_status::ready);
    EXPECT_EQ(fake.queued(), 0u);
    EXPECT_EQ(fake.count("outClose #1"), 1);
    EXPECT_EQ(fake.count("inClose #2"), 1);
    fake.complete();
    audWaveSet(nullptr);
}

TEST(AudMmErr, WinmmResultsTranslate)
{
    const struct {
        uint32_t result;
        int xerr;
    } cases[] = { { 0, 0 }, { 2, 6 }, { 4, 16 }, { 6, 19 }, { 7, 12 }, { 32, 22 }, { 35, 22 }, { 1, 2 },
        { 5, 2 }, { 33, 2 } };
    for (const auto& c : cases)
        EXPECT_EQ(audMmErrToXerr(c.result), c.xerr) << c.result;
}

} // namespace
