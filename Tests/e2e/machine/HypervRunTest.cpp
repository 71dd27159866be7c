// The player on the Hyper-V back end (a host reporting "Microsoft Hv") with the Host Compute
// stand-ins and the simulated guest: the boot, sound, camera and render pipes through register
// apertures, the orderly stop, the forced stop, a platform
// without its device host, injected platform failures, and the data-disk conversion.
#include <gtest/gtest.h>

#include <QProcess>

#include <filesystem>
#include <fstream>

#include "E2eHarness.h"
#include "GuestDevices.h"
#include "MutexHolder.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using e2e::expectInOrder;
using e2e::findIn;
using e2e::hostExit;
using e2e::PlayerEnv;

namespace
{

constexpr int kFailureExit = hostExit(-1);

std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

class HypervRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.prepareDemo());
        env.setEnv("WYR_HYPERVISOR_VENDOR", "Microsoft Hv");
    }

    void TearDown() override
    {
        if (player && player->state() != QProcess::NotRunning) {
            env.requestShutdown("Nougat64");
            PlayerEnv::finish(*player);
        }
    }

    std::string engine(const std::string& path = "") const { return env.dataDir() + "/Engine/" + path; }
    std::string conf() const { return zqtest::readFile(env.dataDir() + "/tallowmers.conf"); }

    // Turns an instance back into what the VirtualBox-derived back end made before VHD disks:
    // its machine file, disks (and for the base instance its template and pristine copy) VDI.
    void makeVdi(const std::string& instance)
    {
        std::string dir = engine(instance);
        for (const std::string& file : { instance + ".vorp", std::string("Android.vorp.in") }) {
            if (!fs::exists(dir + "/" + file))
                continue;
            std::string text = zqtest::readFile(dir + "/" + file);
            text = replaceAll(text, "location=\"Data.vhd\"", "location=\"Data.vdi\"");
            text = replaceAll(text, "format=\"VHD\"", "format=\"VDI\"");
            zqtest::writeFile(dir + "/" + file, text);
        }
        for (const char* stem : { "Data", "Data_orig" })
            if (fs::exists(dir + "/" + stem + ".vhd"))
                fs::rename(dir + "/" + stem + ".vhd", dir + "/" + stem + ".vdi");
    }

    // A further instance of the image: its folder as a clone leaves it, and its keys.
    void addInstance(const std::string& instance)
    {
        fs::create_directories(engine(instance));
        std::string machine = zqtest::readFile(engine("Nougat64/Nougat64.vorp"));
        zqtest::writeFile(engine(instance + "/" + instance + ".vorp"), machine);
        fs::copy_file(engine("Nougat64/Data.vhd"), engine(instance + "/Data.vhd"));
        std::ofstream out(env.dataDir() + "/tallowmers.conf", std::ios::app);
        out << "wyr.instance." << instance << ".adb_port=\"5565\"\nwyr.instance." << instance
            << ".cpus=\"2\"\n"
            << "wyr.instance." << instance << ".ram=\"1024\"\n";
    }

    PlayerEnv env;
    std::unique_ptr<QProcess> player;
};

TEST_F(HypervRun, BootsTheGuestThroughTheHostComputeStandInsAndStopsIt)
{
    player = env.start({ "--instance", "Nougat64" });
    ASSERT_TRUE(env.waitForLog("hcallGetPropsClbk")) << env.log();
    ASSERT_TRUE(env.waitForLog("[GUEST]: init: boot completed")) << env.log();
    expectInOrder(env.log(),
        {
            "Hypervisor Microsoft Hv running",
            "Selected hypervisor hyperv",
            "Trying to find instance...",
            "Initializing registered vmsg services...",
            "Player state: starting kernel",
            "Successfully set CPU 2 and RAM 1024 MBs",
            "configureMachineJson: wrote " + engine("Nougat64/HypervVm.json"),
            "configureHcnNetwork: created network ",
            "configureHcnEndpoint: endpoint ready, guest 172.27.96.2/24 gateway 172.27.96.1, host adb port "
            "5555",
            "configureHcsSystem: created compute system Nougat64_qim",
            // The messaging device comes after the camera, audio and render pipe devices.
            "createDeviceInstance: device wyrvmsg is emulator 3d0a7c52-5e1b-4f0e-9a6d-2c71b8e4f004",
            "writeConfigSpace: device wyrvmsg: MSI enabled, address 4276092928 data 51",
            "[GUEST]: Linux version",
            "[GUEST]: init: boot completed",
        });
    std::string log = env.log();
    for (const char* service :
        { "service inp, cid 0 connected", "service hcal, cid 1 connected", "service hcal, cid 2 connected",
            "service gcal, cid 3 connected", "Player state: starting android" })
        EXPECT_NE(log.find(service), std::string::npos) << service;
    EXPECT_NE(conf().find("wyr.status.hypervisor=\"hyperv\""), std::string::npos);
    EXPECT_NE(conf().find("wyr.status.raw_mode=\"0\""), std::string::npos) << conf();
    std::string records = env.standinRecords("HostCompute");
    EXPECT_NE(records.find("aperture\t3d0a7c52-5e1b-4f0e-9a6d-2c71b8e4f004\t"), std::string::npos);
    EXPECT_EQ(records.find("violation"), std::string::npos) << records;

    env.requestShutdown("Nougat64");
    EXPECT_EQ(PlayerEnv::finish(*player), 0) << env.log();
    log = env.log();
    EXPECT_NE(log.find("VM is powered off"), std::string::npos) << log;
    EXPECT_EQ(log.find("Unexpected shutdown"), std::string::npos);
    EXPECT_EQ(log.find("Forcing power down"), std::string::npos);
    records = env.standinRecords("HostCompute");
    // The shutdown request reached the guest as an input record, announced by MSI.
    EXPECT_NE(records.find("msi\t3d0a7c52-5e1b-4f0e-9a6d-2c71b8e4f004\t0xFEE00000\t0x33"), std::string::npos)
        << records;
    EXPECT_NE(records.find("exited\tNougat64_qim\tGracefulExit"), std::string::npos) << records;
    EXPECT_EQ(records.find("apertureLeaked"), std::string::npos) << records;
    expectInOrder(
        records, { "teardownDeviceHost", "closeSystem\tNougat64_qim", "closeEndpoint", "closeNetwork" });
}

