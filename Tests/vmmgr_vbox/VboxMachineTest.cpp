// The VirtualBox-derived machine against the stand-ins: opening, configuration, power-on with
// the guest simulator, the raw-mode fall-back, power-down and the ends of a VM.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>

#include "VboxTestEnv.h"
#include "common/HangBound.h"
#include "common/LogCapture.h"
#include "common/TestUtil.h"
#include "common/disk/FullDisk.h"
#include "conf/Conf.h"
#include "ser/Ser.h"
#include "vmmgr/VmmgrBackends.h"
#include "vmmgr/VmmgrDeviceModel.h"
#include "vmmgr/vbox/VmmgrGlueInternal.h"
#include "vmmgr/vbox/VmmgrVbox.h"
#include "xpl/Xerr.h"

namespace fs = std::filesystem;
using namespace vboxtest;
using namespace std::chrono_literals;
using zqtest::LogCapture;

namespace
{

class MachineTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The hypervisor object of the previous test ended the glue.
        if (!vmmgrGlueState().ready()) {
            ASSERT_EQ(vmmgrGlueInit(), 0);
        }
        hypervisor_ = vmmgrVboxNewHypervisor();
        clearFaults();
        confSetBool("wyr.force_raw_mode", false);
        confSetBool("wyr.enable_adb_remote_access", false);
        confSetBool("wyr.status.raw_mode", false);
    }
    void TearDown() override { clearFaults(); }

    std::unique_ptr<VmmgrMachine> open(const std::string& instance)
    {
        makeInstance(instance);
        clearRecords();
        std::unique_ptr<VmmgrMachine> machine = hypervisor_->openMachine(instance);
        serLibInit(machine.get());
        return machine;
    }

    // Waits for the VM's end on another thread; false when it did not end in time.
    static bool finishes(VmmgrMachine& machine, const std::function<void()>& after = nullptr)
    {
        auto done = std::async(std::launch::async, [&machine] { machine.waitForFinish(); });
        if (after)
            after();
        bool ended = done.wait_for(zqtest::hangBound()) == std::future_status::ready;
        if (ended)
            done.get();
        return ended;
    }

    std::unique_ptr<VmmgrHypervisor> hypervisor_;
    LogCapture log_;
};

TEST_F(MachineTest, StartConfiguresHandsOverDevicesAndBootsTheGuest)
{
    auto machine = open("Nougat64_run");
    machine->start();
    EXPECT_EQ(records("setExtraData")[0],
        (std::vector<std::string> { "setExtraData", "Nougat64_run", "VBoxInternal/HM/HMForced", "1" }));
    EXPECT_EQ(records("setCpuCount")[0][2], "2");
    EXPECT_EQ(records("setMemorySize")[0][2], "1024");
    EXPECT_EQ(records("setHwVirt")[0][2], "1");
    EXPECT_EQ(records("addRedirect")[0],
        (std::vector<std::string> { "addRedirect", "Nougat64_run", "127.0.0.1", "5555", "5555" }));
    EXPECT_FALSE(confGetBool("wyr.status.raw_mode"));
    EXPECT_EQ(confGetInstanceString("status.ip_guest_addr"), "10.0.2.15");
    EXPECT_EQ(confGetString("wyr.dns_server2"), "10.0.2.3");
    EXPECT_NE(machine->devices[0].backendHandle, nullptr);
    EXPECT_TRUE(waitFor([&] { return log_.has(XLOG_LEVEL_I, "GUEST: Linux version"); }, 10s));

    EXPECT_TRUE(finishes(*machine, [&] { machine->stop(); }));
    // The event loop sees the power-off as an event, or as the state it finds when the VM
    // went off before the loop started listening.
    EXPECT_TRUE(log_.has(XLOG_LEVEL_I, "OnStateChanged: PoweredOff")
        || log_.has(XLOG_LEVEL_I, "Machine state before the event loop: PoweredOff"));
    machine->stop(); // already off: nothing to do, no failure
}

