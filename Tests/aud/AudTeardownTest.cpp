// A machine that ends while its guest plays and records: the audio device's teardown takes its
// periods back from the sound devices and closes them before the guest's memory goes, and
// nothing of the device reaches that memory or the machine afterwards.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>

#include "HandledCommands.h"
#include "MachineEnd.h"
#include "SimMachine.h"
#include "aud/Aud.h"
#include "aud/AudInternal.h"
#include "common/HangBound.h"
#include "drivers/GuestAud.h"
#include "xpl/Xerr.h"

using namespace std::chrono_literals;
using namespace aud_layout;

namespace
{

// The null device, counting the sound devices open on it.
class CountingWave : public AudWave
{
public:
    explicit CountingWave(AudWave& inner)
        : inner_(inner)
    {
    }

    int open() const { return open_.load(); }

    uint32_t outGetNumDevs() override { return inner_.outGetNumDevs(); }
    uint32_t outGetDevCaps(int id, std::string* name) override { return inner_.outGetDevCaps(id, name); }
    uint32_t outOpen(
        AudWaveHandle* h, int id, const AudWaveFormat& f, AudWaveCallback cb, uintptr_t i) override
    {
        return opened(inner_.outOpen(h, id, f, cb, i));
    }
    uint32_t outPrepareHeader(AudWaveHandle h, AudWaveHeader* header) override
    {
        return inner_.outPrepareHeader(h, header);
    }
    uint32_t outWrite(AudWaveHandle h, AudWaveHeader* header) override { return inner_.outWrite(h, header); }
    uint32_t outReset(AudWaveHandle h) override { return inner_.outReset(h); }
    uint32_t outClose(AudWaveHandle h) override { return closed(inner_.outClose(h)); }
    uint32_t outSetVolume(AudWaveHandle h, uint32_t volume) override
    {
        return inner_.outSetVolume(h, volume);
    }
    uint32_t outGetVolume(AudWaveHandle h, uint32_t* volume) override
    {
        return inner_.outGetVolume(h, volume);
    }
    uint32_t inGetNumDevs() override { return inner_.inGetNumDevs(); }
    uint32_t inGetDevCaps(int id, std::string* name) override { return inner_.inGetDevCaps(id, name); }
    uint32_t inOpen(
        AudWaveHandle* h, int id, const AudWaveFormat& f, AudWaveCallback cb, uintptr_t i) override
    {
        return opened(inner_.inOpen(h, id, f, cb, i));
    }
    uint32_t inPrepareHeader(AudWaveHandle h, AudWaveHeader* header) override
    {
        return inner_.inPrepareHeader(h, header);
    }
    uint32_t inAddBuffer(AudWaveHandle h, AudWaveHeader* header) override
    {
        return inner_.inAddBuffer(h, header);
    }
    uint32_t inStart(AudWaveHandle h) override { return inner_.inStart(h); }
    uint32_t inReset(AudWaveHandle h) override { return inner_.inReset(h); }
    uint32_t inClose(AudWaveHandle h) override { return closed(inner_.inClose(h)); }

private:
    uint32_t opened(uint32_t result)
    {
        open_ += result == 0;
        return result;
    }
    // The null device refuses to close while it holds a buffer: a closed one holds none.
    uint32_t closed(uint32_t result)
    {
        open_ -= result == 0;
        return result;
    }

    AudWave& inner_;
    std::atomic<int> open_ { 0 };
};

// The simulated machine, noting how many sound devices were open when the audio device let
// its aperture go, and every interrupt raised.
class EndingMachine : public SimMachine
{
public:
    EndingMachine(GuestSimOptions options, bool apertures, const CountingWave& wave)
        : SimMachine(std::move(options), apertures)
        , wave_(wave)
    {
        onSetIrq = [this](uint64_t, int32_t level) { raised += level == 1; };
    }
    // The guest goes (and with it, on a bus of mapped BARs, the device's teardown) while this
    // machine is whole: until the teardown has stopped them, the device's threads raise
    // interrupts, and onSetIrq counts them here.
    ~EndingMachine() override { destroyGuest(); }
    void destroyGuestMemoryAperture(uint64_t deviceIndex, void* hostAddress) override
    {
        openAtRelease = wave_.open();
        SimMachine::destroyGuestMemoryAperture(deviceIndex, hostAddress);
    }

