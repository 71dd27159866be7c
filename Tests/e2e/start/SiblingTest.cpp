// A real player and a scripted sibling player see each other's state through message 4000;
// a sender it does not know is refused; a sibling that dies does not stall the player.
#include <gtest/gtest.h>

#include <QProcess>

#include <chrono>
#include <csignal>
#include <string>

#include "E2eHarness.h"
#include "ipc/IpcClient.h"
#include "plr/client/PlrEnc.h"

using namespace std::chrono_literals;
using e2e::PlayerEnv;

namespace
{

// Has to be the same name in the configuration entry, the sibling's argument and the expected log
// lines.
constexpr const char* kSibling = "Nougat64_1";

// SetUp brings up only the player; a test that needs the sibling process starts it itself with
// startSibling.
class Siblings : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.prepareDemo());
        std::string conf = env.dataDir() + "/tallowmers.conf";
        // The entry has to be in the file before the player starts: a sender without one is
        // refused as "no such instance in the configuration".
        zqtest::writeFile(
            conf, zqtest::readFile(conf) + "wyr.instance." + kSibling + ".display_name=\"Sibling\"\n");
        player = env.start({ "--instance", "Nougat64" });
        ASSERT_TRUE(env.waitForLog("Initializing launcher bridge ipc ...")) << env.log();
    }

    // Also runs when SetUp failed before the player was started, hence the null check, and after
    // tests that already ended either process.
    void TearDown() override
    {
        if (sibling.state() != QProcess::NotRunning) {
            sibling.kill();
            sibling.waitForFinished(zqtest::hangBoundMs());
        }
        if (player && player->state() != QProcess::NotRunning) {
            requestShutdown();
            PlayerEnv::finish(*player);
        }
    }

    void startSibling()
    {
        // Sharing the player's environment gives the sibling the same XDG_RUNTIME_DIR, the folder
        // socketPath builds on.
        sibling.setProcessEnvironment(env.environment());
        sibling.start(QString(ZQ_TESTS_DIR) + "/e2e_CsmSibling", { kSibling });
        ASSERT_TRUE(waitForSibling("started"));
    }

    // Waits until the sibling printed a line containing text; all it printed so far stays in out.
    bool waitForSibling(const std::string& text)
    {
        auto deadline = std::chrono::steady_clock::now() + zqtest::hangBound();
        // The whole of siblingOut is searched and it is never cleared, so a line that arrived
        // during an earlier wait matches at once.
        while (siblingOut.find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline || sibling.state() == QProcess::NotRunning)
                return false;
            // Waiting in slices of 200 ms lets the loop recheck the deadline and the sibling's
            // state while nothing is printed.
            sibling.waitForReadyRead(200);
            siblingOut += sibling.readAllStandardOutput().toStdString();
        }
        return true;
    }

    // The player tells the sibling the state it has reached: started, or ready when its guest
    // has already booted.
    bool waitForPlayerState()
    {
        // One read may end in the middle of a line, so the second wait makes sure the text after
        // the name has arrived too.
        if (!waitForSibling("state Nougat64 ") || !waitForSibling(" Stopped"))
            return false;
        // "state Nougat64 " is 15 characters long, so at points to the state digit; "1 Stopped" is
        // the 9 characters compared.
        const size_t at = siblingOut.find("state Nougat64 ") + 15;
        return siblingOut.compare(at, 9, "1 Stopped") == 0 || siblingOut.compare(at, 9, "2 Stopped") == 0;
    }

    std::string socketPath() const
    {
        return env.environment().value("XDG_RUNTIME_DIR").toStdString() + "/tallowmers/wyr_plr_Nougat64_qim";
    }

    void requestShutdown()
    {
        IpcClient client;
        ipcClientInit(&client, socketPath());
        plrRequestShutdownRpc(&client, false);
    }

    // A raw state message to the player, as any local process could send it.
    void sendState(const std::string& instance, int32_t state)
    {
        auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
        // Each string goes as its length including the closing NUL, then its bytes: "Stopped" is 7
        // characters, so 8. For Unknown_9 args takes 4 + 10 + 4 + 4 + 8 = 30 bytes.
        std::string args
            = u32(instance.size() + 1) + instance + '\0' + u32(state) + u32(8) + "Stopped" + '\0';
        // The second header field counts the 12 header bytes as well: 42 for the 30 bytes of
        // Unknown_9.
        std::string packet = u32(4000) + u32(12 + args.size()) + u32(0) + args;
        IpcClient client;
        ipcClientInit(&client, socketPath());
        ipcSendToServer(&client, packet.data(), static_cast<int32_t>(packet.size()), true);
    }

    // Declared before player, so it is destroyed after it.
    PlayerEnv env;
    std::unique_ptr<QProcess> player;
    QProcess sibling;
    std::string siblingOut;
};

TEST_F(Siblings, EachSeesTheOthersStateAndTheStopOfThePlayer)
{
    startSibling();
    ASSERT_TRUE(waitForPlayerState()) << siblingOut << env.log();
    ASSERT_TRUE(env.waitForLog(std::string("csmOnInstanceStateChangedClbk: instance = ") + kSibling
        + ", state = 1, extraData = Stopped"))
        << env.log();

    requestShutdown();
    EXPECT_EQ(PlayerEnv::finish(*player), 0);
    // The sibling outlives the player here, so its output can still be read after the player has
    // exited.
    EXPECT_TRUE(waitForSibling("state Nougat64 3 Stopped")) << "the player told it was stopping\n"
                                                            << siblingOut;
    EXPECT_TRUE(waitForSibling("state Nougat64 4 Stopped")) << "and the monitor saw it end\n" << siblingOut;
}

TEST_F(Siblings, UnknownAndMalformedSendersAreRefusedAndLogged)
{
    sendState("Unknown_9", 1);
    // A configured name behind a path prefix is reported as malformed, not as an unknown instance.
    sendState("../Nougat64_1", 1);
    EXPECT_TRUE(
        env.waitForLog("refusing a state message from Unknown_9: no such instance in the configuration"))
        << env.log();
    EXPECT_TRUE(env.waitForLog("refusing a state message from the malformed instance name '../Nougat64_1'"))
        << env.log();
}

TEST_F(Siblings, AKilledSiblingGoesToNotRunningAndThePlayerCarriesOn)
{
    startSibling();
    ASSERT_TRUE(waitForPlayerState()) << siblingOut;
    // The player must have logged the sibling's state before the kill, so that there is a known
    // sibling to find gone.
    ASSERT_TRUE(env.waitForLog(std::string("instance = ") + kSibling)) << env.log();
    // SIGKILL leaves the sibling no chance to announce its end; the player has to notice it by
    // itself.
    sibling.kill();
    sibling.waitForFinished(zqtest::hangBoundMs());
    EXPECT_TRUE(env.waitForLog(std::string("csmMonitorLoop: instance ") + kSibling + " is not running"))
        << env.log();

    // Still answering its requests, and its stop broadcast skips the dead sibling.
    sendState("Unknown_8", 1);
    EXPECT_TRUE(env.waitForLog("refusing a state message from Unknown_8")) << env.log();
    requestShutdown();
    EXPECT_EQ(PlayerEnv::finish(*player), 0);
}

} // namespace
