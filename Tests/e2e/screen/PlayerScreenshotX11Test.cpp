// The demo's screenshot on the desktop: Ctrl + Shift + S asks the simulated guest, which saves
// a picture of its display in the shared folder and reports it as an Android guest does; the
// player moves it into the media folder and shows the saved-screenshot popup on the screen, or,
// where the media folder cannot take it, says so on the screen.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include <filesystem>
#include <memory>

#include "DesktopPlayer.h"
#include "common/FileWait.h"
#include "common/TestUtil.h"
#include "common/screen/Screen.h"
#include "common/screen/ScreenFrames.h"

namespace fs = std::filesystem;
using e2e::xdotool;

namespace
{

class PlayerScreenshot : public e2e::DesktopPlayer
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DesktopPlayer::SetUp());
        // On the test's own server, started above.
        frames = std::make_unique<zqtest::ScreenFrames>();
        ASSERT_TRUE(frames->ok());
    }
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

    // Presses the screenshot shortcut, then waits until the window titled title (a pattern: the
    // product names its popups and toasts for what they say) stands drawn on the screen. The
    // screen is looked at after every change the X server reports, from before the press on, so
    // a toast that is up only a while is seen however late it is drawn.
    void takeScreenshotAndExpectDrawn(const QString& title)
    {
        const QImage before = zqtest::grabScreen();
        xdotool({ "windowfocus", "--sync", inputWindow });
        QRect area;
        std::string why = "no window titled " + title.toStdString();
        bool pressed = false;
        const bool shown = frames->watch([&](const QImage& screen) {
            if (!pressed) {
                xdotool({ "key", "ctrl+shift+s" });
                pressed = true;
                return false;
            }
            // Its place once, when it is first seen: a toast may close before a later look asks.
            if (area.isEmpty()) {
                const QString window
                    = xdotool({ "search", "--onlyvisible", "--name", title }).section('\n', 0, 0);
                area = window.isEmpty() ? QRect() : e2e::windowGeometry(window);
            }
            return !area.isEmpty() && zqtest::drawn(before, screen, area, &why);
        });
        EXPECT_TRUE(shown) << why << "\n" << env.log();
    }

    std::unique_ptr<zqtest::ScreenFrames> frames;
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
    // The popup that tells it, drawn on the screen.
    takeScreenshotAndExpectDrawn("^Screenshot saved$");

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
}

// The picture that cannot reach the media folder stays in the shared folder, and the user is
// told so on the screen rather than nothing.
TEST_F(PlayerScreenshotUnsaved, AScreenshotThatCannotBeSavedIsToldOnTheScreen)
{
    // The toast's window is titled with what it says.
    takeScreenshotAndExpectDrawn("^The screenshot could not be saved to ");
    EXPECT_TRUE(env.waitForLog("not moved to " + media)) << env.log();
    EXPECT_EQ(screenshots(sharedFolder()).size(), 1);
}

} // namespace
