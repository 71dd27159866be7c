// The key overlay on README's road: the player started bare, the example key-mapping file
// installed for a package while the player runs (as tools/imapctl does) and the package shown,
// on a 1920x1080 desktop with OpenGL, openbox alone and with a compositing manager, at 96 and 100
// dots per inch. The screen is judged on the root window's framebuffer: wherever the overlay's
// shape does not reach, the display under the overlay is the display with the overlay hidden.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRegion>

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include <tuple>
#include <vector>

#include "DesktopPlayer.h"
#include "common/TestUtil.h"

using e2e::xdotool;

namespace
{

constexpr char kPackage[] = "com.example.game";
// Where the player's one-line hints show, from its window's top.
constexpr int kHintTop = 100, kHintHeight = 48;

// The window's bounding shape in root coordinates; empty when it has none or is gone.
QRegion shapeOnScreen(const QString& window, const QPoint& origin)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return {};
    QRegion region;
    int count = 0, ordering = 0;
    if (XRectangle* rects
        = XShapeGetRectangles(display, window.toULong(), ShapeBounding, &count, &ordering)) {
        for (int i = 0; i < count; ++i)
            region
                += QRect(origin.x() + rects[i].x, origin.y() + rects[i].y, rects[i].width, rects[i].height);
        XFree(rects);
    }
    XCloseDisplay(display);
    return region;
}

// The share of the display's pixels outside the given region (the overlay's shape, the player's
// hint) that differ between the two pictures.
double differingOutside(
    const QImage& shown, const QImage& hidden, const QRect& display, const QRegion& leftOut)
{
    std::vector<bool> covered(size_t(display.width()) * display.height());
    for (const QRect& rect : leftOut.intersected(display))
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                covered[size_t(y - display.top()) * display.width() + (x - display.left())] = true;
    int differing = 0, counted = 0;
    for (int y = display.top(); y <= display.bottom(); ++y)
        for (int x = display.left(); x <= display.right(); ++x) {
            if (covered[size_t(y - display.top()) * display.width() + (x - display.left())]
                || !shown.rect().contains(x, y))
                continue;
            ++counted;
            differing += shown.pixel(x, y) != hidden.pixel(x, y);
        }
    return counted ? double(differing) / counted : 1;
}

// Whether the screen has the overlay's keys drawn: most of the shape shows something other than
// the picture without the overlay.
bool keysDrawn(const QImage& without, const QImage& picture, const QRegion& shape)
{
    int changed = 0, counted = 0;
    for (const QRect& rect : shape)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) {
                if (!picture.rect().contains(x, y))
                    continue;
                ++counted;
                changed += picture.pixel(x, y) != without.pixel(x, y);
            }
    return counted && changed * 2 > counted;
}

class PlayerOverlayRoad : public e2e::DesktopPlayer,
                          public testing::WithParamInterface<std::tuple<zqtest::Desktop, int>>
{
protected:
    zqtest::Xvfb::Options screen() const override
    {
        return { .gl = true, .dpi = std::get<1>(GetParam()), .width = 1920, .height = 1080 };
    }
    zqtest::Desktop desktop() const override { return std::get<0>(GetParam()); }
};

