// The demo's screenshot on the desktop: Ctrl + Shift + S asks the simulated guest, which saves
// a picture of its display in the shared folder and reports it as an Android guest does; the
// player moves it into the media folder and shows the saved-screenshot popup on the screen, or,
// where the media folder cannot take it, says so on the screen.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include <filesystem>

#include "DesktopPlayer.h"
#include "common/FileWait.h"
#include "common/Screen.h"
#include "common/TestUtil.h"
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
        media = mediaFolder();
        QFile conf(QString::fromStdString(env.dataDir() + "/tallowmers.conf"));
        ASSERT_TRUE(conf.open(QIODevice::Append));
        conf.write(QByteArray::fromStdString("wyr.media_folder=\"" + media + "\"\n"));
    }
    virtual std::string mediaFolder() { return env.dataDir() + "/Media"; }

    // The screenshots in a folder.
    static QStringList screenshots(const std::string& folder)
    {
        return QDir(QString::fromStdString(folder)).entryList({ "Screenshot_*.png" }, QDir::Files);
    }
    std::string sharedFolder() const { return env.dataDir() + "/Engine/UserData/SharedFolder"; }

    // Waits for a window of the player that was not on the screen before (the X server tells
    // this process of another client's windows through the root: looked up again after each
    // window the root sees mapped or the window manager lists) and for it to be drawn there.
    void expectNewWindowDrawn(const QStringList& before, const QImage& screenBefore)
    {
        QString window;
        zqtest::waitOnRoot(
            display.name().c_str(), SubstructureNotifyMask | PropertyChangeMask,
            [&](Display*) {
                for (const QString& id : xdotool({ "search", "--onlyvisible", "--name", "" }).split('\n'))
                    if (!id.isEmpty() && !before.contains(id))
                        window = id;
                return !window.isEmpty();
            },
            zqtest::hangBound());
        ASSERT_FALSE(window.isEmpty()) << env.log();
        const QRect area = e2e::windowGeometry(window);
        ASSERT_FALSE(area.isEmpty());
        std::string why;
        const QImage screen
            = e2e::screenWhen([&](const QImage& s) { return zqtest::drawn(screenBefore, s, area, &why); });
        EXPECT_FALSE(screen.isNull()) << why;
    }

    std::string media;
};

// A media folder that cannot be made: a file stands where a folder of its path should be.
class PlayerScreenshotUnsaved : public PlayerScreenshot
{
protected:
    std::string mediaFolder() override
    {
        zqtest::writeFile(env.dataDir() + "/Pictures", "a file");
        return env.dataDir() + "/Pictures/Media";
    }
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
    EXPECT_TRUE(screenshots(sharedFolder()).isEmpty());
    const QImage picture(QString::fromStdString(media) + "/" + saved[0]);
    ASSERT_FALSE(picture.isNull()) << "not a picture: " << saved[0].toStdString();
    EXPECT_EQ(picture.size(), QSize(1280, 720));
    EXPECT_EQ(picture.pixelColor(10, 10), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(1270, 710), QColor(Qt::black));

    // The popup that tells it: a new window of the player, drawn on the screen.
    expectNewWindowDrawn(before, screenBefore);
}

// The picture that cannot reach the media folder stays in the shared folder, and the user is
// told so on the screen rather than nothing.
TEST_F(PlayerScreenshotUnsaved, AScreenshotThatCannotBeSavedIsToldOnTheScreen)
{
    const QStringList before = xdotool({ "search", "--onlyvisible", "--name", "" }).split('\n');
    const QImage screenBefore = zqtest::grabScreen();
    xdotool({ "windowfocus", "--sync", inputWindow });
    xdotool({ "key", "ctrl+shift+s" });

    ASSERT_TRUE(env.waitForLog("not moved to " + media)) << env.log();
    EXPECT_EQ(screenshots(sharedFolder()).size(), 1);
    expectNewWindowDrawn(before, screenBefore);
}

} // namespace
