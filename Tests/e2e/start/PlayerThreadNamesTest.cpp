// Every thread of a running player carries a name of its own: the product's name its module,
// the stand-ins' and the guest simulator's start with "sim-", so top, a profiler and the idle
// figure tell them apart. An unnamed thread shows the process name it inherited. A thread shows
// its creator's name from its birth until it names itself, so the threads are read once the
// player has started and booted: from then on it starts no thread until it is asked to.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "E2eHarness.h"

using namespace std::chrono_literals;
using e2e::PlayerEnv;

namespace
{

// The product's threads by module prefix, and the threads Qt names itself (a QThread without an
// object name shows as "QThread" and fails). The scene graph runs in software, as in every test
// here: a GL driver's own threads are the driver's, not the player's.
// clang-format off
constexpr const char* kKnownPrefixes[] = {
    "imap-", "plr-", "aud-", "ui-", "gcall-", "hcall-", "dcrd-", "vm-", "csm", "xproc-",
    "xthr-", "xtimer", "log-writer", "ipc-server", "CldThread", "AudQtWave", "mns-", "kmm-",
    // Qt's own
    "QXcbEventQueue", "QDBusConnection", "QQmlThread", "QSGRenderThread", "QQuickPixmapRea",
    "Thread (pooled)", "Qt bearer threa", "QFileInfoGather",
};
// clang-format on

std::vector<std::pair<long, std::string>> threadsOf(long pid)
{
    std::vector<std::pair<long, std::string>> threads;
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::string name = zqtest::readFile(entry.path().string() + "/comm");
        // A thread that ended between the listing and the read is gone, not unnamed.
        if (name.empty() && !std::filesystem::exists(entry.path()))
            continue;
        if (!name.empty() && name.back() == '\n')
            name.pop_back();
        threads.emplace_back(std::stol(entry.path().filename().string()), name);
    }
    return threads;
}

bool known(const std::string& name)
{
    if (name.rfind("sim-", 0) == 0)
        return true;
    for (const char* prefix : kKnownPrefixes)
        if (name.rfind(prefix, 0) == 0)
            return true;
    return false;
}

} // namespace

TEST(PlayerThreads, EveryThreadOfABootedPlayerIsNamed)
{
    PlayerEnv env;
    ASSERT_TRUE(env.prepareDemo());
    std::unique_ptr<QProcess> player = env.start({ "--instance", "Nougat64" });
    ASSERT_TRUE(env.waitForLog("GUEST: init: boot completed")) << env.log();
    ASSERT_TRUE(env.waitForLog("Initialization complete")) << env.log();
    const long pid = long(player->processId());
    const auto threads = threadsOf(pid);
    std::string process;
    for (const auto& [tid, name] : threads)
        if (tid == pid)
            process = name;
    ASSERT_FALSE(process.empty());
    std::string all;
    for (const auto& [tid, name] : threads)
        all += std::to_string(tid) + ":" + name + " ";
    for (const auto& [tid, name] : threads) {
        if (tid == pid)
            continue;
        EXPECT_NE(name, process) << "thread " << tid << " was never named; all: " << all;
        EXPECT_TRUE(known(name)) << "thread " << tid << " \"" << name
                                 << "\" is neither a known thread nor a \"sim-\" one; all: " << all;
    }
    env.shutDownIfRunning(player);
}
