// The simulated guest's calls against the real player: their effects in the window, the
// configuration and the shared folder, and hostile names that must change nothing on the host.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "E2eHarness.h"
#include "ipc/IpcClient.h"
#include "plr/client/PlrEnc.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using e2e::GuestControl;
using e2e::PlayerEnv;

namespace
{

class PlayerGuestCalls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.prepareDemo());
        // A zone whose id needs 31 bytes: the guest's smaller buffers get the default or nothing.
        env.setEnv("TZ", "America/Argentina/Buenos_Aires");
        media = env.dataDir() + "/MediaOut";
        appendConf("wyr.mute_all_instances=\"1\"\nwyr.media_folder=\"" + media + "\"\n");
        player = env.start({ "--instance", "Nougat64" });
        ASSERT_TRUE(env.waitForLog("Initialization complete")) << env.log();
        ASSERT_TRUE(env.waitForLog("GUEST: init: boot completed")) << env.log();
        ipcClientInit(&client, env.socketPath());
        shared = env.dataDir() + "/Engine/UserData/SharedFolder";
        fs::create_directories(shared);
    }
    void TearDown() override { env.shutDownIfRunning(player); }

    void appendConf(const std::string& lines)
    {
        QFile file(QString::fromStdString(env.dataDir() + "/tallowmers.conf"));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(QByteArray::fromStdString(lines));
    }
    std::string conf() const { return zqtest::readFile(env.dataDir() + "/tallowmers.conf"); }
    // The player tells nothing when it wrote a file or freed a resource: looked at again.
    bool waitFor(const std::function<bool()>& check)
    {
        for (auto end = std::chrono::steady_clock::now() + zqtest::hangBound();
             std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(100ms)) {
            if (check())
                return true;
        }
        return check();
    }
    std::string call(GuestControl& guest, const std::string& line)
    {
        std::string reply = guest.command(line);
        EXPECT_EQ(reply.rfind("ok", 0), 0u) << line << ": " << reply;
        return reply;
    }

    PlayerEnv env;
    std::unique_ptr<QProcess> player;
    IpcClient client;
    std::string media;
    std::string shared;
};

TEST_F(PlayerGuestCalls, TheGuestsStateShowsInTheWindowAndTheConfiguration)
{
    EXPECT_TRUE(env.waitForLog("Boot screen: progress bar hidden")) << env.log();
    GuestControl guest(env);
    ASSERT_TRUE(guest.connected());

    // Unmuting this instance ends the mute-all mode in the stored configuration.
    call(guest, "hcall initVolume [true, 4, 15]");
    call(guest, "hcall onVolumeChanged [false, 6]");
    EXPECT_TRUE(waitFor([&] { return conf().find("wyr.mute_all_instances=\"0\"") != std::string::npos; }))
        << conf();

    // A locale change is asked of the guest, which confirms it as an Android guest does; only
    // then is it committed and loaded.
    plrLocaleChangedRpc(&client, "de-DE");
    EXPECT_TRUE(guest.gcallsHold("\"setLocale\""));
    EXPECT_TRUE(env.waitForLog("OnSetLocaleCompleted")) << env.log();
    EXPECT_TRUE(env.waitForLog("setting locale : de-DE")) << env.log();
    EXPECT_TRUE(waitFor([&] { return conf().find("wyr.locale=\"de-DE\"") != std::string::npos; })) << conf();

    // The time zone: the default only whole, and never more than the guest's area.
    EXPECT_NE(call(guest, "hcall getTimeInfo [8, 20, 20]").find("Asia/Calcutta"), std::string::npos);
    EXPECT_NE(call(guest, "hcall getTimeInfo [8, 20, 100000]").find("Asia/Calcutta"), std::string::npos);
    EXPECT_EQ(call(guest, "hcall getTimeInfo [8, 10, 10]").find("Asia"), std::string::npos);
    EXPECT_TRUE(env.waitForLog("cannot hold the default either"));
}

TEST_F(PlayerGuestCalls, AScreenshotIsSavedAndAStagedApkIsRemovedAfterItsInstall)
{
    GuestControl guest(env);
    ASSERT_TRUE(guest.connected());
    zqtest::writeFile(shared + "/Screenshot_7.png", "png");
    call(guest, "hcall onScreenshotSaved [\"/sdcard/Pictures/Screenshots/Screenshot_7.png\"]");
    EXPECT_TRUE(waitFor([&] { return fs::exists(media + "/Screenshot_7.png"); })) << env.log();
    EXPECT_FALSE(fs::exists(shared + "/Screenshot_7.png"));

    const std::string apk = env.dataDir() + "/Downloads/game.apk";
    fs::create_directories(fs::path(apk).parent_path());
    zqtest::writeFile(apk, "apk bytes");
    plrInstallApkRpc(&client, apk);
    std::string staged;
    EXPECT_TRUE(guest.waitUntilGcall([&] {
        QRegularExpressionMatch m
            = QRegularExpression("Wyr-[0-9]+\\.apk").match(QString::fromStdString(guest.command("gcalls")));
        staged = m.captured(0).toStdString();
        return !staged.empty();
    })) << guest.command("gcalls");
    ASSERT_FALSE(staged.empty());
    EXPECT_TRUE(fs::exists(shared + "/" + staged));
    call(guest, "hcall onInstallApkCompleted [0, \"" + staged + "\"]");
    EXPECT_TRUE(waitFor([&] { return !fs::exists(shared + "/" + staged); })) << env.log();
    EXPECT_EQ(zqtest::readFile(apk), "apk bytes");
}

