// The road of a key through the real player: the guest reports an app displayed, the player
// loads that package's key-mapping file, and a mirrored key becomes a touch in the guest.
// Once with a file written by hand, once with one the key-mapping layer wrote; and when the next
// package's file is a named pipe.
#include <gtest/gtest.h>

#include <QLocalSocket>

#include <sys/stat.h>

#include <filesystem>

#include "E2eHarness.h"
#include "ipc/IpcClient.h"
#include "plr/client/PlrEnc.h"

using namespace std::chrono_literals;
using e2e::GuestControl;
using e2e::PlayerEnv;
using e2e::pressAndLift;

namespace
{

constexpr char kCfg[] = R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [{"Selected": true,
  "Images": [], "GameControls": [{"Type": "Tap", "Key": "A", "X": 25, "Y": 75}]}]})";

class ImapRoad : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (player && player->state() != QProcess::NotRunning) {
            IpcClient client;
            ipcClientInit(&client, serverPath());
            plrRequestShutdownRpc(&client, false);
            PlayerEnv::finish(*player);
        }
    }

    std::string serverPath() const
    {
        return env.environment().value("XDG_RUNTIME_DIR").toStdString() + "/tallowmers/wyr_plr_Nougat64_qim";
    }

    // One line to the simulated guest's control socket and its one-line answer.
    std::string guest(const std::string& line) const
    {
        QLocalSocket socket;
        socket.connectToServer(env.environment().value("WYR_GUEST_CONTROL"));
        if (!socket.waitForConnected(zqtest::hangBoundMs()))
            return "no control socket";
        socket.write((line + "\n").c_str());
        socket.waitForBytesWritten(zqtest::hangBoundMs());
        std::string answer;
        const auto deadline = std::chrono::steady_clock::now() + zqtest::hangBound();
        while (answer.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            socket.waitForReadyRead(200);
            answer += socket.readAll().toStdString();
        }
        return answer.substr(0, answer.find('\n'));
    }

    // The user file of the package, as the player will find it.
    std::string userFile(const std::string& package) const
    {
        return env.dataDir() + "/Engine/UserData/InputMapper/UserFiles/" + package + ".cfg";
    }

    // A demo instance whose package has the user file, booted, the package's app displayed and
    // its file loaded by the engine.
    void startWithAppDisplayed(const std::string& package, const std::string& cfg)
    {
        ASSERT_TRUE(env.prepareDemo());
        std::filesystem::create_directories(std::filesystem::path(userFile(package)).parent_path());
        zqtest::writeFile(userFile(package), cfg);
        player = env.start({ "--instance", "Nougat64" });
        ASSERT_TRUE(env.waitForLog("GUEST: init: boot completed")) << env.log();
        // Requests reach the player once its start-up is complete.
        ASSERT_TRUE(env.waitForLog("Initialization complete")) << env.log();
        // The guest's boot is answered on the GUI thread once the start-up ends, the key
        // mapping made anew: an app shown before that would be activated again mid-test.
        ASSERT_TRUE(env.waitForLog("Initializing kmm ...")) << env.log();
        ASSERT_EQ(guest("hcall onActivityDisplayed [\"" + package + "\", \"Main\"]").rfind("ok", 0), 0u);
        ASSERT_TRUE(env.waitForLog("package " + package + ": using cfg")) << env.log();
        ASSERT_EQ(guest("clear"), "ok");
    }

    // A synchronising instance presses and releases the key; the guest then holds exactly the
    // expected touch records and no guard was violated.
    void tapKeyAndExpect(int key, const std::string& expected) const
    {
        IpcClient client;
        ipcClientInit(&client, serverPath());
        EXPECT_TRUE(env.sendSyncKey(client, key, true));
        EXPECT_TRUE(env.sendSyncKey(client, key, false));
        GuestControl control(env);
        control.replyHolds("touches", expected);
        EXPECT_EQ(guest("touches"), expected) << env.log();
        EXPECT_EQ(guest("violations"), "ok []");
    }

    PlayerEnv env;
    std::unique_ptr<QProcess> player;
};

} // namespace

TEST_F(ImapRoad, DisplayedAppsKeyMappingTurnsAMirroredKeyIntoATouch)
{
    ASSERT_NO_FATAL_FAILURE(startWithAppDisplayed("com.example.game", kCfg));
    // The press touches (25, 75) percent in slot 0; the release lifts it.
    tapKeyAndExpect('A', pressAndLift(8191, 24575));
}

// The user file is one the key-mapping layer wrote: two schemes, the second selected, keys only
// the engine reads. The layer reads it as the active configuration and leaves it as it is; the
// engine maps the key with the selected scheme's control.
TEST_F(ImapRoad, AFileTheKeyMappingLayerWroteMapsTheKeyOfItsSelectedScheme)
{
    const std::string file = zqtest::readFile(zqtest::fixturePath("kmm/written/road-two-schemes.cfg"));
    ASSERT_NO_FATAL_FAILURE(startWithAppDisplayed("com.example.road", file));
    EXPECT_TRUE(env.waitForLog("Active package com.example.road: 2 schemes, selected Second")) << env.log();
    // The second scheme's Tap at (25, 75), not the first scheme's at (75, 25).
    tapKeyAndExpect('B', pressAndLift(8191, 24575));
    EXPECT_EQ(zqtest::readFile(userFile("com.example.road")), file);
}

// A package's file that is a named pipe (nobody writes it) is refused without being read: the
// player does not block on it, and the next package's mapping still turns a key into a touch.
// (That files are read without the engine's lock is shown in the key-mapping layer's own test.)
TEST_F(ImapRoad, ANamedPipeAsAPackagesFileIsRefusedAndTheNextPackageMaps)
{
    ASSERT_NO_FATAL_FAILURE(startWithAppDisplayed("com.example.game", kCfg));
    const std::string pipe = userFile("com.example.slow");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_EQ(guest("hcall onActivityDisplayed [\"com.example.slow\", \"Main\"]").rfind("ok", 0), 0u);
    EXPECT_TRUE(env.waitForLog("com.example.slow.cfg not read (not a regular file")) << env.log();
    EXPECT_TRUE(env.waitForLog("Active package com.example.slow: 0 schemes")) << env.log();

    zqtest::writeFile(userFile("com.example.next"), kCfg);
    ASSERT_EQ(guest("hcall onActivityDisplayed [\"com.example.next\", \"Main\"]").rfind("ok", 0), 0u);
    ASSERT_TRUE(env.waitForLog("package com.example.next: using cfg")) << env.log();
    tapKeyAndExpect('A', pressAndLift(8191, 24575));
}
