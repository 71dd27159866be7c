// The player's close question over its maximized window on a full-HD desktop under openbox, with
// and without a compositing manager, asked while the boot screen shows. The boot's end hands the
// focus on to the guest's display (the input window, a child of the player window): the focus
// never goes into the player window while the question is up, the question stays above it and
// active, and a click on either of its buttons reaches it instead of the guest: Close ends the
// player; Cancel closes the question, and the guest's display has the focus again.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "E2eHarness.h"
#include "WindowClose.h"
#include "common/screen/Screen.h"
#include "common/screen/Xvfb.h"
// Xlib's macros (Status among them) come after every Qt header.
#include "common/screen/XIgnoreErrors.h"
#include "common/screen/XRootWait.h"

using e2e::PlayerEnv;
using e2e::xdotool;

namespace
{

constexpr int kScreenWidth = 1920, kScreenHeight = 1080;
// The question's buttons: Close on the danger colour, Cancel left of it on the light one.
const QColor kCloseButton("#EB553E"), kCancelButton("#F7FAFF");

// The test's parameter: the desktop, and whether the question is answered with Cancel.
using Profile = std::tuple<zqtest::Desktop, bool>;

// The window the window manager names active (_NET_ACTIVE_WINDOW); 0 when none.
unsigned long activeWindow(Display* display)
{
    const Atom active = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    unsigned long window = 0;
    if (XGetWindowProperty(display, DefaultRootWindow(display), active, 0, 1, False, XA_WINDOW, &type,
            &format, &count, &after, &data)
            == Success
        && data && count == 1 && format == 32)
        window = *reinterpret_cast<unsigned long*>(data);
    if (data)
        XFree(data);
    return window;
}

// Whether the X server's input focus is window or lies inside it.
bool focusInside(Display* display, unsigned long window)
{
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    const auto previous = XSetErrorHandler(zqtest::ignoreXError);
    while (focus != 0 && focus != PointerRoot && focus != window) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, focus, &root, &parent, &children, &count) == 0)
            parent = 0;
        if (children)
            XFree(children);
        focus = parent == root ? 0 : parent;
    }
    XSync(display, False);
    XSetErrorHandler(previous);
    return focus == window;
}

// The part of area the screen shows in colour, as the bounding box of its pixels; empty when none.
QRect colourBox(const QImage& screen, const QRect& area, const QColor& colour)
{
    QRect box;
    const QRect inside = area.intersected(screen.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (QColor(screen.pixel(x, y)).rgb() == colour.rgb())
                box |= QRect(x, y, 1, 1);
    return box;
}

class PlayerCloseQuestion : public testing::TestWithParam<Profile>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(display.start({ .width = kScreenWidth, .height = kScreenHeight }));
        ASSERT_TRUE(display.startDesktopOn(std::get<0>(GetParam())));
        ASSERT_TRUE(env.prepareDemo());
        env.showOn(display);
        // The boot screen stays until the test lets the guest's boot end.
        env.setEnv("WYR_GUEST_OPTIONS", "hold-boot");
        player = env.start({ "--instance", "Nougat64" });
        main = e2e::waitForVisibleWindow({ "--name", "^Nougat64$" });
        ASSERT_FALSE(main.isEmpty()) << env.log();
    }
    void TearDown() override
    {
        env.shutDownIfRunning(player);
        EXPECT_EQ(env.qmlWarnings(), "");
    }

    // Clicks the top bar's maximise button (92 pixels left of the window's right edge) once the
    // start-up's wait for the bars' paint ended (a machine starved for seconds ends it at the
    // player's own bound): the bars take input from then on. True once the X server shows the
    // window over the whole screen.
    bool maximize()
    {
        if (!env.waitUntilLog([](const std::string& log) {
                return log.find("Main window: bars painted") != std::string::npos
                    || log.find("Main window: bars not painted within") != std::string::npos;
            }))
            return false;
        const QRect window = e2e::windowGeometry(main);
        xdotool({ "mousemove", QString::number(window.right() - 92), QString::number(window.top() + 17) });
        xdotool({ "click", "1" });
        return zqtest::waitOnRoot(
            nullptr, SubstructureNotifyMask,
            [&](Display*) {
                return zqtest::windowOnScreen(main.toULong()) == QRect(0, 0, kScreenWidth, kScreenHeight);
            },
            zqtest::hangBound());
    }

    zqtest::Xvfb display;
    PlayerEnv env;
    std::unique_ptr<QProcess> player;
    QString main;
};

} // namespace