TEST_P(PlayerOverlayRoad, TheGameShowsUnderTheOverlayOfAFileLoadedWhileThePlayerRuns)
{
    // The boot is answered once the start-up ends, the key mapping made anew: a package shown
    // before that would be activated again mid-test.
    ASSERT_TRUE(env.waitForLog("Initializing kmm ...")) << env.log();
    const QRect inputArea = e2e::windowGeometry(inputWindow);
    const QImage before
        = e2e::screenWhen([&](const QImage& picture) { return e2e::gameShown(picture, inputArea); });
    ASSERT_FALSE(before.isNull()) << env.log();
    QProcess install;
    install.setProcessEnvironment(env.environment());
    install.start(QString::fromStdString(zqtest::binDir()) + "/plrctl",
        { "cfg-install", kPackage, QString(ZQ_SOURCE_DIR) + "/Tests/fixtures/imap/replay/shooter.cfg" });
    ASSERT_EQ(e2e::PlayerEnv::finish(install), 0);
    e2e::GuestControl guest(env);
    ASSERT_EQ(guest.command("hcall onActivityDisplayed [\"" + std::string(kPackage) + "\", \"imapctl\"]")
                  .rfind("ok", 0),
        0u);
    const QStringList overlayTitle { "--name", "^Tallowmers Keymap Overlay$" };
    const QString overlay = e2e::waitForVisibleWindow(overlayTitle);
    ASSERT_FALSE(overlay.isEmpty()) << env.log();
    const QRect displayArea = e2e::windowGeometry(overlay);
    const QRegion shape = shapeOnScreen(overlay, displayArea.topLeft());
    ASSERT_FALSE(shape.isEmpty()) << "the overlay has no shape";
    // The file's Pan control brings up the hint naming its key for five seconds, in a band 100
    // pixels below the player window's top, from a moment of the player's choosing: that band is
    // the player's, not the overlay's.
    const QRect player = e2e::windowGeometry(e2e::waitForVisibleWindow({ "--name", "^Nougat64$" }));
    const QRegion leftOut
        = shape + QRect(player.left(), player.top() + kHintTop, player.width(), kHintHeight);
    const QString name = QString("overlay-road-%1-%2")
                             .arg(desktop() == zqtest::Desktop::Plain ? "plain" : "composited")
                             .arg(std::get<1>(GetParam()));

    // Loaded: the first picture with the keys drawn shows the game everywhere else. The guest's
    // own lines (its render pipes, its input records) may change meanwhile: a few per cent.
    const QImage loaded
        = e2e::screenWhen([&](const QImage& picture) { return keysDrawn(before, picture, shape); });
    ASSERT_FALSE(loaded.isNull()) << "the overlay's keys never showed\n" << env.log();
    loaded.save(QString(ZQ_TESTS_DIR) + "/" + name + "-loaded.png");
    EXPECT_LT(differingOutside(loaded, before, displayArea, leftOut), 0.02);

    // Hidden by its shortcut, then shown again: the same.
    xdotool({ "windowfocus", "--sync", inputWindow });
    xdotool({ "key", "ctrl+shift+F6" });
    ASSERT_TRUE(e2e::waitForNoVisibleWindow(overlayTitle)) << env.log();
    const QImage hidden
        = e2e::screenWhen([&](const QImage& picture) { return e2e::gameShown(picture, displayArea); });
    ASSERT_FALSE(hidden.isNull()) << env.log();
    xdotool({ "key", "ctrl+shift+F6" });
    ASSERT_FALSE(e2e::waitForVisibleWindow(overlayTitle).isEmpty()) << env.log();
    const QImage shown
        = e2e::screenWhen([&](const QImage& picture) { return keysDrawn(hidden, picture, shape); });
    ASSERT_FALSE(shown.isNull()) << "the overlay's keys never showed again\n" << env.log();
    shown.save(QString(ZQ_TESTS_DIR) + "/" + name + "-shown.png");
    hidden.save(QString(ZQ_TESTS_DIR) + "/" + name + "-hidden.png");
    EXPECT_LT(differingOutside(shown, hidden, displayArea, leftOut), 0.02);
}

INSTANTIATE_TEST_SUITE_P(Desktops, PlayerOverlayRoad,
    testing::Combine(
        testing::Values(zqtest::Desktop::Plain, zqtest::Desktop::Composited), testing::Values(96, 100)),
    [](const testing::TestParamInfo<std::tuple<zqtest::Desktop, int>>& info) {
        return std::string(std::get<0>(info.param) == zqtest::Desktop::Plain ? "Plain" : "Composited") + "_"
            + std::to_string(std::get<1>(info.param)) + "dpi";
    });

} // namespace
