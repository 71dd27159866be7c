// Image detection through the whole player: the render library plays a scripted scene whose
// texture and quad match the tracked image of the displayed app's key mapping, and the
// engine's tags and controls follow, seen from outside as the touches keys make in the guest.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <thread>

#include "E2eHarness.h"
#include "ipc/IpcClient.h"
#include "plr/client/PlrEnc.h"

using namespace std::chrono_literals;

namespace {

const std::string kPackage = "com.dts.freefireth";

class ImageDetectionRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.prepareDemo());
        env.setEnv("WYR_RENDER_SCENE", QString::fromStdString(zqtest::fixturePath("imgd/door-scene.json")));
        const std::string userFile = env.dataDir() + "/Engine/UserData/InputMapper/UserFiles/" + kPackage + ".cfg";
        std::filesystem::create_directories(std::filesystem::path(userFile).parent_path());
        zqtest::writeFile(userFile, zqtest::readFile(zqtest::fixturePath("imgd/door-scene.cfg")));
    }
    void TearDown() override { env.shutDownIfRunning(player); }

    // The first touch (slot 0) a tap of key makes in the guest, as (x, y) in 0..32767; (-1, -1)
    // when the key touched nothing.
    std::pair<int, int> tapTouch(int key)
    {
        e2e::GuestControl guest(env);
        guest.command("clear");
        IpcClient client;
        ipcClientInit(&client, env.socketPath());
        plrMnsSyncKeyEventRpc(&client, key, true);
        plrMnsSyncKeyEventRpc(&client, key, false);
        std::smatch match;
        const std::regex first(R"(^ok \[\[(-?\d+),(-?\d+),)");
        for (int i = 0; i < 20; ++i) {
            std::string touches = guest.command("touches");
            if (std::regex_search(touches, match, first))
                return { std::stoi(match[1]), std::stoi(match[2]) };
            std::this_thread::sleep_for(100ms);
        }
        return { -1, -1 };
    }

    e2e::PlayerEnv env;
    std::unique_ptr<QProcess> player;
};

TEST_F(ImageDetectionRun, AFoundImageActivatesItsTagAndMovesTheControlThatFollowsIt)
{
    player = env.start({ "--instance", "Nougat64" });
    ASSERT_TRUE(env.waitForLog("GUEST: init: boot completed", 90s)) << env.log();
    ASSERT_TRUE(env.waitForLog("Initialization complete", 60s)) << env.log();
    ASSERT_TRUE(env.waitForLog("render scene: playing", 30s)) << env.log();
    e2e::GuestControl guest(env);
    ASSERT_EQ(guest.command("hcall onActivityDisplayed [\"" + kPackage + "\", \"Main\"]").rfind("ok", 0), 0u);
    ASSERT_TRUE(env.waitForLog("package " + kPackage + ": using cfg", 30s)) << env.log();
    ASSERT_TRUE(env.waitForLog("number of images to track from IMAP = 1 for pkgName = " + kPackage, 30s))
        << env.log();

    // Key A taps at the image once found: the mean of the drawn triangle that holds the image's
    // texture point, (58.33 %, 41.67 %) of the screen, instead of its own (10 %, 10 %).
    std::pair<int, int> moved;
    for (int i = 0; i < 100; ++i) {
        moved = tapTouch('A');
        if (moved.first > 10000)
            break;
        std::this_thread::sleep_for(200ms);
    }
    EXPECT_NEAR(moved.first, 19114, 3) << env.log();
    EXPECT_NEAR(moved.second, 13653, 3);
    // The image's tag is active: B (enabled while "Door" is seen) taps, C (while it is not) does not.
    EXPECT_EQ(tapTouch('B'), std::make_pair(26213, 26213));
    EXPECT_EQ(tapTouch('C'), std::make_pair(-1, -1));
    EXPECT_EQ(guest.command("violations"), "ok []");

    // The scene plays until the player ends, which stops it first.
    env.requestShutdown();
    EXPECT_EQ(e2e::PlayerEnv::finish(*player), 0);
    EXPECT_TRUE(env.waitForLog("render scene: played", 1s)) << env.log();
}

} // namespace
