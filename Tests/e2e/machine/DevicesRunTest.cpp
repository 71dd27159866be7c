// The player with the simulated guest using its render pipes, sound and camera: the render
// library stand-in takes the guest's pipes, a tone plays and a recording comes back through
// the null sound device, the synthetic camera delivers a frame; an unknown graphics engine
// ends the start-up.
#include <gtest/gtest.h>

#include "E2eHarness.h"
#include "GuestDevices.h"

using namespace std::chrono_literals;
using e2e::hostExit;
using e2e::PlayerEnv;

namespace
{

class DevicesRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.prepareDemo());
        env.setEnv("WYR_AUDIO", "null");
        env.setEnv("WYR_CAMERA_SOURCE", "synthetic");
    }

    void TearDown() override { env.shutDownIfRunning(player); }

    void boot()
    {
        player = env.start({ "--instance", "Nougat64" });
        ASSERT_TRUE(env.waitForLog("GUEST: init: boot completed")) << env.log();
        // Requests reach the player once its start-up is complete.
        ASSERT_TRUE(env.waitForLog("Initialization complete")) << env.log();
    }

    PlayerEnv env;
    std::unique_ptr<QProcess> player;
};

TEST_F(DevicesRun, GuestUsesRenderPipesSoundAndCamera)
{
    boot();
    e2e::expectGuestDevicesWork(env);

    env.requestShutdown("Nougat64");
    EXPECT_EQ(PlayerEnv::finish(*player), 0) << env.log();
}

TEST_F(DevicesRun, HostWithoutCameraShowsItUnavailable)
{
    env.setEnv("WYR_CAMERA_SOURCE", "none");
    boot();
    e2e::GuestControl guest(env);
    EXPECT_EQ(guest.command("frame"), "err the camera is not available");
}

TEST_F(DevicesRun, UnknownGraphicsEngineEndsTheStartUp)
{
    std::string conf = zqtest::readFile(env.dataDir() + "/tallowmers.conf");
    const std::string key = "wyr.instance.Nougat64.graphics_engine=\"pga\"";
    size_t at = conf.find(key);
    ASSERT_NE(at, std::string::npos);
    conf.replace(at, key.size(), "wyr.instance.Nougat64.graphics_engine=\"vulkan\"");
    zqtest::writeFile(env.dataDir() + "/tallowmers.conf", conf);
    EXPECT_EQ(env.run({ "--instance", "Nougat64" }), hostExit(-1));
    const std::string log = env.log();
    EXPECT_NE(log.find("Unknown graphics engine vulkan"), std::string::npos) << log;
    EXPECT_NE(log.find("text 'Unable to initialize graphics.'"), std::string::npos) << log;
}

} // namespace