// Each device shows the guest one register BAR and no memory BAR: the guest's drivers hand
// their shared areas over through the devices' address registers.
TEST_F(HypervRun, TheGuestPlaysRecordsEchoesAPipeAndTakesAFrame)
{
    env.setEnv("WYR_AUDIO", "null");
    env.setEnv("WYR_CAMERA_SOURCE", "synthetic");
    player = env.start({ "--instance", "Nougat64" });
    ASSERT_TRUE(env.waitForLog("[GUEST]: init: boot completed")) << env.log();
    ASSERT_TRUE(env.waitForLog("Initialization complete")) << env.log();
    e2e::expectGuestDevicesWork(env);
    const std::string log = env.log();
    EXPECT_EQ(log.find("probe failed"), std::string::npos) << log;
    EXPECT_EQ(log.find("GUEST VIOLATION"), std::string::npos) << log;

    env.requestShutdown("Nougat64");
    EXPECT_EQ(PlayerEnv::finish(*player), 0) << env.log();
    // Every area the guest handed over was mapped as an aperture and released at teardown.
    const std::string records = env.standinRecords("HostCompute");
    EXPECT_EQ(records.find("violation"), std::string::npos) << records;
    EXPECT_EQ(records.find("apertureLeaked"), std::string::npos) << records;
}

TEST_F(HypervRun, AGuestIgnoringTheResetIsTerminatedAfter20Seconds)
{
    env.setEnv("WYR_GUEST_OPTIONS", "ignore-reset");
    player = env.start({ "--instance", "Nougat64" });
    ASSERT_TRUE(env.waitForLog("[GUEST]: init: boot completed")) << env.log();
    env.requestShutdown("Nougat64");
    EXPECT_EQ(PlayerEnv::finish(*player), 0) << env.log();
    expectInOrder(env.log(),
        { "VM did not power down in 20 seconds. Forcing power down...",
            "stop: terminating compute system Nougat64_qim", "VM is powered off" });
    EXPECT_NE(env.standinRecords("HostCompute").find("exited\tNougat64_qim\tForced"), std::string::npos);
}

// The platform reports the compute system's exit only once every processor of the guest has left
// the device callbacks, and a render pipe's open waits in one for the render library (here one
// that never gets ready for a pipe, after the window drew): a guest that powers itself off then
// is not noticed on its own. The player's stop tells the devices first, which ends the open:
// then the exit comes and the player ends.
TEST_F(HypervRun, AGuestPoweringOffWhileAPipeOpenWaitsForTheRenderLibraryEndsAtTheStop)
{
    env.setEnv("WYR_RENDER_FAIL", "pipeReady");
    player = env.start({ "--instance", "Nougat64" });
    ASSERT_TRUE(env.waitForLog("Main window: first frame")) << env.log();
    ASSERT_TRUE(env.waitForLog("render library: not ready for pipe")) << env.log();
    e2e::GuestControl guest(env);
    EXPECT_EQ(guest.command("poweroff").rfind("ok", 0), 0u);
    EXPECT_EQ(guest.command("stage"), "ok poweredoff");
    EXPECT_EQ(env.standinRecords("HostCompute").find("exited"), std::string::npos);

    env.requestShutdown("Nougat64");
    EXPECT_EQ(PlayerEnv::finish(*player), 0) << env.log();
    expectInOrder(
        env.log(), { "the machine stops before the render library is ready for it", "VM is powered off" });
    // The stop's own word to the devices ended the open, not the forced stop 20 seconds later.
    EXPECT_EQ(env.log().find("Forcing power down"), std::string::npos);
    EXPECT_EQ(env.log().find("Unexpected shutdown"), std::string::npos);
    EXPECT_NE(
        env.standinRecords("HostCompute").find("exited\tNougat64_qim\tGracefulExit"), std::string::npos);
}

