// The road of a key through the real player: the guest reports an app displayed, the player
// loads that package's key-mapping file, and a mirrored key becomes a touch in the guest.
#include <gtest/gtest.h>

#include <QLocalSocket>

#include <filesystem>
#include <thread>

#include "E2eHarness.h"
#include "ipc/IpcClient.h"
#include "plr/client/PlrEnc.h"

using namespace std::chrono_literals;
using e2e::PlayerEnv;

namespace
{

constexpr char kCfg[] = R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [{"Selected": true,
  "Images": [], "GameControls": [{"Type": "Tap", "Key": "A", "X": 25, "Y": 75}]}]})";

// Each test gets its own environment and starts the player itself, once it has laid out the files
// the player is to read.
class ImapRoad : public ::testing::Test
{
protected:
    // Runs after a failed ASSERT too, so player may still be null or already ended; only a running
    // one is asked to shut down and waited for.
    void TearDown() override
    {
        if (player && player->state() != QProcess::NotRunning) {
            IpcClient client;
            ipcClientInit(&client, serverPath());
            plrRequestShutdownRpc(&client, false);
            PlayerEnv::finish(*player, 60s);
        }
    }

    // The instance name is part of the socket's name, so it has to agree with the --instance the
    // test starts.
    std::string serverPath() const
    {
        return env.environment().value("XDG_RUNTIME_DIR").toStdString() + "/tallowmers/wyr_plr_Nougat64_qim";
    }

    // One line to the simulated guest's control socket and its one-line answer.
    std::string guest(const std::string& line) const
    {
        // Every call makes a connection of its own, so no unread reply is left over for the next
        // command.
        QLocalSocket socket;
        socket.connectToServer(env.environment().value("WYR_GUEST_CONTROL"));
        // This text equals no expected reply, so a failed connection shows up in the caller's
        // comparison.
        if (!socket.waitForConnected(10000))
            return "no control socket";
        socket.write((line + "\n").c_str());
        socket.waitForBytesWritten(10000);
        std::string answer;
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        // The reply may come in pieces: they are gathered until a newline or the 20 s deadline.
        while (answer.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            socket.waitForReadyRead(200);
            answer += socket.readAll().toStdString();
        }
        // Without a newline find gives npos, and substr then returns whatever arrived, possibly
        // nothing.
        return answer.substr(0, answer.find('\n'));
    }

    // Declared before player, so it is destroyed after it: the process object goes before the
    // directories it ran in.
    PlayerEnv env;
    std::unique_ptr<QProcess> player;
};

} // namespace

TEST_F(ImapRoad, DisplayedAppsKeyMappingTurnsAMirroredKeyIntoATouch)
{
    ASSERT_TRUE(env.prepareDemo());
    const std::string dir = env.dataDir() + "/Engine/UserData/InputMapper/UserFiles";
    std::filesystem::create_directories(dir);
    // The file carries the package's name, the same one the guest reports as displayed below.
    zqtest::writeFile(dir + "/com.example.game.cfg", kCfg);
    player = env.start({ "--instance", "Nougat64" });
    ASSERT_TRUE(env.waitForLog("GUEST: init: boot completed", 90s)) << env.log();
    // Requests reach the player once its start-up is complete.
    ASSERT_TRUE(env.waitForLog("Initialization complete", 60s)) << env.log();

    ASSERT_EQ(guest(R"(hcall onActivityDisplayed ["com.example.game", "Main"])").rfind("ok", 0), 0u);
    ASSERT_TRUE(env.waitForLog("package com.example.game: using cfg", 30s)) << env.log();
    // Empties the guest's record first, since the comparison below is with the whole reply.
    ASSERT_EQ(guest("clear"), "ok");

    IpcClient client;
    ipcClientInit(&client, serverPath());
    plrMnsSyncKeyEventRpc(&client, 'A', true);
    plrMnsSyncKeyEventRpc(&client, 'A', false);

    // The press touches (25, 75) percent in slot 0; the release lifts it.
    std::string down = "[8191,24575";
    // 25 and 75 percent of 32767 are 8191.75 and 24575.25, cut to 8191 and 24575; the other 15
    // slots hold 2147483647 twice, the mark of a lifted slot.
    for (int slot = 1; slot < 16; ++slot)
        down += ",2147483647,2147483647";
    std::string up = "[2147483647,2147483647";
    for (int slot = 1; slot < 16; ++slot)
        up += ",2147483647,2147483647";
    const std::string expected = "ok [" + down + "]," + up + "]]";
    std::string touches;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // A reply taken between press and release holds only part of the list, so it is asked for
    // again; the last one is kept for the failure message.
    while ((touches = guest("touches")) != expected && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(100ms);
    EXPECT_EQ(touches, expected) << env.log();
    EXPECT_EQ(guest("violations"), "ok []");
}
