// The player on the VirtualBox-derived back end with the simulated guest: the boot, the orderly
// stop, the forced power-down, injected hypervisor failures and the adb port scan.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTcpServer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "E2eHarness.h"

using namespace std::chrono_literals;
using e2e::expectInOrder;
using e2e::findIn;
using e2e::hostExit;
using e2e::PlayerEnv;

namespace
{

// The exit code of a player that ends in failure. A POSIX parent sees just the low 8 bits of an
// exit status, so -1 arrives as 255 and a comparison with -1 itself would not match.
constexpr int kFailureExit = hostExit(-1);

class VboxRun : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(env.prepareDemo()); }

    // Runs after a failed ASSERT too, so a test may stop anywhere, or end without a shutdown of
    // its own. The player is null where a test never called startPlayer, and is left alone where
    // the test already waited for its end.
    void TearDown() override
    {
        if (player && player->state() != QProcess::NotRunning) {
            requestShutdown();
            PlayerEnv::finish(*player);
        }
    }

    void requestShutdown() { env.requestShutdown(instance); }

    std::string conf() const { return zqtest::readFile(env.dataDir() + "/tallowmers.conf"); }

    // A Nougat32 instance beside the demo's Nougat64, made the way the installer makes one.
    void makeNougat32()
    {
        // Set first because startPlayer and requestShutdown both address the instance by this
        // member.
        instance = "Nougat32";
        ASSERT_TRUE(env.makeInstance(instance));
    }

    std::unique_ptr<QProcess> startPlayer()
    {
        return env.start({ "--instance", QString::fromStdString(instance) });
    }

    std::string records() const
    {
        return zqtest::readFile(
            env.environment().value("WYR_STANDIN_RECORDS").toStdString() + "/VBoxCAPI.log");
    }

    PlayerEnv env;
    std::string instance = "Nougat64";
    // Declared after env, so it is destroyed before the environment it was started in.
    std::unique_ptr<QProcess> player;
};

TEST_F(VboxRun, BootsTheGuestAndStopsIt)
{
    player = startPlayer();
    ASSERT_TRUE(env.waitForLog("hcallGetPropsClbk")) << env.log();
    ASSERT_TRUE(env.waitForLog("GUEST: init: boot completed")) << env.log();
    std::string log = env.log();
    // "Initializing inp..." stands on both sides of the ser line: a log with only one of them does
    // not fit.
    const std::vector<std::string> order = {
        "Selected hypervisor vbox",
        "Trying to find instance...",
        "Initializing inp...",
        "Initializing ser...",
        "Initializing inp...",
        "Initializing cam...",
        "Initializing audio...",
        "Initializing hst...",
        "Initializing hcall...",
        "Initializing gcall...",
        "Initializing registered vmsg services...",
        "Scanning for available host adb port...",
        "Available host port 5555",
        "Player state: starting kernel",
        "GUEST: Linux version",
    };
    size_t at = 0;
    // A fatal failure inside the helper returns only from the helper; the wrapper ends the test as
    // well, before the position is used.
    ASSERT_NO_FATAL_FAILURE(at = expectInOrder(log, order));
    // Each service is searched from the same position, so the order in which they connect does not
    // matter.
    for (const char* service : { "service inp, cid 0 connected", "service hcal", "service gcal" })
        EXPECT_NE(findIn(log, service, at), std::string::npos) << service;
    EXPECT_NE(conf().find("wyr.status.hypervisor=\"vbox\""), std::string::npos);
    EXPECT_NE(conf().find("wyr.instance.Nougat64.status.adb_port=\"5555\""), std::string::npos);

    requestShutdown();
    EXPECT_EQ(PlayerEnv::finish(*player), 0) << env.log();
    // Read again: the earlier copy ends before the shutdown.
    log = env.log();
    // The guest was asked to shut down (input reset) and powered itself off.
    EXPECT_NE(log.find("guestsim: the guest shuts down"), std::string::npos) << log;
    EXPECT_NE(log.find("VM is powered off"), std::string::npos) << log;
    EXPECT_NE(log.find("OnStateChanged: PoweredOff"), std::string::npos);
    EXPECT_EQ(log.find("Unexpected shutdown"), std::string::npos);
    EXPECT_EQ(log.find("Forcing power down"), std::string::npos);
}

TEST_F(VboxRun, GuestIgnoringTheResetIsPoweredDownAfter20Seconds)
{
    env.setEnv("WYR_GUEST_OPTIONS", "ignore-reset");
    player = startPlayer();
    ASSERT_TRUE(env.waitForLog("GUEST: init: boot completed")) << env.log();
    requestShutdown();
    // A forced power-down still counts as a normal end: the exit code is 0, as after an orderly
    // stop.
    EXPECT_EQ(PlayerEnv::finish(*player), 0) << env.log();
    std::string log = env.log();
    EXPECT_NE(log.find("VM did not power down in 20 seconds. Forcing power down..."), std::string::npos)
        << log;
    EXPECT_NE(log.find("VM is powered off"), std::string::npos);
}