// A device with guest memory behind a BAR: its teardown writes that memory, which must still
// be there.
struct MemoryDevice {
    static constexpr uint64_t kAreaSize = 0x1000;
    void* area = nullptr;
    std::atomic<int> teardowns { 0 };
    // The machine's word that it is stopping, and whether it came before the teardown: a
    // device thread that waits on the player ends only on that word, and the power-down that
    // tears the device down waits for that thread.
    std::atomic<int> stoppings { 0 };
    std::atomic<bool> toldBeforeTeardown { false };
    // The teardown waits for that word, as the power-down waits for such a thread (at most the
    // hang bound, so a machine that never tells still ends), and whether it came.
    bool teardownWaitsForWord = false;
    std::atomic<bool> toldInTeardown { false };
    std::mutex mutex;
    std::condition_variable changed;
    bool inTeardown = false; // under mutex

    // The machine's stopping hook.
    void machineStopping()
    {
        {
            std::lock_guard lock(mutex);
            ++stoppings;
        }
        changed.notify_all();
    }

    // Waits until the power-down has begun to tear the device down; false after the hang bound.
    bool waitForTeardown()
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, zqtest::hangBound(), [this] { return inTeardown; });
    }

    static void teardown(void* context)
    {
        auto* device = static_cast<MemoryDevice*>(context);
        std::memset(device->area, 0xA5, kAreaSize);
        device->toldBeforeTeardown = device->stoppings > 0;
        if (device->teardownWaitsForWord) {
            std::unique_lock lock(device->mutex);
            device->inTeardown = true;
            device->changed.notify_all();
            device->toldInTeardown = device->changed.wait_for(
                lock, zqtest::hangBound(), [device] { return device->stoppings > 0; });
        }
        ++device->teardowns;
    }

    // The device with a register BAR and its memory BAR, appended to the machine.
    void appendTo(VmmgrMachine& machine)
    {
        VmmgrDevice device = vmmgrPciDevice(
            "memdev", "A device with guest memory", 0x1234, 0x5678, nullptr, nullptr, teardown, this);
        device.bars.push_back({ 0, true, 4096, nullptr, nullptr });
        device.bars.push_back({ 1, false, kAreaSize, &area, nullptr });
        vmmgrAppendDevice(machine, std::move(device));
    }
};

// Every end of the VM tears such a device down once, while its memory is still there, before
// the wait for the end returns (the machine, and with it the device list the hypervisor
// reads to tear the devices down, may go right after); the machine's destruction does not
// tear it down again.
TEST_F(MachineTest, EveryEndTearsDownADeviceWithGuestMemoryBeforeTheWaitReturns)
{
    const struct {
        const char* name;
        const char* faultAtStart; // the VM's own end
        const char* faultRunning;
        bool stop;
        bool waitFails;
        bool toldFirst; // the devices hear the machine is stopping before their teardown
        // clang-format off
    } cases[] = {
        {"a power-down", "", "", true, false, true},
        {"an abort", "abort=100", "", false, false, false},
        {"a stuck VM, powered off by the wait", "stuck=100", "", false, false, true},
        {"failing event waits, the VM powered off by the wait", "", "getEvent", false, true, true},
    };
    // clang-format on
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto machine = open("Nougat64_teardown" + std::to_string(n++));
        MemoryDevice memory;
        memory.appendTo(*machine);
        machine->setStoppingHook([&memory] { memory.machineStopping(); });
        setFaults(c.faultAtStart);
        machine->start();
        ASSERT_NE(memory.area, nullptr);
        EXPECT_EQ(memory.teardowns, 0);
        if (*c.faultRunning)
            setFaults(c.faultRunning); // the VM's own end was read when it started
        auto done = std::async(std::launch::async, [&machine] { machine->waitForFinish(); });
        if (c.stop)
            machine->stop();
        ASSERT_EQ(done.wait_for(zqtest::hangBound()), std::future_status::ready);
        if (c.waitFails)
            EXPECT_THROW(done.get(), VmmgrMachineWaitFailed);
        else
            EXPECT_NO_THROW(done.get());
        EXPECT_EQ(memory.teardowns, 1);
        if (c.toldFirst)
            EXPECT_TRUE(memory.toldBeforeTeardown);
        clearFaults();
        machine.reset();
        EXPECT_EQ(memory.teardowns, 1);
    }
}

