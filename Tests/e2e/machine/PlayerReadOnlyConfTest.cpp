// A player whose configuration file sits in a folder that takes no write: the run-time status it
// computes at start (the hypervisor, the adb port, the guest's DNS server) reaches the guest's
// property answer all the same, as the values the player runs with.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include <filesystem>

#include "E2eHarness.h"
#include "common/disk/ReadOnlyDir.h"

namespace fs = std::filesystem;
using e2e::GuestControl;
using e2e::PlayerEnv;

namespace
{

// The first capture of pattern in text; empty when it does not match.
std::string captured(const std::string& text, const char* pattern)
{
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(QString::fromStdString(text));
    return match.hasMatch() ? match.captured(1).toStdString() : std::string();
}

TEST(PlayerReadOnlyConf, TheGuestGetsTheRunTimeStatusThePlayerUses)
{
    PlayerEnv env;
    ASSERT_TRUE(env.prepareDemo());
    // The file reached through a link into a folder of its own, which is then made read-only:
    // every commit of the run fails while the player's log and data stay writable.
    const fs::path conf = env.dataDir() + "/tallowmers.conf";
    const fs::path folder = env.dataDir() + "/conf-folder";
    fs::create_directories(folder);
    fs::rename(conf, folder / "tallowmers.conf");
    fs::create_symlink(folder / "tallowmers.conf", conf);
    const std::string before = zqtest::readFile(conf.string());
    zqtest::ReadOnlyDir readOnly(folder.string());
    ASSERT_TRUE(readOnly.done()) << readOnly.why();

    std::unique_ptr<QProcess> player = env.start({ "--instance", "Nougat64" });
    ASSERT_TRUE(env.waitForLog("GUEST: init: boot completed")) << env.log();
    const std::string log = env.log();
    const std::string hypervisor = captured(log, "Selected hypervisor (\\w+)");
    const std::string port = captured(log, "adb hostPort (\\d+)");
    ASSERT_FALSE(hypervisor.empty()) << log;
    ASSERT_FALSE(port.empty()) << log;

    GuestControl guest(env);
    ASSERT_TRUE(guest.connected());
    const std::string answer = guest.command("props");
    ASSERT_EQ(answer.rfind("ok", 0), 0u) << answer;
    for (const std::string& line : { "wyr.status.hypervisor=" + hypervisor, "wyr.status.adb_port=" + port,
             std::string("wyr.dns_server2=10.0.2.3") })
        EXPECT_NE(answer.find(line), std::string::npos) << line << " not in " << answer;
    // The folder took nothing.
    EXPECT_EQ(zqtest::readFile(conf.string()), before);
    env.shutDownIfRunning(player);
}

} // namespace
