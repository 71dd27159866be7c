// Two real players, each with its own simulated guest, under one X server: A's sync window
// lists B; "Start sync" with B checked makes the keys typed into A reach both guests; the
// shortcut pauses and resumes the mirroring; "Stop syncing" ends it; B's end returns A to not
// syncing and shows A's sync window. A start sent to B by a local process with names that are
// no instances is refused, and mirrored text is masked in the log.
#include <gtest/gtest.h>

#include <QProcess>

#include <csignal>
#include <thread>

#include "E2eHarness.h"
#include "WindowClose.h"
#include "common/TestUtil.h"
#include "common/screen/Screen.h"
#include "common/screen/Xvfb.h"
#include "ipc/IpcClient.h"
#include "plr/client/PlrEnc.h"

using namespace std::chrono_literals;
using e2e::GuestControl;
using e2e::PlayerEnv;
using e2e::xdotool;

namespace
{

constexpr const char* kTarget = "Nougat32";

// Offsets in the sync window with one instance listed: its check box, and the start button. The
// test's window manager does not composite, so the window has no see-through shadow margin.
constexpr int kShadow = 15;
constexpr int kRowX = 45 - kShadow, kRowY = 121 - kShadow, kButtonX = 350 - kShadow, kButtonY = 161 - kShadow;

class PlayerSync : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(display.startDesktop());
        ASSERT_TRUE(env.prepareDemo());
        ASSERT_TRUE(env.makeInstance(kTarget));
        env.showOn(display);
        const std::string runtime = env.environment().value("XDG_RUNTIME_DIR").toStdString();
        env.setEnv("WYR_GUEST_CONTROL", QString::fromStdString(runtime + "/guest-A"));
        playerA = env.start({ "--instance", "Nougat64" });
        guestA = std::make_unique<GuestControl>(env); // connects once the guest listens
        env.setEnv("WYR_GUEST_CONTROL", QString::fromStdString(runtime + "/guest-B"));
        playerB = env.start({ "--instance", kTarget });
        ASSERT_TRUE(env.waitUntilLog([](const std::string& log) {
            return e2e::occurrences(log, "GUEST: init: boot completed") >= 2;
        })) << env.log();
        guestA = reconnect(runtime + "/guest-A");
        guestB = reconnect(runtime + "/guest-B");
        ASSERT_TRUE(guestA->connected() && guestB->connected());
        // Each has heard the other is ready.
        ASSERT_TRUE(env.waitForLog("instance = Nougat32, state = 2")) << env.log();
        ASSERT_TRUE(env.waitForLog("instance = Nougat64, state = 2")) << env.log();
        inputA = window(*playerA, "^plrNativeInputWindow$");
        ASSERT_FALSE(inputA.isEmpty());
    }
    void TearDown() override
    {
        env.shutDownIfRunning(playerB, kTarget);
        env.shutDownIfRunning(playerA);
    }

    std::unique_ptr<GuestControl> reconnect(const std::string& path)
    {
        env.setEnv("WYR_GUEST_CONTROL", QString::fromStdString(path));
        return std::make_unique<GuestControl>(env);
    }
    // The first visible window of the process whose name matches.
    static QString window(QProcess& process, const QString& name)
    {
        return e2e::waitForVisibleWindow(
            { "--all", "--pid", QString::number(process.processId()), "--name", name });
    }
    // Clicks at a point of a window given from its top left corner.
    static void clickIn(const QString& windowId, int x, int y)
    {
        xdotool({ "mousemove", "--window", windowId, QString::number(x), QString::number(y) });
        xdotool({ "click", "1" });
    }
    void typeIntoA(const QStringList& keys)
    {
        xdotool({ "windowfocus", "--sync", inputA });
        xdotool(QStringList { "key", "--delay", "30" } + keys);
    }
    // The sync window of A, opened by its shortcut.
    QString openSyncWindowOfA()
    {
        typeIntoA({ "ctrl+shift+9" });
        return window(*playerA, "^Sync operations$");
    }
    // B checked in A's sync window, then "Start sync"; B follows.
    void startSyncWithB()
    {
        const QString sync = openSyncWindowOfA();
        ASSERT_FALSE(sync.isEmpty()) << env.log();
        clickIn(sync, kRowX, kRowY);
        clickIn(sync, kButtonX, kButtonY);
        ASSERT_TRUE(env.waitForLog("mnsSyncInstances: targets = Nougat32")) << env.log();
        ASSERT_TRUE(env.waitForLog("mnsOnSyncStart: source = Nougat64")) << env.log();
    }
    // Expects the window (an id of xdotool) drawn over before on the screen, inside it, with the
    // screen's own depth (the test's window manager does not composite); the screen then, saved
    // under that name.
    QImage expectDrawnOver(const QString& id, const QImage& before, const char* name)
    {
        EXPECT_EQ(e2e::windowDepth(id), e2e::screenDepth());
        QRect area;
        std::string why;
        const QImage shown = e2e::screenWhen([&](const QImage& screen) {
            area = e2e::windowGeometry(id);
            if (!screen.rect().contains(area)) {
                why = "the window stands past the screen's edge";
                return false;
            }
            return zqtest::drawnOver(before, screen, area, &why);
        });
        (shown.isNull() ? zqtest::grabScreen() : shown).save(QString(ZQ_TESTS_DIR) + "/" + name + ".png");
        EXPECT_FALSE(shown.isNull()) << name << ": " << why << "\n" << env.log();
        if (!shown.isNull())
            EXPECT_LT(zqtest::blackFrameShare(shown, area, 4), 0.1) << name;
        return shown;
    }
    static std::string keys(GuestControl& guest) { return guest.command("keys"); }

    zqtest::Xvfb display;
    PlayerEnv env;
    std::unique_ptr<QProcess> playerA, playerB;
    std::unique_ptr<GuestControl> guestA, guestB;
    QString inputA;
};

