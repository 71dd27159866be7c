// The player with the simulated guest using its render pipes, sound and camera: the render
// library stand-in takes the guest's pipes, a tone plays and a recording comes back through
// the null sound device, the synthetic camera delivers a frame; an unknown graphics engine
// ends the start-up.
#include <gtest/gtest.h>

#include <zlib.h>

#include "E2eHarness.h"
#include "aud/AudWave.h"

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
        ASSERT_TRUE(env.waitForLog("GUEST: init: boot completed", 90s)) << env.log();
        // Requests reach the player once its start-up is complete.
        ASSERT_TRUE(env.waitForLog("Initialization complete", 60s)) << env.log();
    }

    PlayerEnv env;
    std::unique_ptr<QProcess> player;
};

// What the null device records in periods of 4096 bytes at 48 kHz, 16 bits, stereo.
uLong nullToneCrc(int periods)
{
    std::vector<uint8_t> bytes;
    for (int frame = 0; frame < periods * 1024; ++frame) {
        const uint16_t s = uint16_t(audNullToneSample(uint64_t(frame), 48000, 16));
        bytes.insert(bytes.end(), { uint8_t(s), uint8_t(s >> 8), uint8_t(s), uint8_t(s >> 8) });
    }
    return crc32(crc32(0, nullptr, 0), bytes.data(), uInt(bytes.size()));
}

TEST_F(DevicesRun, GuestUsesRenderPipesSoundAndCamera)
{
    boot();
    e2e::GuestControl guest(env);
    ASSERT_TRUE(guest.connected());
    ASSERT_TRUE(env.waitForLog("render pipe: connection \"display\" accepted", 30s)) << env.log();
    EXPECT_EQ(guest.command("pipe open 5 echo"), "ok pipe 5 open as echo");
    EXPECT_TRUE(env.waitForLog("render pipe: connection \"echo\" accepted", 10s));
    EXPECT_EQ(guest.command("pipe echo 5 100"), "ok pipe 5 echoed 100 bytes");
    EXPECT_EQ(guest.command("pipe echo 5 327680"), "ok pipe 5 echoed 327680 bytes");
    EXPECT_EQ(guest.command("pipe close 5"), "ok pipe 5 closed");
    EXPECT_EQ(guest.command("pipe open 5 echo"), "ok pipe 5 open as echo");  // the cid is free again

    const std::string tone = guest.command("tone 200");
    EXPECT_EQ(tone.rfind("ok played 10 periods, counter 10", 0), 0u) << tone;
    EXPECT_TRUE(env.waitForLog("PlaybackStopped", 10s));
    const std::string recorded = guest.command("record 100");
    EXPECT_NE(recorded.find("ok recorded 20480 bytes in 5 periods"), std::string::npos) << recorded;
    EXPECT_NE(recorded.find("crc32 " + std::to_string(nullToneCrc(5))), std::string::npos) << recorded;

    const std::string frame = guest.command("frame 2");
    EXPECT_EQ(frame.rfind("ok frame 640x480 in slot 2", 0), 0u) << frame;
    EXPECT_EQ(guest.command("violations"), "ok []");

    env.requestShutdown("Nougat64");
    EXPECT_EQ(PlayerEnv::finish(*player, 60s), 0) << env.log();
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