TEST_F(VboxRun, InjectedFailuresEndWithTheirPopup)
{
    struct Case {
        const char* fault;
        std::vector<std::string> expected; // log lines, in order
    };
    const Case cases[] = {
        { "load",
            { "FATAL: VBoxCGlueInit failed", "vmmgrVboxInit()",
                "Cannot start Tallowmers. Please send a problem report." } },
        { "findMachine",
            { "Trying to find instance...", "GlueOpenVm failed: err-1",
                "Cannot start Tallowmers. Please send a problem report." } },
        { "powerUpHm=VERR_VMX_MSR_ALL_VMX_DISABLED",
            { "GlueStartVM failed, forceRawMode false", "CpuHvm = true, BiosHvm = false",
                "Raw mode not supported for 64 bit guest instance",
                "hardware-assisted virtualization is disabled" } },
        { "abort=2000",
            { "Player state: starting kernel", "OnStateChanged: Aborted",
                "FATAL: Unexpected shutdown. PlrState: ",
                "Unexpected shutdown. Please send a problem report." } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // Without this, lines of the case before could satisfy this case's checks.
        std::filesystem::remove(env.logPath());
        env.setEnv("WYR_VBOX_FAIL", c.fault);
        // The instance is the 64-bit one, so the powerUpHm fault is final here; a 32-bit instance
        // gets past it in raw mode.
        EXPECT_EQ(env.run({ "--instance", "Nougat64" }), kFailureExit) << env.log();
        std::string log = env.log();
        expectInOrder(log, c.expected);
        EXPECT_NE(log.find("Sending problem report as one of the core service failed"), std::string::npos);
    }
}

// A machine that ends by itself while a render pipe's open waits for a render library that is
// never ready (a window that never shows): the back end tells the devices before the machine's
// power-down waits for their threads, the open gives up, and the player ends on its own.
TEST_F(VboxRun, MachineEndingByItselfEndsAPipeOpenWaitingForTheRenderLibrary)
{
    struct Case {
        const char* name;
        // Ends the machine from outside the player's own shutdown path; called once the pipe's
        // open is known to wait.
        std::function<void()> end;
        std::vector<std::string> expected; // log lines, in order
    };
    // A fault written to this file reaches a player that already runs, while WYR_VBOX_FAIL has to
    // be set before the start.
    const std::string faultFile
        = env.environment().value("WYR_STANDIN_RECORDS").toStdString() + "/VBoxCAPI.fail";
    const Case cases[] = {
        { "the guest powers itself off",
            [&] {
                e2e::GuestControl guest(env);
                EXPECT_EQ(guest.command("poweroff").rfind("ok", 0), 0u);
            },
            { "guestsim: the guest shuts down", "OnStateChanged: Stopping",
                "the machine stops before the render library is ready for it",
                "FATAL: Unexpected shutdown. PlrState: " } },
        { "the hypervisor's event waits keep failing", [&] { zqtest::writeFile(faultFile, "getEvent\n"); },
            { "Event wait failed 10 times in a row; powering the VM off",
                "the machine stops before the render library is ready for it",
                "Cannot start Tallowmers. Please send a problem report." } },
    };
    env.setEnv("WYR_RENDER_FAIL", "pipeReady");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(env.logPath());
        // A fault left from an earlier case would strike the new player during its boot.
        std::filesystem::remove(faultFile);
        player = startPlayer();
        ASSERT_TRUE(env.waitForLog("render library: not ready for pipe")) << env.log();
        c.end();
        // No shutdown was requested, so the player has to end by itself, and with the failure
        // code.
        EXPECT_EQ(PlayerEnv::finish(*player), kFailureExit) << env.log();
        const std::string log = env.log();
        expectInOrder(log, c.expected);
    }
}

