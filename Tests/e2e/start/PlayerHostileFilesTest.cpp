// Files a second start hands to the running player to install that are no package: a named
// pipe, a device, a directory, a file larger than any package. Each is refused without
// blocking the worker that stages it, so the commands handed over after it still reach the
// guest; the player stays small and a stop signal ends it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "E2eHarness.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using e2e::GuestControl;
using e2e::PlayerEnv;

namespace
{

// Past any file the player makes here, far below the disk: a copy that never ends stops there.
constexpr qint64 kMaxFileBytes = 256LL << 20;
constexpr long kMaxPeakKb = 400L * 1024;
// The stop a user or a session manager expects of a signal.
constexpr auto kStopBound = 10s;

// A folder on a RAM file system: another volume than the data directory's, so that staging
// cannot link and has to copy (as from a stick or another disk).
class OtherVolume
{
public:
    OtherVolume()
        : path_("/dev/shm/zq-hostile-" + std::to_string(getpid()))
    {
        fs::create_directories(path_);
    }
    ~OtherVolume()
    {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

bool sameVolume(const std::string& a, const std::string& b)
{
    struct stat sa {
    }, sb {};
    return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev;
}

std::string makeFifo(const std::string& path)
{
    EXPECT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
    return path;
}

std::string makeLink(const std::string& target, const std::string& path)
{
    fs::create_symlink(target, path);
    return path;
}

std::string makeDirectory(const std::string& path)
{
    fs::create_directories(path);
    return path;
}

std::string makeSparse(const std::string& path, int64_t size)
{
    zqtest::writeFile(path, "");
    fs::resize_file(path, static_cast<uintmax_t>(size));
    return path;
}

class PlayerHostileFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.prepareDemo());
        player = env.startFileSizeLimited({ "--instance", "Nougat64" }, kMaxFileBytes);
        ASSERT_TRUE(env.waitForLog("GUEST: init: boot completed")) << env.log();
        if (sameVolume(env.dataDir(), "/dev/shm"))
            GTEST_SKIP() << "/dev/shm is on the data directory's volume here";
    }
    void TearDown() override { env.shutDownIfRunning(player); }

    // A second start hands the command over and ends with 114.
    void handOver(const QStringList& command)
    {
        EXPECT_EQ(env.run(QStringList { "--instance", "Nougat64", "--cmd" } + command), 114) << env.log();
    }

    bool nothingStaged() const
    {
        const std::string shared = env.dataDir() + "/Engine/UserData/SharedFolder";
        std::error_code ec;
        return !fs::exists(shared, ec) || fs::is_empty(shared, ec);
    }

    PlayerEnv env;
    std::unique_ptr<QProcess> player;
    OtherVolume other;
};

TEST_F(PlayerHostileFiles, WhatIsNoPackageIsRefusedAndTheNextHandedOverCommandStillReachesTheGuest)
{
    struct Case {
        const char* name;
        std::function<std::string()> make; // the path handed over
    };
    const std::string data = env.dataDir();
    const Case cases[] = {
        { "a named pipe on another volume", [&] { return makeFifo(other.file("pipe.apk")); } },
        { "a named pipe on the data volume", [&] { return makeFifo(data + "/pipe.apk"); } },
        { "a link to a named pipe",
            [&] { return makeLink(makeFifo(other.file("linked-pipe")), other.file("link.apk")); } },
        { "an endless device", [] { return std::string("/dev/zero"); } },
        { "a directory", [&] { return makeDirectory(data + "/folder.apk"); } },
        { "a sparse file larger than any package",
            [&] { return makeSparse(data + "/huge.apk", (int64_t(4) << 30) + 1); } },
    };
    GuestControl guest(env);
    ASSERT_TRUE(guest.connected());
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        guest.command("gcalls-clear");
        handOver({ "installApk", "--filepath", QString::fromStdString(c.make()) });
        const std::string url = "https://after.example/" + std::to_string(n++);
        handOver({ "launchUrl", "--url", QString::fromStdString(url) });
        ASSERT_TRUE(guest.gcallsHold("\"" + url + "\"")) << guest.command("gcalls") << env.log();
        EXPECT_EQ(guest.command("gcalls").find("\"installApk\""), std::string::npos)
            << guest.command("gcalls");
        EXPECT_TRUE(nothingStaged()) << "nothing is staged for the guest";
    }
    // A package from another volume still goes to the guest, copied.
    zqtest::writeFile(other.file("real.apk"), "a package");
    guest.command("gcalls-clear");
    handOver({ "installApk", "--filepath", QString::fromStdString(other.file("real.apk")) });
    EXPECT_TRUE(guest.gcallsHold("\"installApk\"")) << env.log();

    EXPECT_LT(e2e::peakRssKb(player->processId()), kMaxPeakKb);
    ::kill(pid_t(player->processId()), SIGTERM);
    EXPECT_EQ(PlayerEnv::finish(*player, kStopBound), 0) << env.log();
}

} // namespace
