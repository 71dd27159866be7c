// The controls editor of the real player on a full-HD desktop, judged in the screen's memory at
// every change the X server makes to it: as the editor opens, the player window grows beside its
// panel without a white area; a control's settings window opened near the screen's bottom lies
// inside the screen from its first picture on. On openbox with and without a compositing manager,
// at 96 and 100 dots per inch.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <memory>
#include <string>
#include <tuple>

#include "E2eHarness.h"
#include "EditorDesktop.h"
#include "WindowClose.h"
#include "common/Screen.h"
#include "common/ScreenFrames.h"
#include "common/TestUtil.h"

using e2e::xdotool;

namespace
{

// The example's Tap on Space, low on the right of the display.
constexpr char kCfg[]
    = R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [{"Name": "Default",)"
      R"( "BuiltIn": false, "Selected": true, "Images": [], "GameControls": [{"Type": "Tap",)"
      R"( "X": 80, "Y": 70, "ShowOnOverlay": true, "Key": "Space", "Key_alt1": ""}]}], "Strings": {}})";
// The player and the editor draw white only in small areas (the guest picture's white bar, texts):
// far less than this share of the screen. The window manager's frame showing through the grown
// player window covered a third of it.
constexpr double kWhiteAreaShare = 0.1;

std::string describe(const QRect& r)
{
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+"
        + std::to_string(r.y());
}

using Profile = std::tuple<zqtest::Desktop, int>;

class PlayerEditorScreen : public e2e::EditorDesktop, public testing::WithParamInterface<Profile>
{
protected:
    zqtest::Xvfb::Options screen() const override
    {
        return { .dpi = std::get<1>(GetParam()), .width = 1920, .height = 1080 };
    }
    zqtest::Desktop desktop() const override { return std::get<0>(GetParam()); }
    void beforeStart() override { env.writeUserCfg(e2e::kExampleGame, kCfg); }
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EditorDesktop::SetUp());
        // On the test's own server, started above.
        frames = std::make_unique<zqtest::ScreenFrames>();
        ASSERT_TRUE(frames->ok());
    }
    // A picture for a person to look at, named for the profile.
    QString picture(const char* name) const
    {
        return QString("%1/%2-%3-%4dpi.png")
            .arg(ZQ_TESTS_DIR, name, zqtest::desktopName(desktop()))
            .arg(screen().dpi);
    }
    // The screen's area, all of it available (openbox keeps no panel).
    QRect screenArea() const { return QRect(0, 0, screen().width, screen().height); }

    // Right-clicks where the pointer is on the first picture of the screen, then hands shows every
    // picture once a window titled title (a pattern) is visible, its id in window, until shows
    // holds; false when the limit passes first. look gets every picture, the first too.
    bool rightClickAndWatch(const QString& title, QString& window,
        const std::function<bool(const QImage&)>& shows, const std::function<void(const QImage&)>& look = {})
    {
        bool clicked = false;
        return frames->watch([&](const QImage& shown) {
            if (look)
                look(shown);
            if (!clicked) {
                xdotool({ "click", "3" });
                clicked = true;
                return false;
            }
            if (window.isEmpty())
                window = xdotool({ "search", "--onlyvisible", "--name", title }).section('\n', 0, 0);
            return !window.isEmpty() && shows(shown);
        });
    }

    // Right-clicks the side bar's game-controls element (right of the display, below the top bar)
    // once the game shows, and hands look every picture of the screen from before the click until
    // the editor stands over the player window, which has moved beside its panel, with its panel
    // and the game under its canvas drawn; false (with a failure) when that does not come.
    bool openEditor(const std::function<void(const QImage&)>& look = {})
    {
        const QRect display = e2e::windowGeometry(inputWindow);
        EXPECT_FALSE(e2e::screenWhen([&](const QImage& s) { return e2e::gameShown(s, display); }).isNull())
            << env.log();
        xdotool({ "mousemove", QString::number(display.right() + 16), QString::number(display.top() + 80) });
        const bool opened = rightClickAndWatch(
            "^Tallowmers Keymap Editor$", editorId,
            [&](const QImage& shown) {
                editor = e2e::windowGeometry(editorId);
                const QRect placed = e2e::windowGeometry(playerWindow);
                const QRect canvas = editor.adjusted(0, 0, -e2e::kEditorPanelWidth, 0);
                return editor.topLeft() == placed.topLeft()
                    && zqtest::blackShare(shown, e2e::editorPanel(editor)) < 0.5
                    && zqtest::countColour(shown, canvas, e2e::tinted(Qt::yellow)) > 0
                    && zqtest::countColour(shown, canvas, Qt::yellow) == 0;
            },
            look);
        EXPECT_TRUE(opened) << env.log();
        return opened;
    }

    std::unique_ptr<zqtest::ScreenFrames> frames;
    QString editorId;
    QRect editor;
};

} // namespace

// The player window moves and grows beside the editor's panel: every picture the screen shows on
// the way has the player window's own ground, the game's or the editor where the window newly
// covers, never a white area.
TEST_P(PlayerEditorScreen, TheEditorOpensWithoutAWhiteArea)
{
    QImage worst;
    double worstShare = 0;
    ASSERT_TRUE(openEditor([&](const QImage& shown) {
        const double share
            = zqtest::countColour(shown, shown.rect(), Qt::white) / (double(shown.width()) * shown.height());
        if (share > worstShare) {
            worstShare = share;
            worst = shown;
        }
    }));
    zqtest::grabScreen().save(picture("editor-opened"));
    if (!worst.isNull())
        worst.save(picture("editor-opening-whitest"));
    EXPECT_LT(worstShare, kWhiteAreaShare)
        << "the screen was white in " << int(worstShare * 100) << " % of it";
}

// A right click on the example's Tap, low on the display, opens the Tap's settings under it: the
// window is moved up into the screen before it is first shown, so every picture of it lies inside
// the screen, its Delete button too.
TEST_P(PlayerEditorScreen, TheTapsSettingsWindowLiesInsideTheScreen)
{
    ASSERT_TRUE(openEditor());
    const QRect display = e2e::windowGeometry(inputWindow);
    const QImage before = zqtest::grabScreen();
    const QPoint tap(
        display.left() + display.width() * 80 / 100, display.top() + display.height() * 70 / 100);
    xdotool({ "mousemove", QString::number(tap.x()), QString::number(tap.y()) });
    QString settings;
    std::vector<QRect> outside;
    QRect area;
    const bool drawn = rightClickAndWatch("^Tallowmers Tap settings$", settings, [&](const QImage& shown) {
        area = e2e::windowGeometry(settings);
        if (!screenArea().contains(area))
            outside.push_back(area);
        std::string why;
        return zqtest::drawnOver(before, shown, area.intersected(screenArea()), &why);
    });
    zqtest::grabScreen().save(picture("editor-tap-settings"));
    ASSERT_TRUE(drawn) << "right click at " << tap.x() << "," << tap.y() << "\n" << env.log();
    for (const QRect& r : outside)
        ADD_FAILURE() << "the settings window was shown at " << describe(r);
    EXPECT_TRUE(screenArea().contains(area)) << describe(area);
    ASSERT_TRUE(e2e::askToClose(settings));
}

INSTANTIATE_TEST_SUITE_P(Desktops, PlayerEditorScreen,
    testing::Combine(testing::ValuesIn(zqtest::kDesktops), testing::Values(96, 100)),
    [](const testing::TestParamInfo<Profile>& info) {
        return std::string(zqtest::desktopName(std::get<0>(info.param))) + "At"
            + std::to_string(std::get<1>(info.param)) + "Dpi";
    });
