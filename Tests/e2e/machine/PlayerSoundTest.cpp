// The guest's sound through the host's sound system on both back ends: where the sound server
// is not running the guest's periods go on through the null device (the tone plays, the
// recording is silence); with a server (a private PulseAudio with a null sink) the sound goes
// to it.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include <zlib.h>

#include <filesystem>
#include <regex>

#include "E2eHarness.h"
#include "common/FileWait.h"

namespace fs = std::filesystem;
using e2e::GuestControl;
using e2e::PlayerEnv;

namespace
{

struct BackEnd {
    const char* name;
    const char* vendor; // the hypervisor vendor the host reports; empty: the default back end
};

class PlayerSound : public ::testing::TestWithParam<BackEnd>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.prepareDemo());
        if (*GetParam().vendor)
            env.setEnv("WYR_HYPERVISOR_VENDOR", GetParam().vendor);
        env.removeEnv("WYR_AUDIO");
        env.removeEnv("PULSE_SERVER");
        // A sound server of the test's own, or none: never the user's or another test's.
        pulseDir = env.dataDir() + "/pulse";
        fs::create_directories(pulseDir);
        fs::permissions(pulseDir, fs::perms::owner_all);
        const std::string clientConf = pulseDir + "/client.conf";
        zqtest::writeFile(clientConf, "autospawn = no\n");
        env.setEnv("PULSE_RUNTIME_PATH", QString::fromStdString(pulseDir));
        env.setEnv("PULSE_CLIENTCONFIG", QString::fromStdString(clientConf));
    }

    void TearDown() override
    {
        env.shutDownIfRunning(player);
        if (server.state() != QProcess::NotRunning) {
            server.terminate();
            if (!server.waitForFinished(int(zqtest::hangBoundMs())))
                server.kill();
        }
    }

    void boot()
    {
        player = env.start({ "--instance", "Nougat64" });
        ASSERT_TRUE(env.waitForLog("init: boot completed")) << env.log();
        ASSERT_TRUE(env.waitForLog("Initialization complete")) << env.log();
    }

    // A PulseAudio server with a null sink on the test's runtime path; false when the host
    // has none installed.
    bool startServer()
    {
        const QString program = QStandardPaths::findExecutable("pulseaudio");
        if (program.isEmpty())
            return false;
        server.setProcessEnvironment(env.environment());
        server.start(program,
            { "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit", "-n", "--use-pid-file=no",
                "--load=module-native-protocol-unix", "--load=module-null-sink sink_name=nullsink" });
        EXPECT_TRUE(server.waitForStarted());
        EXPECT_TRUE(zqtest::waitForFiles(
            pulseDir, [&] { return fs::exists(pulseDir + "/native"); }, zqtest::hangBound()))
            << "the sound server did not open its socket: " << server.readAllStandardError().toStdString();
        return true;
    }

    // What the server's client tool says (its standard output).
    std::string pactl(const QStringList& args)
    {
        QProcess tool;
        tool.setProcessEnvironment(env.environment());
        tool.start("pactl", args);
        EXPECT_TRUE(tool.waitForFinished(int(zqtest::hangBoundMs())));
        return tool.readAllStandardOutput().toStdString();
    }

    PlayerEnv env;
    std::unique_ptr<QProcess> player;
    QProcess server;
    std::string pulseDir;
};

TEST_P(PlayerSound, WithoutASoundServerTheToneAndTheRecordingGoOnThroughTheNullDevice)
{
    boot();
    GuestControl guest(env);
    ASSERT_TRUE(guest.connected());
    const std::string tone = guest.command("tone 200");
    EXPECT_EQ(tone.rfind("ok played 10 periods, counter 10, ", 0), 0u) << tone;
    EXPECT_TRUE(env.waitForLog("PlaybackStopped"));

    const std::string recorded = guest.command("record 500");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(recorded, m, std::regex("^ok recorded ([0-9]+) bytes in ([0-9]+) periods")))
        << recorded;
    const std::vector<uint8_t> silence(std::stoul(m[1]), 0);
    EXPECT_GT(silence.size(), 0u);
    const uLong crc = crc32(crc32(0, nullptr, 0), silence.data(), uInt(silence.size()));
    EXPECT_NE(recorded.find("crc32 " + std::to_string(crc) + ", first samples 0 0 0 0"), std::string::npos)
        << recorded;
    EXPECT_EQ(guest.command("violations"), "ok []");

    // Either the host lists no device, or the one it lists did not open: said once each way.
    const std::string log = env.log();
    const bool listedNone = log.find("Sound: playback through the null device") != std::string::npos;
    EXPECT_TRUE(listedNone || e2e::occurrences(log, "Sound: no output device of the host works") == 1) << log;
}

TEST_P(PlayerSound, WithASoundServerTheToneGoesToIt)
{
    if (!startServer())
        GTEST_SKIP() << "pulseaudio is not installed";
    ASSERT_FALSE(HasFailure());
    boot();
    GuestControl guest(env);
    ASSERT_TRUE(guest.connected());
    const std::string tone = guest.command("tone 200");
    EXPECT_EQ(tone.rfind("ok played 10 periods, counter 10, ", 0), 0u) << tone;
    const std::string log = env.log();
    EXPECT_NE(log.find("Sound: playback through the host's devices"), std::string::npos) << log;
    EXPECT_EQ(log.find("Sound: no output device of the host works"), std::string::npos) << log;
    // The player's stream stays on the server's sink between tones.
    EXPECT_NE(pactl({ "list", "short", "sink-inputs" }), "");
}

INSTANTIATE_TEST_SUITE_P(BackEnds, PlayerSound,
    ::testing::Values(BackEnd { "vbox", "" }, BackEnd { "hyperv", "Microsoft Hv" }),
    [](const ::testing::TestParamInfo<BackEnd>& info) { return std::string(info.param.name); });

} // namespace