// The devices hear that the machine is stopping before the power-down waits for them (here: a
// teardown that waits for that word) on the paths that only one call can tell in time: a stop
// tells them before it asks the hypervisor to power the machine down, and an event loop that
// starts when the machine already powers off (the guest shut itself down before anyone
// listened, so no Stopping event comes) tells them as it finds the machine in that state.
TEST_F(MachineTest, EveryEndTellsTheDevicesBeforeThePowerDownWaitsForThem)
{
    struct Case {
        const char* name;
        // Ends the machine and waits for its end.
        std::function<void(VmmgrMachine&, MemoryDevice&, const vmmgrtest::GuestControlScope&)> end;
    };
    const Case cases[] = {
        { "a stop",
            [](VmmgrMachine& machine, MemoryDevice&, const vmmgrtest::GuestControlScope&) {
                EXPECT_TRUE(finishes(machine, [&] { machine.stop(); }));
            } },
        { "a guest that powered itself off before the event loop started",
            [](VmmgrMachine& machine, MemoryDevice& memory, const vmmgrtest::GuestControlScope& guest) {
                EXPECT_EQ(guest.command("poweroff").rfind("ok", 0), 0u);
                ASSERT_TRUE(memory.waitForTeardown());
                EXPECT_TRUE(finishes(machine));
            } },
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const vmmgrtest::GuestControlScope guest;
        auto machine = open("Nougat64_told" + std::to_string(n++));
        MemoryDevice memory;
        memory.teardownWaitsForWord = true;
        memory.appendTo(*machine);
        // Whether the hypervisor was asked to power the machine down when the devices were first told.
        std::atomic<bool> poweredDownFirst { false };
        machine->setStoppingHook([&] {
            if (memory.stoppings == 0)
                poweredDownFirst = !records("powerDown").empty();
            memory.machineStopping();
        });
        machine->start();
        clearRecords();
        c.end(*machine, memory, guest);
        EXPECT_TRUE(memory.toldInTeardown);
        EXPECT_FALSE(poweredDownFirst);
        EXPECT_EQ(memory.teardowns, 1);
    }
}

// A value no machine can be given is replaced by the default for this start only: the
// setting keeps what was stored.
TEST_F(MachineTest, SettingsOutsideTheirRangeUseTheDefaultForThisStart)
{
    struct Case {
        const char* cpus;
        const char* ram;
        const char* cpuCount;
        const char* memory;
        // clang-format off
    } cases[] = {
        { "-7", "1024", "2", "1024" },
        { "9", "1024", "2", "1024" },
        { "1", "2147483647", "1", "2048" },
        { "8", "-5", "8", "2048" },
        { "1", "600", "1", "600" },
    };
    // clang-format on
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cpus) + " " + c.ram);
        const std::string instance = "Nougat64_range" + std::to_string(run++);
        auto machine = open(instance);
        // As a hand-edited file has them.
        std::string path = dataDir() + "/tallowmers.conf";
        std::string conf = zqtest::readFile(path);
        for (auto [key, value] : { std::pair { "cpus", c.cpus }, std::pair { "ram", c.ram } }) {
            std::string prefix = "wyr.instance." + instance + "." + key + "=\"";
            size_t at = conf.find(prefix);
            ASSERT_NE(at, std::string::npos);
            size_t end = conf.find('"', at + prefix.size());
            conf.replace(at + prefix.size(), end - at - prefix.size(), value);
        }
        zqtest::writeFile(path, conf);
        ASSERT_EQ(confReload(), 0);
        LogCapture log;
        machine->start();
        EXPECT_EQ(records("setCpuCount")[0][2], c.cpuCount);
        EXPECT_EQ(records("setMemorySize")[0][2], c.memory);
        if (std::string(c.cpus) == "-7")
            EXPECT_TRUE(
                log.has(XLOG_LEVEL_W, "Instance setting cpus=-7 is outside 1..8: using 2 for this start"))
                << log.text();
        EXPECT_EQ(std::to_string(confGetInstanceI32("cpus")), c.cpus);
        EXPECT_EQ(std::to_string(confGetInstanceI32("ram")), c.ram);
        EXPECT_TRUE(finishes(*machine, [&] { machine->stop(); }));
    }
}

