// The real player on a private X server, typed and clicked into with xdotool as a user would:
// the input window over the guest display passes clicks and shortcuts on to the guest.
#include <gtest/gtest.h>

#include <QProcess>

#include <thread>

#include "DesktopPlayer.h"
#include "E2eHarness.h"
#include "common/Xvfb.h"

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

// The window's first frame waits for the window system's expose, not for the start-up's steps
// after the window: the log has it before them.
TEST_F(PlayerInputX11, TheFirstFrameComesBeforeTheRestOfTheStartUp)
{
    const std::string log = env.log();
    const size_t frame = log.find("Main window: first frame");
    const size_t mapping = log.find("Initializing input mapping");
    ASSERT_NE(frame, std::string::npos) << log;
    ASSERT_NE(mapping, std::string::npos) << log;
    EXPECT_LT(frame, mapping) << log;
}

} // namespace
