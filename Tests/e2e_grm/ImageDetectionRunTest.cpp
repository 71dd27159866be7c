// Image detection through the whole player: the render library plays a scripted scene whose
// texture and quad match the tracked image of the displayed app's key mapping, and the
// engine's tags and controls follow, seen from outside as the touches keys make in the guest.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <thread>

#include "E2eHarness.h"
#include "ipc/IpcClient.h"
#include "plr/client/PlrEnc.h"

using namespace std::chrono_literals;

namespace
{

const std::string kPackage = "com.dts.freefireth";

class ImageDetectionRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.prepareDemo());
        env.setEnv("WYR_RENDER_SCENE", QString::fromStdString(zqtest::fixturePath("imgd/door-scene.json")));
        const std::string userFile
            = env.dataDir() + "/Engine/UserData/InputMapper/UserFiles/" + kPackage + ".cfg";
        std::filesystem::create_directories(std::filesystem::path(userFile).parent_path());
        zqtest::writeFile(userFile, zqtest::readFile(zqtest::fixturePath("imgd/door-scene.cfg")));
    }
    void TearDown() override { env.shutDownIfRunning(player); }

    // The first touch (slot 0) the taps of keys make in the guest, as (x, y) in 0..32767, read
    // once the guest holds a record that lifts every touch again; (-1, -1) when no touch was
    // lifted within 20 s. Each tap's lift has reached the guest before the next tap clears the
    // records, so a late lift is never taken for the next tap's touch.
    std::pair<int, int> tapTouch(std::initializer_list<int> keys)
    {
        e2e::GuestControl guest(env);
        guest.command("clear");
        uint64_t count = guest.inputRecordCount();
        IpcClient client;
        ipcClientInit(&client, env.socketPath());
        for (int key : keys) {
            EXPECT_TRUE(env.sendSyncKey(client, key, true));
            EXPECT_TRUE(env.sendSyncKey(client, key, false));
        }
        const std::regex record(R"(\[(-?\d+(?:,-?\d+){31})\])");
        std::string allLifted = std::to_string(INT_MAX);
        for (int i = 1; i < 32; ++i)
            allLifted += "," + std::to_string(INT_MAX);
        while (guest.waitForInputRecords(++count)) {
            const std::string touches = guest.command("touches");
            std::vector<std::string> records;
            for (auto it = std::sregex_iterator(touches.begin(), touches.end(), record);
                 it != std::sregex_iterator(); ++it)
                records.push_back((*it)[1]);
            if (records.empty() || records.back() != allLifted)
                continue;
            int x = -1, y = -1;
            std::sscanf(records.front().c_str(), "%d,%d", &x, &y);
            return { x, y };
        }
        return { -1, -1 };
    }

    e2e::PlayerEnv env;
    std::unique_ptr<QProcess> player;
};

TEST_F(ImageDetectionRun, AFoundImageActivatesItsTagAndMovesTheControlThatFollowsIt)
{
    player = env.start({ "--instance", "Nougat64" });
    ASSERT_TRUE(env.waitForLog("GUEST: init: boot completed")) << env.log();
    ASSERT_TRUE(env.waitForLog("Initialization complete")) << env.log();
    // The guest's boot is answered on the GUI thread once the start-up ends, the key
    // mapping made anew: an app shown before that would be activated again mid-test.
    ASSERT_TRUE(env.waitForLog("Initializing kmm ...")) << env.log();
    ASSERT_TRUE(env.waitForLog("render scene: playing")) << env.log();
    e2e::GuestControl guest(env);
    ASSERT_EQ(guest.command("hcall onActivityDisplayed [\"" + kPackage + "\", \"Main\"]").rfind("ok", 0), 0u);
    ASSERT_TRUE(env.waitForLog("package " + kPackage + ": using cfg")) << env.log();
    ASSERT_TRUE(env.waitForLog("number of images to track from IMAP = 1 for pkgName = " + kPackage))
        << env.log();

    // Key A taps at the image once found: the mean of the drawn triangle that holds the image's
    // texture point, (58.33 %, 41.67 %) of the screen, instead of its own (10 %, 10 %).
    std::pair<int, int> moved;
    for (auto until = std::chrono::steady_clock::now() + zqtest::hangBound();
         std::chrono::steady_clock::now() < until;) {
        moved = tapTouch({ 'A' });
        if (moved.first > 10000)
            break;
        // The detector runs on frames of its own and logs nothing per frame: the key is tapped again.
        std::this_thread::sleep_for(200ms);
    }
    EXPECT_NEAR(moved.first, 19114, 3) << env.log();
    EXPECT_NEAR(moved.second, 13653, 3);
    // The image's tag is active: B (enabled while "Door" is seen) taps, C (while it is not) does not.
    // C is followed by B, whose touch ends the wait: the first touch is B's when C made none.
    EXPECT_EQ(tapTouch({ 'B' }), std::make_pair(26213, 26213));
    EXPECT_EQ(tapTouch({ 'C', 'B' }), std::make_pair(26213, 26213));
    EXPECT_EQ(guest.command("violations"), "ok []");

    // The scene plays until the player ends, which stops it first.
    env.requestShutdown();
    EXPECT_EQ(e2e::PlayerEnv::finish(*player), 0);
    EXPECT_TRUE(env.waitForLog("render scene: played")) << env.log();
}

} // namespace
