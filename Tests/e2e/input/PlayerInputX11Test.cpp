// The real player on a private X server, typed and clicked into with xdotool as a user would:
// the input window over the guest display passes clicks and shortcuts on to the guest.
#include <gtest/gtest.h>

#include <QProcess>

#include <thread>

#include "DesktopPlayer.h"
#include "E2eHarness.h"
#include "common/screen/Xvfb.h"

using namespace std::chrono_literals;
using e2e::GuestControl;
using e2e::PlayerEnv;
using e2e::xdotool;

namespace
{

class PlayerInputX11 : public e2e::DesktopPlayer
{
};

TEST_F(PlayerInputX11, AClickTouchesTheGuestAndAShortcutGoesBack)
{
    GuestControl guest(env);
    ASSERT_TRUE(guest.connected());
    guest.command("clear");
    xdotool({ "mousemove", "--window", inputWindow, "120", "200" });
    xdotool({ "click", "1" });
    EXPECT_TRUE(guest.replyHolds("touches", ",")) << guest.command("touches") << env.log();

    xdotool({ "windowfocus", "--sync", inputWindow });
    xdotool({ "key", "ctrl+shift+2" });
    // The guest's Back key: the scan code E0 6A.
    EXPECT_TRUE(guest.replyHolds("keys", "106")) << guest.command("keys") << env.log();
    EXPECT_EQ(guest.command("violations").find("key record"), std::string::npos);
}

// The window's first frame and its painted bars wait for the window system's expose, not for
// the start-up's steps after the window: the log has them before those steps. (A machine
// starved for seconds ends the wait for the bars at the player's own bound, logged as such.)
TEST_F(PlayerInputX11, TheBarsArePaintedBeforeTheRestOfTheStartUp)
{
    const std::string log = env.log();
    const size_t frame = log.find("Main window: first frame");
    size_t painted = log.find("Main window: bars painted");
    if (painted == std::string::npos)
        painted = log.find("Main window: bars not painted within");
    const size_t mapping = log.find("Initializing input mapping");
    ASSERT_NE(frame, std::string::npos) << log;
    ASSERT_NE(painted, std::string::npos) << log;
    ASSERT_NE(mapping, std::string::npos) << log;
    EXPECT_LT(frame, painted) << log;
    EXPECT_LT(painted, mapping) << log;
}

// A key typed as soon as the window shows, on the boot screen, before the start-up has ended:
// the main window hands it on to the guest, which has it once its input is up.
TEST(PlayerFirstKey, AKeyTypedAtTheFirstFrameReachesTheGuest)
{
    zqtest::Xvfb display;
    ASSERT_TRUE(display.startDesktop());
    PlayerEnv env;
    ASSERT_TRUE(env.prepareDemo());
    env.showOn(display);
    std::unique_ptr<QProcess> player = env.start({ "--instance", "Nougat64" });
    ASSERT_TRUE(env.waitForLog("Main window: first frame")) << env.log();
    const QString window = e2e::waitForVisibleWindow({ "--pid", QString::number(player->processId()) });
    ASSERT_FALSE(window.isEmpty()) << env.log();
    xdotool({ "windowfocus", "--sync", window });
    xdotool({ "key", "a" });
    ASSERT_TRUE(env.waitForLog("guestsim: control socket")) << env.log();
    GuestControl guest(env);
    ASSERT_TRUE(guest.connected()) << env.log();
    EXPECT_TRUE(guest.replyHolds("keys", "30")) << guest.command("keys") << env.log();
    EXPECT_EQ(guest.command("violations").find("key record"), std::string::npos);
    env.shutDownIfRunning(player);
}

} // namespace
