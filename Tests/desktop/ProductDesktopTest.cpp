// The product as a user starts it: tools/run on a desktop (an X server with OpenGL, managed by
// openbox, alone or with a compositing manager) brings up the booted window showing the guest's picture, and
// its close button ends the player with status 0.
#include <QProcess>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "E2eHarness.h"
#include "common/screen/Screen.h"
#include "common/screen/Xvfb.h"

using namespace std::chrono_literals;

namespace
{

// Where the title bar's close button is, from the window's top right corner: left of the side
// bar's column, in the middle of the bar.
constexpr int kCloseFromRight = 50;
constexpr int kCloseFromTop = 16;

// Looks at the screen until it shows what holds wants (no event tells another client that a
// window was painted); the last look after the limit.
QImage waitForScreen(const std::function<bool(const QImage&)>& holds, std::chrono::seconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        QImage screen = zqtest::grabScreen();
        if (holds(screen) || std::chrono::steady_clock::now() >= end)
            return screen;
        std::this_thread::sleep_for(200ms);
    }
}

// The render library's test picture: its yellow, cyan and magenta bars, each a real area.
bool showsTestPicture(const QImage& screen, const QRect& area)
{
    for (QColor bar : { QColor(Qt::yellow), QColor(Qt::cyan), QColor(Qt::magenta) })
        if (zqtest::countColour(screen, area, bar) < 2000)
            return false;
    return true;
}

// The centre of the red ("danger") button in area: the close dialog's "Close".
QPoint redButton(const QImage& screen, const QRect& area)
{
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = screen.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 110 && c.blue() < 110)
                found |= QRect(x, y, 1, 1);
        }
    return found.center();
}

void click(const QPoint& at)
{
    e2e::xdotool({ "mousemove", QString::number(at.x()), QString::number(at.y()) });
    e2e::xdotool({ "click", "1" });
}

} // namespace

class ProductOnTheDesktop : public testing::TestWithParam<zqtest::Desktop>
{
protected:
    // A picture for a person to look at, named for the desktop.
    QString picture(const char* name) const
    {
        return QString("%1/desktop_smoke-%2-%3.png").arg(ZQ_TESTS_DIR, name, zqtest::desktopName(GetParam()));
    }
};

TEST_P(ProductOnTheDesktop, ToolsRunShowsTheBootedGuestAndTheCloseButtonEndsItWithStatusZero)
{
    const QString product = qEnvironmentVariable("ZQ_PRODUCT_BUILD_DIR");
    if (product.isEmpty())
        GTEST_SKIP() << "ZQ_PRODUCT_BUILD_DIR names no product build";
    zqtest::Xvfb display;
    ASSERT_TRUE(display.startDesktop(GetParam()));
    e2e::PlayerEnv env;
    // As a user runs it: the product's build, the display, no platform chosen, nobody answering
    // popups but the user.
    env.setEnv("DISPLAY", QString::fromStdString(display.name()));
    env.setEnv("ZQ_BUILD_DIR", product);
    env.removeEnv("ZQ_BIN_DIR");
    env.removeEnv("QT_QPA_PLATFORM");
    env.removeEnv("WYR_POPUP_ANSWER");
    const QImage desktop = zqtest::grabScreen();
    ASSERT_FALSE(desktop.isNull());

    QProcess run;
    run.setProcessEnvironment(env.environment());
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.setStandardOutputFile(QString(ZQ_TESTS_DIR) + "/desktop_smoke.out");
    run.start(QString(ZQ_SOURCE_DIR) + "/tools/run", { QString::fromStdString(env.dataDir()) });
    ASSERT_TRUE(run.waitForStarted());
    ASSERT_TRUE(env.waitForLog("GUEST: init: boot completed")) << env.log();
    const QString window = e2e::waitForVisibleWindow({ "--name", "^Nougat64$" }, 60s);
    ASSERT_FALSE(window.isEmpty()) << env.log();
    const QRect area = e2e::windowGeometry(window);

    const QImage booted = waitForScreen([&](const QImage& s) { return showsTestPicture(s, area); }, 60s);
    booted.save(picture("booted"));
    EXPECT_TRUE(showsTestPicture(booted, area)) << "see " << picture("booted").toStdString();
    std::string why;
    EXPECT_TRUE(zqtest::drawn(desktop, booted, area, &why)) << why;

    click({ area.right() - kCloseFromRight, area.top() + kCloseFromTop });
    const QString dialog = e2e::waitForVisibleWindow({ "--name", "^Close Nougat64$" }, 30s);
    ASSERT_FALSE(dialog.isEmpty()) << env.log();
    const QRect dialogArea = e2e::windowGeometry(dialog);
    const QImage asked
        = waitForScreen([&](const QImage& s) { return !redButton(s, dialogArea).isNull(); }, 30s);
    asked.save(picture("close"));
    EXPECT_TRUE(zqtest::drawn(booted, asked, dialogArea, &why)) << why;
    const QPoint close = redButton(asked, dialogArea);
    ASSERT_FALSE(close.isNull()) << "no red button in the close dialog; see "
                                 << picture("close").toStdString();
    click(close);

    ASSERT_TRUE(run.waitForFinished(zqtest::hangBoundMs())) << env.log();
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0) << env.log();
}

INSTANTIATE_TEST_SUITE_P(Desktop, ProductOnTheDesktop, testing::ValuesIn(zqtest::kDesktops),
    [](const testing::TestParamInfo<zqtest::Desktop>& info) { return zqtest::desktopName(info.param); });