TEST_P(PlayerCloseQuestion, TheBootsEndLeavesTheQuestionOnTopAndItsButtonsReachIt)
{
    ASSERT_TRUE(maximize()) << env.log();
    ASSERT_TRUE(e2e::askToClose(main));
    const QString question = e2e::waitForVisibleWindow({ "--name", "^Close Nougat64$" });
    ASSERT_FALSE(question.isEmpty()) << env.log();
    const unsigned long mainId = main.toULong(), questionId = question.toULong();
    ASSERT_TRUE(zqtest::waitOnRoot(
        nullptr, PropertyChangeMask, [&](Display* d) { return activeWindow(d) == questionId; },
        zqtest::hangBound()))
        << env.log();
    ASSERT_EQ(env.log().find("Boot screen: progress bar hidden"), std::string::npos);

    // Every focus change of the player window from the boot's end on is kept by the X server
    // until it is read.
    Display* watch = XOpenDisplay(nullptr);
    ASSERT_NE(watch, nullptr);
    XSelectInput(watch, mainId, FocusChangeMask);
    XSync(watch, False);
    e2e::GuestControl guest(env);
    ASSERT_TRUE(guest.connected());
    ASSERT_EQ(guest.command("boot"), "ok released");
    EXPECT_TRUE(env.waitForLog("Input window focus: left to the modal window \"Close Nougat64\""))
        << env.log();
    const bool questionActive = zqtest::waitOnRoot(
        nullptr, PropertyChangeMask, [&](Display* d) { return activeWindow(d) == questionId; },
        zqtest::hangBound());
    XSync(watch, False);
    std::vector<std::string> focused;
    while (XPending(watch) > 0) {
        XEvent event;
        XNextEvent(watch, &event);
        // A focus that only follows the pointer is none of the window's.
        if (event.type == FocusIn && event.xfocus.window == mainId && event.xfocus.detail != NotifyPointer)
            focused.push_back("detail " + std::to_string(event.xfocus.detail));
    }
    for (const std::string& focus : focused)
        ADD_FAILURE() << "the player window got the focus under the question (" << focus << ")";
    EXPECT_TRUE(questionActive) << "active " << activeWindow(watch);
    EXPECT_TRUE(focusInside(watch, questionId));
    XCloseDisplay(watch);
    EXPECT_LT(zqtest::stackingPlace(mainId), zqtest::stackingPlace(questionId));

    // The screen shows the question's buttons, Cancel left of Close on their row.
    const QRect shown = e2e::windowGeometry(question);
    QRect close, cancel;
    const QImage screen = e2e::screenWhen([&](const QImage& s) {
        close = colourBox(s, shown, kCloseButton);
        cancel = colourBox(
            s, QRect(shown.left(), close.top(), close.left() - shown.left(), close.height()), kCancelButton);
        return close.width() > 20 && close.height() > 10 && cancel.width() > 20;
    });
    ASSERT_FALSE(screen.isNull()) << "no buttons on the screen inside the question at " << shown.x() << ","
                                  << shown.y() << " " << shown.width() << "x" << shown.height();
    const bool cancelled = std::get<1>(GetParam());
    const QPoint at = (cancelled ? cancel : close).center();
    xdotool({ "mousemove", QString::number(at.x()), QString::number(at.y()) });
    xdotool({ "click", "1" });
    if (!cancelled) {
        EXPECT_EQ(PlayerEnv::finish(*player), 0) << env.log();
        return;
    }
    // The window manager gives the player window the focus back (it names it active once it has
    // it), which hands it on: a key typed then reaches the guest.
    ASSERT_TRUE(e2e::waitForNoVisibleWindow({ "--name", "^Close Nougat64$" })) << env.log();
    ASSERT_TRUE(zqtest::waitOnRoot(
        nullptr, PropertyChangeMask, [&](Display* d) { return activeWindow(d) == mainId; },
        zqtest::hangBound()))
        << env.log();
    EXPECT_EQ(guest.command("touches"), "ok []") << "the click reached the guest";
    xdotool({ "key", "a" });
    EXPECT_TRUE(guest.replyHolds("keys", "30")) << guest.command("keys") << env.log();
}

INSTANTIATE_TEST_SUITE_P(Desktops, PlayerCloseQuestion,
    testing::Combine(testing::ValuesIn(zqtest::kDesktops), testing::Values(false, true)),
    [](const testing::TestParamInfo<Profile>& info) {
        return std::string(zqtest::desktopName(std::get<0>(info.param)))
            + (std::get<1>(info.param) ? "Cancel" : "Close");
    });
