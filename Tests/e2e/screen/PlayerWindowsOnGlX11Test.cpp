// The player's windows on a desktop that draws with OpenGL (Xvfb with GLX, openbox, alone and
// with a compositing manager), at 96 and 100 dots per inch, as the screen shows them, with the key
// overlay on: a window the user opens is drawn over what was there, with a body of its own and no
// black frame round it.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QProcess>

#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>

#include "E2eHarness.h"
#include "common/screen/Screen.h"
#include "common/screen/Xvfb.h"

using namespace std::chrono_literals;
using e2e::GuestControl;
using e2e::PlayerEnv;
using e2e::xdotool;

namespace
{

constexpr char kPackage[] = "com.example.windows";

// One Tap shown on the overlay, so that the overlay lies over the display while windows open.
constexpr char kCfg[]
    = R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [{"Name": "Default",)"
      R"( "BuiltIn": true, "Selected": true, "Images": [], "GameControls": [{"Type": "Tap",)"
      R"( "X": 30, "Y": 60, "ShowOnOverlay": true, "Key": "A", "Key_alt1": ""}]}], "Strings": {}})";

// The share of the pixels of area (inside the picture) that holds, given each pixel and what the
// picture before showed there.
double share(const QImage& picture, const QRect& area, const std::function<bool(QRgb, QRgb)>& holds,
    const QImage& before)
{
    const QRect inside = area.intersected(picture.rect()).intersected(before.rect());
    if (inside.isEmpty())
        return 0;
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += holds(picture.pixel(x, y), before.pixel(x, y));
    return double(count) / (inside.width() * inside.height());
}

class PlayerWindowsOnGl : public testing::TestWithParam<std::tuple<zqtest::Desktop, int>>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(display.start({ .gl = true, .dpi = dpi() }));
        ASSERT_TRUE(display.startDesktopOn(std::get<0>(GetParam())));
        ASSERT_TRUE(env.prepareDemo());
        {
            std::ofstream conf(env.dataDir() + "/tallowmers.conf", std::ios::app);
            conf << "wyr.feature.macros=\"1\"\n";
        }
        env.writeUserCfg(kPackage, kCfg);
        env.showOn(display);
        player = env.start({ "--instance", "Nougat64" });
        ASSERT_TRUE(env.waitForLog("GUEST: init: boot completed")) << env.log();
        ASSERT_TRUE(env.waitForLog("Initialization complete")) << env.log();
        ASSERT_TRUE(e2e::showApp(env, kPackage)) << env.log();
        overlay = e2e::waitForVisibleWindow({ "--name", "^Tallowmers Keymap Overlay$" });
        ASSERT_FALSE(overlay.isEmpty()) << env.log();
        inputWindow = e2e::waitForVisibleWindow({ "--name", "^plrNativeInputWindow$" });
        ASSERT_FALSE(inputWindow.isEmpty()) << env.log();
    }
    void TearDown() override { env.shutDownIfRunning(player); }

    int dpi() const { return std::get<1>(GetParam()); }
    // Where a test's pictures are kept: by desktop and dots per inch.
    QString pictureName(const char* what) const
    {
        return QString(ZQ_TESTS_DIR) + "/gl-" + what + "-"
            + (std::get<0>(GetParam()) == zqtest::Desktop::Plain ? "plain" : "composited") + "-"
            + QString::number(dpi()) + ".png";
    }

    // Waits until the window of that title shows and the screen has it drawn: most of its area
    // differs from the picture before it opened and little of it is black. The window's place;
    // *shown is the screen then.
    QRect waitUntilDrawn(const QString& title, const QImage& before, QImage* shown)
    {
        const QString window = e2e::waitForVisibleWindow({ "--name", "^" + title + "$" });
        if (window.isEmpty())
            return {};
        QRect area;
        *shown = e2e::screenWhen([&](const QImage& picture) {
            area = e2e::windowGeometry(window);
            std::string why;
            return !area.isEmpty() && zqtest::drawnOver(before, picture, area, &why);
        });
        return shown->isNull() ? QRect() : area;
    }

    bool gameShown(const QImage& picture) const
    {
        return e2e::gameShown(picture, e2e::windowGeometry(overlay));
    }

    // The picture once the player window's side bar, right of the display, and the guest's
    // picture are drawn: what a window opened then is told apart from.
    QImage playerWindowDrawn()
    {
        const QRect displayArea = e2e::windowGeometry(overlay);
        const QRect sidebar(displayArea.right() + 4, displayArea.top(), 24, displayArea.height());
        return e2e::screenWhen([&](const QImage& picture) {
            return zqtest::blackShare(picture, sidebar) < 0.5 && gameShown(picture);
        });
    }

    zqtest::Xvfb display;
    PlayerEnv env;
    std::unique_ptr<QProcess> player;
    QString overlay;
    QString inputWindow;
};

