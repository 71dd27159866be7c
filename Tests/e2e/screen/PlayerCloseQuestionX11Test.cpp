// The player's close question over its maximized window on a full-HD desktop under openbox, with
// and without a compositing manager, asked while the boot screen shows. The boot's end hands the
// focus on to the guest's display (the input window, a child of the player window): the focus
// never goes into the player window while the question is up, the question stays above it and
// active, and a click on either of its buttons reaches it instead of the guest: Close ends the
// player; Cancel closes the question, and the guest's display has the focus again. Once the
// guest runs, clicks on the game beside the question (maximized or not) reach nothing, the
// question stays until Cancel answers it, and Cancel's own click never reaches the game.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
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

// The tests' parameter: the desktop, and a choice of the test (its fixture says which).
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

// The player on a full-HD desktop (the parameter's first part), started with the guest's
// options given.
class CloseQuestionDesktop : public testing::TestWithParam<Profile>
{
protected:
    void startPlayer(const QString& guestOptions)
    {
        ASSERT_TRUE(display.start({ .width = kScreenWidth, .height = kScreenHeight }));
        ASSERT_TRUE(display.startDesktopOn(std::get<0>(GetParam())));
        ASSERT_TRUE(env.prepareDemo());
        env.showOn(display);
        if (!guestOptions.isEmpty())
            env.setEnv("WYR_GUEST_OPTIONS", guestOptions);
        player = env.start({ "--instance", "Nougat64" });
        main = e2e::waitForVisibleWindow({ "--name", "^Nougat64$" });
        ASSERT_FALSE(main.isEmpty()) << env.log();
    }
    void TearDown() override
    {
        env.shutDownIfRunning(player);
        EXPECT_EQ(env.qmlWarnings(), "");
    }

    void click(QPoint at)
    {
        xdotool({ "mousemove", QString::number(at.x()), QString::number(at.y()) });
        xdotool({ "click", "1" });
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
        click(QPoint(window.right() - 92, window.top() + 17));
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

// The boot screen stays until the test lets the guest's boot end; the parameter's second part
// is whether the question is answered with Cancel.
class PlayerCloseQuestion : public CloseQuestionDesktop
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startPlayer("hold-boot")); }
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

namespace
{

// A touch record's slot 0 once its finger is lifted, and the guest's range of a touch's position.
constexpr int kLifted = 0x7FFFFFFF, kTouchMax = 32767;

// Slot 0's position of each touch record of the guest's reply ("ok [[x,y,...],[x,y,...]]").
std::vector<QPoint> touchPoints(const std::string& reply)
{
    std::vector<QPoint> points;
    const QRegularExpression record("\\[(-?\\d+),(-?\\d+)");
    auto it = record.globalMatch(QString::fromStdString(reply));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        points.emplace_back(m.captured(1).toInt(), m.captured(2).toInt());
    }
    return points;
}

// The player booted, its guest's display shown; the parameter's second part is whether the
// player window is maximized.
class PlayerCloseQuestionOverTheGame : public CloseQuestionDesktop
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(startPlayer(QString()));
        ASSERT_TRUE(env.waitForLog("GUEST: init: boot completed")) << env.log();
        inputWindow = e2e::waitForVisibleWindow({ "--name", "^plrNativeInputWindow$" });
        ASSERT_FALSE(inputWindow.isEmpty()) << env.log();
    }

    // The top bar's Close button, right of maximise, opens the question; its window once the
    // screen shows its buttons (Cancel's rectangle in *cancel).
    QString askWithTheCloseButton(QRect* cancel)
    {
        const QRect window = e2e::windowGeometry(main);
        click(QPoint(window.right() - 60, window.top() + 17));
        const QString question = e2e::waitForVisibleWindow({ "--name", "^Close Nougat64$" });
        if (question.isEmpty())
            return question;
        const QRect shown = e2e::windowGeometry(question);
        const QImage screen = e2e::screenWhen([&](const QImage& s) {
            const QRect close = colourBox(s, shown, kCloseButton);
            *cancel = colourBox(s,
                QRect(shown.left(), close.top(), close.left() - shown.left(), close.height()), kCancelButton);
            return close.width() > 20 && close.height() > 10 && cancel->width() > 20;
        });
        return screen.isNull() ? QString() : question;
    }

    QString inputWindow;
};

} // namespace