TEST_F(MachineTest, FailingPowerDownOfARunningVmThrows)
{
    auto machine = open("Nougat64_nostop");
    machine->start();
    setFaults("powerDown");
    EXPECT_THROW(machine->stop(), VmmgrMachineStopFailed);
    clearFaults();
    EXPECT_TRUE(finishes(*machine, [&] { machine->stop(); }));
}

TEST_F(MachineTest, RemoteAdbAccessForwardsOnEveryAddress)
{
    confSetBool("wyr.enable_adb_remote_access", true);
    auto machine = open("Nougat64_remote");
    machine->start();
    EXPECT_EQ(records("addRedirect")[0][2], "");
    machine->stop();
}

TEST_F(MachineTest, SetIrqBeforeStartIsRefused)
{
    auto machine = open("Nougat64_irq");
    EXPECT_EQ(machine->setIrq(0, 1), XERR_INVAL);
    EXPECT_EQ(machine->createGuestMemoryAperture(0, 0x1000, 4096), nullptr);
}

TEST_F(MachineTest, PowerOnFailures)
{
    struct Case {
        const char* instance;
        bool forceRawMode;
        const char* faults;
        const char* outcome; // "ok", "plus", "failed"
        size_t powerUps;
        bool rawMode;
    };
    // clang-format off
    const Case cases[] = {
        { "Nougat32_fb1", false, "powerUpHm=VERR_VMX_MSR_ALL_VMX_DISABLED", "ok", 2, true },
        { "Nougat32_fb2", false, "powerUpHm=VERR_SVM_NO_SVM: no AMD-V", "ok", 2, true },
        { "Nougat32_fb3", false, "powerUpHm=VERR_VM_DRIVER_NOT_INSTALLED", "failed", 1, false },
        { "Nougat32_fb4", false, "powerUpProgress=VERR_NEM_INIT_FAILED", "failed", 2, true },
        { "Nougat64_fb5", false, "powerUpHm=VERR_VMX_NO_VMX", "plus", 1, false },
        { "Nougat64_fb6", true, "", "plus", 0, false },
        { "Nougat32_fb7", true, "", "ok", 1, true },
        { "Nougat32_fb8", true, "powerUpProgress=VERR_INTERNAL_ERROR", "failed", 1, true },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instance);
        auto machine = open(c.instance);
        confSetBool("wyr.force_raw_mode", c.forceRawMode);
        setFaults(c.faults);
        std::string outcome = "ok";
        try {
            machine->start();
        } catch (const VmmgrMachineStartFailedNeedsPlusMode&) {
            outcome = "plus";
        } catch (const VmmgrMachineStartFailed&) {
            outcome = "failed";
        }
        clearFaults();
        EXPECT_EQ(outcome, c.outcome);
        auto powerUps = records("powerUp");
        EXPECT_EQ(powerUps.size(), c.powerUps);
        EXPECT_EQ(confGetBool("wyr.status.raw_mode"), c.rawMode);
        if (c.rawMode && !powerUps.empty()) {
            // Raw mode: one processor, no hardware virtualisation.
            EXPECT_EQ(powerUps.back()[2], "hm=0");
            EXPECT_EQ(powerUps.back()[3], "cpus=1");
        }
        if (outcome == "ok")
            machine->stop();
        confSetBool("wyr.force_raw_mode", false);
        confSetBool("wyr.status.raw_mode", false);
    }
}

TEST_F(MachineTest, ForcedRawModeOn64BitTouchesNothing)
{
    auto machine = open("Nougat64_forced");
    confSetBool("wyr.force_raw_mode", true);
    clearRecords();
    EXPECT_THROW(machine->start(), VmmgrMachineStartFailedNeedsPlusMode);
    EXPECT_TRUE(records().empty());
    EXPECT_TRUE(log_.has(XLOG_LEVEL_E, "Raw mode not supported for 64 bit guest instance"));
}

