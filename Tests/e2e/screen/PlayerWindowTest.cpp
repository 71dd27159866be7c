// Player requests that act on the real player window, sent through the player's socket.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <thread>

#include "E2eHarness.h"
#include "MutexHolder.h"
#include "ipc/IpcClient.h"
#include "plr/client/PlrEnc.h"

using namespace std::chrono_literals;
using e2e::GuestControl;
using e2e::PlayerEnv;

namespace
{

class PlayerWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.prepareDemo());
        player = env.start({ "--instance", "Nougat64" });
        // The window exists and the player's socket listens once start-up is complete.
        ASSERT_TRUE(env.waitForLog("Initialization complete")) << env.log();
        ASSERT_TRUE(env.waitForLog("GUEST: init: boot completed")) << env.log();
        ipcClientInit(&client, env.socketPath());
    }
    // From start to quit, the window's QML printed no warning.
    void TearDown() override
    {
        env.shutDownIfRunning(player);
        EXPECT_EQ(env.qmlWarnings(), "");
    }

    PlayerEnv env;
    std::unique_ptr<QProcess> player;
    IpcClient client;
};

TEST_F(PlayerWindow, BringToFrontAnswersTheWindowHandle)
{
    EXPECT_NE(plrBringToFrontRpc(&client), 0u) << env.log();
    EXPECT_TRUE(env.waitForLog("plrBringToFrontClbk called"));
}

TEST_F(PlayerWindow, AResizedWindowIsTheGeometrySavedAtTheStop)
{
    plrResizeWindowRpc(&client, 100, 80, 800, 500);
    ASSERT_TRUE(env.waitForLog("plrResizeWindowClbk: x = 100, y = 80, width = 800, height = 500"));
    // The size rule's own resize follows the window system's: the display then has the guest's
    // aspect at the height the window leaves it.
    ASSERT_TRUE(env.waitForLog("GL Width 864, GL height 486")) << env.log();
    env.requestShutdown();
    EXPECT_EQ(PlayerEnv::finish(*player), 0);
    // The height is kept; the width follows the guest's aspect; both relative to the display.
    EXPECT_NE(e2e::findIn(env.log(), "GEOMETRY_SAVED: screen:"), std::string::npos) << env.log();
    EXPECT_NE(e2e::findIn(env.log(), "gl_win_x:101 gl_win_height:466"), std::string::npos) << env.log();
}

TEST_F(PlayerWindow, AConfigurationChangeRetitlesTheWindow)
{
    // Another process edits the file under the configuration's lock, as the player's own commits
    // do: a commit of the player re-reads the file under it and keeps what others wrote.
    e2e::MutexHolder confLock(env, "Global\\wyr_conf_qim");
    ASSERT_TRUE(confLock.holding());
    const QString path = QString::fromStdString(env.dataDir() + "/tallowmers.conf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    text.remove(QRegularExpression(
        "^wyr\\.instance\\.Nougat64\\.display_name=.*\\n", QRegularExpression::MultilineOption));
    text += "wyr.instance.Nougat64.display_name=\"Racing room\"\n";
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    file.close();
    ASSERT_TRUE(confLock.release());
    plrOnConfChangedRpc(&client);
    EXPECT_TRUE(env.waitForLog("Window title: Racing room")) << env.log();
}

TEST_F(PlayerWindow, LocaleAndMuteRequestsReachTheGuest)
{
    GuestControl guest(env);
    ASSERT_TRUE(guest.connected());
    plrLocaleChangedRpc(&client, "de-DE");
    EXPECT_TRUE(guest.gcallsHold("\"name\":\"setLocale\",\"length\"")) << guest.command("gcalls");
    EXPECT_NE(guest.command("gcalls").find("de-DE"), std::string::npos);
    plrMuteMediaRpc(&client, true);
    EXPECT_TRUE(guest.gcallsHold("\"name\":\"setVolume\"")) << guest.command("gcalls") << env.log();
}

} // namespace
