// The input window on a real X server, typed and clicked into with xdotool as a user would:
// keys, clicks and text reach the macro tap, shortcuts run their actions, Alt+F4 asks first,
// and a locked cursor stays inside the display.
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickWindow>

#include "PlrWindowTestEnv.h"
#include "UiTestEnv.h"
#include "common/ProcessStacks.h"
#include "conf/Conf.h"
#include "imap/Imap.h"
#include "imap/ImapSeams.h"
#include "plr/core/PlrContext.h"
#include "plr/window/input/PlrCursor.h"
#include "plr/window/input/PlrInputWindow.h"
#include "plr/window/input/PlrShortcuts.h"
#include "ui/Ui.h"

namespace
{

// Runs xdotool to its end; a run that outlasts the hang bound is reported with where it stands
// (a forked child can hang before it becomes xdotool, when a lock the fork copied stays held).
bool xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start("xdotool", arguments);
    if (!process.waitForFinished(zqtest::hangBoundMs())) {
        zqtest::reportProcessStacks(process.processId(), "xdotool " + arguments.join(' ').toStdString());
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

class X11InputWindow : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The player's key callback as the window's bring-up registers it: key-downs to the
        // shortcuts.
        uiSetEventCallbacks(
            [](int action, unsigned key, bool, bool ctrl, bool alt, bool shift, bool win) {
                return action == 1 && plrShortcutDispatch(int(key), ctrl, alt, shift, win);
            },
            nullptr, nullptr, nullptr);
        plrShortcutListReinit();
    }

    void SetUp() override
    {
        imapSetTimerThreadEnabled(false);
        ASSERT_EQ(imapLibInit(&plrCtx().start.input, 1280, 720, 0, 0, 640, 360), 0);
        QQuickWindow* window = main.window();
        window->setFlags(Qt::FramelessWindowHint);
        window->setGeometry(100, 100, 642, 394);
        window->show();
        ASSERT_TRUE(uitest::waitFor([&] { return window->isExposed(); }));
        ASSERT_EQ(plrCreateInputWindow(window->winId(), 1, 33, 640, 360), 0);
        plrShowInputWindow();
        window->requestActivate();
        ASSERT_TRUE(uitest::waitFor([&] { return window->isActive(); }));
        plrSetInputWindowFocus();
        ASSERT_TRUE(uitest::waitFor([] {
            return QGuiApplication::focusWindow()
                && QGuiApplication::focusWindow()->winId() == plrGetInputWindowHandle();
        }));
        ASSERT_TRUE(uitest::waitFor([] { return plrInputWindowScreenRect().size() == QSize(640, 360); }));
    }
    void TearDown() override
    {
        std::lock_guard lock(plrCtx().locked.stateLock);
        plrSetState(Initializing);
        plrCtx().gui.mouseCursorLocked = false;
        plrClipCursor(false);
        imapLibFini();
    }

    template <class Done> bool arrive(Done done) { return uitest::waitFor(done); }

    // Puts the pointer at x, y of the screen; false when it did not come there.
    static bool placePointer(int x, int y)
    {
        return xdotool({ "mousemove", QString::number(x), QString::number(y) })
            && uitest::waitFor([&] { return QCursor::pos() == QPoint(x, y); });
    }

    // Moves the pointer by dx as a mouse does and returns where it came to: the motion has
    // arrived once the pointer left its place (the moves start away from the display's edges).
    static QPoint movePointerBy(int dx)
    {
        const QPoint from = QCursor::pos();
        EXPECT_TRUE(xdotool({ "mousemove_relative", "--", QString::number(dx), "0" }));
        EXPECT_TRUE(uitest::waitFor([&] { return QCursor::pos() != from; })) << "the motion never arrived";
        return QCursor::pos();
    }
    size_t keyCount()
    {
        std::lock_guard lock(taps.mutex);
        return taps.keys.size();
    }

    plrtest::WindowFixture main;
    plrtest::TapRecorder taps;
};

TEST_F(X11InputWindow, TypedKeysReachTheTapAndShortcutsRunTheirAction)
{
    ASSERT_TRUE(xdotool({ "key", "--clearmodifiers", "a" }));
    ASSERT_TRUE(arrive([&] { return keyCount() >= 2; }));
    std::vector<std::pair<int, bool>> expected = { { 'A', true }, { 'A', false } };
    EXPECT_EQ(taps.keys, expected);

    taps.keys.clear();
    ASSERT_TRUE(xdotool({ "key", "ctrl+shift+2" }));
    ASSERT_TRUE(arrive([&] { return !main.backend().calls.isEmpty() && keyCount() >= 4; }));
    EXPECT_EQ(main.backend().calls, QStringList { "onBackClicked" });
    for (auto [code, down] : taps.keys)
        EXPECT_FALSE(code == '2' && down) << "the shortcut's key press does not reach the guest";

    main.clearQmlCalls();
    ASSERT_TRUE(xdotool({ "key", "alt+F4" }));
    ASSERT_TRUE(arrive([&] { return !main.qmlCalls().isEmpty(); }));
    EXPECT_EQ(main.qmlCalls(), QStringList { "fShowClosePlrMsg()" });
    // A close the key queued would have run by now (no window manager closes it).
    ASSERT_TRUE(zqtest::runQueued());
    EXPECT_TRUE(main.window()->isVisible()) << "the window stays open";
}

