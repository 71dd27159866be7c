// A fixture for whole-process tests on the desktop profile: the demo's player on a private X
// server with OpenGL and openbox (and a compositing manager where desktop() asks), booted, with
// its input window shown; the player's QML printed no warning from start to quit.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>

#include <memory>

#include "E2eHarness.h"
#include "common/screen/Xvfb.h"

namespace e2e
{

class DesktopPlayer : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(display.start(screen()));
        ASSERT_TRUE(display.startDesktopOn(desktop()));
        ASSERT_TRUE(env.prepareDemo());
        ASSERT_NO_FATAL_FAILURE(beforeStart());
        env.showOn(display);
        player = env.start({ "--instance", "Nougat64" });
        ASSERT_TRUE(env.waitForLog("GUEST: init: boot completed")) << env.log();
        // The input window shows once the boot screen is gone.
        inputWindow = waitForVisibleWindow({ "--name", "^plrNativeInputWindow$" });
        ASSERT_FALSE(inputWindow.isEmpty()) << env.log();
    }
    void TearDown() override
    {
        env.shutDownIfRunning(player);
        EXPECT_EQ(env.qmlWarnings(), "");
    }
    // What a test changes in the prepared data directory before the player starts.
    virtual void beforeStart() { }
    // The X server a test asks for (its size and dots per inch); the default otherwise.
    virtual zqtest::Xvfb::Options screen() const { return {}; }
    // The desktop the player shows on: openbox alone unless a test asks for a compositing manager.
    virtual zqtest::Desktop desktop() const { return zqtest::Desktop::Plain; }

    zqtest::Xvfb display;
    PlayerEnv env;
    std::unique_ptr<QProcess> player;
    QString inputWindow;
};

} // namespace e2e