    std::atomic<int> openAtRelease { -1 };
    std::atomic<int> raised { 0 };

private:
    const CountingWave& wave_;
};

// The guest starts recording and playing a whole ring, and both directions run on the sound
// devices: the host fills capture periods in the ring and plays from it.
void playAndRecord(GuestAudDriver& driver)
{
    const PcmConfig capture = GuestAudDriver::recordConfig();
    const PcmConfig playback = GuestAudDriver::recordConfig();
    size_t commands = 0;
    const auto send = [&](uint32_t code, const void* params, uint32_t length) {
        ASSERT_EQ(driver.command(code, params, length), 0);
        ++commands;
    };
    send(kCmdCaptureInit, nullptr, 0);
    send(kCmdCaptureConfig, &capture, sizeof capture);
    send(kCmdCaptureStart, nullptr, 0);
    send(kCmdPlaybackInit, nullptr, 0);
    send(kCmdPlaybackConfig, &playback, sizeof playback);
    send(kCmdPlaybackStart, nullptr, 0);
    const uint32_t stream[2] = { playback.periodSize, 0 };
    for (uint32_t i = 0; i < playback.bufferSize / playback.periodSize; ++i)
        send(kCmdPlaybackStream, stream, sizeof stream);
    ASSERT_TRUE(audtest::waitForHandledCommands(commands));
    ASSERT_TRUE(driver.waitForInterrupt(kCauseCapture, 0, zqtest::hangBoundMs()));
    ASSERT_TRUE(driver.waitForInterrupt(kCausePlayback, 0, zqtest::hangBoundMs()));
}

TEST(AudTeardown, AMachineEndingWhileTheGuestPlaysAndRecordsTakesItsMemoryBackFromTheSoundDevices)
{
    const struct {
        const char* name;
        bool mapBars; // else the guest hands the area over as an aperture
        bool simulatorTearsDown; // else the back end tears every device down, then ends the machine
        // clang-format off
    } cases[] = {
        {"VirtualBox-style: mapped BAR, the device service tears it down as the guest goes", true, true},
        {"Hyper-V-style: aperture, the device host tears every device down", false, false},
    };
    // clang-format on
    auto null = audWaveNewNull();
    CountingWave wave(*null);
    audWaveSet(&wave);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        audtest::forgetHandledCommands();
        AudDevicePtr device = audNewDevice();
        audSetCommandObserver(*device, audtest::noteHandledCommand);
        GuestSimOptions options = manualGuest();
        options.mapMemoryBars = c.mapBars;
        auto machine = std::make_unique<EndingMachine>(options, !c.mapBars, wave);
        auto driver = std::make_unique<GuestAudDriver>();
        GuestAudDriver& guest = *driver;
        machine->sim.addPlugin(std::move(driver));
        audLibInit(*device, *machine);
        machine->start();
        ASSERT_EQ(guest.probe(), 0);
        ASSERT_NO_FATAL_FAILURE(playAndRecord(guest));
        ASSERT_EQ(wave.open(), 2);

        if (c.simulatorTearsDown) {
            machine.reset(); // the guest's RAM goes with the simulator, right after the teardown
            EXPECT_EQ(wave.open(), 0);
        } else {
            audtest::endTearingDownEveryDevice(*machine);
            EXPECT_EQ(wave.open(), 0);
            EXPECT_EQ(machine->openAtRelease, 0);
            EXPECT_EQ(machine->destroyedAperture, guest.shared());
            // Nothing of the device writes to the area or raises the machine's interrupt any more.
            uint64_t any = 0;
            audPciWrite(*device, kRegInterruptAck, &any, 4); // no interrupt left to wait for
            std::vector<uint8_t> area(guest.shared(), guest.shared() + kSharedSize);
            const int raised = machine->raised;
            EXPECT_EQ(audRaiseInterrupt(*device, kCauseCapture), XERR_INVAL);
            audSharedIncrement(*device, kCaptureCounterOffset);
            EXPECT_EQ(machine->raised, raised);
            EXPECT_EQ(std::memcmp(area.data(), guest.shared(), kSharedSize), 0);
            machine.reset();
        }
        device.reset();
    }
    audWaveSet(nullptr);
}

} // namespace
