// The real player under a window manager, clicked with xdotool at its display's corners, edges
// and centre in every window state and at the default size on screens of 96 and 100 dpi: the
// guest gets each point in the display's own scale (0..32767 over the display's width and
// height, in the screen's pixels), from the first click after the boot on.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "DesktopPlayer.h"
#include "E2eHarness.h"
#include "common/screen/Xvfb.h"

using namespace std::chrono_literals;
using e2e::GuestControl;
using e2e::PlayerEnv;
using e2e::xdotool;

namespace
{

constexpr int kTouchMax = 32767;
// A slot's coordinates once its finger is lifted.
constexpr int kLifted = 0x7FFFFFFF;
// The points keep off the window's resize band, which a press on the display's edge would hit.
constexpr int kInset = 10;

// The point the guest's first touch record holds in slot 0 ("ok [[x,y,...],...]").
bool firstTouch(const std::string& reply, int* x, int* y)
{
    return std::sscanf(reply.c_str(), "ok [[%d,%d", x, y) == 2;
}

// Whether the records hold a touch whose slot 0 is lifted: the click's release has reached the
// guest, so that it cannot arrive after the next point's records were cleared.
bool released(const std::string& reply)
{
    return reply.find("[" + std::to_string(kLifted) + ",") != std::string::npos;
}

// The display size the engine last logged, or 0 x 0.
QSize lastLoggedDisplay(const std::string& log)
{
    QSize size;
    const QRegularExpression line("GL Width (\\d+), GL height (\\d+)");
    auto it = line.globalMatch(QString::fromStdString(log));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    }
    return size;
}

// A point on the display, from its size in the screen's pixels.
struct ClickPoint {
    const char* name;
    std::function<QPoint(QSize)> at;
};

// The corners, the last column and row a click reaches the display at (the bottom one off the
// window's resize band, the right one beside the side bar), and the centre.
const std::vector<ClickPoint>& displayPoints()
{
    static const std::vector<ClickPoint> points = {
        { "top left", [](QSize) { return QPoint(kInset, kInset); } },
        { "top right", [](QSize d) { return QPoint(d.width() - 1 - kInset, kInset); } },
        { "bottom left", [](QSize d) { return QPoint(kInset, d.height() - 1 - kInset); } },
        { "bottom right", [](QSize d) { return QPoint(d.width() - 1 - kInset, d.height() - 1 - kInset); } },
        { "right edge", [](QSize d) { return QPoint(d.width() - 1, d.height() / 2); } },
        { "right edge low", [](QSize d) { return QPoint(d.width() - 1, d.height() - 1 - kInset); } },
        { "bottom edge", [](QSize d) { return QPoint(d.width() / 2, d.height() - 1 - kInset); } },
        { "centre", [](QSize d) { return QPoint(d.width() / 2, d.height() / 2); } },
    };
    return points;
}

class ClickMappingTest : public e2e::DesktopPlayer
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DesktopPlayer::SetUp());
        // The window is titled with the instance's display name.
        mainWindow = e2e::waitForVisibleWindow({ "--name", "^Nougat64$" });
        ASSERT_FALSE(mainWindow.isEmpty()) << env.log();
    }

    bool setInstanceKey(const QString& key, const QString& value)
    {
        QFile file(QString::fromStdString(env.dataDir() + "/tallowmers.conf"));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        const QString name = "wyr.instance.Nougat64." + key;
        text.remove(QRegularExpression(
            "^" + QRegularExpression::escape(name) + "=.*\\n", QRegularExpression::MultilineOption));
        text += name + "=\"" + value + "\"\n";
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) > 0;
    }

    // The display's place on the screen, as the X server has the input window that covers it.
    QRect displayOnScreen() const { return e2e::windowGeometry(inputWindow); }

    // After a change of the window: waits until the X server shows the window in its new state
    // (settled: the window manager may pass through other sizes on the way) and the layout
    // logged since the change has the display's size then.
    bool waitForLayout(size_t logSizeBefore, const std::function<bool()>& settled) const
    {
        return env.waitUntilLog(
            [&](const std::string& log) {
                if (log.size() <= logSizeBefore || log.find("GL Width", logSizeBefore) == std::string::npos)
                    return false;
                return settled() && lastLoggedDisplay(log) == displayOnScreen().size();
            },
            30s);
    }

    QSize windowSize() const { return e2e::windowGeometry(mainWindow).size(); }

    // Clicks the display's points; each reaches the guest in the display's scale (the input
    // window's size as the X server has it), within a unit of the guest's range. A portrait app's
    // display is the guest's landscape screen turned a quarter: the display's y runs along the
    // guest's x backwards.
    void expectClicksLandOnTheirPoints(bool portrait = false)
    {
        const QRect d = displayOnScreen();
        ASSERT_GT(d.width(), 2 * kInset);
        ASSERT_GT(d.height(), 2 * kInset);
        GuestControl guest(env);
        ASSERT_TRUE(guest.connected());
        for (const ClickPoint& point : displayPoints()) {
            const QPoint p = point.at(d.size());
            SCOPED_TRACE(::testing::Message()
                << point.name << " (" << p.x() << "," << p.y() << ") of " << d.width() << "x" << d.height());
            ASSERT_EQ(guest.command("clear"), "ok");
            xdotool({ "mousemove", "--window", inputWindow, QString::number(p.x()), QString::number(p.y()) });
            xdotool({ "click", "1" });
            int x = -1, y = -1;
            ASSERT_TRUE(guest.waitUntil([&] { return firstTouch(guest.command("touches"), &x, &y); }))
                << guest.command("touches") << env.log();
            const double across = double(p.x()) * kTouchMax / d.width(),
                         down = double(p.y()) * kTouchMax / d.height();
            EXPECT_NEAR(x, portrait ? kTouchMax - down : across, 1.0);
            EXPECT_NEAR(y, portrait ? across : down, 1.0);
            ASSERT_TRUE(guest.waitUntil([&] { return released(guest.command("touches")); }))
                << guest.command("touches");
        }
    }

    // The top bar's maximise (and restore) button, 92 pixels left of the window's right edge.
    void clickMaximize() const
    {
        const QRect window = e2e::windowGeometry(mainWindow);
        xdotool({ "mousemove", QString::number(window.right() - 92), QString::number(window.top() + 17) });
        xdotool({ "click", "1" });
    }

    void pressKey(const QString& key) const
    {
        xdotool({ "windowfocus", "--sync", inputWindow });
        xdotool({ "key", key });
    }

    void rotate(int orientation) const
    {
        GuestControl guest(env);
        guest.command("hcall onOrientationChanged [" + std::to_string(orientation) + "]");
    }

    QString mainWindow;
};

