// The demo's screenshot on the desktop: Ctrl + Shift + S asks the simulated guest, which saves
// a picture of its display in the shared folder and reports it as an Android guest does; the
// player moves it into the media folder and shows the saved-screenshot popup on the screen.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include <filesystem>

#include "DesktopPlayer.h"
#include "common/FileWait.h"
#include "common/Screen.h"
#include "common/XRootWait.h"

namespace fs = std::filesystem;
using e2e::xdotool;

namespace
{

class PlayerScreenshot : public e2e::DesktopPlayer
{
protected:
    void beforeStart() override
    {
        media = env.dataDir() + "/Media";
        QFile conf(QString::fromStdString(env.dataDir() + "/tallowmers.conf"));
        ASSERT_TRUE(conf.open(QIODevice::Append));
        conf.write(QByteArray::fromStdString("wyr.media_folder=\"" + media + "\"\n"));
    }

    // The screenshots in a folder.
    static QStringList screenshots(const std::string& folder)
    {
        return QDir(QString::fromStdString(folder)).entryList({ "Screenshot_*.png" }, QDir::Files);
    }

    std::string media;
};

TEST_F(PlayerScreenshot, TheShortcutEndsInTheSavedScreenshotPopup)
{
    const QStringList before = xdotool({ "search", "--onlyvisible", "--name", "" }).split('\n');
    const QImage screenBefore = zqtest::grabScreen();
    xdotool({ "windowfocus", "--sync", inputWindow });
    xdotool({ "key", "ctrl+shift+s" });

    // The guest's picture of its display reaches the media folder and leaves the shared one.
    ASSERT_TRUE(zqtest::waitForFiles(
        media, [&] { return !screenshots(media).isEmpty(); }, zqtest::hangBound()))
        << env.log();
    const QStringList saved = screenshots(media);
    ASSERT_EQ(saved.size(), 1) << saved.join(", ").toStdString();
    EXPECT_TRUE(screenshots(env.dataDir() + "/Engine/UserData/SharedFolder").isEmpty());
    const QImage picture(QString::fromStdString(media) + "/" + saved[0]);
    ASSERT_FALSE(picture.isNull()) << "not a picture: " << saved[0].toStdString();
    EXPECT_EQ(picture.size(), QSize(1280, 720));
    EXPECT_EQ(picture.pixelColor(10, 10), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(1270, 710), QColor(Qt::black));

    // The popup that tells it: a new window of the player, drawn on the screen.
    // The X server tells this process of another client's windows through the root: looked up
    // again after each window the root sees mapped or the window manager lists.
    QString popup;
    zqtest::waitOnRoot(
        display.name().c_str(), SubstructureNotifyMask | PropertyChangeMask,
        [&](Display*) {
            for (const QString& id : xdotool({ "search", "--onlyvisible", "--name", "" }).split('\n'))
                if (!id.isEmpty() && !before.contains(id))
                    popup = id;
            return !popup.isEmpty();
        },
        zqtest::hangBound());
    ASSERT_FALSE(popup.isEmpty()) << env.log();
    const QRect area = e2e::windowGeometry(popup);
    ASSERT_FALSE(area.isEmpty());
    std::string why;
    const QImage screen
        = e2e::screenWhen([&](const QImage& s) { return zqtest::drawn(screenBefore, s, area, &why); });
    EXPECT_FALSE(screen.isNull()) << why;
}

} // namespace