TEST_F(PlayerSync, KeysTypedIntoTheSourceReachBothGuestsUntilPausedOrStopped)
{
    startSyncWithB();

    guestA->command("clear");
    guestB->command("clear");
    typeIntoA({ "a", "b", "c" });
    // Each guest's last record is the release of c.
    ASSERT_TRUE(guestB->replyHolds("keys", "46,174]") && guestA->replyHolds("keys", "46,174]"))
        << keys(*guestB) << env.log();
    EXPECT_EQ(keys(*guestA), keys(*guestB));

    // Paused by the shortcut: A alone gets the key; resumed: both again.
    typeIntoA({ "ctrl+shift+p" });
    ASSERT_TRUE(env.waitForLog("mnsSyncPauseResume: paused")) << env.log();
    guestA->command("clear");
    guestB->command("clear");
    typeIntoA({ "d" });
    ASSERT_TRUE(guestA->replyHolds("keys", "32,160")) << keys(*guestA);
    typeIntoA({ "ctrl+shift+p" });
    ASSERT_TRUE(env.waitForLog("mnsSyncPauseResume: resumed")) << env.log();
    // The shortcut's releases reach B too, so only e's own release tells that e arrived.
    typeIntoA({ "e" });
    ASSERT_TRUE(guestB->replyHolds("keys", "18,146]") && guestA->replyHolds("keys", "18,146]"))
        << keys(*guestB);
    // B has the records of e (after the releases of the shortcut's modifiers), never those of d.
    const std::string a = keys(*guestA), b = keys(*guestB);
    EXPECT_NE(a.find("32,160"), std::string::npos) << a;
    EXPECT_EQ(b.find("32,160"), std::string::npos) << b;
    EXPECT_NE(b.find("18,146]"), std::string::npos) << b;

    // "Stop syncing" in A's sync window: both are free again.
    const QString sync = openSyncWindowOfA();
    ASSERT_FALSE(sync.isEmpty());
    clickIn(sync, kButtonX, kButtonY);
    ASSERT_TRUE(env.waitForLog("mnsOnSyncStop: source = Nougat64")) << env.log();
}

