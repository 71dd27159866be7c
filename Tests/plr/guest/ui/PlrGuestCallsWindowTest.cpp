// The guest's calls reach the real player window from the guest-call worker: the boot screen
// ends, the side bar and top bar follow the guest, a screenshot lands in the media folder and
// an export in the folder the user chose.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QQuickWindow>

#include <filesystem>
#include <functional>
#include <thread>

#include "PlrUiTestEnv.h"
#include "common/HangBound.h"
#include "common/TestUtil.h"
#include "conf/Conf.h"
#include "imap/Imap.h"
#include "plr/core/PlrContext.h"
#include "plr/guest/PlrFiles.h"
#include "plr/guest/PlrHcall.h"

namespace fs = std::filesystem;
using plrtest::child;
using plrtest::mainWindow;

namespace
{

// Runs the calls as the guest-call worker does, then lets the GUI thread work until check holds.
bool fromWorker(const std::function<void()>& calls, const std::function<bool()>& check)
{
    // The worker is joined before any event is processed, so whatever the calls queue for the GUI
    // thread runs only in the loop below. A call that waited for the GUI thread would hang in this
    // join.
    std::thread worker(calls);
    worker.join();
    QElapsedTimer timer;
    timer.start();
    // The check is asked first: one that holds at once returns without processing a single event.
    while (!check() && timer.elapsed() < zqtest::hangBoundMs())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Asked once more, so running out of time returns false unless the last round of events made
    // the check hold.
    return check();
}

QVariant prop(QObject* object, const char* name)
{
    // A null object gives an invalid QVariant, which reads as false, 0 or an empty string instead
    // of crashing the test.
    return object ? object->property(name) : QVariant();
}

TEST(PlrGuestCallsWindow, TheFirstAppEndsTheBootScreenAndShowsTheInputWindow)
{
    ASSERT_EQ(plrtest::bringUpResult(), 0);
    QObject* window = mainWindow();
    ASSERT_FALSE(prop(window, "pIsBootComplete").toBool());
    {
        // The state is put straight to StartingAndroid under its lock; the test then expects the
        // game's activity alone to take it to Ready.
        std::lock_guard lock(plrCtx().locked.stateLock);
        plrCtx().locked.state = StartingAndroid;
    }
    EXPECT_TRUE(
        fromWorker([] { plrOnActivityDisplayedHcall("com.android.systemui", ".Bar"); }, [] { return true; }));
    EXPECT_FALSE(prop(window, "pIsBootComplete").toBool()) << "a system app is no boot";
    EXPECT_TRUE(fromWorker([] { plrOnActivityDisplayedHcall("com.example.game", ".Play"); },
        [window] { return prop(window, "pIsBootComplete").toBool(); }));
    EXPECT_EQ(plrGetState(), Ready);
}

TEST(PlrGuestCallsWindow, TheSideBarAndTopBarFollowTheGuest)
{
    QObject* sidebar = child("sidebar");
    QObject* topbar = child("topbar");
    ASSERT_TRUE(sidebar && topbar);
    // This call alone supplies the maximum of 15. The volume change below passes only the mute
    // flag and the level, so the maximum checked later must have survived it.
    EXPECT_TRUE(fromWorker([] { plrInitVolume(false, 5, 15); },
        [sidebar] { return prop(sidebar, "pCurrentVolumeLevel").toInt() == 5; }));
    // The wait ends on the mute flag and the level is read with no further wait, so both have to
    // be there by then.
    EXPECT_TRUE(fromWorker(
        [] { plrOnVolumeChangedHcall(true, 11); }, [sidebar] { return prop(sidebar, "pIsMuted").toBool(); }));
    EXPECT_EQ(prop(sidebar, "pCurrentVolumeLevel").toInt(), 11);
    EXPECT_EQ(prop(sidebar, "pMaxVolumeLevel").toInt(), 15);
    EXPECT_TRUE(
        fromWorker([] { plrSetAppConfigDbParamsHcall("com.example.game", true, false, "default", false); },
            [topbar] { return prop(topbar, "pTopActivityAppPackage").toString() == "com.example.game"; }));
    EXPECT_FALSE(prop(sidebar, "pIsMacroEnabled").toBool());
}

TEST(PlrGuestCallsWindow, AGuestTextFieldHandsTypingToTheHostImeOnlyUnderTheLatinIme)
{
    // The check holds at once, so the state is read right after the join: the calls must change it
    // on the worker itself, without help from GUI events.
    fromWorker(
        [] {
            plrOnImeChangedHcall("com.android.inputmethod.latin/.LatinIME");
            plrOnTextEditModeChangedHcall(true);
        },
        [] { return true; });
    EXPECT_EQ(imapGetState(), 3);
    fromWorker([] { plrOnTextEditModeChangedHcall(false); }, [] { return true; });
    EXPECT_EQ(imapGetState(), 2);
}

TEST(PlrGuestCallsWindow, AnOrientationChangeTurnsTheWindow)
{
    QQuickWindow* window = mainWindow();
    // The window has to start out landscape, or the wait for a portrait shape below would prove
    // nothing.
    const bool landscape = window->width() > window->height();
    ASSERT_TRUE(landscape);
    EXPECT_TRUE(fromWorker(
        [] { plrOnOrientationChangedHcall(1); }, [window] { return window->height() > window->width(); }));
    EXPECT_EQ(plrCtx().shared.orientation, 1);
    // Turning back tests the other direction and leaves the window landscape, as the test found
    // it.
    EXPECT_TRUE(fromWorker(
        [] { plrOnOrientationChangedHcall(0); }, [window] { return window->width() > window->height(); }));
}

TEST(PlrGuestCallsWindow, AScreenshotLandsInTheMediaFolder)
{
    zqtest::TempDir media;
    confSetString("wyr.media_folder", media.path());
    const fs::path shared = plrGetSharedFolderPath();
    fs::create_directories(shared);
    zqtest::writeFile((shared / "Screenshot_1.png").string(), "png bytes");
    // The guest reports a path of its own; only the last part, Screenshot_1.png, matches the file
    // placed in the shared folder.
    EXPECT_TRUE(fromWorker([] { plrOnScreenshotSavedHcall("/sdcard/Pictures/Screenshot_1.png"); },
        [&] { return fs::exists(media.file("Screenshot_1.png")); }));
    // The shot is moved, not copied.
    EXPECT_FALSE(fs::exists(shared / "Screenshot_1.png"));
}

TEST(PlrGuestCallsWindow, AnExportLandsInTheChosenFolder)
{
    zqtest::TempDir chosen;
    const fs::path shared = plrGetSharedFolderPath();
    fs::create_directories(shared / "ExportA");
    zqtest::writeFile((shared / "ExportA" / "one.txt").string(), "one");
    // The second dialog is replaced by one that answers at once with the temporary folder, so
    // nobody has to choose. The old pair is kept to be put back.
    PlrFileDialogs previous = plrSetFileDialogs({ {}, [&](auto done) { done(chosen.path()); } });
    // Compares the content, not just the presence, so a file that is still empty does not end the
    // wait. The file lands directly in the chosen folder, with no ExportA level in between.
    EXPECT_TRUE(fromWorker([] { plrExportFilesHcall("ExportA"); },
        [&] { return zqtest::readFile(chosen.file("one.txt")) == "one"; }));
    // The replacement refers to chosen, a local of this test, so it must be taken out before that
    // folder object goes away.
    plrSetFileDialogs(previous);
    EXPECT_FALSE(fs::exists(shared / "ExportA")) << "the export leaves the shared folder";
}

} // namespace
