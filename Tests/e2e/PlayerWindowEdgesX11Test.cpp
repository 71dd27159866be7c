// The player window's frame as the screen shows it, on a desktop with OpenGL and on one without
// (the software scene graph), at 96 and at 100 dots per inch (a scale of 1.0427): its border
// runs along all four sides, its last device column and row included.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QProcess>

#include <ostream>
#include <string>

#include "E2eHarness.h"
#include "common/Screen.h"
#include "common/Xvfb.h"

using e2e::PlayerEnv;

namespace
{

// The theme's primary60, the window's border.
const QColor kBorder(55, 58, 88);

struct Desktop {
    bool gl;
    int dpi;
};

std::string nameOf(const Desktop& desktop)
{
    return std::string(desktop.gl ? "OpenGL" : "Software") + std::to_string(desktop.dpi) + "dpi";
}

void PrintTo(const Desktop& desktop, std::ostream* out)
{
    *out << nameOf(desktop);
}

class PlayerWindowEdges : public testing::TestWithParam<Desktop>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(display.start({ .gl = GetParam().gl, .dpi = GetParam().dpi }));
        ASSERT_TRUE(display.startWindowManager());
        ASSERT_TRUE(env.prepareDemo());
        env.showOn(display);
        player = env.start({ "--instance", "Nougat64" });
        // The window is titled with the instance's display name.
        mainWindow = e2e::waitForVisibleWindow({ "--name", "^Nougat64$" });
        ASSERT_FALSE(mainWindow.isEmpty()) << env.log();
        inputWindow = e2e::waitForVisibleWindow({ "--name", "^plrNativeInputWindow$" });
        ASSERT_FALSE(inputWindow.isEmpty()) << env.log();
    }
    void TearDown() override { env.shutDownIfRunning(player); }

    zqtest::Xvfb display;
    PlayerEnv env;
    std::unique_ptr<QProcess> player;
    QString mainWindow;
    QString inputWindow;
};

TEST_P(PlayerWindowEdges, TheBorderRunsAlongAllFourSides)
{
    // Long after the window's frames that drew its border: the guest's picture in the display.
    const QImage screen = e2e::screenWhen(
        [&](const QImage& picture) { return e2e::gameShown(picture, e2e::windowGeometry(inputWindow)); });
    ASSERT_FALSE(screen.isNull()) << "the guest's picture never showed\n" << env.log();
    const QRect frame = e2e::windowGeometry(mainWindow);
    ASSERT_FALSE(frame.isEmpty());
    const struct {
        const char* name;
        QRect line;
    } edges[] = {
        { "left", QRect(frame.left(), frame.top(), 1, frame.height()) },
        { "top", QRect(frame.left(), frame.top(), frame.width(), 1) },
        { "right", QRect(frame.right(), frame.top(), 1, frame.height()) },
        { "bottom", QRect(frame.left(), frame.bottom(), frame.width(), 1) },
    };
    for (const auto& edge : edges)
        EXPECT_EQ(zqtest::countColour(screen, edge.line, kBorder), edge.line.width() * edge.line.height())
            << edge.name << " edge of the window " << frame.width() << "x" << frame.height() << " at "
            << frame.x() << "," << frame.y();
}

INSTANTIATE_TEST_SUITE_P(Desktops, PlayerWindowEdges,
    testing::Values(
        Desktop { true, 96 }, Desktop { true, 100 }, Desktop { false, 96 }, Desktop { false, 100 }),
    [](const testing::TestParamInfo<Desktop>& info) { return nameOf(info.param); });

} // namespace