// Clicks on the game beside the open question and a key typed meanwhile reach nothing and leave
// the question up; Cancel answers it and its click reaches nothing either. The verdict waits for
// no time: a click on the game once the question is gone is the mark, since the guest receives
// input in the order it was given, every touch before it would be there before it.
TEST_P(PlayerCloseQuestionOverTheGame, NoClickOnOrBesideTheQuestionReachesTheGame)
{
    if (std::get<1>(GetParam()))
        ASSERT_TRUE(maximize()) << env.log();
    e2e::GuestControl guest(env);
    ASSERT_TRUE(guest.connected());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(guest.command("clear"), "ok");
        QRect cancel;
        const QString question = askWithTheCloseButton(&cancel);
        ASSERT_FALSE(question.isEmpty()) << env.log();
        const unsigned long questionId = question.toULong();
        const QRect display = e2e::windowGeometry(inputWindow), asked = e2e::windowGeometry(question);
        // Beside the question: left of it and below it, on the game.
        const std::vector<QPoint> beside = { { (display.left() + asked.left()) / 2, display.center().y() },
            { asked.center().x(), (asked.bottom() + display.bottom()) / 2 } };
        for (const QPoint& at : beside) {
            ASSERT_FALSE(asked.contains(at));
            ASSERT_TRUE(display.contains(at));
            click(at);
        }
        xdotool({ "key", "a" });
        // Still there for Cancel: mapped, and in the window manager's stacking above the player.
        ASSERT_TRUE(e2e::windowViewable(question)) << "the question went unanswered\n" << env.log();
        EXPECT_LT(zqtest::stackingPlace(main.toULong()), zqtest::stackingPlace(questionId));
        click(cancel.center());
        ASSERT_TRUE(e2e::waitForNoVisibleWindow({ "--name", "^Close Nougat64$" })) << env.log();
        ASSERT_TRUE(zqtest::waitOnRoot(
            nullptr, PropertyChangeMask, [&](Display* d) { return activeWindow(d) == main.toULong(); },
            zqtest::hangBound()))
            << env.log();

        // The mark: a click on the game away from every point above, its release in the guest.
        const QPoint mark(display.left() + display.width() / 8, display.top() + display.height() / 8);
        click(mark);
        ASSERT_TRUE(guest.replyHolds("touches", "[" + std::to_string(kLifted) + ","))
            << guest.command("touches") << env.log();
        const QPoint expected(int(double(mark.x() - display.left()) * kTouchMax / display.width()),
            int(double(mark.y() - display.top()) * kTouchMax / display.height()));
        const std::string touches = guest.command("touches");
        for (const QPoint& touch : touchPoints(touches)) {
            if (touch.x() == kLifted)
                continue;
            EXPECT_LE((touch - expected).manhattanLength(), 4)
                << "a touch at " << touch.x() << "," << touch.y() << " reached the guest: " << touches;
        }
        EXPECT_EQ(guest.command("keys"), "ok []") << "the key typed under the question reached the guest";
    }
    const std::string log = env.log();
    EXPECT_NE(log.find("Main window blocked by a modal window"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Desktops, PlayerCloseQuestionOverTheGame,
    testing::Combine(testing::ValuesIn(zqtest::kDesktops), testing::Values(false, true)),
    [](const testing::TestParamInfo<Profile>& info) {
        return std::string(zqtest::desktopName(std::get<0>(info.param)))
            + (std::get<1>(info.param) ? "Maximized" : "Normal");
    });

INSTANTIATE_TEST_SUITE_P(Desktops, PlayerCloseQuestion,
    testing::Combine(testing::ValuesIn(zqtest::kDesktops), testing::Values(false, true)),
    [](const testing::TestParamInfo<Profile>& info) {
        return std::string(zqtest::desktopName(std::get<0>(info.param)))
            + (std::get<1>(info.param) ? "Cancel" : "Close");
    });
