// The screen-translation window on both desktops, as the screen shows it: opened by its shortcut
// while the cloud cannot be asked (the demo has no cloud address), it is drawn over the player
// window with the request's error.
#include <gtest/gtest.h>

#include "DesktopPlayer.h"
#include "common/screen/Screen.h"

using e2e::xdotool;

namespace
{

class PlayerScreenTranslate : public e2e::DesktopPlayer, public testing::WithParamInterface<zqtest::Desktop>
{
protected:
    zqtest::Desktop desktop() const override { return GetParam(); }
};

TEST_P(PlayerScreenTranslate, TheWindowIsDrawnWithTheRequestsError)
{
    const QRect display = e2e::windowGeometry(inputWindow);
    const QImage before
        = e2e::screenWhen([&](const QImage& screen) { return e2e::gameShown(screen, display); });
    ASSERT_FALSE(before.isNull()) << "the player window is not drawn\n" << env.log();
    xdotool({ "windowfocus", "--sync", inputWindow });
    xdotool({ "key", "ctrl+shift+l" });
    const QString window = e2e::waitForVisibleWindow({ "--name", "^Translated image$" });
    ASSERT_FALSE(window.isEmpty()) << env.log();
    ASSERT_TRUE(env.waitForLog("the screen translation failed")) << env.log();
    // Opaque all over, on either desktop: the screen's own depth.
    EXPECT_EQ(e2e::windowDepth(window), e2e::screenDepth());
    QRect area;
    std::string why;
    const QImage shown = e2e::screenWhen([&](const QImage& screen) {
        area = e2e::windowGeometry(window);
        if (!screen.rect().contains(area)) {
            why = "the window stands past the screen's edge";
            return false;
        }
        return zqtest::drawnOver(before, screen, area, &why) && zqtest::drawn(before, screen, area, &why);
    });
    const QString name = QString("screen-translate-%1.png").arg(zqtest::desktopName(GetParam()));
    (shown.isNull() ? zqtest::grabScreen() : shown).save(QString(ZQ_TESTS_DIR) + "/" + name);
    ASSERT_FALSE(shown.isNull()) << why << "\n" << env.log();
}

INSTANTIATE_TEST_SUITE_P(Desktop, PlayerScreenTranslate, testing::ValuesIn(zqtest::kDesktops),
    [](const testing::TestParamInfo<zqtest::Desktop>& info) { return zqtest::desktopName(info.param); });

} // namespace