// What an open file chooser costs a process, as /proc shows it: the threads that gather the
// file information it shows (Qt names them after their class) and inotify instances. The
// process's other threads come and go on their own (pooled workers, image loaders), so they
// are not counted.
struct ProcessResources {
    size_t threads = 0;
    size_t inotify = 0;
};

ProcessResources resourcesOf(qint64 pid)
{
    const fs::path proc = "/proc/" + std::to_string(pid);
    ProcessResources r;
    std::error_code ec;
    for (const auto& task : fs::directory_iterator(proc / "task", ec))
        r.threads
            += zqtest::readFile((task.path() / "comm").string()).rfind("QFileInfoGather", 0) == 0 ? 1 : 0;
    for (const auto& fd : fs::directory_iterator(proc / "fd", ec))
        r.inotify += fs::read_symlink(fd.path(), ec).string() == "anon_inode:inotify" ? 1 : 0;
    return r;
}

// A guest asking for the import chooser without end gets one chooser: the other requests are
// refused and the process keeps the threads and inotify instances of one open dialog.
TEST_F(PlayerGuestCalls, TwoHundredChooserRequestsOpenOneChooser)
{
    GuestControl guest(env);
    ASSERT_TRUE(guest.connected());
    const ProcessResources none = resourcesOf(player->processId());
    call(guest, "hcall startImportFiles []");
    // The dialog's file-system model watches the folder it shows.
    ASSERT_TRUE(waitFor([&] { return resourcesOf(player->processId()).inotify > none.inotify; }))
        << env.log();
    // The GUI thread handles the second request after it opened the dialog of the first.
    call(guest, "hcall startImportFiles []");
    ASSERT_TRUE(env.waitForLog("refused: a file chooser is already open")) << env.log();
    const ProcessResources one = resourcesOf(player->processId());
    EXPECT_EQ(one.threads, 1u);

    EXPECT_EQ(guest.pipeline(std::vector<std::string>(198, "hcall startImportFiles []")), 198u);
    EXPECT_TRUE(waitFor([&] {
        return e2e::occurrences(env.log(), "refused: a file chooser is already open") >= 199;
    })) << e2e::occurrences(env.log(), "refused: a file chooser is already open");
    const ProcessResources after = resourcesOf(player->processId());
    EXPECT_EQ(e2e::occurrences(env.log(), "file chooser open"), 1u);
    EXPECT_EQ(after.threads, one.threads);
    EXPECT_EQ(after.inotify, one.inotify);
}

TEST_F(PlayerGuestCalls, HostileNamesAreRefusedAndChangeNothing)
{
    GuestControl guest(env);
    ASSERT_TRUE(guest.connected());
    const std::string victim = env.dataDir() + "/Engine/UserData/victim.apk";
    zqtest::writeFile(victim, "keep");
    zqtest::writeFile(shared + "/guest-own.apk", "keep");
    call(guest, "hcall onInstallApkCompleted [0, \"../victim.apk\"]");
    call(guest, "hcall onInstallApkCompleted [0, \"" + victim + "\"]");
    call(guest, "hcall onInstallApkCompleted [0, \"guest-own.apk\"]");
    call(guest, "hcall onImportFilesCompleted [0, \"..\"]");
    call(guest, "hcall onImportFilesCompleted [0, \"/\"]");
    call(guest, "hcall exportFiles [\"../UserData\"]");
    call(guest, "hcall exportFiles [\"" + env.dataDir() + "\"]");
    call(guest, "hcall onScreenshotSaved [\"../victim.apk\"]");
    call(guest, "hcall createDesktopShortcut [\"com.example\\\" --cmd x\"]");
    call(guest, "hcall createDesktopShortcut [\"com example\"]");
    EXPECT_TRUE(env.waitForLog("not a package name: 'com example'")) << env.log();
    const std::string log = env.log();
    size_t refusals = 0;
    for (size_t at = 0; (at = log.find("refused", at)) != std::string::npos; ++at)
        ++refusals;
    EXPECT_GE(refusals, 4u) << log;
    EXPECT_NE(log.find("Failed to delete apk file from path"), std::string::npos);
    EXPECT_EQ(zqtest::readFile(victim), "keep");
    EXPECT_EQ(zqtest::readFile(shared + "/guest-own.apk"), "keep");
    EXPECT_TRUE(fs::is_directory(shared));
    EXPECT_FALSE(fs::exists(media + "/victim.apk"));
}

} // namespace
