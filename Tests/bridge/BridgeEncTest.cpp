// The launcher-bridge messages as a listener process receives them: byte for byte, from one
// thread and from several at once, and nothing but a log line when no launcher listens.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "bridge/client/Bridge.h"
#include "common/HangBound.h"
#include "common/LogCapture.h"
#include "common/TestUtil.h"
#include "ipc/IpcClient.h"
#include "ipc/IpcName.h"
#include "utl/Utl.h"

namespace
{

// A private runtime directory (so the launcher's socket name is this program's alone) and the
// listener process recording what reaches it.
class Bridge : public testing::Test
{
protected:
    // The variable is set first, so that both the client and the listener started later work with
    // the private directory.
    void SetUp() override
    {
        setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
        ipcClientInit(&client, utlObjectName("launcher_bridge"));
    }
    // Kills the listener and waits for its end, so that it no longer writes when the runtime
    // directory is removed. Tests that never started it have nothing to do here.
    void TearDown() override
    {
        if (listener.state() != QProcess::NotRunning) {
            listener.kill();
            listener.waitForFinished(zqtest::hangBoundMs());
        }
    }

    bool startListener()
    {
        listener.start(QString(ZQ_TESTS_DIR) + "/bridge_LauncherListener",
            { QString::fromStdString(ipcSocketPath(utlObjectName("launcher_bridge"))),
                QString::fromStdString(records()) });
        // The listener prints a line once it is ready. Waiting for that line keeps a test from
        // sending before anyone is there to receive.
        return listener.waitForReadyRead(zqtest::hangBoundMs())
            && listener.readLine().startsWith("listening");
    }

    std::string records() const { return runtime.file("received.hex"); }