TEST_F(X11InputWindow, TypedTextReachesTheGuestAsTextCommands)
{
    imapSetState(3);
    // A layout with é on a key of its own, as a French user types it; the US one again after.
    struct Layout {
        ~Layout() { QProcess::execute("setxkbmap", { "us" }); }
    } restore;
    // The layout's change reaches the program on its X connection ahead of the keys typed after
    // it, so Qt takes the new layout before them.
    ASSERT_EQ(QProcess::execute("setxkbmap", { "fr" }), 0);
    ASSERT_TRUE(xdotool({ "type", "--delay", "30", QString::fromUtf8("h\xc3\xa9") }));
    ASSERT_TRUE(xdotool({ "key", "BackSpace", "Return" }));
    EXPECT_TRUE(arrive([&] {
        std::lock_guard lock(taps.mutex);
        return taps.texts.size() >= 4;
    }));
    std::vector<std::string> expected = { "s_h_e dl=0 en=0 cp=0", "s_\xc3\xa9_e dl=0 en=0 cp=0",
        "s__e dl=1 en=0 cp=0", "s__e dl=0 en=1 cp=0" };
    EXPECT_EQ(taps.texts, expected);
    for (auto [code, down] : taps.keys)
        EXPECT_TRUE(code != 8 && code != 13) << "Backspace and Enter came as text only";
}

TEST_F(X11InputWindow, ClicksReachTheTapInWindowPixels)
{
    QRect rect = plrInputWindowScreenRect();
    ASSERT_TRUE(
        xdotool({ "mousemove", QString::number(rect.left() + 320), QString::number(rect.top() + 90) }));
    ASSERT_TRUE(xdotool({ "click", "1" }));
    ASSERT_TRUE(arrive([&] {
        std::lock_guard lock(taps.mutex);
        for (const auto& m : taps.mice)
            if (m.message == 514)
                return true;
        return false;
    }));
    std::lock_guard lock(taps.mutex);
    auto down
        = std::find_if(taps.mice.begin(), taps.mice.end(), [](const auto& m) { return m.message == 513; });
    ASSERT_NE(down, taps.mice.end());
    EXPECT_EQ(down->x, 320);
    EXPECT_EQ(down->y, 90);
    EXPECT_FLOAT_EQ(down->xPercent, 50.0f);
    EXPECT_FLOAT_EQ(down->yPercent, 25.0f);
}

TEST_F(X11InputWindow, ALockedCursorStaysInTheDisplayUntilEscUnlocksIt)
{
    confSetBool("wyr.enable_esc_mousecursor", true);
    {
        std::lock_guard lock(plrCtx().locked.stateLock);
        plrSetState(Ready);
    }
    QRect rect = plrInputWindowScreenRect();
    const QPoint inside = rect.topLeft() + QPoint(100, 100);
    ASSERT_TRUE(placePointer(inside.x(), inside.y()));
    // The barriers go to the X server on the player's own connection, flushed before the lock
    // returns: the server takes them before the motion that xdotool sends after.
    plrToggleMouseCursorLock();
    EXPECT_TRUE(plrCtx().gui.mouseCursorLocked);
    EXPECT_EQ(main.qmlCalls(), QStringList { "fUiEnableMouseCursorLock(true)" });
    EXPECT_GE(movePointerBy(-500).x(), rect.left()) << "the pointer stopped at the display's edge";
    plrClipCursor(false);
    ASSERT_TRUE(placePointer(inside.x(), inside.y()));
    EXPECT_GE(movePointerBy(-500).x(), rect.left()) << "releasing the clip keeps a locked cursor in";

    taps.keys.clear();
    ASSERT_TRUE(xdotool({ "key", "Escape" }));
    ASSERT_TRUE(arrive([&] { return !plrCtx().gui.mouseCursorLocked && keyCount() >= 1; }));
    std::vector<std::pair<int, bool>> expected = { { 0x1B, false } };
    EXPECT_EQ(taps.keys, expected) << "the Esc press went to the unlocking only";
    ASSERT_TRUE(placePointer(inside.x(), inside.y()));
    EXPECT_LT(movePointerBy(-500).x(), rect.left()) << "free again";
}

} // namespace