// The side bar's game-controls popup, with the overlay on: its body is its own ground, not black,
// and its "Open advanced editor" link is not dark blue. A second press on its element closes it
// (the press takes the focus from the popup before it arrives) and its click opens nothing.
// The popup where a compositing manager shows its glow, and where none does.
class PlayerPopupOnGl : public PlayerWindowsOnGl
{
protected:
    // The popup's own body inside its window: the glow round it shows what lies beneath where a
    // compositing manager runs (its thickness, 15 pixels, scaled past 96 dots per inch).
    QRect body(const QRect& window) const
    {
        const int glow = std::get<0>(GetParam()) == zqtest::Desktop::Plain ? 0 : (15 * dpi() + 95) / 96;
        return window.adjusted(glow, glow, -glow, -glow);
    }
};

TEST_P(PlayerPopupOnGl, TheGameControlsPopupIsDrawnWithItsGroundAndALightLinkAndASecondPressClosesIt)
{
    const QRect displayArea = e2e::windowGeometry(overlay);
    const QImage before = playerWindowDrawn();
    ASSERT_FALSE(before.isNull()) << env.log();
    // The side bar's game-controls element, right of the display below the top bar; pressed at
    // points more than the double-click distance apart, so that no two presses make a double click.
    int presses = 0;
    const auto pressElement = [&] {
        const int dy = presses++ % 2 ? 8 : -8;
        xdotool({ "mousemove", QString::number(displayArea.right() + 16),
            QString::number(displayArea.top() + 80 + dy) });
        xdotool({ "click", "1" });
    };
    pressElement();
    QImage shown;
    const QStringList title { "--name", "^Game controls popup$" };
    const QRect popup = waitUntilDrawn("Game controls popup", before, &shown);
    ASSERT_FALSE(popup.isEmpty()) << env.log();
    shown.save(pictureName("game-controls-popup"));
    const QRect own = body(popup);
    EXPECT_LT(zqtest::blackShare(shown, own), 0.05)
        << popup.x() << "," << popup.y() << " " << popup.width() << "x" << popup.height() << "\n"
        << env.log();
    // Next to none of the pixels the popup drew in its body are the dark blue that rich text gives
    // a link (the theme's accent is light); the old link's letters were a few hundred.
    EXPECT_LT(
        share(
            shown, own,
            [](QRgb p, QRgb under) { return p != under && qBlue(p) > 150 && qGreen(p) < 60 && qRed(p) < 60; },
            before),
        0.001);

    // A click on the popup's ground below its last line gives it the focus (openbox focuses the
    // window clicked).
    const QString window = e2e::waitForVisibleWindow(title);
    xdotool({ "mousemove", QString::number(own.center().x()), QString::number(own.bottom() - 6) });
    xdotool({ "click", "1" });
    EXPECT_TRUE(e2e::waitForFocus(window)) << env.log();
    pressElement();
    EXPECT_TRUE(e2e::waitForNoVisibleWindow(title)) << "the second press left the popup open\n" << env.log();
    // The third press opens it again; once it shows, the second press's click was handled. Every
    // line is written once the player has ended: the side bar acted on the first and third only.
    pressElement();
    EXPECT_FALSE(e2e::waitForVisibleWindow(title).isEmpty()) << env.log();
    env.shutDownIfRunning(player);
    EXPECT_EQ(e2e::occurrences(env.log(), "Sidebar: GameControls clicked"), 2u) << env.log();
}

// The macro manager draws its own shadow where a compositor shows it; without one it has no
// see-through margin, which would be drawn black round it.
TEST_P(PlayerWindowsOnGl, TheMacroManagerIsDrawnWithoutABlackFrame)
{
    const QImage before = playerWindowDrawn();
    ASSERT_FALSE(before.isNull()) << env.log();
    xdotool({ "windowfocus", "--sync", inputWindow });
    xdotool({ "key", "ctrl+shift+7" });
    QImage shown;
    const QRect manager = waitUntilDrawn("Tallowmers macro manager", before, &shown);
    ASSERT_FALSE(manager.isEmpty()) << env.log();
    shown.save(pictureName("macro-manager"));
    EXPECT_LT(zqtest::blackFrameShare(shown, manager, 4), 0.1);
}

// A test's name ends in its desktop and dots per inch.
std::string desktopAndDpi(const testing::TestParamInfo<std::tuple<zqtest::Desktop, int>>& info)
{
    return std::string(std::get<0>(info.param) == zqtest::Desktop::Plain ? "Plain" : "Composited") + "_"
        + std::to_string(std::get<1>(info.param)) + "dpi";
}

INSTANTIATE_TEST_SUITE_P(Desktops, PlayerWindowsOnGl,
    testing::Combine(
        testing::Values(zqtest::Desktop::Plain, zqtest::Desktop::Composited), testing::Values(96, 100)),
    desktopAndDpi);
INSTANTIATE_TEST_SUITE_P(Desktops, PlayerPopupOnGl,
    testing::Combine(
        testing::Values(zqtest::Desktop::Plain, zqtest::Desktop::Composited), testing::Values(96, 100)),
    desktopAndDpi);

} // namespace