// A start killed while it restores the lost machine file from its backup (by the file-size
// limit, in the middle of the write) leaves no part of a machine file that the next start would
// take for the machine: the next start restores the whole backup and boots.
TEST_F(VboxRun, AStartKilledWhileRestoringTheMachineFileLeavesNoPartOfIt)
{
    const std::string file = env.dataDir() + "/Engine/Nougat64/Nougat64.vorp";
    std::string text = zqtest::readFile(file);
    const size_t root = text.find("<VorpMachineSettings");
    ASSERT_NE(root, std::string::npos) << text;
    // An XML comment before the root element makes the file larger without changing its settings:
    // 12 MiB of filler against a limit of 8 MiB, so the restore cannot finish.
    text.insert(root, "<!-- " + std::string(12 << 20, 'x') + " -->\n"); // past the limit below
    zqtest::writeFile(file + "-prev", text);
    std::filesystem::remove(file);

    constexpr qint64 kLimit = 8 << 20;
    player = env.startFileSizeLimited({ "--instance", "Nougat64" }, kLimit);
    PlayerEnv::finish(*player);
    // Writing past the file-size limit raises SIGXFSZ, whose default action kills the process; Qt
    // reports that as a crash.
    EXPECT_EQ(player->exitStatus(), QProcess::CrashExit);
    // The restore's write was cut at the limit, and the machine file is not there.
    bool cut = false;
    // A file of exactly 8388608 bytes is the cut write, whatever its name. The backup cannot be
    // mistaken for it, being over 12 MiB.
    for (const auto& entry : std::filesystem::directory_iterator(env.dataDir() + "/Engine/Nougat64"))
        cut = cut || (entry.is_regular_file() && qint64(entry.file_size()) == kLimit);
    // Without a cut write the missing machine file would prove nothing, so the test stops here.
    ASSERT_TRUE(cut) << env.log();
    EXPECT_FALSE(std::filesystem::exists(file));

    std::filesystem::remove(env.logPath());
    player = startPlayer();
    // Either outcome ends the wait, so a failed start is reported without waiting for the time
    // limit; the next check tells which it was.
    EXPECT_TRUE(env.waitUntilLog([](const std::string& log) {
        return log.find("GUEST: init: boot completed") != std::string::npos
            || log.find("Cannot start Tallowmers") != std::string::npos;
    }));
    EXPECT_NE(env.log().find("GUEST: init: boot completed"), std::string::npos) << env.log();
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts, each over 12 MiB, on a
    // mismatch.
    EXPECT_TRUE(zqtest::readFile(file) == text);
}

TEST_F(VboxRun, HardwareVirtualisationErrorFallsBackToRawModeOn32Bit)
{
    makeNougat32();
    // Fails only the power-up with hardware virtualisation, so the second attempt in raw mode can
    // succeed.
    env.setEnv("WYR_VBOX_FAIL", "powerUpHm=VERR_VMX_MSR_ALL_VMX_DISABLED: VT-x is disabled in the BIOS");
    player = startPlayer();
    ASSERT_TRUE(env.waitForLog("GUEST: init: boot completed")) << env.log();
    std::string log = env.log();
    EXPECT_NE(log.find("Trying to start, raw mode = true"), std::string::npos) << log;
    EXPECT_NE(conf().find("wyr.status.raw_mode=\"1\""), std::string::npos) << conf();
    // hm=0 confirms that the machine was really powered up without hardware virtualisation.
    EXPECT_NE(records().find("powerUp\tNougat32\thm=0\tcpus=1"), std::string::npos) << records();
    requestShutdown();
    EXPECT_EQ(PlayerEnv::finish(*player), 0) << env.log();
}

TEST_F(VboxRun, TakenAdbPortsPublishTheFirstOfTheRange)
{
    constexpr int kFirst = 47555;
    std::string text = conf();
    size_t at = text.find("adb_port=\"5555\"");
    ASSERT_NE(at, std::string::npos);
    // 15 is the length of adb_port="5555": 9 characters up to the equals sign and 6 for the quoted
    // number.
    text.replace(at, 15, "adb_port=\"" + std::to_string(kFirst) + "\"");
    zqtest::writeFile(env.dataDir() + "/tallowmers.conf", text);
    std::vector<std::unique_ptr<QTcpServer>> taken;
    // Takes the ten ports 47555 to 47564. The log names the range 47555-47565, but its end is not
    // tried: 47565 is not taken here and the scan still finds nothing. The servers stay in the
    // vector so that the ports remain taken while the player scans.
    for (int port = kFirst; port < kFirst + 10; ++port) {
        taken.push_back(std::make_unique<QTcpServer>());
        ASSERT_TRUE(taken.back()->listen(QHostAddress::LocalHost, port)) << port;
    }
    player = startPlayer();
    ASSERT_TRUE(env.waitForLog("Player state: starting kernel")) << env.log();
    std::string log = env.log();
    EXPECT_NE(log.find("Host port not available in range 47555-47565"), std::string::npos) << log;
    // With no port free the player still boots, and both the configuration and the forwarding
    // carry the first port of the range.
    EXPECT_NE(conf().find("wyr.instance.Nougat64.status.adb_port=\"47555\""), std::string::npos) << conf();
    EXPECT_TRUE(env.waitForLog("NAT forwarding applied up with remoteAccess false adb hostPort 47555"));
}

} // namespace
