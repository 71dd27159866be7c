// "Open media folder" on desktops whose opener has no handler for folders (it starts, then ends
// with an error): the player logs it and tells where the folder is, in one dialog over the player
// window (with and without a compositing manager) that asking again raises and Escape closes.
// The desktop's opener is a stand-in on the player's PATH that records what it was asked.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDevice>

#include <filesystem>

#include "DesktopPlayer.h"
#include "common/TestUtil.h"
// Xlib's macros come after every Qt header.
#include "common/screen/XRootWait.h"

using e2e::xdotool;

namespace
{

class PlayerMediaFolder : public e2e::DesktopPlayer, public testing::WithParamInterface<zqtest::Desktop>
{
protected:
    zqtest::Desktop desktop() const override { return GetParam(); }
    void beforeStart() override
    {
        const QString opener = QString::fromStdString(bin.file("xdg-open"));
        QFile script(opener);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QString("#!/bin/sh\necho \"$@\" >> '%1'\nexit 3\n")
                         .arg(QString::fromStdString(bin.file("asked")))
                         .toUtf8());
        script.close();
        ASSERT_TRUE(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        env.setEnv("PATH", QString::fromStdString(bin.file("")) + ":" + qEnvironmentVariable("PATH"));
        // The user answers the dialog here; and the default media folder's parent, the home's
        // Pictures folder, exists as on a user's desktop.
        env.setEnv("WYR_POPUP_ANSWER", "");
        std::filesystem::create_directories(
            std::filesystem::path(env.dataDir()).parent_path() / "home/Pictures");
    }

    // How often the stand-in opener was asked.
    int openerRuns() const
    {
        QFile asked(QString::fromStdString(bin.file("asked")));
        return asked.open(QIODevice::ReadOnly) ? asked.readAll().count('\n') : 0;
    }

    void askForTheFolder()
    {
        xdotool({ "windowfocus", "--sync", inputWindow });
        xdotool({ "key", "ctrl+shift+6" });
    }

    zqtest::TempDir bin;
};

TEST_P(PlayerMediaFolder, AFolderTheOpenerCannotShowIsToldOnceOverThePlayer)
{
    askForTheFolder();
    const QString dialog = e2e::waitForVisibleWindow({ "--name", "^Open media folder$" });
    ASSERT_FALSE(dialog.isEmpty()) << env.log();
    EXPECT_EQ(openerRuns(), 1);
    EXPECT_TRUE(env.waitForLog("the opener ended with exit code 3")) << env.log();
    EXPECT_TRUE(env.waitForLog("openMediaFolder: the desktop did not open")) << env.log();

    // Over the player window, centred on it, as the other dialogs are.
    const QRect player = e2e::windowGeometry(e2e::waitForVisibleWindow({ "--name", "^Nougat64$" }));
    QRect shown;
    ASSERT_TRUE(zqtest::waitOnRoot(
        nullptr, SubstructureNotifyMask,
        [&](Display*) {
            shown = e2e::windowGeometry(dialog);
            return player.contains(shown) && (shown.center() - player.center()).manhattanLength() <= 4;
        },
        zqtest::hangBound()))
        << "the dialog at " << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height()
        << ", the player at " << player.x() << "," << player.y() << " " << player.width() << "x"
        << player.height() << env.log();

    // Asked again (the shortcut works in the dialog too): the opener runs again, and the one
    // dialog stays the only one.
    ASSERT_TRUE(e2e::waitForFocus(dialog));
    xdotool({ "key", "ctrl+shift+6" });
    ASSERT_TRUE(env.waitUntilLog([](const std::string& log) {
        return e2e::occurrences(log, "openMediaFolder: the desktop did not open") == 2;
    })) << env.log();
    EXPECT_EQ(openerRuns(), 2);
    EXPECT_EQ(xdotool({ "search", "--onlyvisible", "--name", "^Open media folder$" }).split('\n').size(), 1);

    xdotool({ "key", "Escape" });
    EXPECT_TRUE(e2e::waitForNoVisibleWindow({ "--name", "^Open media folder$" })) << env.log();
}

INSTANTIATE_TEST_SUITE_P(Desktop, PlayerMediaFolder, testing::ValuesIn(zqtest::kDesktops),
    [](const testing::TestParamInfo<zqtest::Desktop>& info) { return zqtest::desktopName(info.param); });

} // namespace