TEST_F(MachineTest, FailingSettingFailsTheConfiguration)
{
    auto machine = open("Nougat64_nolib");
    setFaults("setMemorySize");
    EXPECT_THROW(machine->start(), VmmgrMachineConfigurationFailed);
}

TEST_F(MachineTest, AbortedAndStuckVmsEndTheWait)
{
    const char* cases[] = { "abort=100", "stuck=100" };
    int n = 0;
    for (const char* fault : cases) {
        SCOPED_TRACE(fault);
        auto machine = open("Nougat64_end" + std::to_string(n++));
        setFaults(fault);
        machine->start();
        EXPECT_TRUE(finishes(*machine));
        clearFaults();
    }
    // Under load a VM may end before the wait listens: its state is then read, not heard.
    for (const char* state : { "Aborted", "Stuck" })
        EXPECT_TRUE(log_.has(XLOG_LEVEL_I, std::string("OnStateChanged: ") + state)
            || log_.has(XLOG_LEVEL_I, std::string("Machine state before the event loop: ") + state))
            << state;
    EXPECT_EQ(records("powerDown").size(), 1u); // the stuck VM is powered off by the wait
}

TEST_F(MachineTest, WaitForAVmThatEndedAlreadyReturns)
{
    auto machine = open("Nougat64_early");
    machine->start();
    machine->stop(); // before anyone listens for the state change
    EXPECT_TRUE(finishes(*machine));
}

TEST_F(MachineTest, FailingEventWaitsEndTheWaitAndPowerOff)
{
    auto machine = open("Nougat64_evfail");
    machine->start();
    setFaults("getEvent");
    auto done = std::async(std::launch::async, [&] { machine->waitForFinish(); });
    ASSERT_EQ(done.wait_for(zqtest::hangBound()), std::future_status::ready);
    EXPECT_THROW(done.get(), VmmgrMachineWaitFailed);
    clearFaults();
    EXPECT_EQ(records("powerDown").size(), 1u);
}

TEST_F(MachineTest, OpenRestoresAMissingMachineFileFromItsBackup)
{
    makeInstance("Nougat64_prev");
    std::string file = instanceDir("Nougat64_prev") + "/Nougat64_prev.vorp";
    std::string bytes = zqtest::readFile(file);
    fs::rename(file, file + "-prev");
    auto machine = hypervisor_->openMachine("Nougat64_prev");
    EXPECT_EQ(zqtest::readFile(file), bytes);
    EXPECT_TRUE(log_.has(XLOG_LEVEL_W, "Couldn't find file"));
}

// The restore is a whole file or none: on a full disk it fails the open and leaves no part
// of a machine file behind, so the next open, with room again, restores it from the backup.
TEST_F(MachineTest, RestoreOnAFullDiskFailsTheOpenAndLeavesNoPartOfAFile)
{
    makeInstance("Nougat64_full");
    const std::string dir = instanceDir("Nougat64_full");
    const std::map<std::string, std::string> files = snapshot(dir);
    zqtest::FullDisk disk(8 << 20, dir, zqtest::FullDisk::Existing::keep);
    ZQ_NEED_FULL_DISK(disk);
    const std::string file = dir + "/Nougat64_full.vorp";
    const std::string bytes = files.at(file);
    fs::rename(file, file + "-prev");
    ASSERT_TRUE(disk.fill());

    EXPECT_THROW(hypervisor_->openMachine("Nougat64_full"), VmmgrMachineOpenFailed);
    EXPECT_TRUE(log_.has(XLOG_LEVEL_E, "Error copying prev file"));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(snapshot(dir).size(), files.size() + 1); // the backup and the filler, no temporary file

    disk.free();
    EXPECT_NO_THROW(hypervisor_->openMachine("Nougat64_full"));
    EXPECT_EQ(zqtest::readFile(file), bytes);
}

TEST_F(MachineTest, OpenFailures)
{
    const char* names[] = { "Nougat64_unknown", "../Nougat64_run", "", "Nougat64 run" };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_THROW(hypervisor_->openMachine(name), VmmgrMachineOpenFailed);
    }
}

} // namespace
