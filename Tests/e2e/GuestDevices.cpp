// The simulated guest's render pipe, sound and camera drivers against a running player.
#include "GuestDevices.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include "aud/AudWave.h"

using namespace std::chrono_literals;

namespace e2e
{

namespace
{

// What the null device records in periods of 4096 bytes at 48 kHz, 16 bits, stereo.
uLong nullToneCrc(int periods)
{
    // Rebuilds the expected recording from frame 0, so the checksum matches only if the capture
    // starts at the tone's beginning and loses no sample.
    std::vector<uint8_t> bytes;
    // A frame is two channels of 2 bytes, so 4096 bytes are 1024 frames; five periods make 5120
    // frames, the 20480 bytes expected below.
    for (int frame = 0; frame < periods * 1024; ++frame) {
        const uint16_t s = uint16_t(audNullToneSample(uint64_t(frame), 48000, 16));
        // The same sample goes to both channels, low byte first, whatever the host's byte order.
        bytes.insert(bytes.end(), { uint8_t(s), uint8_t(s >> 8), uint8_t(s), uint8_t(s >> 8) });
    }
    return crc32(crc32(0, nullptr, 0), bytes.data(), uInt(bytes.size()));
}

} // namespace

// A failed ASSERT here returns only from this function, so a caller with further steps has to
// check for the fatal failure itself.
void expectGuestDevicesWork(PlayerEnv& env)
{
    GuestControl guest(env);
    ASSERT_TRUE(guest.connected());
    ASSERT_TRUE(env.waitForLog("render pipe: connection \"display\" accepted")) << env.log();
    EXPECT_EQ(guest.command("pipe open 5 echo"), "ok pipe 5 open as echo");
    EXPECT_TRUE(env.waitForLog("render pipe: connection \"echo\" accepted"));
    EXPECT_EQ(guest.command("pipe echo 5 100"), "ok pipe 5 echoed 100 bytes");
    EXPECT_EQ(guest.command("pipe echo 5 327680"), "ok pipe 5 echoed 327680 bytes");
    EXPECT_EQ(guest.command("pipe close 5"), "ok pipe 5 closed");
    EXPECT_EQ(guest.command("pipe open 5 echo"), "ok pipe 5 open as echo"); // the cid is free again

    const std::string tone = guest.command("tone 200");
    // rfind from position 0 tests for a prefix: the rest of the reply is free to vary.
    EXPECT_EQ(tone.rfind("ok played 10 periods, counter 10", 0), 0u) << tone;
    EXPECT_TRUE(env.waitForLog("PlaybackStopped"));
    const std::string recorded = guest.command("record 100");
    EXPECT_NE(recorded.find("ok recorded 20480 bytes in 5 periods"), std::string::npos) << recorded;
    EXPECT_NE(recorded.find("crc32 " + std::to_string(nullToneCrc(5))), std::string::npos) << recorded;

    const std::string frame = guest.command("frame 2");
    EXPECT_EQ(frame.rfind("ok frame 640x480 in slot 2", 0), 0u) << frame;
    // Asked last, so that the answer comes after all the device steps.
    EXPECT_EQ(guest.command("violations"), "ok []");
}

} // namespace e2e