class PlayerClickMapping : public ClickMappingTest
{
protected:
    // The window comes back at a saved height that is not the guest's: 581 for the display, 616
    // for the window.
    void beforeStart() override { ASSERT_TRUE(setInstanceKey("gl_win_height", "581")); }
};

TEST_F(PlayerClickMapping, ClicksReachTheGuestInTheDisplaysScaleInEveryWindowState)
{
    // No layout is waited for: the first clicks come right after the boot.
    {
        SCOPED_TRACE("restored at start");
        expectClicksLandOnTheirPoints();
    }
    // Each step changes the display's size; clicks follow where they are asked for. The frameless
    // window fills the screen when maximised (openbox has no panel).
    const QStringList screenGeometry = xdotool({ "getdisplaygeometry" }).split(' ');
    ASSERT_EQ(screenGeometry.size(), 2);
    const QSize screen(screenGeometry[0].toInt(), screenGeometry[1].toInt());
    const QSize restoredWindow = windowSize();
    const auto fillsScreen = [&] { return windowSize() == screen; };
    // In full screen the bars go after the window has grown: the display then spans the screen's
    // width or height.
    const auto fullScreen = [&] {
        const QSize d = displayOnScreen().size();
        return fillsScreen() && (d.width() == screen.width() || d.height() == screen.height());
    };
    const auto restored = [&] { return windowSize() == restoredWindow; };
    // Turning the window may round its width by a pixel: only the display's shape is known.
    const auto portrait = [&] {
        const QSize d = displayOnScreen().size();
        return d.height() > d.width();
    };
    const struct {
        const char* state;
        std::function<void()> change;
        std::function<bool()> settled;
        bool click;
        bool portrait;
    } steps[] = {
        { "maximised", [&] { clickMaximize(); }, fillsScreen, true, false },
        { "restored", [&] { clickMaximize(); }, restored, true, false },
        { "full screen", [&] { pressKey("F11"); }, fullScreen, true, false },
        { "full screen left", [&] { pressKey("F11"); }, restored, false, false },
        { "rotated", [&] { rotate(1); }, portrait, true, true },
        { "rotated back", [&] { rotate(0); }, [&] { return !portrait(); }, true, false },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.state);
        const size_t logSize = env.log().size();
        step.change();
        ASSERT_TRUE(waitForLayout(logSize, step.settled))
            << "window " << windowSize().width() << "x" << windowSize().height() << ", display "
            << displayOnScreen().width() << "x" << displayOnScreen().height() << "\n"
            << env.log();
        if (step.click)
            expectClicksLandOnTheirPoints(step.portrait);
    }
}

// The window at its default size on a 1920 x 1080 screen of that many dots per inch: at 100 the
// window system's pixels are not a whole multiple of Qt's logical ones.
class PlayerClickMappingAtDpi : public ClickMappingTest, public testing::WithParamInterface<int>
{
protected:
    zqtest::Xvfb::Options screen() const override
    {
        return { .gl = true, .dpi = GetParam(), .width = 1920, .height = 1080 };
    }
};

TEST_P(PlayerClickMappingAtDpi, ClicksReachTheGuestInTheDisplaysScaleAtTheDefaultSize)
{
    // The first size after the boot is set to the guest's aspect (16:9) once the window system
    // applied it; the clicks come once the X server shows the display in that shape and the
    // engine was told that size. The shape alone holds a pixel or two early at a ratio that is no
    // whole number, while the window still settles.
    ASSERT_TRUE(env.waitUntilLog(
        [&](const std::string& log) {
            const QSize d = displayOnScreen().size();
            return std::abs(d.width() * 9 - d.height() * 16) < 16 && lastLoggedDisplay(log) == d;
        },
        30s))
        << env.log();
    expectClicksLandOnTheirPoints();
}

INSTANTIATE_TEST_SUITE_P(Desktops, PlayerClickMappingAtDpi, testing::Values(96, 100),
    [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "dpi"; });

} // namespace