    // The recorded packets, waiting until count have arrived.
    std::vector<std::string> received(size_t count)
    {
        std::vector<std::string> lines;
        auto deadline = std::chrono::steady_clock::now() + zqtest::hangBound();
        while (std::chrono::steady_clock::now() < deadline) {
            // The file is read from its beginning on each round, so the lines of the round before
            // are dropped first; otherwise they would be counted twice.
            lines.clear();
            std::istringstream in(zqtest::readFile(records()));
            for (std::string line; std::getline(in, line);)
                lines.push_back(line);
            if (lines.size() >= count)
                break;
            // The listener writes its records in another process: read again.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // After the hang bound this returns whatever has arrived, possibly fewer lines than asked
        // for, so callers check the size before they index.
        return lines;
    }

    // Declared first and so destroyed last, after the client and the listener that use the
    // directory.
    zqtest::TempDir runtime;
    IpcClient client;
    QProcess listener;
};

// "AB CD  EF" -> "AB CD EF"
std::string normalized(const std::string& hex)
{
    std::istringstream in(hex);
    std::string out, byte;
    // Reading by words swallows runs of blanks, and the separator goes only before the second and
    // later bytes, so none is left at the end.
    while (in >> byte)
        out += (out.empty() ? "" : " ") + byte;
    return out;
}

// The golden bytes of each call, from the fixture, in its order.
std::vector<std::pair<std::string, std::string>> goldens()
{
    std::vector<std::pair<std::string, std::string>> rows;
    std::istringstream in(zqtest::readFile(zqtest::fixturePath("bridge/messages.hex")));
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        // Finds the closing bracket rather than the colon itself. For "f(1): AB  CD" the position
        // is 3: the first 4 characters, "f(1)", become the key, and the bytes are read from
        // position 6 and turned into "AB CD".
        size_t colon = line.find("): ");
        rows.emplace_back(line.substr(0, colon + 1), normalized(line.substr(colon + 3)));
    }
    return rows;
}

TEST_F(Bridge, EachMessageArrivesAsItsGoldenBytes)
{
    ASSERT_TRUE(startListener());
    // clang-format off
    std::map<std::string, std::function<void()>> calls = {
        { "onAppInstalled(\"i\", \"p\", \"a\", \"l\", 7, \"v\", \"f\", false)",
            [&] { bridgeOnAppInstalledRpc(&client, "i", "p", "a", "l", 7, "v", "f", false); } },
        { "onAppInstalled(\"Nougat64\", \"com.a\", \".Main\", \"Game\", -1, \"\", \"com.a.png\", true)",
            [&] { bridgeOnAppInstalledRpc(&client, "Nougat64", "com.a", ".Main", "Game", -1, "", "com.a.png", true); } },
        { "onAppUninstalled(\"Nougat64\", \"com.a\")", [&] { bridgeOnAppUninstalledRpc(&client, "Nougat64", "com.a"); } },
        { "onApkInstallCompleted(\"Nougat64\", -1, \"x.apk\")",
            [&] { bridgeOnApkInstallCompletedRpc(&client, "Nougat64", -1, "x.apk"); } },
        { "onInstanceListUpdated()", [&] { bridgeOnInstanceListUpdatedRpc(&client); } },
        { "installImageProgress(\"Pie64\", 2, 0.5)", [&] { bridgeInstallImageProgressRpc(&client, "Pie64", 2, 0.5); } },
        { "onCreateInstanceCompleted(0, \"Pie64_1\")", [&] { bridgeOnCreateInstanceCompletedRpc(&client, 0, "Pie64_1"); } },
        { "onInstanceConfigurationChanged(\"Nougat64\")",
            [&] { bridgeOnInstanceConfigurationChangedRpc(&client, "Nougat64"); } },
        { "onAppDisplayed(\"Nougat64\", \"com.b\")", [&] { bridgeOnAppDisplayedRpc(&client, "Nougat64", "com.b"); } },
        { "onAccountListUpdated(\"Nougat64\", \"me@x\", 1)",
            [&] { bridgeOnAccountListUpdatedRpc(&client, "Nougat64", "me@x", 1); } },
    };
    // clang-format on
    auto rows = goldens();
    // The keys of calls have to match the fixture's text exactly. Equal sizes here, together with
    // the lookup of every row below, catch a message added on one side only.
    ASSERT_EQ(rows.size(), calls.size());
    zqtest::LogCapture log;
    for (const auto& [call, bytes] : rows) {
        // Checked before the call because operator[] would insert an empty function for an unknown
        // key, and calling that throws.
        ASSERT_TRUE(calls.count(call)) << "no call for fixture line " << call;
        calls[call]();
    }
    // A failed send shows up as an error line in the log, so the log is checked before waiting for
    // the packets to arrive.
    EXPECT_FALSE(log.has(XLOG_LEVEL_E, "")) << log.text();
    auto lines = received(rows.size());
    ASSERT_EQ(lines.size(), rows.size());
    // One thread sent the messages in fixture order, so line i must hold the bytes of row i.
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(lines[i], rows[i].second) << rows[i].first;
    // The log prints the bool as 0 and, in the next check, the double with six decimals.
    EXPECT_TRUE(log.has(XLOG_LEVEL_D, "bridgeOnAppInstalledRpc(i, p, a, l, 7, v, f, 0)"));
    EXPECT_TRUE(log.has(XLOG_LEVEL_D, "returning from bridgeInstallImageProgressRpc(Pie64, 2, 0.500000)"));
}

TEST_F(Bridge, ThreadsSharingTheClientEachDeliverWholePackets)
{
    ASSERT_TRUE(startListener());
    constexpr int kThreads = 4, kEach = 20;
    std::vector<std::thread> senders;
    // The thread number is captured by value, since the loop changes t while the threads run; the
    // client is shared by all of them through this.
    for (int t = 0; t < kThreads; ++t)
        senders.emplace_back([this, t] {
            for (int n = 0; n < kEach; ++n)
                bridgeOnAppDisplayedRpc(&client, "Nougat64", "com.t" + std::to_string(t));
        });
    for (std::thread& sender : senders)
        sender.join();
    auto lines = received(kThreads * kEach);
    ASSERT_EQ(lines.size(), size_t(kThreads * kEach));
    std::map<std::string, int> perPackage;
    // Whole packets serve as keys. The threads differ only in the package name, com.t0 to com.t3,
    // so intact delivery gives exactly four keys with 20 packets each, 80 in all. A packet mixed
    // from two senders would add a fifth key.
    for (const std::string& line : lines)
        ++perPackage[line];
    ASSERT_EQ(perPackage.size(), size_t(kThreads)) << "every packet is one of the four, none torn";
    for (const auto& [line, count] : perPackage)
        EXPECT_EQ(count, kEach) << line;
}

// The listener is never started, and the runtime directory is new for each test, so nothing
// answers on the socket.
TEST_F(Bridge, WithoutALauncherTheMessageIsLoggedAndDropped)
{
    zqtest::LogCapture log;
    bridgeOnAppUninstalledRpc(&client, "Nougat64", "com.a");
    // The second message follows a failed one on the same client: it must be tried and logged on
    // its own, with its own opcode, and neither call may stop the program.
    bridgeOnInstanceListUpdatedRpc(&client);
    EXPECT_TRUE(
        log.has(XLOG_LEVEL_E, "bridgeOnAppUninstalledRpc: ipcSendToServer command failed, opcode = 3001"));
    EXPECT_TRUE(log.has(
        XLOG_LEVEL_E, "bridgeOnInstanceListUpdatedRpc: ipcSendToServer command failed, opcode = 3003"));
}

} // namespace