TEST_F(HypervRun, WithoutTheDeviceHostLibraryTheStartFailsWithItsPopup)
{
    // An install directory like the build's, without "VmDeviceHost.dll".
    zqtest::TempDir install;
    for (const auto& entry : fs::directory_iterator(zqtest::binDir()))
        if (entry.path().filename() != "libVmDeviceHost.so")
            fs::create_symlink(entry.path(), install.file(entry.path().filename().string()));
    env.writeRegistry(install.path());
    EXPECT_EQ(env.run({ "--instance", "Nougat64" }), kFailureExit) << env.log();
    std::string log = env.log();
    // Only the missing library is reported.
    EXPECT_EQ(
        findIn(log, "error loading library", findIn(log, "error loading library") + 1), std::string::npos)
        << log;
    expectInOrder(log,
        { "error loading library " + install.path() + "/VmDeviceHost.dll", "Selected hypervisor hyperv",
            "Trying to find instance...",
            "EXCEPTION: ", "Cannot start Tallowmers. Please send a problem report." });
    EXPECT_EQ(log.find("Initializing inp..."), std::string::npos);
}

TEST_F(HypervRun, PlatformFailuresEndWithTheirPopup)
{
    struct Case {
        const char* fault;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // This host's user counts as a Hyper-V administrator: no access grant is offered.
        { "openNetwork",
            { "configureHcnNetwork: Failed to open network: result -2147024891",
                "Cannot start Tallowmers. Please send a problem report." } },
        { "createSystemResult",
            { "configureHcsSystem: Wait for operation result for compute create failed!: result -2147467259",
                "Cannot start Tallowmers. Please send a problem report." } },
        { "startSystemResult",
            { "start: Wait for operation result for compute start failed",
                "Cannot start Tallowmers. Please send a problem report." } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        fs::remove(env.logPath());
        env.setEnv("WYR_HCS_FAIL", c.fault);
        EXPECT_EQ(env.run({ "--instance", "Nougat64" }), kFailureExit) << env.log();
        expectInOrder(env.log(), c.expected);
    }
}

TEST_F(HypervRun, AVdiDiskIsConvertedBeforeTheStart)
{
    addInstance("Nougat64_1");
    addInstance("Nougat64_2");
    for (const char* instance : { "Nougat64", "Nougat64_1", "Nougat64_2" })
        makeVdi(instance);
    // Nougat64_2's own player runs: its disk waits for its next start.
    e2e::MutexHolder holder(env, "Global\\wyr_plr_Nougat64_2_qim");
    ASSERT_TRUE(holder.holding());

    player = env.start({ "--instance", "Nougat64" });
    ASSERT_TRUE(env.waitForLog("[GUEST]: init: boot completed")) << env.log();
    expectInOrder(env.log(),
        { "Selected hypervisor hyperv", "Instance Nougat64 has a VDI data disk: asking to convert it",
            "Popup: title 'Changes required to launch'", "Converted ", "Trying to find instance..." });
    for (const char* instance : { "Nougat64", "Nougat64_1" }) {
        SCOPED_TRACE(instance);
        EXPECT_FALSE(fs::exists(engine(instance) + "/Data.vdi"));
        EXPECT_TRUE(fs::exists(engine(instance) + "/Data.vhd"));
        std::string machine = zqtest::readFile(engine(instance) + "/" + instance + ".vorp");
        EXPECT_NE(machine.find("location=\"Data.vhd\""), std::string::npos);
    }
    EXPECT_TRUE(fs::exists(engine("Nougat64/Data_orig.vhd")));
    EXPECT_TRUE(fs::exists(engine("Nougat64_2/Data.vdi")));
    EXPECT_NE(env.log().find("Not converting the data disk of Nougat64_2: its player is running"),
        std::string::npos);
    EXPECT_TRUE(holder.release());
}

TEST_F(HypervRun, AFailedConversionKeepsTheDiskAndEndsTheStart)
{
    makeVdi("Nougat64");
    std::string disk = zqtest::readFile(engine("Nougat64/Data.vdi"));
    std::string machine = zqtest::readFile(engine("Nougat64/Nougat64.vorp"));
    env.setEnv("WYR_VORPVMMGR_FAIL", "clonemedium=killed");
    EXPECT_EQ(env.run({ "--instance", "Nougat64" }), kFailureExit) << env.log();
    EXPECT_EQ(zqtest::readFile(engine("Nougat64/Data.vdi")), disk);
    EXPECT_EQ(zqtest::readFile(engine("Nougat64/Nougat64.vorp")), machine);
    expectInOrder(env.log(),
        { "Converting the data disk of Nougat64 failed: err ", "could not be converted",
            "Cannot start Tallowmers. Please send a problem report." });
    EXPECT_EQ(env.log().find("Trying to find instance..."), std::string::npos);
}

} // namespace
