// The install-APK file dialog of the real player, answered as a user answers it (xdotool under
// Xvfb and openbox): Qt's own dialog, since the bare server's platform theme has none. Two files
// chosen in a folder whose name holds a "#" and a "?" are both staged and sent to the guest.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include <filesystem>

#include "DesktopPlayer.h"
#include "E2eHarness.h"
#include "common/TestUtil.h"
#include "common/screen/Xvfb.h"

using namespace std::chrono_literals;
using e2e::GuestControl;
using e2e::PlayerEnv;
using e2e::xdotool;

namespace
{

class PlayerFileDialogX11 : public e2e::DesktopPlayer
{
};

TEST_F(PlayerFileDialogX11, TwoApksChosenInTheDialogAreBothStagedForTheGuest)
{
    const std::string folder = env.dataDir() + "/apks #1? new";
    std::filesystem::create_directories(folder);
    zqtest::writeFile(folder + "/first.apk", "first apk");
    zqtest::writeFile(folder + "/second.apk", "second apk");
    GuestControl guest(env);
    ASSERT_TRUE(guest.connected());
    guest.command("gcalls-clear");

    xdotool({ "windowfocus", "--sync", inputWindow });
    xdotool({ "key", "ctrl+shift+b" });
    const QString dialog = e2e::waitForVisibleWindow({ "--name", "^Please choose a file$" });
    ASSERT_FALSE(dialog.isEmpty()) << env.log();
    // The file name field has the focus: both files, each by its full path in quotes.
    const QString names
        = QString::fromStdString("\"" + folder + "/first.apk\" \"" + folder + "/second.apk\"");
    ASSERT_TRUE(e2e::typeAndEnter(dialog, names)) << env.log();

    ASSERT_TRUE(guest.waitUntilGcall([&] {
        return e2e::occurrences(guest.command("gcalls"), "\"installApk\"") >= 2;
    })) << guest.command("gcalls")
        << env.log();
    // Each staged file is the one chosen, under the name the guest was given.
    const std::string calls = guest.command("gcalls");
    const QRegularExpression staged("\"installApk\"[^]]*\"args\":\\[\"(Wyr-\\d+\\.apk)\"\\]");
    QStringList contents;
    for (auto match = staged.globalMatch(QString::fromStdString(calls)); match.hasNext();) {
        const std::string name = match.next().captured(1).toStdString();
        contents << QString::fromStdString(
            zqtest::readFile(env.dataDir() + "/Engine/UserData/SharedFolder/" + name));
    }
    contents.sort();
    EXPECT_EQ(contents, QStringList({ "first apk", "second apk" })) << calls;
}

} // namespace
