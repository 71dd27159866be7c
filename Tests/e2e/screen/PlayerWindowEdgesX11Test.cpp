// The player window's frame as the screen shows it, on a desktop with OpenGL and on one without
// (the software scene graph), at 96 and at 100 dots per inch (a scale of 1.0427): its border
// runs along all four sides, its last device column and row included.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QProcess>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "E2eHarness.h"
#include "common/screen/Screen.h"
#include "common/screen/Xvfb.h"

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

// The window's four one-pixel edges and how many of their pixels show the border on screen.
struct Edges {
    QRect frame;
    std::vector<std::pair<const char*, QRect>> lines;
    std::vector<int> bordered;

    Edges(const QImage& screen, const QRect& frame)
        : frame(frame)
        , lines { { "left", QRect(frame.left(), frame.top(), 1, frame.height()) },
            { "top", QRect(frame.left(), frame.top(), frame.width(), 1) },
            { "right", QRect(frame.right(), frame.top(), 1, frame.height()) },
            { "bottom", QRect(frame.left(), frame.bottom(), frame.width(), 1) } }
    {
        for (const auto& [name, line] : lines)
            bordered.push_back(zqtest::countColour(screen, line, kBorder));
    }
    bool whole() const
    {
        for (size_t i = 0; i < lines.size(); ++i)
            if (bordered[i] != lines[i].second.width() * lines[i].second.height())
                return false;
        return !frame.isEmpty();
    }
};

TEST_P(PlayerWindowEdges, TheBorderRunsAlongAllFourSides)
{
    // Long after the window's frames that drew its border: the guest's picture in the display,
    // and the window at the place it has once the guest's size set its width (a picture of the
    // window still at its first size would be judged at the new one).
    std::optional<Edges> last;
    const QImage screen = e2e::screenWhen([&](const QImage& picture) {
        if (!e2e::gameShown(picture, e2e::windowGeometry(inputWindow)))
            return false;
        last.emplace(picture, e2e::windowGeometry(mainWindow));
        return last->whole();
    });
    ASSERT_TRUE(last.has_value()) << "the guest's picture never showed\n" << env.log();
    if (screen.isNull())
        for (size_t i = 0; i < last->lines.size(); ++i)
            if (last->bordered[i] != last->lines[i].second.width() * last->lines[i].second.height())
                ADD_FAILURE() << last->lines[i].first << " edge of the window " << last->frame.width() << "x"
                              << last->frame.height() << " at " << last->frame.x() << "," << last->frame.y()
                              << ": " << last->bordered[i] << " of "
                              << last->lines[i].second.width() * last->lines[i].second.height()
                              << " pixels in the border's colour";
}

INSTANTIATE_TEST_SUITE_P(Desktops, PlayerWindowEdges,
    testing::Values(
        Desktop { true, 96 }, Desktop { true, 100 }, Desktop { false, 96 }, Desktop { false, 100 }),
    [](const testing::TestParamInfo<Desktop>& info) { return nameOf(info.param); });

} // namespace
