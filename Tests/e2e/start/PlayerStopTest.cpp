// Ends of a running player: signals, a stop while the kernel boots, a stop behind a flood of
// configuration-saving guest calls.
#include <gtest/gtest.h>

#include <QProcess>

#include <csignal>
#include <filesystem>

#include "E2eHarness.h"
#include "MutexHolder.h"

using namespace std::chrono_literals;
using e2e::GuestControl;
using e2e::PlayerEnv;

namespace
{

class PlayerStop : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(env.prepareDemo()); }
    void TearDown() override { env.shutDownIfRunning(player); }

    void startAndWaitFor(const std::string& line)
    {
        player = env.start({ "--instance", "Nougat64" });
        ASSERT_TRUE(env.waitForLog(line)) << env.log();
    }

    PlayerEnv env;
    std::unique_ptr<QProcess> player;
};

} // namespace

TEST_F(PlayerStop, TerminationSignalsStopTheVmTheOrderlyWay)
{
    const std::pair<int, const char*> stopSignals[]
        = { { SIGTERM, "SIGTERM" }, { SIGINT, "SIGINT" }, { SIGHUP, "SIGHUP" } };
    for (auto [number, name] : stopSignals) {
        SCOPED_TRACE(name);
        std::filesystem::remove(env.logPath());
        startAndWaitFor("Player state: starting android");
        ::kill(pid_t(player->processId()), number);
        EXPECT_EQ(PlayerEnv::finish(*player), 0) << env.log();
        std::string log = env.log();
        EXPECT_NE(log.find(std::string("Received ") + name + ": stopping the player"), std::string::npos)
            << log;
        EXPECT_NE(log.find("reason Close_by_signal"), std::string::npos);
        EXPECT_NE(log.find("guestsim: the guest shuts down"), std::string::npos);
        EXPECT_NE(log.find("VM is powered off"), std::string::npos);
        EXPECT_NE(log.find("Player state : Exiting err: 0, coreSvcErr: 0"), std::string::npos);
    }
}

TEST_F(PlayerStop, StopWhileTheKernelBootsPowersTheVmOff)
{
    env.setEnv("WYR_GUEST_OPTIONS", "no-boot"); // the kernel never gets to user space
    startAndWaitFor("Player state: starting kernel");
    env.requestShutdown();
    EXPECT_EQ(PlayerEnv::finish(*player), 0) << env.log();
    std::string log = env.log();
    EXPECT_NE(log.find("Player state: StartingKernel -> Player state: Stopping"), std::string::npos) << log;
    EXPECT_NE(log.find("VM is powered off"), std::string::npos);
    // Powered off directly: no input reset was asked of a guest that cannot take it.
    EXPECT_EQ(log.find("guestsim: the guest shuts down"), std::string::npos);
    EXPECT_EQ(log.find("Forcing power down"), std::string::npos);
}

TEST_F(PlayerStop, AFloodOfSavingGuestCallsThenAStopLosesNothing)
{
    startAndWaitFor("Player state: starting android");
    GuestControl guest(env);
    ASSERT_TRUE(guest.connected());
    constexpr int kCalls = 20000;
    std::vector<std::string> calls;
    for (int i = 0; i < kCalls; ++i)
        calls.push_back("hcall setGoogleAdId [\"ad-" + std::to_string(i) + "\"]");
    {
        // Another process holds the configuration's lock meanwhile: the first save waits in its
        // commit, and every later call's value joins the one save queued behind it.
        e2e::MutexHolder confLock(env, "Global\\wyr_conf_qim");
        ASSERT_TRUE(confLock.holding());
        EXPECT_EQ(guest.pipeline(calls), size_t(kCalls));
        ASSERT_TRUE(confLock.release());
    }
    env.requestShutdown();
    // Under the sanitizers a use after free at exit fails the exit code.
    EXPECT_EQ(PlayerEnv::finish(*player), 0) << env.log().substr(0, 4000);
    std::string conf = zqtest::readFile(env.dataDir() + "/tallowmers.conf");
    EXPECT_NE(conf.find("wyr.instance.Nougat64.android_google_ad_id=\"ad-19999\""), std::string::npos);
    // Saves were shared, not one commit per call.
    std::string log = env.log();
    size_t commits = 0;
    for (size_t at = log.find("confCommitToFile"); at != std::string::npos;
         at = log.find("confCommitToFile", at + 1))
        ++commits;
    EXPECT_LT(commits, size_t(100));
}