// A volume step typed into the source (both guests booted at 7 of 15, B then turned down to 3)
// sets the source's new level on the target too: B follows A to 8 instead of stepping from its
// own level.
TEST_F(PlayerSync, AVolumeStepOnTheSourceSetsTheSameLevelOnTheTarget)
{
    startSyncWithB();
    guestB->command("hcall onVolumeChanged [false, 3]");
    guestA->command("gcalls-clear");
    guestB->command("gcalls-clear");
    typeIntoA({ "ctrl+shift+Up" });
    const std::string eight = R"("args":[false,8])"; // setVolume(unmuted, 8)
    EXPECT_TRUE(guestA->gcallsHold(eight)) << guestA->command("gcalls") << env.log();
    EXPECT_TRUE(guestB->gcallsHold(eight)) << guestB->command("gcalls") << env.log();
    EXPECT_EQ(e2e::occurrences(guestB->command("gcalls"), "setVolume"), 1u) << guestB->command("gcalls");
}

TEST_F(PlayerSync, TheEndOfTheOnlyTargetEndsTheSync)
{
    // What the sync window will come up over: the players' games, taken before it first opens.
    // After "Start sync" closes it, the windows under it draw that place again only in their own
    // time, so a picture from then may still hold it.
    ASSERT_TRUE(env.waitUntilLog([](const std::string& log) {
        return e2e::occurrences(log, "Boot screen: progress bar hidden") >= 2;
    })) << env.log();
    const QImage before = e2e::screenWhen(
        [&](const QImage& screen) { return e2e::gameShown(screen, e2e::windowGeometry(inputA)); });
    ASSERT_FALSE(before.isNull()) << env.log();
    startSyncWithB();
    playerB->kill();
    PlayerEnv::finish(*playerB);
    EXPECT_TRUE(env.waitForLog("After erasing wyr_plr_Nougat32_qim")) << env.log();
    // The user did not end it: A's sync window comes up to show it ended, drawn on the screen.
    const QString sync = window(*playerA, "^Sync operations$");
    ASSERT_FALSE(sync.isEmpty()) << env.log();
    const QImage shown = expectDrawnOver(sync, before, "sync-reopened");
    // The player's close question, asked over it (the window system's close of A's window), is
    // drawn over it whole.
    const QString main = window(*playerA, "^Nougat64$");
    ASSERT_FALSE(main.isEmpty());
    ASSERT_TRUE(e2e::askToClose(main));
    const QString question = window(*playerA, "^Close Nougat64$");
    ASSERT_FALSE(question.isEmpty()) << env.log();
    expectDrawnOver(question, shown, "sync-close-question");
    ASSERT_TRUE(e2e::askToClose(question));
    ASSERT_TRUE(e2e::waitForNoVisibleWindow({ "--name", "^Close Nougat64$" }));
    // A syncs no more: a key reaches only its own guest, and no request goes out.
    guestA->command("clear");
    typeIntoA({ "a" });
    EXPECT_TRUE(guestA->replyHolds("keys", "30,158]")) << keys(*guestA);
    EXPECT_EQ(env.log().find("opcode = 2011"), std::string::npos);
}

TEST_F(PlayerSync, StartsNamingNoInstanceAreRefusedAndChangeNothing)
{
    IpcClient client;
    ipcClientInit(&client, env.socketPath(kTarget));
    const std::string many = [] {
        std::string list;
        for (int i = 0; i < 65; ++i)
            list += "Nougat64 ";
        return list;
    }();
    plrMnsSyncStartRpc(&client, "Unknown", kTarget);
    plrMnsSyncStartRpc(&client, "Nougat64.display_name", kTarget);
    plrMnsSyncStartRpc(&client, "Nougat64", many);
    plrMnsSyncStopRpc(&client, "wyr.x");
    ASSERT_TRUE(env.waitUntilLog([](const std::string& log) {
        return e2e::occurrences(log, "refused") >= 4;
    })) << env.log();
    EXPECT_EQ(playerB->state(), QProcess::Running);
    EXPECT_EQ(env.log().find("mnsOnSyncStart: source ="), std::string::npos);
    const std::string conf = zqtest::readFile(env.dataDir() + "/tallowmers.conf");
    EXPECT_EQ(conf.find("Unknown"), std::string::npos);
    EXPECT_EQ(conf.find("wyr.instance.Nougat64.display_name."), std::string::npos);

    // Mirrored text reaches the guest and never the log in clear.
    plrMnsSyncImeEventRpc(&client, "hunter2-secret");
    ASSERT_TRUE(env.waitForLog("plrMnsSyncImeEventClbk: msg = ***")) << env.log();
    EXPECT_EQ(env.log().find("hunter2"), std::string::npos);
}

} // namespace
